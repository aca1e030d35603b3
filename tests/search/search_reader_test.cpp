// Search in the running reader under Wine: the dialog opened with Alt+F3,
// letters clicked on the keyboard picture, the hit scrolled to, highlighted
// and bannered in the real main window (checked by its pixels), F3 and Enter
// going on through the panes and pairs, "Not Found!" over the dialog, and
// the string kept across a restart. Also the dialog's template and the
// times of Search Again.
#include <stdio.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "content/section_loader.h"
#include "reader/reader_fixture.h"
#include "resources/resource_ids.h"
#include "search/search_banner.h"
#include "search/search_dialog.h"
#include "search/search_engine.h"
#include "search/typed_search.h"
#include "program/registry_access.h"
#include "shell/navigation.h"
#include "support/dialog_driver.h"
#include "support/dialog_template.h"
#include "support/test_surface.h"
#include "support/timing.h"

namespace {

const COLORREF RED = RGB(255, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF BLUE = RGB(0, 0, 255);
const COLORREF YELLOW = RGB(255, 255, 0);

// Keys of the picture: pe, resh, qof type "פרק", which every section's title
// holds once ("בראשית פרק א"); tet three times is nowhere in the book.
const int PE = 20, RESH = 25, QOF = 24, TET = 9, ALEF = 1;
const BYTE PEREQ_CODES[] = {120, 121, 117, 0};  // stored order: qof, resh, pe

HWND KeyboardPicture(HWND dialog)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            return child;
    return nullptr;
}

// Clicks a key where the picture really shows it.
void ClickKey(HWND dialog, int key)
{
    HWND picture = KeyboardPicture(dialog);
    ASSERT_NE(picture, nullptr);
    RECT r;
    GetWindowRect(picture, &r);
    MapWindowPoints(nullptr, dialog, (POINT*)&r, 2);
    int x, y;
    if (key == 0) {
        x = 76;
        y = 85;
    } else {
        const int row = (key - 1) / 9;
        x = (9 * (row + 1) - key) * KEY_WIDTH + KEY_WIDTH / 2;
        y = row * KEY_HEIGHT + KEY_HEIGHT / 2;
    }
    SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + x, r.top + y));
    SendMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(r.left + x, r.top + y));
}

std::wstring EditText(HWND dialog)
{
    WCHAR text[64] = {0};
    GetDlgItemTextW(dialog, SEARCH_EDIT, text, 64);
    return text;
}

// Opens the search dialog with Alt+F3 through the reader's own shortcuts.
INT_PTR PressAltF3(HWND window)
{
    HACCEL shortcuts = LoadAcceleratorsW(appState.instance, MAKEINTRESOURCEW(IDR_ACCELERATORS));
    // The shortcut is matched against the keys held down: hold Alt.
    BYTE keys[256];
    GetKeyboardState(keys);
    const BYTE alt = keys[VK_MENU];
    keys[VK_MENU] |= 0x80;
    SetKeyboardState(keys);
    MSG key = {window, WM_SYSKEYDOWN, VK_F3, 1 << 29, 0, {0, 0}};
    const INT_PTR translated = TranslateAcceleratorW(window, shortcuts, &key);
    keys[VK_MENU] = alt;
    SetKeyboardState(keys);
    return translated;
}

