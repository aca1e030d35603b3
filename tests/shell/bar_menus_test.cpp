// The bar's popups, opened with the mouse and from the keyboard, and the
// commands of their items reaching the main window.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "program/app_state.h"
#include "program/switches.h"
#include "resources/resource_ids.h"
#include "shell/menu_bar.h"
#include "support/dialog_driver.h"
#include "test_window.h"

namespace {

// The parameter picks the bar, 1 for the menu bar and 0 for the command bar; every test runs once
// for each.
class BarMenusTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The "Go" popup is taller than the room above a bar at the screen's
        // middle: a window whose bar is at its bottom stands low on the
        // screen, so that the popup opens above the bar without covering it.
        window = CreateTestWindow(60, GetParam() ? 360 : 60, 480, 360);
        ASSERT_NE(window, nullptr);
        // Cleared so that handles from an earlier test are not seen; the fields set here come
        // before BuildMenuBar, which leaves its bar in appState.menuBar.
        memset(&appState, 0, sizeof appState);
        appState.instance = GetModuleHandleW(nullptr);
        appState.mainWindow = window;
        appState.useMenuBar = GetParam();  // 1: the menu bar, 0: the command bar
        BuildMenuBar();
        ASSERT_NE(appState.menuBar, nullptr);
        // The bar's toolbar child, whose buttons the tests press.
        toolBar = FindWindowExW(appState.menuBar, nullptr, TOOLBARCLASSNAMEW, nullptr);
        ASSERT_NE(toolBar, nullptr);
        ClearTestWindowLog();
    }
    void TearDown() override
    {
        DestroyWindow(window);
        // Lets the messages from the window's destruction be handled before appState is cleared.
        PumpMessages(10);
        memset(&appState, 0, sizeof appState);
    }

    // Gives the popup that the bar opens for a button, so tests can compare it with the handles in
    // the log; the menu bar is asked for it by command id, while the command bar's menu gives it
    // by position.
    HMENU Popup(int position)
    {
        HMENU menu = appState.useMenuBar ? nullptr : CommandBar_GetMenu(appState.menuBar, 0);
        if (appState.useMenuBar)
            return (HMENU)SendMessageW(appState.menuBar, SHCMBM_GETSUBMENU, 0,
                                       position == 0 ? CMD_GO_MENU : CMD_BOTTOM_MENU);
        return GetSubMenu(menu, position);
    }

    // Presses drop-down button position (0 "Go", 1 "Bottom") with the mouse;
    // returns once the popups have closed.
    void ClickMenuButton(int position)
    {
        TBBUTTON button = {};
        ASSERT_TRUE(SendMessageW(toolBar, TB_GETBUTTON, position, (LPARAM)&button));
        RECT box;
        ASSERT_TRUE(SendMessageW(toolBar, TB_GETITEMRECT, position, (LPARAM)&box));
        // The button's centre, in the toolbar client coordinates that mouse messages carry.
        const LPARAM at = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        // Sent rather than posted, so each message is handled in order before the next is sent.
        SendMessageW(toolBar, WM_MOUSEMOVE, 0, at);
        SendMessageW(toolBar, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(toolBar, WM_LBUTTONUP, 0, at);
        // Handles whatever was posted while the popup was open.
        PumpMessages(30);
    }

    // A key pressed with Alt (0 for F10), through the window's default
    // handling as a keyboard delivers it.
    void PressMenuKey(wchar_t letter)
    {
        // Repeat count 1 with bit 29, the Alt context code; the key-up adds bits 30 and 31, the
        // previous-state and transition flags.
        const LPARAM altDown = 0x20000001;
        if (letter == 0) {
            // F10 comes as a system key without the Alt context bit.
            PostMessageW(window, WM_SYSKEYDOWN, VK_F10, 1);
            PostMessageW(window, WM_SYSKEYUP, VK_F10, 0xC0000001);
        } else {
            // Letter keys have upper-case virtual-key codes, while WM_SYSCHAR carries the letter
            // as typed; the loop below never calls TranslateMessage, so the WM_SYSCHAR has to be
            // posted too.
            PostMessageW(window, WM_SYSKEYDOWN, towupper(letter), altDown);
            PostMessageW(window, WM_SYSCHAR, letter, altDown);
            PostMessageW(window, WM_SYSKEYUP, towupper(letter), altDown | 0xC0000000);
        }
        MSG message;
        const DWORD start = GetTickCount();
        // Dispatches whatever arrives for 100 ms; the unsigned subtraction stays right even if the
        // tick count wraps, and the wait sleeps up to 5 ms for input instead of spinning.
        while (GetTickCount() - start < 100) {
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
                continue;
            }
            DispatchMessageW(&message);
        }
    }

    HWND window = nullptr;
    HWND toolBar = nullptr;
};

