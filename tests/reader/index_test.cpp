// Choose Section and the bookmarks in the running reader: the shortcut, the
// tool button and the menu open the dialog; taps, OK, Cancel, keys and
// resizes in it; bookmarks across a restart; what the list paints.
#include <stdio.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "index/index_dialog.h"
#include "index/index_list.h"
#include "index_driver.h"
#include "reader_fixture.h"
#include "resources/resource_ids.h"
#include "program/registry_access.h"
#include "support/dialog_driver.h"
#include "support/dialog_template.h"
#include "support/message_box_log.h"

namespace {

// Opens the dialog by one of the ways a user has, runs script in it and
// returns once it has closed.
enum Opening { BY_SHORTCUT, BY_TOOL_BUTTON, BY_MENU };

// Builds a Ctrl+D key-down by hand and passes it through the reader's accelerator table. The
// keyboard state is set first so the accelerator's Ctrl check sees the key as held, and it is
// cleared afterwards.
void PressShortcutCtrlD()
{
    BYTE keys[256] = {0};
    // The high bit 0x80 marks a key as down in a keyboard state array, so both the generic and the
    // left Ctrl are set.
    keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG message = {};
    message.hwnd = appState.mainWindow;
    message.message = WM_KEYDOWN;
    message.wParam = 'D';
    // A repeat count of 1, as a single real press carries.
    message.lParam = 1;
    // As the reader's message loop does with every key.
    HACCEL table = LoadAcceleratorsW(appState.instance, MAKEINTRESOURCEW(IDR_ACCELERATORS));
    TranslateAcceleratorW(appState.mainWindow, table, &message);
    // Clearing the state stops later keys in the same test from being read as Ctrl combinations.
    memset(keys, 0, sizeof keys);
    SetKeyboardState(keys);
}

// Clicks the index tool button as a mouse would. The toolbar is found as a child of the menu bar,
// CMD_INDEX is mapped to its button index, and a down and an up are sent at the middle of that
// button's rectangle.
void ClickIndexButton()
{
    HWND toolBar = FindWindowExW(appState.menuBar, nullptr, TOOLBARCLASSNAMEW, nullptr);
    const LRESULT index = SendMessageW(toolBar, TB_COMMANDTOINDEX, CMD_INDEX, 0);
    RECT box = {};
    SendMessageW(toolBar, TB_GETITEMRECT, (WPARAM)index, (LPARAM)&box);
    // The centre of the button, so the click lands inside it even if its edges shift; a box of
    // {20, 0, 44, 24} gives (32, 12).
    const LPARAM at = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    SendMessageW(toolBar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(toolBar, WM_LBUTTONUP, 0, at);
}

// RunDialogScript runs the first lambda to open the dialog and hands the open dialog to script;
// 20000 is the limit passed to it for the whole run.
DialogRun RunIndex(Opening how, const std::function<void(HWND)>& script)
{
    return RunDialogScript(
        [how]() -> INT_PTR {
            switch (how) {
            case BY_SHORTCUT: PressShortcutCtrlD(); break;
            case BY_TOOL_BUTTON: ClickIndexButton(); break;
            case BY_MENU: SendMessageW(appState.mainWindow, WM_COMMAND, CMD_INDEX, 0); break;
            }
            // The opening returns 0 because the dialog's own result is not what these tests check.
            return 0;
        },
        script, 20000);
}

// True only when the current section, the top pane and the bottom pane all agree. For section 3
// the top pane must show 3 and the bottom pane 4.
bool ShowsPair(int section)
{
    return appState.currentSection == section && PaneShows(appState.topPane, section)
           && PaneShows(splitView.bottomPane, section + 1);
}

// Reads the dialog resource from the test program's own module. The style words are compared as
// whole values, and an empty control list means everything in the dialog is drawn by the list
// itself.
TEST(ChooseSectionTemplate, IsTheFullScreenDialogWithoutControls)
{
    const DialogTemplateInfo info = ReadDialogTemplate(GetModuleHandleW(nullptr), IDD_CHOOSE_SECTION);
    ASSERT_TRUE(info.found);
    EXPECT_EQ(info.style, 0x90C80840u);
    EXPECT_EQ(info.exStyle, 0x80000000u) << "the caption OK";
    EXPECT_EQ(info.cx, 160);
    EXPECT_EQ(info.cy, 160);
    EXPECT_EQ(info.title, L"Choose Section");
    EXPECT_EQ(info.pointSize, 8);
    EXPECT_EQ(info.face, L"System");
    EXPECT_TRUE(info.controls.empty());
}

TEST_F(Reader, EachWayOpensChooseSectionAndADoubleClickGoesThere)
{
    window = StartTestReader();
    ASSERT_EQ(appState.currentSection, 1);
    struct Case {
        const char* name;
        Opening how;
        uint16_t key;
    };
    // Each key's low 14 bits are its section: 0x4005 & 0x3FFF is 5, 0x4009 gives 9 and 0x4003
    // gives 3, which is what ShowsPair is checked against.
    const Case cases[] = {{"Ctrl+D", BY_SHORTCUT, 0x4005}, {"tool button", BY_TOOL_BUTTON, 0x4009},
                          {"menu item", BY_MENU, 0x4003}};
    for (const Case& c : cases) {
        // The title is read inside the script because once the dialog has closed its window and
        // text are gone.
        WCHAR title[64] = {0};
        const DialogRun run = RunIndex(c.how, [&](HWND dialog) {
            GetWindowTextW(dialog, title, 64);
            DoubleClickKey(dialog, c.key);
        });
        EXPECT_TRUE(run.scriptRan) << c.name;
        EXPECT_FALSE(run.timedOut) << c.name;
        EXPECT_EQ(Units(title), Units(L"Choose Section")) << c.name;
        EXPECT_TRUE(ShowsPair(c.key & 0x3FFF)) << c.name;
        // After the dialog closes the list pointer is expected to be reset, so a stale list cannot
        // be read by a later run.
        EXPECT_EQ(IndexDialog()->list, nullptr) << c.name << ": the list goes with the dialog";
    }
}

TEST_F(Reader, OkAndCancelKeepTheSection)
{
    window = StartTestReader();
    SendMessageW(window, WM_COMMAND, 109, 0);  // to section 3
    ASSERT_TRUE(ShowsPair(3));
    struct Case {
        const char* name;
        std::function<void(HWND)> close;
    };
    const Case cases[] = {
        {"OK", [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDOK, 0); }},
        {"Cancel", [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); }},
        // Keys come through the dialog manager as a user's would.
        {"Enter", [](HWND dialog) { PostMessageW(dialog, WM_KEYDOWN, VK_RETURN, 1); }},
        {"Escape", [](HWND dialog) { PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 1); }},
        {"below the last line", [](HWND dialog) {
             // Taps two pixels above the bottom of the list area, a point the test expects to hold
             // no line.
             SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(List()->x + 20, List()->y + List()->height - 2));
             // The check runs while the dialog is still open, because the script runs inside its
             // loop.
             EXPECT_TRUE(IsWindow(dialog)) << "a tap on nothing leaves it open";
             // The script closes the dialog itself so RunIndex returns rather than waiting for its
             // limit.
             PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
         }},
    };
    for (const Case& c : cases) {
        const DialogRun run = RunIndex(BY_MENU, c.close);
        EXPECT_TRUE(run.scriptRan) << c.name;
        EXPECT_FALSE(run.timedOut) << c.name;
        EXPECT_TRUE(ShowsPair(3)) << c.name;
    }
}