// What the main window shows, read from its own DC without repainting.
struct WindowPicture {
    TestSurface surface;
    explicit WindowPicture(HWND window)
    {
        RECT client;
        GetClientRect(window, &client);
        surface = CreateTestSurface(client.right, client.bottom);
        HDC dc = GetDC(window);
        BitBlt(surface.dc, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
        GdiFlush();
    }
    ~WindowPicture() { DestroyTestSurface(&surface); }
    void Save(const char* name)
    {
        char path[MAX_PATH];
        snprintf(path, sizeof path, "%s/%s", QM_PICTURE_DIR, name);
        SaveTestSurfacePng(surface, path);
    }
};

// The hit is highlighted blue on yellow on the pane's top line, and the
// banner's frame sits at the pane's bottom: red, white, blue from the
// outside in around the yellow, centred.
void ExpectHitShown(const TextPane* pane, const char* what)
{
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(pane->highlightEnd, 0) << what;
    WindowPicture picture(appState.mainWindow);
    picture.Save((std::string(what) + ".png").c_str());
    const TestSurface& s = picture.surface;
    const int lineHeight = pane->lines[0].height;
    const RECT topLine = {pane->x, pane->y, pane->x + pane->width, pane->y + 2 * lineHeight};
    EXPECT_GT(CountPixels(s, topLine, YELLOW), 20) << what << ": the highlight's background";
    EXPECT_GT(CountPixels(s, topLine, BLUE), 3) << what << ": the highlighted codes";

    const int bottom = pane->y + pane->height - 3;  // the frame's outer bottom row
    int left = pane->x, right = pane->x + pane->width - 1;
    while (left < right && TestPixel(s, left, bottom) != RED)
        left++;
    while (right > left && TestPixel(s, right, bottom) != RED)
        right--;
    ASSERT_GT(right - left, 30) << what << ": no banner along the pane's bottom";
    EXPECT_LE(abs((left - pane->x) - (pane->x + pane->width - 1 - right)), 2) << what << ": centred";
    const COLORREF ring[] = {RED, RED, WHITE, BLUE, BLUE, YELLOW};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(TestPixel(s, left + 6, bottom - i), ring[i]) << what << ": row " << i << " from the bottom";
    const RECT inside = {left + 5, pane->y + pane->height - 30, right - 5, bottom - 5};
    EXPECT_GT(CountPixels(s, inside, RED), 5) << what << ": the title in red";
}

std::vector<BYTE> StoredSearch()
{
    return std::vector<BYTE>(appState.searchString, appState.searchString + strlen((char*)appState.searchString) + 1);
}

// The "SearchString" value as the registry holds it; empty when it is not there.
std::vector<BYTE> StoredSearchSetting()
{
    DWORD size = 0;
    BYTE* stored = ReadSettingBytes(L"SearchString", &size);
    if (stored == nullptr)
        return {};
    std::vector<BYTE> bytes(stored, stored + size);
    free(stored);
    return bytes;
}

// Message boxes owned by a given window: noted, timed and answered.
struct OwnedBoxes {
    HWND owner;
    std::vector<std::wstring> texts;
    std::vector<std::wstring> captions;
    LARGE_INTEGER shownAt;
};
OwnedBoxes boxes;
HHOOK boxHook;

LRESULT CALLBACK AnswerOwnedBoxes(int code, WPARAM wParam, LPARAM lParam)
{
    HWND box = (HWND)wParam;
    // A message box: a dialog with a text of id 0xFFFF that is not the search dialog.
    if (code == HCBT_ACTIVATE && GetWindow(box, GW_OWNER) == boxes.owner && GetDlgItem(box, 0xFFFF) != nullptr &&
        GetDlgItem(box, SEARCH_EDIT) == nullptr) {
        QueryPerformanceCounter(&boxes.shownAt);
        WCHAR text[128] = {0}, caption[64] = {0};
        GetDlgItemTextW(box, 0xFFFF, text, 128);
        GetWindowTextW(box, caption, 64);
        boxes.texts.push_back(text);
        boxes.captions.push_back(caption);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

void WatchBoxesOf(HWND owner)
{
    boxes = OwnedBoxes{owner, {}, {}, {}};
    boxHook = SetWindowsHookExW(WH_CBT, AnswerOwnedBoxes, nullptr, GetCurrentThreadId());
}

void StopWatchingBoxes()
{
    UnhookWindowsHookEx(boxHook);
}

TEST(SearchDialogTemplate, HoldsTheDialogAndItsControls)
{
    const DialogTemplateInfo info = ReadDialogTemplate(GetModuleHandleW(nullptr), IDD_SEARCH);
    ASSERT_TRUE(info.found);
    EXPECT_EQ(info.style, 0x90C80840u);
    EXPECT_EQ(info.exStyle, 0x80000000u);
    EXPECT_EQ(info.title, L"Quillmere");
    EXPECT_EQ(info.cx, 126);
    EXPECT_EQ(info.cy, 131);
    EXPECT_EQ(info.pointSize, 8);
    EXPECT_EQ(info.face, L"System");
    const ExpectedControl expected[] = {
        {-1, L"STATIC", L"Search", -1, 0x50020081, 7, 21 - 14, 112, 8},
        {SEARCH_EDIT, L"EDIT", L"", -1, 0x50810082, 7, 21, 112, 43},
        {-1, L"STATIC", L"", IDB_KEYBOARD, 0x5000000E, 7, 71, 0, 0},
    };
    ExpectControls(info, expected, sizeof expected / sizeof expected[0]);

    // The picture: 154 x 95, one bit per pixel.
    HBITMAP keyboard = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_KEYBOARD));
    ASSERT_NE(keyboard, nullptr);
    BITMAP b = {};
    GetObjectW(keyboard, sizeof b, &b);
    EXPECT_EQ(b.bmWidth, 154);
    EXPECT_EQ(b.bmHeight, 95);
    EXPECT_EQ(b.bmBitsPixel, 1);
    // Its key frames lie where the taps are measured: 17 pixels apart, rows
    // of 25, the space bar between 34 and 118 below them.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, keyboard);
    for (int column = 0; column <= 9; column++)
        for (int y : {3, 30, 60})
            EXPECT_EQ(GetPixel(dc, column * KEY_WIDTH, y), RGB(0, 0, 0)) << "frame at x " << column * KEY_WIDTH;
    for (int row = 0; row <= 3; row++)
        EXPECT_EQ(GetPixel(dc, 9, row * KEY_HEIGHT), RGB(0, 0, 0)) << "frame at y " << row * KEY_HEIGHT;
    EXPECT_EQ(GetPixel(dc, 34, 85), RGB(0, 0, 0)) << "the space bar's left end";
    EXPECT_EQ(GetPixel(dc, 118, 85), RGB(0, 0, 0)) << "the space bar's right end";
    EXPECT_EQ(GetPixel(dc, 20, 85), RGB(255, 255, 255)) << "paper left of the space bar";
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(keyboard);
}

TEST_F(Reader, SearchTypedOnTheKeyboardPictureShowsTheHitAndF3GoesOn)
{
    window = StartTestReader();
    ASSERT_NE(window, nullptr);
    std::wstring typed;
    const DialogRun run = RunDialogScript([&] { return (INT_PTR)PressAltF3(window); },
                                          [&](HWND dialog) {
                                              for (int key : {PE, RESH, QOF})
                                                  ClickKey(dialog, key);
                                              typed = EditText(dialog);
                                              SaveWindowPicture(dialog, QM_PICTURE_DIR "/search_dialog_keys.png");
                                              SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                                          });
    ASSERT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    // Each letter went in after the ones clicked earlier: reading order,
    // which the edit box shows right to left.
    EXPECT_EQ(typed, std::wstring(L"\x05E4\x05E8\x05E7"));
    EXPECT_EQ(StoredSearch(), std::vector<BYTE>(PEREQ_CODES, PEREQ_CODES + 4));

    // The first hit: section 1's title, on the top pane's first line.
    EXPECT_EQ(appState.currentSection, 1);
    EXPECT_EQ(FocusedPane(), appState.topPane);
    EXPECT_EQ(appState.topPane->topLine, 0);
    // Three letters and the two points between them.
    EXPECT_EQ(appState.topPane->highlightEnd - appState.topPane->highlightStart, 5);
    ExpectHitShown(appState.topPane, "search_hit_section_1");
    const uint16_t firstHit = appState.topPane->highlightStart;

    // F3: the next one is in the other pane of the pair; the first stays marked.
    SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
    EXPECT_EQ(appState.currentSection, 1);
    EXPECT_EQ(FocusedPane(), splitView.bottomPane);
    EXPECT_TRUE(PaneShows(splitView.bottomPane, 2));
    EXPECT_EQ(appState.topPane->highlightStart, firstHit);
    ExpectHitShown(splitView.bottomPane, "search_hit_section_2");

    // Enter: the next pair, 3 above and 4 below, the hit in the top pane.
    SendMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(appState.currentSection, 3);
    EXPECT_TRUE(PaneShows(appState.topPane, 3));
    EXPECT_TRUE(PaneShows(splitView.bottomPane, 4));
    EXPECT_EQ(FocusedPane(), appState.topPane);
    EXPECT_EQ(splitView.bottomPane->highlightEnd, 0) << "a pane that gets new text loses its highlight";
    ExpectHitShown(appState.topPane, "search_hit_section_3");

    // Exit keeps the string; after a restart F3 goes on from where the
    // reader stood.
    EXPECT_EQ(ExitTestReader(), 0);
    EXPECT_EQ(StoredSearchSetting(), std::vector<BYTE>(PEREQ_CODES, PEREQ_CODES + 4));
    memset(appState.searchString, 0, sizeof appState.searchString);
    window = StartTestReader();
    EXPECT_EQ(StoredSearch(), std::vector<BYTE>(PEREQ_CODES, PEREQ_CODES + 4));
    EXPECT_EQ(appState.currentSection, 3);
    SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);  // section 3's own title
    SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
    EXPECT_EQ(FocusedPane(), splitView.bottomPane);
    EXPECT_TRUE(PaneShows(splitView.bottomPane, 4));
    ExpectHitShown(splitView.bottomPane, "search_hit_after_restart");
}