TEST_P(BarMenusTest, ClickedButtonOpensItsPopupAndItsItemsSendCommands)
{
    struct Case {
        const char* name;
        int button;
        // Each inner list holds the keys for one popup, in the order the popups open.
        std::vector<std::vector<int>> script;
        int command;  // 0: none
    };
    // Opened by the mouse, a popup has no item chosen yet, so down then enter picks CMD_ABOUT, the
    // same item that enter alone picks when the keyboard opens Go.
    const Case cases[] = {
        {"Go, x", 0, {{CHAR_KEY(L'x')}}, CMD_EXIT},
        {"Go, down, enter", 0, {{VK_DOWN, VK_RETURN}}, CMD_ABOUT},
        {"Go, up, up, enter", 0, {{VK_UP, VK_UP, VK_RETURN}}, CMD_APPEND},
        {"Go, v", 0, {{CHAR_KEY(L'v')}}, CMD_REVERSE},
        {"Bottom, n", 1, {{CHAR_KEY(L'n')}}, CMD_BOTTOM_NONE},
        {"Bottom, 4", 1, {{CHAR_KEY(L'4')}}, CMD_BOTTOM_QUARTER},
        {"Bottom, up, enter", 1, {{VK_UP, VK_RETURN}}, CMD_BOTTOM_NONE},
        {"Go, escape", 0, {{VK_ESCAPE}}, 0},
    };
    for (const Case& c : cases) {
        ClearTestWindowLog();
        SetPopupScript(c.script);
        ClickMenuButton(c.button);
        // Exactly one popup opens per click, and it must be that button's own.
        ASSERT_EQ(TestWindowLog().popups.size(), 1u) << c.name;
        EXPECT_EQ(TestWindowLog().popups[0], Popup(c.button)) << c.name;
        const std::vector<int> expected = c.command ? std::vector<int>{c.command} : std::vector<int>{};
        EXPECT_EQ(TestWindowLog().commands, expected) << c.name;
        // The button must not stay pressed once its popup has closed.
        EXPECT_FALSE(SendMessageW(toolBar, TB_ISBUTTONPRESSED, ButtonCommand(toolBar, c.button), 0)) << c.name;
    }
}

TEST_P(BarMenusTest, KeyboardOpensThePopupsWithTheFirstItemChosen)
{
    struct Case {
        const char* name;
        wchar_t letter;  // with Alt; 0 for F10
        std::vector<std::vector<int>> script;
        std::vector<int> popups;  // 0 Go, 1 Bottom, in the order they open
        int command;
    };
    // Left and right move to the neighbouring popup; with two popups, right from Bottom comes back
    // to Go, giving the order 1, 0, 1.
    const Case cases[] = {
        {"F10, enter", 0, {{VK_RETURN}}, {0}, CMD_ABOUT},
        {"Alt+G, enter", L'g', {{VK_RETURN}}, {0}, CMD_ABOUT},
        {"Alt+B, enter", L'b', {{VK_RETURN}}, {1}, CMD_BOTTOM_QUARTER},
        {"Alt+B, down, enter", L'b', {{VK_DOWN, VK_RETURN}}, {1}, CMD_BOTTOM_THIRD},
        {"Alt+G, right, enter", L'g', {{VK_RIGHT}, {VK_RETURN}}, {0, 1}, CMD_BOTTOM_QUARTER},
        {"Alt+G, left, enter", L'g', {{VK_LEFT}, {VK_RETURN}}, {0, 1}, CMD_BOTTOM_QUARTER},
        {"Alt+B, right, right, enter", L'b', {{VK_RIGHT}, {VK_RIGHT}, {VK_RETURN}}, {1, 0, 1}, CMD_BOTTOM_QUARTER},
        {"Alt+B, left, x", L'b', {{VK_LEFT}, {CHAR_KEY(L'x')}}, {1, 0}, CMD_EXIT},
        {"Alt+G, escape", L'g', {{VK_ESCAPE}}, {0}, 0},
    };
    for (const Case& c : cases) {
        ClearTestWindowLog();
        SetPopupScript(c.script);
        PressMenuKey(c.letter);
        // Handles anything posted as the popups closed before the log is read.
        PumpMessages(20);
        std::vector<HMENU> expectedPopups;
        for (int p : c.popups)
            expectedPopups.push_back(Popup(p));
        EXPECT_EQ(TestWindowLog().popups, expectedPopups) << c.name;
        const std::vector<int> expected = c.command ? std::vector<int>{c.command} : std::vector<int>{};
        EXPECT_EQ(TestWindowLog().commands, expected) << c.name;
    }
}

