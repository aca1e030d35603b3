// What a desktop adds: the wheel, the reading size, the window's place,
// faces that draw Hebrew, the arrow cursor, stored values out of
// range, and the faults of the split, the font change and a refused section.
#include <stdlib.h>

#include <string>
#include <vector>

#include "fontdlg/first_size.h"
#include "fontdlg/hebrew_face.h"
#include "reader_fixture.h"
#include "resources/resource_ids.h"
#include "program/registry_access.h"
#include "settings/settings_parse.h"
#include "shell/navigation.h"
#include "shell/reader_main.h"

namespace {

// Each unit above 127 becomes '?', which is enough for the gtest failure messages that use this
// function.
std::string Narrow(const WCHAR* s)
{
    std::string out;
    for (; *s != 0; s++)
        out.push_back(*s < 128 ? (char)*s : '?');
    return out;
}

// The rectangle is built from the pane's own x, y, width and height, in the window's client
// coordinates, as WindowPixels receives it.
RECT PaneRect(const TextPane* pane)
{
    return RECT{pane->x, pane->y, pane->x + pane->width, pane->y + pane->height};
}

// The bar's last thumb position is compared with a pane's maxTopLine to show that the bar and the
// pane agree on the range.
int ScrollBarMax(HWND bar)
{
    return LastThumbPosition(ScrollBarValues(bar));
}

// A wheel message over a pane, as the system sends it: screen coordinates.
void Wheel(HWND window, const TextPane* pane, int delta, WORD keys = 0)
{
    // The point is the pane's centre in client coordinates. It is converted to screen coordinates
    // because WM_MOUSEWHEEL carries the pointer in screen coordinates.
    POINT p = {pane->x + pane->width / 2, pane->y + pane->height / 2};
    ClientToScreen(window, &p);
    // Casting to short and then WORD keeps the sign in the high word; for example, -120 becomes
    // 0xFF88.
    SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(keys, (WORD)(short)delta), MAKELPARAM(p.x, p.y));
}

int WheelSetting()
{
    // The value 3 stays if SystemParametersInfoW fails and leaves lines unwritten.
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return (int)lines;
}

TEST_F(Reader, WheelMovesThePaneUnderThePointer)
{
    window = StartTestReader();
    const int lines = WheelSetting();
    // The bounds keep the expected scroll small enough that each pane can take it; scroll settings
    // such as WHEEL_PAGESCROLL would fail here.
    ASSERT_GT(lines, 0);
    ASSERT_LT(lines, 20);
    for (TextPane* pane : {appState.topPane, splitView.bottomPane}) {
        TextPane* other = pane == appState.topPane ? splitView.bottomPane : appState.topPane;
        HWND bar = pane == appState.topPane ? splitView.topScrollBar : splitView.bottomScrollBar;
        // A pane needs at least two wheel steps of room so that one notch down is not clamped at
        // maxTopLine.
        ASSERT_GT(pane->maxTopLine, 2 * lines);
        // The pixels compared carry the focus mark the wheel gives the pane.
        if (FocusedPane() != pane)
            SendMessageW(window, WM_LBUTTONDOWN, 0, MAKELPARAM(pane->x + pane->width / 2, pane->y + 2));
        ASSERT_EQ(pane->topLine, 0);
        const std::vector<uint32_t> before = WindowPixels(window, PaneRect(pane));
        // A negative delta of one notch scrolls down by the system's lines-per-notch setting.
        Wheel(window, pane, -WHEEL_DELTA);
        EXPECT_EQ(pane->topLine, lines);
        EXPECT_EQ(other->topLine, 0) << "the other pane stays";
        EXPECT_EQ(splitView.focusedPane, pane);
        EXPECT_EQ(ScrollBarMax(bar), pane->maxTopLine);
        EXPECT_NE(WindowPixels(window, PaneRect(pane)), before) << "the pane shows other lines";
        // A fine wheel: thirds of a notch add up to the same lines.
        for (int i = 0; i < 3; i++)
            Wheel(window, pane, WHEEL_DELTA / 3);
        EXPECT_EQ(pane->topLine, 0);
        EXPECT_EQ(WindowPixels(window, PaneRect(pane)), before) << "back at the first line";
    }
}

