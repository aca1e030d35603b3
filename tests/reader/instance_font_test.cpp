// A second start of the program, and the font dialog from the menu.
#include <string.h>

#include <string>

#include "reader_fixture.h"
#include "second_instance.h"

namespace {

std::vector<UINT> commandsSeen;
HHOOK commandHook;

LRESULT CALLBACK WatchCommands(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* message = (const MSG*)lParam;
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_COMMAND
        && message->hwnd == appState.mainWindow)
        commandsSeen.push_back(LOWORD(message->wParam));
    return CallNextHookEx(commandHook, code, wParam, lParam);
}

// Closes the Choose Section dialog when it shows, noting that it did and
// whether the second start had ended by then without waiting for it.
HHOOK indexHook;
bool indexShown;
bool endedWhileIndexOpen;

LRESULT CALLBACK CancelChooseSection(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        WCHAR title[64] = {0};
        GetWindowTextW((HWND)wParam, title, 64);
        if (UnitCompare(title, L"Choose Section") == 0) {
            indexShown = true;
            endedWhileIndexOpen = secondStart == nullptr || WaitForSingleObject(secondStart, 10000) == WAIT_OBJECT_0;
            PostMessageW((HWND)wParam, WM_COMMAND, IDCANCEL, 0);
        }
    }
    return CallNextHookEx(indexHook, code, wParam, lParam);
}

TEST_F(Reader, SecondStartInFrontOpensTheIndexAndEnds)
{
    window = StartTestReader();
    SetForegroundWindow(window);
    PumpMessages();
    commandsSeen.clear();
    commandHook = SetWindowsHookExW(WH_GETMESSAGE, WatchCommands, nullptr, GetCurrentThreadId());
    indexShown = false;
    endedWhileIndexOpen = false;
    indexHook = SetWindowsHookExW(WH_CBT, CancelChooseSection, nullptr, GetCurrentThreadId());
    EXPECT_EQ(RunSecondInstance(), 0u);
    PumpMessages(500);  // the request it left
    UnhookWindowsHookEx(indexHook);
    UnhookWindowsHookEx(commandHook);
    EXPECT_TRUE(indexShown);
    EXPECT_TRUE(endedWhileIndexOpen) << "the second start hands its request over and ends";
    ASSERT_EQ(commandsSeen.size(), 1u);
    EXPECT_EQ(commandsSeen[0], 119u);
    EXPECT_EQ(FindWindowExW(nullptr, window, L"Quillmere", L"Quillmere"), nullptr) << "no second window";
}

// Drives the Choose Font dialog when it shows: picks a size and presses the
// button, or cancels.
struct FontDialogScript {
    bool ok;
    const WCHAR* size;
};
FontDialogScript script;
HHOOK dialogHook;

LRESULT CALLBACK DriveFontDialog(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND dialog = (HWND)wParam;
        WCHAR title[64] = {0};
        GetWindowTextW(dialog, title, 64);
        if (UnitCompare(title, L"Choose Font") == 0) {
            HWND sizes = GetDlgItem(dialog, 1006);
            const LRESULT index = SendMessageW(sizes, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)script.size);
            SendMessageW(sizes, LB_SETCURSEL, index, 0);
            PostMessageW(dialog, WM_COMMAND, script.ok ? IDOK : IDCANCEL, 0);
        }
    }
    return CallNextHookEx(dialogHook, code, wParam, lParam);
}

int RunFontCommand(bool ok, const WCHAR* size)
{
    script = FontDialogScript{ok, size};
    dialogHook = SetWindowsHookExW(WH_CBT, DriveFontDialog, nullptr, GetCurrentThreadId());
    SendMessageW(appState.mainWindow, WM_COMMAND, 40006, 0);
    UnhookWindowsHookEx(dialogHook);
    PumpMessages();
    return 0;
}

TEST_F(Reader, FontDialogFromTheMenuChangesBothPanes)
{
    window = StartTestReader();
    const FontSpec before = appState.fontSpec;
    const int topLines = appState.topPane->lineCount;

    RunFontCommand(false, L"72");
    EXPECT_EQ(memcmp(&appState.fontSpec, &before, sizeof before), 0) << "Cancel changes nothing";
    EXPECT_EQ(appState.topPane->lineCount, topLines);
    EXPECT_EQ(memcmp(&appState.topPane->fontSpec, &before, sizeof before), 0);

    RunFontCommand(true, L"72");
    EXPECT_EQ(appState.fontSpec.size, 72);
    EXPECT_EQ(appState.topPane->fontSpec.size, 72);
    EXPECT_EQ(splitView.bottomPane->fontSpec.size, 72);
    EXPECT_GT(appState.topPane->lineCount, topLines) << "larger letters need more lines";
    EXPECT_EQ(LastThumbPosition(ScrollBarValues(splitView.topScrollBar)), appState.topPane->maxTopLine)
        << "the scroll bars follow the new layout at once";
    EXPECT_EQ(LastThumbPosition(ScrollBarValues(splitView.bottomScrollBar)), splitView.bottomPane->maxTopLine);
}

}  // namespace