// Sets the cursor, then sends a real move of zero distance so the system sees mouse input at the
// new place.
void MoveMouseTo(POINT at)
{
    SetCursorPos(at.x, at.y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof input);
}

void ClickMouseAt(POINT at)
{
    MoveMouseTo(at);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // SendInput takes the size of one INPUT, not of the whole array.
    SendInput(2, input, sizeof input[0]);
}

TEST_P(BarMenusTest, MouseMovesBetweenPopupsAndClosesTheOpenOne)
{
    RECT boxes[2];
    POINT middles[2];
    for (int i = 0; i < 2; i++) {
        ASSERT_TRUE(SendMessageW(toolBar, TB_GETITEMRECT, i, (LPARAM)&boxes[i]));
        // Converts to screen coordinates, which SetCursorPos works in; the RECT is passed as its
        // two corner POINTs.
        MapWindowPoints(toolBar, nullptr, (POINT*)&boxes[i], 2);
        middles[i] = POINT{(boxes[i].left + boxes[i].right) / 2, (boxes[i].top + boxes[i].bottom) / 2};
    }
    const RECT client = ClientOnScreen(window);
    // The client's centre, off the bar, where the mouse rests between cases so that no button is
    // hovered at the start.
    const POINT away = {(client.left + client.right) / 2, (client.top + client.bottom) / 2};

    // Over the other button while a popup is open: that one opens instead.
    MoveMouseTo(away);
    PumpMessages(20);
    ClearTestWindowLog();
    // The first popup takes no keys; its step-0 action moves the mouse over Bottom, which opens in
    // its place, and the second popup's down and enter pick CMD_BOTTOM_QUARTER.
    SetPopupScript({{}, {VK_DOWN, VK_RETURN}});
    SetPopupAction([&middles](size_t step) {
        if (step == 0)
            MoveMouseTo(middles[1]);
    });
    ClickMenuButton(0);
    EXPECT_EQ(TestWindowLog().popups, (std::vector<HMENU>{Popup(0), Popup(1)}));
    EXPECT_EQ(TestWindowLog().commands, std::vector<int>{CMD_BOTTOM_QUARTER});

    // A click on the open popup's own button closes it for good.
    MoveMouseTo(away);
    PumpMessages(20);
    ClearTestWindowLog();
    // This time the action clicks the open popup's own Go button, which must close it with no
    // other popup and no command.
    SetPopupAction([&middles](size_t step) {
        if (step == 0)
            ClickMouseAt(middles[0]);
    });
    ClickMenuButton(0);
    // Gives the real input time to be handled before the log is read.
    PumpMessages(50);
    EXPECT_EQ(TestWindowLog().popups, std::vector<HMENU>{Popup(0)});
    EXPECT_TRUE(TestWindowLog().commands.empty());
    // Leaves the mouse off the bar for later tests.
    MoveMouseTo(away);
}

TEST_P(BarMenusTest, OtherAltKeysAreLeftToTheWindow)
{
    // Alt+Q names no popup: nothing opens, the window's default handling
    // has it.
    ClearTestWindowLog();
    // If a popup does open, escape closes it, so the test ends either way.
    SetPopupScript({{VK_ESCAPE}});
    PressMenuKey(L'q');
    EXPECT_TRUE(TestWindowLog().popups.empty());
    EXPECT_TRUE(TestWindowLog().commands.empty());
}

// Runs each test with 1 and then 0, named MenuBar and CommandBar in the test output.
INSTANTIATE_TEST_SUITE_P(BothBars, BarMenusTest, ::testing::Values(1, 0), [](const ::testing::TestParamInfo<int>& info) {
    return info.param ? std::string("MenuBar") : std::string("CommandBar");
});

}  // namespace