// "קין" is only in section 4: Search Again shows 3 above and 4 below, with
// the hit and the focus below.
void SearchCainInPairThreeAndFour(HWND window, const char* what)
{
    const BYTE cain[] = {112, 106, 120, 0};
    memcpy(appState.searchString, cain, sizeof cain);
    SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
    EXPECT_EQ(appState.currentSection, 3) << what;
    EXPECT_TRUE(PaneShows(appState.topPane, 3)) << what;
    EXPECT_TRUE(PaneShows(splitView.bottomPane, 4)) << what;
    EXPECT_EQ(FocusedPane(), splitView.bottomPane) << what;
    ExpectHitShown(splitView.bottomPane, what);
}

TEST_F(Reader, HitInAnotherPairsEvenSectionAndWithTheBottomPaneClosed)
{
    window = StartTestReader();
    // From section 1 the pair becomes 3 and 4, with the hit and the focus below.
    SearchCainInPairThreeAndFour(window, "search_hit_even_section");
    EXPECT_EQ(appState.topPane->highlightEnd, 0);

    // The bottom pane closed while it has the focus, the reader on 9 and 10:
    // "נחש" (in sections 3 and 4) is found in 3, the even sections skipped.
    SendMessageW(window, WM_COMMAND, CMD_BOTTOM_NONE, 0);
    SendMessageW(window, WM_COMMAND, CMD_PREVIOUS, 0);
    SendMessageW(window, WM_COMMAND, CMD_PREVIOUS, 0);
    ASSERT_EQ(appState.currentSection, 9);
    ASSERT_EQ(FocusedPane(), splitView.bottomPane);
    const BYTE serpent[] = {122, 104, 113, 0};
    memcpy(appState.searchString, serpent, sizeof serpent);
    SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
    EXPECT_EQ(appState.currentSection, 3);
    EXPECT_EQ(FocusedPane(), appState.topPane);
    EXPECT_TRUE(PaneShows(appState.topPane, 3));
    EXPECT_NE(appState.topPane->highlightEnd, 0);
}

