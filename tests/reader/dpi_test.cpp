// The reader at the display's DPI. tests/reader/at_dpi.sh runs this program
// three times, with Wine's LogPixels at 96, 144 and 192 (QM_TEST_DPI names
// it): the first run writes the bar's sizes at 96 DPI to the file
// QM_DPI_BASELINE names, the others hold theirs against them.
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "index/index_dialog.h"
#include "index/index_list.h"
#include "content/index_stream.h"
#include "pane/text_pane.h"
#include "reader_fixture.h"
#include "content/paragraph_stream.h"
#include "resources/resource_ids.h"
#include "search/search_dialog.h"
#include "search/typed_search.h"
#include "program/registry_access.h"
#include "settings/settings_parse.h"
#include "support/dialog_driver.h"

namespace {

int TestDpi()
{
    const char* given = getenv("QM_TEST_DPI");
    return given != nullptr ? atoi(given) : BASE_DPI;
}

// Within a pixel of the 96-DPI size times DPI / 96.
void ExpectScaled(int measured, int atBase, const char* what)
{
    const double expected = atBase * TestDpi() / 96.0;
    EXPECT_LE(abs(measured - expected), 1.0) << what << ": " << measured << " at " << TestDpi() << " DPI, "
                                             << atBase << " at 96";
}

HWND ToolBar()
{
    return FindWindowExW(appState.menuBar, nullptr, TOOLBARCLASSNAMEW, nullptr);
}

class ReaderAtDpi : public Reader {
protected:
    void SetUp() override
    {
        Reader::SetUp();
        StoreDword(PRODUCT_KEY, L"FontSize", 22);
        window = StartTestReader();
        ASSERT_NE(window, nullptr);
    }
};

TEST_F(ReaderAtDpi, TheWindowKnowsItsDpi)
{
    EXPECT_EQ(WindowDpi(window), TestDpi());
    EXPECT_EQ(appState.dpi, TestDpi());
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s/dpi%d_reader.png", QM_SCREENSHOT_DIR, TestDpi());
    SaveWindowPicture(window, path);
}

// A pane's lines are as high as their fonts at 96 DPI, scaled: the stored
// size keeps its meaning.
TEST_F(ReaderAtDpi, TextLinesScaleWithTheDpi)
{
    const TextPane* pane = appState.topPane;
    ASSERT_NE(pane, nullptr);
    ASSERT_GT(pane->lineCount, 5);
    HDC dc = GetDC(window);
    for (int k = 0; k < 6; k++) {
        const LineRecord& line = pane->lines[k];
        LOGFONTW logFont = {};
        UnitCopy(logFont.lfFaceName, LF_FACESIZE, TEST_FACE);
        logFont.lfHeight = StyleFontHeight(22, line.flags & ATTR_STYLE_MASK);
        logFont.lfWeight = (line.flags & ATTR_BOLD) != 0 ? FW_BOLD : FW_NORMAL;
        logFont.lfCharSet = 1;
        HFONT font = CreateFontIndirectW(&logFont);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICW metrics = {};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        DeleteObject(font);
        // A font's ascent and descent are rounded each on its own at every
        // size, so a line may be a pixel more off than a picture.
        EXPECT_LE(abs(line.height * 96 - (int)metrics.tmHeight * TestDpi()), 2 * TestDpi())
            << "line " << k << ": " << line.height << " at " << TestDpi() << " DPI, " << metrics.tmHeight << " at 96";
    }
    ReleaseDC(window, dc);
}

// The tool pictures are drawn for the scale, and the buttons and the bar
// grow with them.
TEST_F(ReaderAtDpi, ToolButtonsAndTheMenuBarScale)
{
    HWND toolBar = ToolBar();
    ASSERT_NE(toolBar, nullptr);
    HIMAGELIST images = (HIMAGELIST)SendMessageW(toolBar, TB_GETIMAGELIST, 0, 0);
    int side = 0, sideY = 0;
    ASSERT_TRUE(ImageList_GetIconSize(images, &side, &sideY));
    // The pictures, in cells as high as the scaled padding leaves room for.
    EXPECT_GE(side, ScaleForDpi(16, TestDpi()));
    EXPECT_GE(sideY, ScaleForDpi(16, TestDpi()));

    RECT next = {};
    SendMessageW(toolBar, TB_GETITEMRECT, (WPARAM)SendMessageW(toolBar, TB_COMMANDTOINDEX, CMD_NEXT, 0),
                 (LPARAM)&next);
    const int sizes[3] = {next.right - next.left, next.bottom - next.top, appState.menuBarHeight};
    const char* baseline = getenv("QM_DPI_BASELINE");
    ASSERT_NE(baseline, nullptr) << "run through at_dpi.sh";
    if (TestDpi() == BASE_DPI) {
        FILE* file = fopen(baseline, "w");
        ASSERT_NE(file, nullptr);
        fprintf(file, "%d %d %d\n", sizes[0], sizes[1], sizes[2]);
        fclose(file);
        return;
    }
    int atBase[3] = {0, 0, 0};
    FILE* file = fopen(baseline, "r");
    ASSERT_NE(file, nullptr) << "the run at 96 DPI writes " << baseline;
    ASSERT_EQ(fscanf(file, "%d %d %d", &atBase[0], &atBase[1], &atBase[2]), 3);
    fclose(file);
    ExpectScaled(sizes[0], atBase[0], "tool button width");
    ExpectScaled(sizes[1], atBase[1], "tool button height");
    ExpectScaled(sizes[2], atBase[2], "menu bar height");
}

// Every control of every dialog lies inside the dialog's client area.
TEST_F(ReaderAtDpi, DialogsHoldTheirControls)
{
    const struct {
        const char* name;
        UINT command;
    } dialogs[] = {{"About", CMD_ABOUT}, {"Choose Font", CMD_FONT}, {"Choose Section", CMD_INDEX}, {"Search", CMD_SEARCH},
                   {"Go To Verse", CMD_GO_TO_VERSE}};
    for (const auto& d : dialogs) {
        std::vector<std::string> outside;
        int controls = 0;
        SIZE logo = {0, 0};
        const DialogRun run = RunDialogScript(
            [&] { return SendMessageW(window, WM_COMMAND, d.command, 0); },
            [&](HWND dialog) {
                RECT client;
                GetClientRect(dialog, &client);
                for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
                     child = GetWindow(child, GW_HWNDNEXT)) {
                    if (!IsWindowVisible(child))
                        continue;
                    controls++;
                    RECT r;
                    GetWindowRect(child, &r);
                    MapWindowPoints(nullptr, dialog, (POINT*)&r, 2);
                    const bool picture = (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP;
                    if (picture && d.command == CMD_ABOUT)
                        logo = SIZE{r.right - r.left, r.bottom - r.top};
                    if (r.left < client.left || r.top < client.top || r.right > client.right ||
                        r.bottom > client.bottom)
                        outside.push_back("control " + std::to_string(GetDlgCtrlID(child)) + " at " +
                                          std::to_string(r.left) + "," + std::to_string(r.top) + "-" +
                                          std::to_string(r.right) + "," + std::to_string(r.bottom) + " in " +
                                          std::to_string(client.right) + "x" + std::to_string(client.bottom));
                }
                char path[MAX_PATH];
                snprintf(path, sizeof path, "%s/dpi%d_%s.png", QM_SCREENSHOT_DIR, TestDpi(), d.name);
                SaveWindowPicture(dialog, path);
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            });
        EXPECT_TRUE(run.scriptRan) << d.name;
        EXPECT_FALSE(run.timedOut) << d.name;
        if (d.command != CMD_INDEX) {
            EXPECT_GT(controls, 0) << d.name;
        }
        EXPECT_TRUE(outside.empty()) << d.name << ": " << (outside.empty() ? "" : outside[0]);
        if (d.command == CMD_ABOUT) {
            ExpectScaled(logo.cx, 29, "the logo's width");
            ExpectScaled(logo.cy, 33, "the logo's height");
        }
    }
}

HWND KeyboardPicture(HWND dialog)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            return child;
    return nullptr;
}