TEST_F(Reader, CtrlWheelAndCtrlPlusStepTheSizeThatSurvivesARestart)
{
    StoreDword(L"Software\\Harvelin\\Quillmere", L"FontSize", 14);
    window = StartTestReader();
    ASSERT_EQ(appState.fontSpec.size, 14);
    // Steps of about a tenth: 14, 15 and 16.
    Wheel(window, appState.topPane, WHEEL_DELTA, MK_CONTROL);
    EXPECT_EQ(appState.fontSpec.size, 15);
    SendMessageW(window, WM_COMMAND, CMD_SIZE_LARGER, 0);
    EXPECT_EQ(appState.fontSpec.size, 16);
    EXPECT_EQ(appState.topPane->fontSpec.size, 16);
    EXPECT_EQ(splitView.bottomPane->fontSpec.size, 16);
    EXPECT_EQ(ScrollBarMax(splitView.topScrollBar), appState.topPane->maxTopLine) << "the bars follow at once";
    EXPECT_EQ(ScrollBarMax(splitView.bottomScrollBar), splitView.bottomPane->maxTopLine);
    SendMessageW(window, WM_COMMAND, CMD_SIZE_SMALLER, 0);
    EXPECT_EQ(appState.fontSpec.size, 15);
    Wheel(window, appState.topPane, WHEEL_DELTA, MK_CONTROL);
    EXPECT_EQ(appState.fontSpec.size, 16);
    // A clean exit is what writes the size, so the restart below reads 16 back from storage.
    EXPECT_EQ(ExitTestReader(), 0);
    window = StartTestReader();
    EXPECT_EQ(appState.fontSpec.size, 16);
    EXPECT_EQ(appState.topPane->fontSpec.size, 16);
}

TEST_F(Reader, SizeStepKeepsTheReadingPlace)
{
    window = StartTestReader();
    TextPane* top = appState.topPane;
    SendMessageW(window, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 12), (LPARAM)splitView.topScrollBar);
    const int offset = TopRecord(top)->offset;
    ASSERT_GT(offset, 0);
    SendMessageW(window, WM_COMMAND, CMD_SIZE_LARGER, 0);
    SendMessageW(window, WM_COMMAND, CMD_SIZE_LARGER, 0);
    ASSERT_GT(top->topLine, 0) << "not back at the start";
    const LineRecord* line = TopRecord(top);
    // Both bounds together require the new top line's span to contain the old offset, so the
    // layout after the larger size kept the reading place.
    EXPECT_LE(line->offset, offset);
    EXPECT_LE(offset, line->offset + line->length) << "the top line still holds the text it held";
}