// The panes' pixels, to tell one screen from another.
std::vector<uint32_t> ScreenPixels(HWND window)
{
    WindowPicture picture(window);
    const TestSurface& s = picture.surface;
    return std::vector<uint32_t>(s.bits, s.bits + (size_t)s.width * s.height);
}

TEST_F(Reader, SearchAgainForAlefGoesOnThroughTitleAndVerseNumbers)
{
    // Alef is in section 1's title and in verse 1's number, which hangs
    // beside the verse's first line: each press shows a new place, marked.
    const BYTE alef[] = {97, 0};
    WriteSettingByteString(L"SearchString", alef);
    window = StartTestReader();
    ASSERT_EQ(appState.currentSection, 1);
    std::vector<std::vector<uint32_t>> screens;
    std::vector<uint16_t> hits;
    for (int press = 1; press <= 4; press++) {
        SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
        const std::string what = "search_alef_" + std::to_string(press);
        ASSERT_EQ(FocusedPane(), appState.topPane) << what;
        ASSERT_TRUE(PaneShows(appState.topPane, 1)) << what;
        ExpectHitShown(appState.topPane, what.c_str());
        hits.push_back(appState.topPane->highlightStart);
        screens.push_back(ScreenPixels(window));
        for (size_t earlier = 0; earlier + 1 < screens.size(); earlier++)
            EXPECT_NE(screens[earlier], screens.back()) << what << " shows what press " << earlier + 1 << " showed";
    }
    // Forward through the book's text: every hit is a new one.
    for (size_t i = 0; i < hits.size(); i++)
        for (size_t j = i + 1; j < hits.size(); j++)
            EXPECT_NE(hits[i], hits[j]) << "presses " << i + 1 << " and " << j + 1;
}