// Bookmarks sections 5, 1 and 9 in that order; each CMD_BOOKMARK on a section that is not yet
// bookmarked adds it.
TEST_F(Reader, BookmarksAreCheckedAndComeBackAsTheChapter)
{
    window = StartTestReader();
    for (int section : {5, 1, 9}) {
        appState.currentSection = (uint16_t)section;
        SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
        EXPECT_TRUE(MenuItemChecked(CMD_GO_MENU, CMD_BOOKMARK)) << section;
    }
    SendMessageW(window, WM_COMMAND, 109, 0);  // 9 -> 1
    EXPECT_TRUE(MenuItemChecked(CMD_GO_MENU, CMD_BOOKMARK));
    SendMessageW(window, WM_COMMAND, 109, 0);  // 3
    EXPECT_FALSE(MenuItemChecked(CMD_GO_MENU, CMD_BOOKMARK));
    // A restart shows the bookmarks were kept outside the process.
    ExitTestReader();

    window = StartTestReader();
    std::vector<uint16_t> keys;
    SCROLLINFO before = {}, folded = {}, unfolded = {};
    int foldedMax = -1;
    const DialogRun run = RunIndex(BY_MENU, [&](HWND dialog) {
        // Keys folds runs of lines that share a key into one, so an entry spread over several
        // lines counts once.
        keys = Keys(List());
        // Small enough that the list scrolls, so the fold shows in the range.
        MoveWindow(dialog, 0, 0, 240, 150, TRUE);
        PumpMessages(50);
        before = ScrollBarValues(dialog, SB_VERT);
        // The first tap on the heading folds it and the second unfolds it, so the range should
        // shrink and then return to its old value.
        TapKey(dialog, 0x8877);
        folded = ScrollBarValues(dialog, SB_VERT);
        foldedMax = List()->maxTopLine;
        EXPECT_TRUE(IsWindow(dialog)) << "a fold leaves the dialog open";
        TapKey(dialog, 0x8877);
        unfolded = ScrollBarValues(dialog, SB_VERT);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    ASSERT_TRUE(run.scriptRan);
    // The heading comes first, then the bookmarks in the order they were made (5, 1, 9), then the
    // book's own entries.
    EXPECT_EQ(keys, (std::vector<uint16_t>{0x8877, 0x4005, 0x4001, 0x4009, 0x4001, 0x4003, 0x4005, 0x4007, 0x4009}));
    EXPECT_GT(before.nMax, 0);
    // The bar's range follows the list's maxTopLine, read straight after the fold.
    EXPECT_EQ(folded.nMax, foldedMax);
    EXPECT_LT(folded.nMax, before.nMax) << "folding the chapter shortens the range";
    EXPECT_EQ(unfolded.nMax, before.nMax);

    // A bookmark line chooses its section as the book's own entry does.
    int tappedLine = -1;
    const DialogRun tap = RunIndex(BY_MENU, [&](HWND dialog) {
        for (int k = 0; k < List()->lineCount && tappedLine < 0; k++)
            if (List()->lines[k].key == 0x4009)
                tappedLine = k;
        DoubleClickKey(dialog, 0x4009);
    });
    ASSERT_TRUE(tap.scriptRan);
    EXPECT_EQ(tappedLine, 3) << "the bookmark's line, not the book's";
    EXPECT_TRUE(ShowsPair(9));

    // Removing asks; Don't Ask Again removes and stops the asking for the rest of the run.
    appState.currentSection = 5;
    StartMessageBoxLog(BOOKMARK_REMOVE_ALWAYS);
    SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
    EXPECT_EQ(MessageBoxLogCount(), 1);
    EXPECT_FALSE(MenuItemChecked(CMD_GO_MENU, CMD_BOOKMARK));
    appState.currentSection = 1;
    // Section 1 is removed too, and the count staying at 1 shows no second question was asked.
    SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
    EXPECT_EQ(MessageBoxLogCount(), 1) << "no second question";
    EXPECT_FALSE(MenuItemChecked(CMD_GO_MENU, CMD_BOOKMARK));
    StopMessageBoxLog();
    ExitTestReader();
    // After a restart only the bookmark for section 9 is left.
    window = StartTestReader();
    EXPECT_EQ(appState.bookmarkCount, 1);
    EXPECT_EQ(appState.bookmarks[0], 9);
}

// Copies the stored Bookmarks setting into a vector and frees the buffer. A missing setting gives
// an empty vector; free on a null pointer does nothing.
std::vector<BYTE> StoredBookmarks()
{
    DWORD size = 0;
    BYTE* data = ReadSettingBytes(L"Bookmarks", &size);
    std::vector<BYTE> out;
    if (data != nullptr)
        out.assign(data, data + size);
    free(data);
    return out;
}

// Bookmark on a bookmarked section, answered by script in the question.
DialogRun AnswerRemoveBookmark(const std::function<void(HWND)>& answer, std::wstring* text = nullptr)
{
    return RunDialogScript(
        [] {
            SendMessageW(appState.mainWindow, WM_COMMAND, CMD_BOOKMARK, 0);
            return (INT_PTR)0;
        },
        [&](HWND dialog) {
            WCHAR shown[64] = {0};
            // Reads the question's text from the item with that id before answer closes the box.
            GetDlgItemTextW(dialog, 0xFFFF, shown, 64);
            if (text != nullptr)
                *text = shown;
            answer(dialog);
        });
}

TEST_F(Reader, RemoveBookmarkBacksOutOnEscapeAndEachChangeIsWrittenAtOnce)
{
    window = StartTestReader();
    // The bytes are read before any exit, so they show the change was written as soon as it was
    // made.
    SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);  // section 1
    EXPECT_EQ(StoredBookmarks(), (std::vector<BYTE>{1, 0, 0, 0})) << "written when it is made, not at exit";

    struct Case {
        const char* name;
        std::function<void(HWND)> answer;
        bool kept;
    };
    // Makes a script that presses the button with the given id through BM_CLICK, as a click on it
    // would.
    const auto click = [](int id) { return [id](HWND dialog) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }; };
    const Case cases[] = {
        // Keys come through the dialog manager as a user's would.
        {"Escape", [](HWND dialog) { PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 1); }, true},
        {"close box", [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }, true},
        {"No", click(IDNO), true},
        {"Yes", click(IDYES), false},
    };
    // The cases run in order. The first three keep the bookmark, so it is still there to ask about
    // in the next case; Yes comes last because it removes it.
    for (const Case& c : cases) {
        std::wstring text;
        const DialogRun run = AnswerRemoveBookmark(c.answer, &text);
        EXPECT_TRUE(run.scriptRan) << c.name;
        EXPECT_FALSE(run.timedOut) << c.name;
        EXPECT_EQ(text, L"Remove Bookmark?") << c.name;
        EXPECT_EQ(MenuItemChecked(CMD_GO_MENU, CMD_BOOKMARK), c.kept) << c.name;
        EXPECT_EQ(StoredBookmarks(), c.kept ? (std::vector<BYTE>{1, 0, 0, 0}) : (std::vector<BYTE>{0, 0})) << c.name;
    }

    // The third answer removes and stops the asking for the run.
    SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
    const DialogRun always = AnswerRemoveBookmark(click(BOOKMARK_REMOVE_ALWAYS));
    EXPECT_TRUE(always.scriptRan);
    EXPECT_FALSE(MenuItemChecked(CMD_GO_MENU, CMD_BOOKMARK));
    // Adds it once more. The next command removes it, and since the log would answer No, a zero
    // count together with the empty stored bytes shows no question was asked.
    SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
    StartMessageBoxLog(IDNO);
    SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
    EXPECT_EQ(MessageBoxLogCount(), 0) << "no question";
    StopMessageBoxLog();
    EXPECT_EQ(StoredBookmarks(), (std::vector<BYTE>{0, 0}));
}