TEST_F(Reader, WindowComesBackWhereItWasLeft)
{
    window = StartTestReader();
    MoveWindow(window, 37, 41, 420, 380, TRUE);
    // Pumping lets the move and size messages be handled before the window rectangle is read.
    PumpMessages();
    RECT before;
    GetWindowRect(window, &before);
    EXPECT_EQ(ExitTestReader(), 0);

    window = StartTestReader();
    RECT after;
    GetWindowRect(window, &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_FALSE(IsZoomed(window));

    // Maximizing and then restarting checks two things: the maximized state is stored, and the
    // normal place saved earlier is what SW_RESTORE returns to.
    ShowWindow(window, SW_MAXIMIZE);
    PumpMessages();
    ASSERT_TRUE(IsZoomed(window));
    EXPECT_EQ(ExitTestReader(), 0);
    window = StartTestReader();
    EXPECT_TRUE(IsZoomed(window)) << "maximized comes back maximized";
    ShowWindow(window, SW_RESTORE);
    PumpMessages();
    GetWindowRect(window, &after);
    EXPECT_EQ(after.left, before.left) << "and restores to the place it had";
    EXPECT_EQ(after.right - after.left, before.right - before.left);
}

TEST_F(Reader, PlaceOffEveryMonitorOrOfAnotherTypeGivesTheDefault)
{
    window = StartTestReader();
    RECT usual;
    GetWindowRect(window, &usual);
    EXPECT_EQ(ExitTestReader(), 0);

    // These coordinates lie far outside any monitor, and StoreWindowPlace encodes them into
    // exactly WINDOW_PLACE_BYTES bytes.
    const WindowPlace offScreen = {30000, 30000, 30400, 30300, 0};
    BYTE bytes[WINDOW_PLACE_BYTES];
    StoreWindowPlace(offScreen, bytes);
    struct Case {
        const char* name;
        DWORD type;
        DWORD size;
    };
    // Three stored values are tested: the right bytes off screen, the right bytes stored as
    // REG_SZ, and only the first 8 bytes. Each one must give a window on screen with the default
    // width.
    for (const Case& c : {Case{"off every monitor", REG_BINARY, WINDOW_PLACE_BYTES},
                          Case{"another type", REG_SZ, WINDOW_PLACE_BYTES}, Case{"short", REG_BINARY, 8}}) {
        // The face is stored again on each pass because ClearReaderKeys at the end of the previous
        // pass removed it.
        StoreFace(TEST_FACE);
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, PRODUCT_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        RegSetValueExW(key, L"WindowPlace", 0, c.type, bytes, c.size);
        RegCloseKey(key);
        window = StartTestReader();
        RECT r;
        GetWindowRect(window, &r);
        EXPECT_LT(r.left, GetSystemMetrics(SM_CXVIRTUALSCREEN)) << c.name;
        EXPECT_EQ(r.right - r.left, usual.right - usual.left) << c.name;
        EXPECT_EQ(ExitTestReader(), 0);
        ClearReaderKeys();
    }
}

TEST_F(Reader, FaceThatCannotDrawTheBookIsNeverUsedSilently)
{
    struct Case {
        const WCHAR* face;
        DWORD base;
        bool asks;
    };
    // The flag asks means the font dialog is expected to open. Both the unknown face and the
    // installed face without Hebrew must trigger it, and the test face must not.
    const Case cases[] = {
        {L"No Such Face At All", 1488, true},
        {L"DejaVu Sans Mono", 1488, true},  // installed, but no Hebrew points
        {TEST_FACE, 1488, false},
    };
    for (const Case& c : cases) {
        ClearReaderKeys();
        StoreFace(c.face);
        StoreDword(L"Software\\Harvelin\\Quillmere", L"FontAsciiBase", c.base);
        bool asked = false;
        window = StartTestReaderCancellingFontDialog(&asked);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(asked, c.asks) << Narrow(c.face);
        HDC dc = GetDC(window);
        // Even after Cancel, the face in use must draw Hebrew, so a face that fails is replaced
        // rather than kept.
        EXPECT_TRUE(FaceDrawsHebrew(dc, appState.fontSpec.faceName)) << "a Hebrew face is taken after Cancel";
        ReleaseDC(window, dc);
        EXPECT_EQ(UnitCompare(appState.topPane->fontSpec.faceName, appState.fontSpec.faceName), 0);
        EXPECT_EQ(ExitTestReader(), 0);
    }
}

TEST_F(Reader, MainWindowHasTheArrowCursor)
{
    window = StartTestReader();
    EXPECT_EQ((HCURSOR)GetClassLongPtrW(window, GCLP_HCURSOR), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(Reader, StoredValuesOutOfRangeFallBackAndAreWrittenSound)
{
    const WCHAR* product = L"Software\\Harvelin\\Quillmere";
    StoreDword(product, L"Lesson", 31767);  // the index's resource
    StoreDword(product, L"FontSize", 100000);
    StoreDword(product, L"FontAsciiBase", 5);
    // Registry key names are compared without regard to case, so the lowercase "software" names
    // the same key as elsewhere.
    StoreDword(L"software\\Harvelin", L"SurroundingGutter", 5000);
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, product, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    // Six bytes is two wide characters plus their terminator. The value has the wrong type for a
    // number, so the stored 34 must be ignored.
    RegSetValueExW(key, L"BottomSection", 0, REG_SZ, (const BYTE*)L"34", 6);
    RegCloseKey(key);

    window = StartTestReader();
    ASSERT_NE(window, nullptr);
    // Each out-of-range value falls back: Lesson to section 1, charBase to 1488, gutter to 0, and
    // the bottom section to 12.
    EXPECT_EQ(appState.currentSection, 1);
    EXPECT_TRUE(PaneShows(appState.topPane, 1));
    EXPECT_TRUE(PaneShows(splitView.bottomPane, 2));
    // A refused size is as none stored: the face's letters decide it.
    HDC dc = GetDC(window);
    // The expected size is computed the same way as on a first start with no stored size, from the
    // face and the window's DPI.
    const int firstSize = FirstReadingSize(dc, &appState.fontSpec, appState.dpi);
    ReleaseDC(window, dc);
    EXPECT_EQ(appState.fontSpec.size, firstSize);
    EXPECT_EQ(appState.topPane->fontSpec.size, firstSize);
    EXPECT_EQ(appState.fontSpec.charBase, 1488);
    EXPECT_EQ(appState.gutter, 0);
    EXPECT_EQ(splitView.bottomSection, 12);
    EXPECT_GT(appState.topPane->width, 0);
    EXPECT_EQ(ExitTestReader(), 0);

    struct Written {
        const WCHAR* name;
        DWORD value;
    };
    // After a clean exit, each refused value must have been rewritten as a DWORD holding the value
    // actually used.
    for (const Written& w : {Written{L"Lesson", 1}, Written{L"FontSize", (DWORD)firstSize}, Written{L"FontAsciiBase", 1488},
                             Written{L"BottomSection", 12}}) {
        const StoredNumber stored = ReadStoredNumber(PRODUCT_KEY, w.name);
        EXPECT_EQ(stored.kind, STORED_DWORD) << Narrow(w.name);
        EXPECT_EQ(stored.value, w.value) << Narrow(w.name);
    }
}

TEST_F(Reader, NoneLeavesTheMenuBarUntouched)
{
    window = StartTestReader();
    ASSERT_NE(appState.menuBar, nullptr);
    SendMessageW(window, WM_VSCROLL, SB_LINEDOWN, (LPARAM)splitView.bottomScrollBar);  // focus below
    PumpMessages();
    RECT bar;
    GetClientRect(appState.menuBar, &bar);
    const std::vector<uint32_t> before = WindowPixels(appState.menuBar, bar);
    // Closes the bottom pane while it still has the focus, so the key and the redraw below test
    // what a closed but focused pane does.
    SendMessageW(window, WM_COMMAND, CMD_BOTTOM_NONE, 0);
    PumpMessages();
    SendMessageW(window, WM_KEYDOWN, VK_DOWN, 0);  // keys still act on the closed pane
    // The synchronous redraw paints everything before the menu-bar pixels are compared with those
    // taken earlier.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessages();
    EXPECT_EQ(WindowPixels(appState.menuBar, bar), before) << "nothing of the bottom pane over the bar";
    EXPECT_FALSE(IsWindowVisible(splitView.bottomScrollBar));
    TextPane* bottom = splitView.bottomPane;
    const int topLine = bottom->topLine;
    POINT inside = {bottom->x + bottom->width / 2, bottom->y + bottom->height / 2};
    // The click lands where the closed pane's rectangle was; its topLine must not change.
    SendMessageW(window, WM_LBUTTONDOWN, 0, MAKELPARAM(inside.x, inside.y));
    EXPECT_EQ(bottom->topLine, topLine) << "the closed pane takes no taps";

    // Choosing the half split brings back both the bar and the bottom pane's chapter 2.
    SendMessageW(window, WM_COMMAND, CMD_BOTTOM_HALF, 0);
    EXPECT_TRUE(IsWindowVisible(splitView.bottomScrollBar));
    EXPECT_TRUE(PaneShows(splitView.bottomPane, 2));
}

TEST_F(Reader, RefusedSectionKeepsPaneSectionAndBarTogether)
{
    window = StartTestReader();
    TextPane* top = appState.topPane;
    SendMessageW(window, WM_VSCROLL, SB_LINEDOWN, (LPARAM)splitView.topScrollBar);
    const BYTE* text = top->text;
    const int maxTopLine = top->maxTopLine, totalLines = top->totalLines;
    // Section 11 of the tests' resources holds a stream the layout refuses.
    EXPECT_EQ(ShowSection(window, 11), 1);
    EXPECT_EQ(appState.currentSection, 1);
    EXPECT_EQ(top->text, text);
    EXPECT_EQ(top->totalLines, totalLines);
    EXPECT_EQ(top->maxTopLine, maxTopLine);
    EXPECT_EQ(top->topLine, 1);
    EXPECT_EQ(ScrollBarMax(splitView.topScrollBar), maxTopLine);

    // From section 10 the bottom pane would show 11: it keeps its text.
    TextPane* bottom = splitView.bottomPane;
    const int bottomTotal = bottom->totalLines;
    EXPECT_EQ(ShowSection(window, 10), 0);
    EXPECT_TRUE(PaneShows(top, 10));
    EXPECT_TRUE(PaneShows(bottom, 2));
    // The bottom pane keeps its line count and its bar range for chapter 2, even though the top
    // pane moved to section 10.
    EXPECT_EQ(bottom->totalLines, bottomTotal);
    EXPECT_EQ(ScrollBarMax(splitView.bottomScrollBar), bottom->maxTopLine);
}

}  // namespace