TEST_F(Reader, FromAnEvenCurrentSectionTheHitsPairIsCurrentAndNext)
{
    window = StartTestReader();
    // The index (or a stored "Lesson") can make 2 current: 2 above, 3 below.
    ShowSection(window, 2);
    ASSERT_EQ(appState.currentSection, 2);
    ASSERT_TRUE(PaneShows(appState.topPane, 2));
    SearchCainInPairThreeAndFour(window, "search_hit_from_even_current");

    // The bottom pane closed while it has the focus: its hidden section 4 is
    // not searched, so "קין" is nowhere to be shown.
    SendMessageW(window, WM_COMMAND, CMD_BOTTOM_NONE, 0);
    ASSERT_EQ(FocusedPane(), splitView.bottomPane);
    splitView.bottomPane->highlightStart = splitView.bottomPane->highlightEnd = 0;
    WatchBoxesOf(window);
    SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
    StopWatchingBoxes();
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], L"Not Found!");
    EXPECT_EQ(splitView.bottomPane->highlightEnd, 0) << "nothing shown in the hidden pane";
    EXPECT_EQ(appState.currentSection, 3);
}

// Types a word over the box's text on the keyboard picture and presses OK,
// noting the message boxes over the dialog.
void TypeAndSearch(HWND dialog, std::initializer_list<int> keys)
{
    SendDlgItemMessageW(dialog, SEARCH_EDIT, EM_SETSEL, 0, -1);
    for (int key : keys)
        ClickKey(dialog, key);
    WatchBoxesOf(dialog);
    SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    StopWatchingBoxes();
}

// A try that finds nothing, given up with Escape or the close box, is no
// search: the word found before, its place, Search Again and the stored
// value stay. It used to replace them, and F3 then said "Not Found!".
TEST_F(Reader, WordNotInTheBookIsReportedOverTheDialogAndGivingUpKeepsThePreviousSearch)
{
    const struct {
        const char* name;
        UINT message;
        WPARAM wParam;
    } closings[] = {
        {"Escape", WM_KEYDOWN, VK_ESCAPE},
        {"the close box", WM_SYSCOMMAND, SC_CLOSE},
    };
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.name);
        WriteSettingByteString(L"SearchString", PEREQ_CODES);
        window = StartTestReader();
        SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);  // section 1's title
        ASSERT_NE(appState.topPane->highlightEnd, 0);
        const uint16_t top = appState.topPane->topLine;
        const uint16_t hitStart = appState.topPane->highlightStart, hitEnd = appState.topPane->highlightEnd;
        bool stillOpen = false;
        DWORD selStart = 99, selEnd = 99;
        std::vector<BYTE> duringTry;
        size_t boxCount = 0;
        std::wstring boxText, boxCaption;
        const DialogRun run = RunDialogScript(
            [&] { return SendMessageW(window, WM_COMMAND, CMD_SEARCH, 0); },
            [&](HWND dialog) {
                TypeAndSearch(dialog, {TET, TET, TET});
                boxCount = boxes.texts.size();
                if (boxCount > 0) {
                    boxText = boxes.texts[0];
                    boxCaption = boxes.captions[0];
                }
                stillOpen = IsWindowVisible(dialog) != 0;
                duringTry = StoredSearch();
                SendDlgItemMessageW(dialog, SEARCH_EDIT, EM_GETSEL, (WPARAM)&selStart, (LPARAM)&selEnd);
                // Given up, as a user does: the key goes through the dialog's own loop.
                PostMessageW(closing.message == WM_KEYDOWN ? GetDlgItem(dialog, SEARCH_EDIT) : dialog,
                             closing.message, closing.wParam, 0);
            });
        ASSERT_TRUE(run.scriptRan);
        EXPECT_FALSE(run.timedOut) << "the dialog did not close";
        EXPECT_EQ(boxCount, 1u);
        EXPECT_EQ(boxText, L"Not Found!");
        EXPECT_EQ(boxCaption, L"Quillmere");
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(selStart, 0u);
        EXPECT_EQ(selEnd, 3u);
        const BYTE tet[] = {105, 105, 105, 0};
        EXPECT_EQ(duringTry, std::vector<BYTE>(tet, tet + 4)) << "the try searched the typed word";

        EXPECT_EQ(StoredSearch(), std::vector<BYTE>(PEREQ_CODES, PEREQ_CODES + 4));
        EXPECT_EQ(appState.topPane->topLine, top);
        EXPECT_EQ(appState.topPane->highlightStart, hitStart);
        EXPECT_EQ(appState.topPane->highlightEnd, hitEnd);
        // F3 goes on from the first word's place: its next one is below.
        WatchBoxesOf(window);
        SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
        StopWatchingBoxes();
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_EQ(FocusedPane(), splitView.bottomPane);
        EXPECT_TRUE(PaneShows(splitView.bottomPane, 2));
        EXPECT_NE(splitView.bottomPane->highlightEnd, 0);

        EXPECT_EQ(ExitTestReader(), 0);
        EXPECT_EQ(StoredSearchSetting(), std::vector<BYTE>(PEREQ_CODES, PEREQ_CODES + 4));
        ClearReaderKeys();
        StoreFace(TEST_FACE);
    }
}