TEST_F(Reader, KeysAndTheScrollBarScrollTheList)
{
    // A font size setting stored before the start, so the list is tall enough to scroll.
    StoreDword(L"Software\\Harvelin\\Quillmere", L"FontSize", (DWORD)-60);
    window = StartTestReader();
    MoveWindow(window, 0, 0, 300, 300, TRUE);
    PumpMessages(200);
    int maxTop = 0;
    int pagedTo = -1;
    std::vector<int> tops;
    SCROLLINFO bar = {};
    const DialogRun run = RunIndex(BY_MENU, [&](HWND dialog) {
        const IndexList* list = List();
        maxTop = list->maxTopLine;
        // Page Down twice and Page Up twice move the top line to 1, 2, 1 and then 0, one line per
        // key.
        for (WPARAM key : {VK_NEXT, VK_NEXT, VK_PRIOR, VK_PRIOR}) {
            PostMessageW(dialog, WM_KEYDOWN, key, 1);
            PumpMessages(30);
            tops.push_back(list->topLine);
        }
        // SB_BOTTOM goes to maxTopLine and SB_TOP back to 0, and the thumb position sets the top
        // line to 1 directly.
        SendMessageW(dialog, WM_VSCROLL, SB_BOTTOM, 0);
        tops.push_back(list->topLine);
        bar = ScrollBarValues(dialog, SB_VERT);
        SendMessageW(dialog, WM_VSCROLL, SB_TOP, 0);
        tops.push_back(list->topLine);
        SendMessageW(dialog, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1), 0);
        tops.push_back(list->topLine);
        // The page areas scroll by what the last paint drew.
        pagedTo = std::min(list->topLine + list->linesShown, (int)list->maxTopLine);
        SendMessageW(dialog, WM_VSCROLL, SB_PAGEDOWN, 0);
        tops.push_back(list->topLine);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    ASSERT_TRUE(run.scriptRan);
    ASSERT_GE(maxTop, 2) << "the large font makes the list scroll";
    EXPECT_EQ(tops, (std::vector<int>{1, 2, 1, 0, maxTop, 0, 1, pagedTo})) << "the page keys move one line";
    // The bar was read while the list stood at its bottom, so both its range and its position
    // equal maxTopLine.
    EXPECT_EQ(bar.nMax, maxTop);
    EXPECT_EQ(bar.nPos, maxTop);
}

TEST_F(Reader, TheIndexWorksFromTheKeyboardWithACurrentEntryKeptInView)
{
    StoreDword(L"Software\\Harvelin\\Quillmere", L"FontSize", 40);
    window = StartTestReader();
    // Bookmarks section 5, then the commands go to 7, back to 5 and back to 3, so 3 is current
    // when the dialog opens.
    appState.currentSection = 5;
    SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
    SendMessageW(window, WM_COMMAND, 109, 0);  // to section 7
    SendMessageW(window, WM_COMMAND, 110, 0);  // back to 5
    SendMessageW(window, WM_COMMAND, 110, 0);  // and 3
    ASSERT_TRUE(ShowsPair(3));

    // A click shows its entry as current and chooses nothing; Escape then
    // leaves the section as it was.
    uint16_t afterClick = 0;
    bool openAfterClick = false;
    // A single tap makes 0x4007 current but leaves the dialog open, and Escape then leaves the
    // reader on section 3.
    RunIndex(BY_SHORTCUT, [&](HWND dialog) {
        TapKey(dialog, 0x4007);
        afterClick = CurrentKey();
        openAfterClick = IsWindow(dialog) != 0;
        PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 1);
    });
    EXPECT_TRUE(openAfterClick);
    EXPECT_EQ(afterClick, 0x4007);
    EXPECT_TRUE(ShowsPair(3));

    std::vector<uint16_t> path, listed;
    std::vector<bool> inView;
    bool drawnBlue = false, othersWhite = true;
    const DialogRun run = RunIndex(BY_SHORTCUT, [&](HWND dialog) {
        MoveWindow(dialog, 0, 0, 240, 160, TRUE);  // small enough that the list scrolls
        PumpMessages(50);
        // Posts a key, pumps so the dialog handles it, then records the current key and whether
        // the current entry's first line is drawn wholly inside the list area.
        const auto press = [&](WPARAM key) {
            PostMessageW(dialog, WM_KEYDOWN, key, 1);
            PumpMessages(30);
            path.push_back(CurrentKey());
            const int line = IndexEntryFirstLine(List(), List()->currentEntry);
            const int top = LineTop(line);
            // A negative top means the line is scrolled out of view; otherwise its bottom must not
            // pass the list's bottom edge.
            inView.push_back(top >= 0 && top + List()->lines[line].height <= List()->y + List()->height);
        };
        // The starting entry is 0x4003, the section the reader is on.
        path.push_back(CurrentKey());
        // Up four times gives 0x4001, the bookmark 0x4005 above it, the heading, and then the
        // heading again because nothing lies above it.
        for (WPARAM key : {VK_UP, VK_UP, VK_UP, VK_UP})
            press(key);
        press(VK_LEFT);  // the heading closes
        listed = Keys(List());
        press(VK_RIGHT);  // and opens
        press(VK_SUBTRACT);
        press(VK_ADD);
        // With the heading open again, six Downs walk the bookmark 0x4005 and then the book's 1,
        // 3, 5, 7 and 9, ending on 0x4009.
        for (int i = 0; i < 6; i++)
            press(VK_DOWN);
        // The current entry is drawn white on blue, the others are not.
        HDC dc = GetDC(dialog);
        for (int k = 0; k < List()->lineCount; k++) {
            const IndexLine& line = List()->lines[k];
            const int top = LineTop(k);
            if (top < 0)
                continue;
            const bool current = k == IndexEntryFirstLine(List(), List()->currentEntry);
            bool blue = false;
            // Scans every pixel of each drawn line for the current-entry colour. drawnBlue needs
            // it on the current line, and othersWhite fails if any other line has it.
            for (int y = top; y < top + line.height; y++)
                for (int x = line.x; x < line.x + line.width; x++)
                    blue = blue || GetPixel(dc, x, y) == (COLORREF)INDEX_CURRENT_BACK;
            drawnBlue = drawnBlue || (current && blue);
            othersWhite = othersWhite && (current || !blue);
        }
        ReleaseDC(dialog, dc);
        // Posted rather than sent, so the dialog's own loop turns Enter into choosing the current
        // entry, which is section 9.
        PostMessageW(dialog, WM_KEYDOWN, VK_RETURN, 1);
    });
    ASSERT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(path, (std::vector<uint16_t>{0x4003, 0x4001, 0x4005, 0x8877, 0x8877, 0x8877, 0x8877, 0x8877,
                                           0x8877, 0x4005, 0x4001, 0x4003, 0x4005, 0x4007, 0x4009}));
    EXPECT_EQ(listed, (std::vector<uint16_t>{0x8877, 0x4001, 0x4003, 0x4005, 0x4007, 0x4009})) << "Left closed the heading";
    EXPECT_EQ(std::count(inView.begin(), inView.end(), false), 0) << "the list scrolls to keep the current entry shown";
    EXPECT_TRUE(drawnBlue);
    EXPECT_TRUE(othersWhite);
    EXPECT_TRUE(ShowsPair(9)) << "Enter chooses the current entry";
}