// A tap on a key where the picture shows it at this DPI types that key; a
// search for what was typed banners the hit where the scaled frame goes.
TEST_F(ReaderAtDpi, KeyboardTapsTypeTheirKeysAndTheBannerSitsAtThePaneBottom)
{
    const int dpi = TestDpi();
    const int PE = 20, RESH = 25, QOF = 24;
    std::wstring typed;
    int pictureWidth = 0, pictureHeight = 0;
    const DialogRun run = RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_SEARCH, 0); },
                                          [&](HWND dialog) {
                                              HWND picture = KeyboardPicture(dialog);
                                              ASSERT_NE(picture, nullptr);
                                              RECT r;
                                              GetWindowRect(picture, &r);
                                              pictureWidth = r.right - r.left;
                                              pictureHeight = r.bottom - r.top;
                                              MapWindowPoints(nullptr, dialog, (POINT*)&r, 2);
                                              for (int key : {PE, RESH, QOF}) {
                                                  const int row = (key - 1) / 9;
                                                  const int x = (9 * (row + 1) - key) * KEY_WIDTH + KEY_WIDTH / 2;
                                                  const int y = row * KEY_HEIGHT + KEY_HEIGHT / 2;
                                                  const LPARAM at = MAKELPARAM(r.left + ScaleForDpi(x, dpi),
                                                                               r.top + ScaleForDpi(y, dpi));
                                                  SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, at);
                                                  SendMessageW(dialog, WM_LBUTTONUP, 0, at);
                                              }
                                              WCHAR text[64] = {0};
                                              GetDlgItemTextW(dialog, SEARCH_EDIT, text, 64);
                                              typed = text;
                                              SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                                          });
    ASSERT_TRUE(run.scriptRan);
    EXPECT_EQ(typed, std::wstring(L"\x05E4\x05E8\x05E7"));
    ExpectScaled(pictureWidth, 154, "keyboard picture width");
    ExpectScaled(pictureHeight, 95, "keyboard picture height");

    // The frame: red, white, blue rings of 2, 1 and 2 pixels at 96 DPI,
    // its outer edge 2 pixels above the pane's bottom.
    const TextPane* pane = appState.topPane;
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->highlightEnd, 0);
    const int outer = pane->y + pane->height - ScaleForDpi(2, dpi) - 1;
    const int middle = pane->x + pane->width / 2;
    const RECT column = {middle, outer - 5 * ScaleForDpi(2, dpi), middle + 1, outer + 3};
    const std::vector<uint32_t> pixels = WindowPixels(window, column);
    std::string rings;
    for (auto it = pixels.rbegin(); it != pixels.rend(); ++it) {
        const uint32_t p = *it & 0xFFFFFF;
        rings.push_back(p == 0xFF0000 ? 'R' : p == 0xFFFFFF ? 'w' : p == 0x0000FF ? 'B' : p == 0xFFFF00 ? 'y' : '?');
    }
    // Read upwards from two rows below the frame.
    std::string expected = "ww" + std::string(ScaleForDpi(2, dpi), 'R') + std::string(ScaleForDpi(1, dpi), 'w') +
                           std::string(ScaleForDpi(2, dpi), 'B');
    EXPECT_EQ(rings.substr(0, expected.size()), expected);

    // The title inside reads at the reading size: the box is a verse's line
    // high, and the frame, at this DPI.
    const RECT bottomRow = {pane->x, outer, pane->x + pane->width, outer + 1};
    const std::vector<uint32_t> row = WindowPixels(window, bottomRow);
    int left = 0;
    while (left < (int)row.size() && (row[(size_t)left] & 0xFFFFFF) != 0xFF0000)
        left++;
    ASSERT_LT(left, (int)row.size()) << "no banner";
    const RECT edge = {pane->x + left, pane->y, pane->x + left + 1, outer + 1};
    const std::vector<uint32_t> up = WindowPixels(window, edge);
    int boxHeight = 0;
    for (auto it = up.rbegin(); it != up.rend() && (*it & 0xFFFFFF) == 0xFF0000; ++it)
        boxHeight++;
    int verseLine = 0;
    for (const LineRecord* line = pane->lines; line->flags != 0 && verseLine == 0; line++)
        if ((line->flags & (ATTR_LARGER | ATTR_SMALLER)) == 0 && !IsRuleParagraph(line->flags))
            verseLine = line->height;
    ASSERT_GT(verseLine, 0);
    const int frame = 2 * ScaleForDpi(2, dpi) + ScaleForDpi(1, dpi);
    EXPECT_EQ(boxHeight - 2 * frame, verseLine) << "the banner's row against a verse's line";
}