// A word found after a try that found nothing is the new search, also when
// the dialog was opened with another.
TEST_F(Reader, AHitAfterAFailedTryReplacesThePreviousSearch)
{
    const BYTE alef[] = {97, 0};
    WriteSettingByteString(L"SearchString", alef);
    window = StartTestReader();
    const DialogRun run = RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_SEARCH, 0); },
                                          [&](HWND dialog) {
                                              TypeAndSearch(dialog, {TET, TET, TET});
                                              // Clicks right after the message type nothing.
                                              Sleep(GetDoubleClickTime() + 50);
                                              TypeAndSearch(dialog, {PE, RESH, QOF});
                                          });
    EXPECT_FALSE(run.timedOut) << "a hit closes the dialog";
    EXPECT_EQ(StoredSearch(), std::vector<BYTE>(PEREQ_CODES, PEREQ_CODES + 4));
    EXPECT_EQ(appState.topPane->highlightEnd - appState.topPane->highlightStart, 5);
}

// Where a key of the picture lies in the dialog's client area.
POINT KeyPoint(HWND dialog, int key)
{
    RECT r;
    GetWindowRect(KeyboardPicture(dialog), &r);
    MapWindowPoints(nullptr, dialog, (POINT*)&r, 2);
    const int row = (key - 1) / 9;
    return POINT{r.left + (9 * (row + 1) - key) * KEY_WIDTH + KEY_WIDTH / 2, r.top + row * KEY_HEIGHT + KEY_HEIGHT / 2};
}

TEST_F(Reader, SearchTakesDoubleClicksAndTypedLatinLettersAndShowsTheWholeKeyboard)
{
    window = StartTestReader();
    std::wstring doubled, typed;
    RECT picture = {}, client = {};
    const DialogRun run = RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_SEARCH, 0); },
                                          [&](HWND dialog) {
                                              SetDlgItemTextW(dialog, SEARCH_EDIT, L"");
                                              // A quick second click comes as a double click: two taps.
                                              const POINT p = KeyPoint(dialog, ALEF);
                                              const LPARAM at = MAKELPARAM(p.x, p.y);
                                              SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, at);
                                              SendMessageW(dialog, WM_LBUTTONUP, 0, at);
                                              SendMessageW(dialog, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
                                              SendMessageW(dialog, WM_LBUTTONUP, 0, at);
                                              doubled = EditText(dialog);
                                              // b, y, a without a Hebrew layout: bet, resh, alef.
                                              SetDlgItemTextW(dialog, SEARCH_EDIT, L"");
                                              HWND edit = GetDlgItem(dialog, SEARCH_EDIT);
                                              for (WCHAR c : {L'b', L'y', L'a'})
                                                  SendMessageW(edit, WM_CHAR, c, 1);
                                              typed = EditText(dialog);
                                              GetWindowRect(KeyboardPicture(dialog), &picture);
                                              MapWindowPoints(nullptr, dialog, (POINT*)&picture, 2);
                                              GetClientRect(dialog, &client);
                                              SaveWindowPicture(dialog, QM_PICTURE_DIR "/search_dialog.png");
                                              SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                                          });
    ASSERT_TRUE(run.scriptRan);
    EXPECT_EQ(doubled, L"\x05D0\x05D0");
    EXPECT_EQ(typed, L"\x05D1\x05E8\x05D0");
    const BYTE stored[] = {97, 121, 98, 0};  // stored order: alef, resh, bet
    EXPECT_EQ(StoredSearch(), std::vector<BYTE>(stored, stored + 4));
    // The space bar along the picture's bottom edge shows whole.
    EXPECT_EQ(picture.bottom - picture.top, KEYBOARD_HEIGHT);
    EXPECT_EQ(picture.right - picture.left, KEYBOARD_WIDTH);
    EXPECT_LE(picture.bottom, client.bottom);
    EXPECT_LE(picture.right, client.right);
}