TEST_F(Reader, NothingOfAnEntryLiesUnderTheScrollBarOrPastTheEdge)
{
    window = StartTestReader();
    for (int section : {5, 1, 9}) {
        appState.currentSection = (uint16_t)section;
        SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
    }
    int widest = 0, room = 0;
    SCROLLINFO bar = {};
    RunIndex(BY_MENU, [&](HWND dialog) {
        bar = ScrollBarValues(dialog, SB_VERT);
        RECT client;
        GetClientRect(dialog, &client);
        room = client.right;
        // Without a bar yet, its width is taken off anyway so the check holds whether or not the
        // list scrolls.
        if ((GetWindowLongW(dialog, GWL_STYLE) & WS_VSCROLL) == 0)
            room -= GetSystemMetrics(SM_CXVSCROLL);  // where the bar comes once the list scrolls
        for (int k = 0; k < List()->lineCount; k++) {
            const IndexLine& line = List()->lines[k];
            // An entry reaches past its text by the gap and the glyph drawn to its right.
            widest = std::max(widest, line.x + line.width + INDEX_GLYPH_GAP + INDEX_GLYPH_SIZE);
        }
        SaveWindowPicture(dialog, QM_SCREENSHOT_DIR "/choose_section_bookmarks.png");
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_LE(widest, room) << "the glyph at the right end of an entry is cut off";
}

TEST_F(Reader, ResizeKeepsWhatWasListed)
{
    window = StartTestReader();
    appState.currentSection = 5;
    SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
    std::vector<uint16_t> folded, resized;
    int headingFlags = 0;
    const DialogRun run = RunIndex(BY_MENU, [&](HWND dialog) {
        TapKey(dialog, 0x8877);
        folded = Keys(List());
        RECT box;
        GetWindowRect(dialog, &box);
        // Shrinks the dialog by 20 pixels each way to force a relayout with the heading folded.
        MoveWindow(dialog, box.left, box.top, box.right - box.left - 20, box.bottom - box.top - 20, TRUE);
        PumpMessages(50);
        resized = Keys(List());
        headingFlags = List()->lines[0].flags;
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    ASSERT_TRUE(run.scriptRan);
    EXPECT_EQ(folded, (std::vector<uint16_t>{0x8877, 0x4001, 0x4003, 0x4005, 0x4007, 0x4009}));
    // Everything listed stays listed; the heading, open in its stream, opens again.
    EXPECT_EQ(resized, (std::vector<uint16_t>{0x8877, 0x4005, 0x4001, 0x4003, 0x4005, 0x4007, 0x4009}));
    EXPECT_EQ(headingFlags & INDEX_OPEN, INDEX_OPEN);
}

// The glyph pictures as tools/bitmaps draws them.
const char* const PAGE_GLYPH[9] = {".#####...", ".#...##..", ".#...#.#.", ".#...####", ".#......#",
                                   ".#.####.#", ".#......#", ".#.####.#", ".########"};

// For each line, samples a 9 by 9 block where the glyph should sit, reading black as '#' and
// anything else as '.'. The line's text box must hold at least one pixel that is not white.
TEST_F(Reader, TheListPaintsItsTextAndGlyphsWhereItSays)
{
    window = StartTestReader();
    std::vector<std::string> glyphs;
    std::vector<bool> inked;
    const DialogRun run = RunIndex(BY_MENU, [&](HWND dialog) {
        SaveWindowPicture(dialog, QM_SCREENSHOT_DIR "/choose_section.png");
        HDC dc = GetDC(dialog);
        const IndexList* list = List();
        for (int k = 0; k < list->lineCount; k++) {
            const IndexLine& line = list->lines[k];
            const int top = LineTop(k);
            const int gx = line.x + line.width + INDEX_GLYPH_GAP;
            // Centres the glyph block on the line: a 15-pixel line with a 9-pixel glyph gives (15
            // - 9) / 2 = 3 pixels below its top.
            const int gy = top + (line.height - INDEX_GLYPH_SIZE) / 2;
            std::string rows;
            for (int r = 0; r < 9; r++)
                for (int c = 0; c < 9; c++)
                    rows.push_back(GetPixel(dc, gx + c, gy + r) == RGB(0, 0, 0) ? '#' : '.');
            glyphs.push_back(rows);
            bool ink = false;
            for (int y = top; y < top + line.height && !ink; y++)
                for (int x = line.x; x < line.x + line.width && !ink; x++)
                    ink = GetPixel(dc, x, y) != RGB(255, 255, 255);
            inked.push_back(ink);
        }
        ReleaseDC(dialog, dc);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    ASSERT_TRUE(run.scriptRan);
    std::string page;
    for (const char* row : PAGE_GLYPH)
        page += row;
    // With no bookmarks made, the list is expected to hold five lines.
    ASSERT_EQ(glyphs.size(), 5u);
    for (size_t i = 0; i < glyphs.size(); i++) {
        EXPECT_EQ(glyphs[i], page) << "line " << i;
        EXPECT_TRUE(inked[i]) << "line " << i;
    }
}

// When the dialog's first WM_PAINT with lines has been handled, the list is on
// the screen: a message posted as that paint is taken from the queue is the
// next one the dialog's loop takes, right after the paint.
LARGE_INTEGER paintedAt;
// Set when the first WM_PAINT for the dialog is taken from the queue.
bool paintTaken;
// Kept so NotePaint can pass each message on to the next hook.
HHOOK paintHook;

// Called for each message retrieved on this thread. Only removals (PM_REMOVE) of messages for the
// open dialog count. The first WM_PAINT posts a WM_NULL, and taking that WM_NULL marks the paint
// as done.
LRESULT CALLBACK NotePaint(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* message = (const MSG*)lParam;
    HWND dialog = IndexDialog()->dialog;
    if (code == HC_ACTION && wParam == PM_REMOVE && dialog != nullptr && message->hwnd == dialog) {
        if (message->message == WM_PAINT && !paintTaken) {
            paintTaken = true;
            PostMessageW(dialog, WM_NULL, 0, 0);
        } else if (message->message == WM_NULL && paintTaken && paintedAt.QuadPart == 0) {
            QueryPerformanceCounter(&paintedAt);
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        }
    }
    // Passes every message on, so the hook only watches and changes nothing.
    return CallNextHookEx(paintHook, code, wParam, lParam);
}

TEST_F(Reader, IndexCommandToPaintedList)
{
    window = StartTestReader();
    appState.currentSection = 5;
    SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0);
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    // The hook is set on the current thread, which is the one the dialog's loop runs on.
    paintHook = SetWindowsHookExW(WH_GETMESSAGE, NotePaint, nullptr, GetCurrentThreadId());
    for (int i = 0; i < 15; i++) {
        // Both values are reset for each run, or the hook would treat a later opening as already
        // painted.
        paintedAt.QuadPart = 0;
        paintTaken = false;
        LARGE_INTEGER start = {};
        // The driver only ends a dialog that the hook failed to close.
        RunDialogScript(
            [&start]() -> INT_PTR {
                QueryPerformanceCounter(&start);
                return SendMessageW(appState.mainWindow, WM_COMMAND, CMD_INDEX, 0);
            },
            [](HWND) {}, 10000);
        // A zero time means the hook never saw the paint, so the remaining runs are skipped and
        // the size check fails.
        if (paintedAt.QuadPart == 0)
            break;
        // Converts counter ticks to milliseconds: 25000 ticks at a frequency of 10000000 per
        // second give 2.5 ms.
        times.push_back((double)(paintedAt.QuadPart - start.QuadPart) * 1000.0 / (double)frequency.QuadPart);
    }
    UnhookWindowsHookEx(paintHook);
    ASSERT_EQ(times.size(), 15u) << "each opening painted its list";
    // With 15 sorted times, index 7 is the median.
    std::sort(times.begin(), times.end());
    printf("Index command to the painted list: median %.2f ms over %zu runs\n", times[times.size() / 2],
           times.size());
    EXPECT_LT(times[times.size() / 2], 1000.0);
}

}  // namespace

// Entries the caller puts first: an open folder holding two action entries
// ('b' and 'c'), each with a page glyph. Enter on an action, or a double
// click on one, ends the dialog with its number and no section; Home and
// End reach the first and last entries; a click only makes it current.
TEST_F(Reader, ACallersActionEntriesAreChosenByEnterAndDoubleClick)
{
    window = StartTestReader();
    SendMessageW(window, WM_COMMAND, 109, 0);  // to section 3
    ASSERT_TRUE(ShowsPair(3));
    const BYTE front[] = {0x78, 0x88, 0xC9, 1, 'a', 0,  // the folder, listed and open
                          0x01, 0xC0, 0x81, 2, 'b', 0,  // action 1
                          0x02, 0xC0, 0x81, 2, 'c', 0,  // action 2
                          0, 0, 0, 0, 0};
    struct Case {
        const char* name;
        std::function<void(HWND)> script;
        uint16_t section;  // what ChooseSection returns
        uint16_t action;
    };
    // The last key is left to the dialog's own loop, which turns Enter into OK.
    const auto keys = [](std::vector<WPARAM> list) {
        return [list](HWND dialog) {
            for (size_t i = 0; i < list.size(); ++i) {
                PostMessageW(dialog, WM_KEYDOWN, list[i], 1);
                if (i + 1 < list.size())
                    PumpMessages(30);
            }
        };
    };
    const Case cases[] = {
        {"Home, Down, Enter", keys({VK_HOME, VK_DOWN, VK_RETURN}), 0, 1},
        {"Home, Down, Down, Enter", keys({VK_HOME, VK_DOWN, VK_DOWN, VK_RETURN}), 0, 2},
        {"a double click", [](HWND dialog) { DoubleClickKey(dialog, 0xC002); }, 0, 2},
        {"a click, then Escape", [](HWND dialog) {
             TapKey(dialog, 0xC001);
             PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 1);
         }, 0, 0},
        {"Home on the folder, Enter", keys({VK_HOME, VK_RETURN}), 3, 0},
        {"End, Enter: the book's last entry", keys({VK_END, VK_RETURN}), 9, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> listed;
        // Starts at 99, a value no case expects, so a call that never returned shows up in the
        // check.
        uint16_t section = 99;
        const DialogRun run = RunDialogScript(
            [&]() -> INT_PTR {
                // Section 3 is passed as the current one, which is what Home on the folder and
                // Enter gives back.
                section = ChooseSection(appState.instance, window, 3, &appState.fontSpec, front, sizeof front);
                return 0;
            },
            [&](HWND dialog) {
                listed = Keys(List());
                c.script(dialog);
            },
            20000);
        EXPECT_TRUE(run.scriptRan) << c.name;
        EXPECT_FALSE(run.timedOut) << c.name;
        EXPECT_EQ(section, c.section) << c.name;
        // An action entry gives its number here while ChooseSection returns 0; a section choice
        // leaves the action at 0.
        EXPECT_EQ(ChosenIndexAction(), c.action) << c.name;
        ASSERT_GE(listed.size(), 3u) << c.name;
        // The caller's folder comes before the book's own entries, followed by its two actions.
        EXPECT_EQ(listed[0], 0x8878) << c.name << ": the caller's entries come first";
        EXPECT_EQ(listed[1], 0xC001) << c.name;
        EXPECT_EQ(listed[2], 0xC002) << c.name;
    }
}