// The glyph of each listed chapter (the bookmarked one among them) is the
// page picture at the scaled size and place.
TEST_F(ReaderAtDpi, IndexGlyphsSitAtTheScaledPlace)
{
    const int dpi = TestDpi();
    SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
    PumpMessages(200);
    // Cells of the page glyph, sampled at each cell's centre: ink on its
    // bottom row, paper in its middle.
    std::vector<std::string> wrong;
    int pages = 0;
    const DialogRun run = RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_INDEX, 0); },
                                          [&](HWND dialog) {
                                              const IndexList* list = IndexDialog()->list;
                                              const int side = ScaleForDpi(INDEX_GLYPH_SIZE, dpi);
                                              HDC dc = GetDC(dialog);
                                              int y = list->y;
                                              int lastKey = -1;
                                              for (int k = 0; k < list->lineCount; k++) {
                                                  const IndexLine& line = list->lines[k];
                                                  if ((line.flags & INDEX_VISIBLE) == 0)
                                                      continue;
                                                  const int top = y;
                                                  y += line.height;
                                                  // An entry's glyph stands on its first line only.
                                                  const bool glyph = line.key != lastKey;
                                                  lastKey = line.key;
                                                  if (!glyph || (line.key & INDEX_KEY_FOLDER) != 0)
                                                      continue;
                                                  pages++;
                                                  const int gx = line.x + line.width + ScaleForDpi(INDEX_GLYPH_GAP, dpi);
                                                  const int gy = top + (line.height - side) / 2;
                                                  auto at = [&](int c, int r) {
                                                      return GetPixel(dc, gx + (2 * c + 1) * side / 18,
                                                                      gy + (2 * r + 1) * side / 18);
                                                  };
                                                  if (at(4, 8) != RGB(0, 0, 0) || at(1, 4) != RGB(0, 0, 0) ||
                                                      at(4, 4) != RGB(255, 255, 255))
                                                      wrong.push_back("line " + std::to_string(k));
                                              }
                                              ReleaseDC(dialog, dc);
                                              PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                                          });
    ASSERT_TRUE(run.scriptRan);
    EXPECT_GE(pages, 5);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " glyphs not where they belong, first " << wrong[0];
}