// Presses a key in "Not Found!" as it opens; should the key not close it,
// OK does after a while, and the test notes that it had to.
UINT notFoundKey;
bool notFoundNeededOk;
HWND notFoundBox;
HHOOK notFoundHook;

void CALLBACK CloseNotFound(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (notFoundBox != nullptr && IsWindow(notFoundBox)) {
        notFoundNeededOk = true;
        PostMessageW(notFoundBox, WM_COMMAND, IDOK, 0);
    }
}

LRESULT CALLBACK PressKeyInBox(int code, WPARAM wParam, LPARAM lParam)
{
    HWND box = (HWND)wParam;
    if (code == HCBT_ACTIVATE && GetDlgItem(box, 0xFFFF) != nullptr && GetDlgItem(box, SEARCH_EDIT) == nullptr) {
        notFoundBox = box;
        PostMessageW(box, WM_KEYDOWN, notFoundKey, 1);
        PostMessageW(box, WM_KEYUP, notFoundKey, 0xC0000001);
        SetTimer(nullptr, 0, 3000, CloseNotFound);
    }
    return CallNextHookEx(notFoundHook, code, wParam, lParam);
}

TEST_F(Reader, NotFoundClosesOnEnterOrEscapeAndTheClosingClickTypesNothing)
{
    window = StartTestReader();
    for (UINT key : {(UINT)VK_RETURN, (UINT)VK_ESCAPE}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Escape");
        notFoundKey = key;
        notFoundNeededOk = false;
        notFoundBox = nullptr;
        bool stillOpen = false;
        std::wstring afterQuickClick, afterLaterClick;
        const DialogRun run = RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_SEARCH, 0); },
                                              [&](HWND dialog) {
                                                  SetDlgItemTextW(dialog, SEARCH_EDIT, L"");
                                                  for (int k : {TET, TET, TET})
                                                      ClickKey(dialog, k);
                                                  notFoundHook = SetWindowsHookExW(WH_CBT, PressKeyInBox, nullptr,
                                                                                   GetCurrentThreadId());
                                                  SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                                                  UnhookWindowsHookEx(notFoundHook);
                                                  stillOpen = IsWindowVisible(dialog) != 0;
                                                  // The second click of a double click on the box's OK.
                                                  ClickKey(dialog, ALEF);
                                                  afterQuickClick = EditText(dialog);
                                                  Sleep(GetDoubleClickTime() + 50);
                                                  ClickKey(dialog, ALEF);
                                                  afterLaterClick = EditText(dialog);
                                                  SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                                              });
        ASSERT_TRUE(run.scriptRan);
        EXPECT_FALSE(run.timedOut);
        EXPECT_NE(notFoundBox, nullptr);
        EXPECT_FALSE(notFoundNeededOk) << "the key did not close the message";
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(afterQuickClick, L"\x05D8\x05D8\x05D8");
        EXPECT_EQ(afterLaterClick, L"\x05D0") << "a later click types over the selected word";
    }
}

TEST_F(Reader, CancelKeepsTheStringAndAnEmptyOkSearchesNothing)
{
    WriteSettingByteString(L"SearchString", PEREQ_CODES);
    window = StartTestReader();
    std::wstring shown, face;
    RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_SEARCH, 0); },
                    [&](HWND dialog) {
                        shown = EditText(dialog);
                        HFONT font = (HFONT)SendDlgItemMessageW(dialog, SEARCH_EDIT, WM_GETFONT, 0, 0);
                        LOGFONTW logFont = {};
                        GetObjectW(font, sizeof logFont, &logFont);
                        face = logFont.lfFaceName;
                        ClickKey(dialog, ALEF);
                        ClickKey(dialog, 0);
                        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                    });
    EXPECT_EQ(shown, std::wstring(L"\x05E4\x05E8\x05E7")) << "the stored string, in reading order";
    EXPECT_EQ(face, std::wstring(TEST_FACE)) << "the edit box reads in the panes' face";
    EXPECT_EQ(StoredSearch(), std::vector<BYTE>(PEREQ_CODES, PEREQ_CODES + 4));

    const DialogRun run = RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_SEARCH, 0); },
                                          [&](HWND dialog) {
                                              SetDlgItemTextW(dialog, SEARCH_EDIT, L"");
                                              SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                                          });
    EXPECT_FALSE(run.timedOut) << "OK with nothing typed closes the dialog";
    EXPECT_EQ(appState.searchString[0], 0);
    WatchBoxesOf(window);
    SendMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
    StopWatchingBoxes();
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(appState.topPane->highlightEnd, 0);
}