// Moved to a monitor of another DPI: the window takes the suggested place,
// its fonts and bar follow the new DPI, both panes keep the text at their
// top, and the place stored at exit is the one the window has.
TEST_F(ReaderAtDpi, DpiChangeTakesTheSuggestedPlaceAndLaysOutAgain)
{
    // Up to 192 from 96, down to 96 from the others: DPIs the tool
    // pictures are drawn for.
    const int next = TestDpi() == BASE_DPI ? 2 * BASE_DPI : BASE_DPI;
    TextPane* top = appState.topPane;
    SendMessageW(window, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 12), (LPARAM)splitView.topScrollBar);
    const int offset = TopRecord(top)->offset;
    ASSERT_GT(offset, 0);
    const int lineHeight = top->lines[3].height;
    const int barHeight = appState.menuBarHeight;

    const RECT suggested = {30, 20, 30 + 700, 20 + 600};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(next, next), (LPARAM)&suggested);
    PumpMessages(200);
    EXPECT_EQ(appState.dpi, next);
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(r.left, suggested.left);
    EXPECT_EQ(r.top, suggested.top);
    EXPECT_EQ(r.right, suggested.right);
    EXPECT_EQ(r.bottom, suggested.bottom);
    EXPECT_LE(abs(top->lines[3].height - lineHeight * next / TestDpi()), 2) << "line height";
    // The bar's own margins follow the DPI the system gives the window,
    // which a message sent by hand does not change: only its direction is
    // held here.
    EXPECT_EQ(appState.menuBarHeight > barHeight, next > TestDpi())
        << "the bar follows the DPI: " << appState.menuBarHeight << " from " << barHeight;
    HIMAGELIST images = (HIMAGELIST)SendMessageW(ToolBar(), TB_GETIMAGELIST, 0, 0);
    int side = 0, sideY = 0;
    ImageList_GetIconSize(images, &side, &sideY);
    EXPECT_EQ(sideY, next == BASE_DPI ? 16 : TOOL_CELL_200_HEIGHT);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(top->x + top->width + GetSystemMetrics(SM_CXVSCROLL), client.right) << "laid out for the new size";
    const LineRecord* line = TopRecord(top);
    EXPECT_LE(line->offset, offset);
    EXPECT_LE(offset, line->offset + line->length) << "the top line still holds the text it held";

    EXPECT_EQ(ExitTestReader(), 0);
    DWORD type = 0, size = 0;
    BYTE* stored = ReadSettingValue(L"WindowPlace", &type, &size);
    WindowPlace place = {};
    ASSERT_TRUE(stored != nullptr && WindowPlaceFromStored(type, stored, size, &place));
    free(stored);
    EXPECT_EQ(place.left, suggested.left);
    EXPECT_EQ(place.top, suggested.top);
    EXPECT_EQ(place.right, suggested.right);
    EXPECT_EQ(place.bottom, suggested.bottom);
}

// A place stored on a machine of another screen or DPI: too small to read
// in, or larger than this screen. The window is of a readable size and
// lies inside the work area.
TEST_F(ReaderAtDpi, PlaceFromAnotherScreenGivesASaneWindow)
{
    EXPECT_EQ(ExitTestReader(), 0);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const WindowPlace places[] = {{100, 100, 160, 140, 0}, {-20, 0, 6000, 5000, 0}};
    for (const WindowPlace& place : places) {
        BYTE bytes[WINDOW_PLACE_BYTES];
        StoreWindowPlace(place, bytes);
        StoreFace(TEST_FACE);
        WriteSettingBinary(L"WindowPlace", bytes, WINDOW_PLACE_BYTES);
        window = StartTestReader();
        ASSERT_NE(window, nullptr);
        RECT r;
        GetWindowRect(window, &r);
        EXPECT_GE(r.right - r.left, ScaleForDpi(240, TestDpi())) << place.right;
        EXPECT_GE(r.bottom - r.top, ScaleForDpi(200, TestDpi())) << place.right;
        EXPECT_GE(r.left, work.left) << place.right;
        EXPECT_GE(r.top, work.top) << place.right;
        EXPECT_LE(r.right, work.right) << place.right;
        EXPECT_LE(r.bottom, work.bottom) << place.right;
        EXPECT_EQ(ExitTestReader(), 0);
    }
}

}  // namespace