TEST_F(Reader, OverlongStoredStringIsCutToTheSearchString)
{
    // 300 bytes of alef as a binary value: the string takes 33 of them.
    std::vector<BYTE> alefs(300, 97);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, PRODUCT_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, L"SearchString", 0, REG_BINARY, alefs.data(), (DWORD)alefs.size());
    RegCloseKey(key);
    window = StartTestReader();
    EXPECT_EQ(StoredSearch(), [] {
        std::vector<BYTE> v(33, 97);
        v.push_back(0);
        return v;
    }());
    WatchBoxesOf(window);
    SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
    StopWatchingBoxes();
    EXPECT_EQ(boxes.texts.size(), 1u) << "thirty-three alefs are nowhere";
    size_t shown = 0;
    RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_SEARCH, 0); },
                    [&](HWND dialog) {
                        shown = EditText(dialog).size();
                        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                    });
    EXPECT_EQ(shown, 33u);
}

TEST_F(Reader, HebrewTypedWithTheKeyboardLayoutIsFound)
{
    window = StartTestReader();
    const DialogRun run = RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_SEARCH, 0); },
                                          [&](HWND dialog) {
                                              HWND edit = GetDlgItem(dialog, SEARCH_EDIT);
                                              SendMessageW(edit, EM_SETSEL, 0, -1);
                                              for (WCHAR unit : {0x05E4, 0x05E8, 0x05E7})  // pe, resh, qof
                                                  SendMessageW(edit, WM_CHAR, unit, 0);
                                              SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                                          });
    EXPECT_FALSE(run.timedOut) << "a hit closes the dialog";
    EXPECT_EQ(StoredSearch(), std::vector<BYTE>(PEREQ_CODES, PEREQ_CODES + 4));
    EXPECT_EQ(appState.topPane->highlightEnd - appState.topPane->highlightStart, 5);
}

// ---- Times ------------------------------------------------------------------

TEST_F(Reader, SearchAgainTimes)
{
    WriteSettingByteString(L"SearchString", PEREQ_CODES);
    window = StartTestReader();
    SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);  // section 1's title
    // Each F3 from here shows the next section's title: loads, lays out,
    // scrolls and paints both panes and the banner before it returns.
    std::vector<double> hits;
    for (int i = 0; i < 9; i++) {
        const unsigned before = appState.currentSection + (FocusedPane() == splitView.bottomPane ? 1 : 0);
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
        QueryPerformanceCounter(&end);
        const unsigned after = appState.currentSection + (FocusedPane() == splitView.bottomPane ? 1 : 0);
        EXPECT_EQ(after, before % 10 + 1);
        hits.push_back(Milliseconds(start, end));
    }
    // The search alone, without loading into the panes or painting: from
    // the top of section 1 to the title of section 2.
    std::vector<double> finds;
    for (int i = 0; i < 9; i++) {
        BYTE* shown = LoadSection(1, nullptr);
        SearchWalk walk = {PEREQ_CODES, 1, true, shown, 300, LoadSection};
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        const SearchHit found = FindNextHit(&walk);
        QueryPerformanceCounter(&end);
        EXPECT_EQ(found.section, 2u);
        free(found.text);
        free(shown);
        finds.push_back(Milliseconds(start, end));
    }
    // A word that is nowhere: the whole book is searched before the box.
    const BYTE absent[] = {105, 105, 105, 0};
    memcpy(appState.searchString, absent, sizeof absent);
    std::vector<double> misses;
    WatchBoxesOf(window);
    for (int i = 0; i < 5; i++) {
        LARGE_INTEGER start;
        QueryPerformanceCounter(&start);
        SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
        misses.push_back(Milliseconds(start, boxes.shownAt));
    }
    StopWatchingBoxes();
    EXPECT_EQ(boxes.texts.size(), 5u);
    const double hit = Median(hits), miss = Median(misses);
    printf("F3 to the painted hit in another section: median %.2f ms over %zu runs\n", hit, hits.size());
    printf("F3 for a word that is not in the book, to the message box: median %.2f ms over %zu runs\n", miss,
           misses.size());
    printf("Finding the next hit in another section, without showing it: median %.3f ms over %zu runs\n",
           Median(finds), finds.size());
    EXPECT_LT(hit, 1000.0);
    EXPECT_LT(miss, 3000.0);
}

}  // namespace
