// Dialogs on a desktop: fitted to the main window as the device fits them to
// its screen, and given the OK button that their template asks for.
#include <gtest/gtest.h>
#include <string.h>

#include "program/app_state.h"
#include "program/switches.h"
#include "resources/resource_ids.h"
#include "shell/menu_bar.h"
#include "program/prepare_dialog.h"
#include "support/dialog_driver.h"
#include "test_window.h"

namespace {

// Test templates (shell_tests.rc): 900 asks for the caption OK and has no
// controls, like the index dialog; 901 asks for it and has an edit box,
// like the search dialog; 902 asks for nothing.
enum { ASKS_FOR_OK = 900, ASKS_FOR_OK_WITH_EDIT = 901, PLAIN = 902 };
// The template's size in dialog units. TemplateClient turns it into pixels, so a test can compare
// it with the client area the dialog really got.
enum { TEMPLATE_WIDTH = 100, TEMPLATE_HEIGHT = 60 };

// Chooses what the dialog procedure runs on WM_INITDIALOG: nothing, the program's PrepareDialog,
// or SHInitDialog. Either call gets the probe's flags.
enum Preparation { NOTHING, PREPARE_DIALOG, SH_INIT_DIALOG };

// What the dialog procedure does and saw; zeroed for each run.
struct Probe {
    // Set by the test before each run and read only in WM_INITDIALOG.
    Preparation preparation;
    // Passed unchanged to PrepareDialog, or as the flags of the SHINITDLGINFO record.
    DWORD flags;
    // Counts WM_COMMAND with IDOK. A test can then tell a real OK from the dialog ending some
    // other way, such as the script calling EndDialog.
    int okCommands;
    // Counts WM_LBUTTONDOWN that reaches the dialog procedure. A click on the OK area in the frame
    // must not land here.
    int clicksInClient;
};

// Global because the dialog procedure is a plain callback with no way to reach the test object.
// SetUp zeroes it, but a test that runs several dialogs sets it again before each Run.
Probe probe;

// Records what happens to the dialog in probe and ends it on OK or Cancel. Returning TRUE from
// WM_INITDIALOG lets the dialog manager give the first control the focus.
INT_PTR CALLBACK ProbeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // Runs in WM_INITDIALOG, before the dialog is shown. The script therefore already sees the
        // fitted box.
        if (probe.preparation == PREPARE_DIALOG)
            PrepareDialog(dialog, probe.flags);
        if (probe.preparation == SH_INIT_DIALOG) {
            // SHIDIM_FLAGS marks dwFlags as the only member to use. The record's order is mask,
            // window, flags.
            SHINITDLGINFO info = {SHIDIM_FLAGS, dialog, probe.flags};
            SHInitDialog(&info);
        }
        return TRUE;
    case WM_LBUTTONDOWN:
        probe.clicksInClient++;
        return TRUE;
    // OK is counted before the dialog ends, so a press that never becomes a command leaves
    // okCommands at zero.
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK)
            probe.okCommands++;
        // Both ids end the dialog with that id as its result, which Run hands back as run.result.
        // Enter and Escape arrive here as IDOK and IDCANCEL.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        // Other commands are left to the dialog manager.
        return FALSE;
    }
    return FALSE;
}

// Where the dialog answers a hit test with its OK button: the middle of
// that area in screen coordinates. False when it has none.
bool FindOk(HWND dialog, POINT* middle)
{
    // Scans every pixel of the window box, asking WM_NCHITTEST with screen coordinates, and keeps
    // the bounding box of the points answered with HTOBJECT. For example, hits from x 200 to 259
    // and y 400 to 419 give a middle of (229, 409).
    const RECT box = WindowBox(dialog);
    // These starting values let the first hit set all four edges. With no hit at all, left stays
    // above right, and the check below catches that.
    long left = LONG_MAX, right = LONG_MIN, top = LONG_MAX, bottom = LONG_MIN;
    // The box is half-open, so the right and bottom edges themselves are never asked.
    for (long y = box.top; y < box.bottom; y++)
        for (long x = box.left; x < box.right; x++)
            if (SendMessageW(dialog, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTOBJECT) {
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
    if (left > right)
        return false;
    // Integer division rounds down for these positive screen coordinates. Middles of even-width
    // areas lean one pixel left or up.
    middle->x = (left + right) / 2;
    middle->y = (top + bottom) / 2;
    return true;
}

// Sends one mouse event with no offset, so it acts at wherever the cursor already is. The event
// goes through the system's input queue. Unlike SendMessage, it reaches whichever window lies
// under the cursor, frame buttons included.
void MouseButton(DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// Moves first, then presses and releases at the same point, so the down and the up go to the same
// target.
void ClickAt(POINT at)
{
    SetCursorPos(at.x, at.y);
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
}

// The template's size in pixels, as the dialog manager makes the client area.
SIZE TemplateClient(HWND dialog)
{
    // MapDialogRect converts using the dialog's own font. If one horizontal unit were 1.5 pixels,
    // the width 100 would become 150.
    RECT units = {0, 0, TEMPLATE_WIDTH, TEMPLATE_HEIGHT};
    MapDialogRect(dialog, &units);
    return SIZE{units.right, units.bottom};
}

// A client rectangle always starts at 0,0, so its right and bottom are the width and height.
SIZE ClientSize(HWND dialog)
{
    RECT client = {};
    GetClientRect(dialog, &client);
    return SIZE{client.right, client.bottom};
}

// Each test gets the Pocket PC layer, a fresh appState, a main window and the reader's menu bar.
// Dialogs are owned by that window, so fitting can be measured against it.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layer must be in place before any dialog is made. Without it a dialog is a plain
        // desktop one, as the last test shows.
        ASSERT_TRUE(InstallPocketPcLayer());
        // Zeroed so nothing from an earlier test carries over. The instance and main window are
        // filled in before CreateMenuBar is called.
        memset(&appState, 0, sizeof appState);
        appState.instance = GetModuleHandleW(nullptr);
        // With the switch off, fitted dialogs start at the main window's top rather than the
        // screen's.
        fullScreen = 0;
        owner = CreateTestWindow(120, 90, 360, 420);
        ASSERT_NE(owner, nullptr);
        appState.mainWindow = owner;
        CreateMenuBar();
        ASSERT_NE(appState.menuBar, nullptr);
        // preparation becomes NOTHING and the counters become zero.
        probe = Probe{};
    }
    void TearDown() override
    {
        // Pumping after the destroy lets pending messages drain before the next test's window is
        // made.
        DestroyWindow(owner);
        PumpMessages(10);
        fullScreen = 0;
        memset(&appState, 0, sizeof appState);
    }

    // Shows template id as a modal dialog owned by the main window and runs script on it while it
    // is open. The dialog's result and whether the script ran come back in the DialogRun.
    DialogRun Run(int id, const std::function<void(HWND)>& script)
    {
        return RunDialogScript(
            [id, this] {
                // DialogBoxParamW blocks until EndDialog. Its return value, the id given to
                // EndDialog, is what the lambda passes back.
                return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), owner, ProbeDialogProc, 0);
            },
            script, 5000);
    }

    HWND owner = nullptr;
};

// Three ways of fitting, all with the full-screen switch off, must give the main window's exact
// box.
TEST_F(DialogTest, PreparedDialogCoversTheMainWindow)
{
    struct Case {
        const char* name;
        Preparation preparation;
        DWORD flags;
        int full;  // the fullScreen switch
    };
    const Case cases[] = {
        {"PrepareDialog 0x1E", PREPARE_DIALOG, 0x1E, 0},
        {"SHInitDialog full screen", SH_INIT_DIALOG, SHIDIF_SIZEDLGFULLSCREEN, 0},
        {"SHInitDialog no menu bar", SH_INIT_DIALOG, SHIDIF_SIZEDLG | SHIDIF_FULLSCREENNOMENUBAR, 0},
    };
    // Taken once, since no case moves the main window.
    const RECT main = WindowBox(owner);
    for (const Case& c : cases) {
        // Each case starts with its own preparation and flags and with zero counts.
        probe = Probe{c.preparation, c.flags, 0, 0};
        fullScreen = c.full;
        RECT seen = {};
        const DialogRun run = Run(ASKS_FOR_OK, [&seen](HWND dialog) {
            seen = WindowBox(dialog);
            EndDialog(dialog, IDCANCEL);
        });
        // A script that never ran would leave seen all zeros, so the case stops here rather than
        // reporting four misleading mismatches.
        ASSERT_TRUE(run.scriptRan) << c.name;
        EXPECT_EQ(seen.left, main.left) << c.name;
        EXPECT_EQ(seen.top, main.top) << c.name;
        EXPECT_EQ(seen.right, main.right) << c.name;
        EXPECT_EQ(seen.bottom, main.bottom) << c.name;
    }
}

// SHIDIF_SIZEDLG alone fits the dialog above the menu bar: its bottom is the bar's top, not the
// main window's bottom.
TEST_F(DialogTest, SizedDialogLeavesTheMenuBarUncovered)
{
    probe = Probe{SH_INIT_DIALOG, SHIDIF_SIZEDLG, 0, 0};
    RECT seen = {};
    const DialogRun run = Run(ASKS_FOR_OK, [&seen](HWND dialog) {
        seen = WindowBox(dialog);
        EndDialog(dialog, IDCANCEL);
    });
    ASSERT_TRUE(run.scriptRan);
    const RECT main = WindowBox(owner);
    const RECT bar = WindowBox(appState.menuBar);
    EXPECT_EQ(seen.left, main.left);
    EXPECT_EQ(seen.top, main.top);
    EXPECT_EQ(seen.right, main.right);
    EXPECT_EQ(seen.bottom, bar.top);
}

// Same flags as the fitted case, but with the switch on. Only the top changes: it goes to the
// screen's top, 0.
TEST_F(DialogTest, FullScreenDialogReachesTheTopOfTheScreen)
{
    fullScreen = 1;
    probe = Probe{PREPARE_DIALOG, 0x1E, 0, 0};
    RECT seen = {};
    const DialogRun run = Run(ASKS_FOR_OK, [&seen](HWND dialog) {
        seen = WindowBox(dialog);
        EndDialog(dialog, IDCANCEL);
    });
    ASSERT_TRUE(run.scriptRan);
    const RECT main = WindowBox(owner);
    EXPECT_EQ(seen.top, 0);
    EXPECT_EQ(seen.left, main.left);
    EXPECT_EQ(seen.right, main.right);
    EXPECT_EQ(seen.bottom, main.bottom);
}

// The box is read before minimising. The dialog must take that box, not the minimised window's.
TEST_F(DialogTest, FittedDialogTakesTheMinimisedWindowsPlace)
{
    const RECT main = WindowBox(owner);
    ShowWindow(owner, SW_MINIMIZE);
    // Lets the minimise finish before the dialog is made.
    PumpMessages(20);
    probe = Probe{PREPARE_DIALOG, 0x1E, 0, 0};
    RECT seen = {};
    const DialogRun run = Run(ASKS_FOR_OK, [&seen](HWND dialog) {
        seen = WindowBox(dialog);
        EndDialog(dialog, IDCANCEL);
    });
    ASSERT_TRUE(run.scriptRan);
    EXPECT_EQ(seen.left, main.left);
    EXPECT_EQ(seen.top, main.top);
    EXPECT_EQ(seen.right, main.right);
    EXPECT_EQ(seen.bottom, main.bottom);
}

// Template 900 keeps its client area at the template's size, so its OK lives in the frame.
// Clicking it must give exactly one IDOK and no click in the client area.
TEST_F(DialogTest, DialogAskingForOkKeepsItsClientAndGetsAnOkThatEndsIt)
{
    SIZE client = {};
    SIZE expected = {};
    RECT box = {};
    bool hasOk = false;
    const DialogRun run = Run(ASKS_FOR_OK, [&](HWND dialog) {
        client = ClientSize(dialog);
        expected = TemplateClient(dialog);
        box = WindowBox(dialog);
        // Saved for a person to look at; nothing checks the picture.
        SaveWindowPicture(dialog, QM_SCREENSHOT_DIR "/caption_ok.png");
        POINT ok;
        hasOk = FindOk(dialog, &ok);
        // Below the client area, inside the window.
        const RECT inside = ClientOnScreen(dialog);
        EXPECT_GE(ok.y, inside.bottom);
        EXPECT_LT(ok.y, box.bottom);
        if (hasOk)
            ClickAt(ok);
    });
    ASSERT_TRUE(run.scriptRan);
    // Not timing out means the click itself ended the dialog.
    EXPECT_FALSE(run.timedOut);
    EXPECT_TRUE(hasOk);
    EXPECT_EQ(client.cx, expected.cx);
    EXPECT_EQ(client.cy, expected.cy);
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(probe.okCommands, 1);
    // The click went to the button, not to the dialog's own client area.
    EXPECT_EQ(probe.clicksInClient, 0);
}

// Pressing on OK, moving to the middle of the client area and releasing there must neither send OK
// nor end the dialog. The script then ends it with IDCANCEL.
TEST_F(DialogTest, OkReleasedAwayFromTheButtonDoesNothing)
{
    const DialogRun run = Run(ASKS_FOR_OK, [](HWND dialog) {
        POINT ok;
        ASSERT_TRUE(FindOk(dialog, &ok));
        SetCursorPos(ok.x, ok.y);
        MouseButton(MOUSEEVENTF_LEFTDOWN);
        // Lets the press be handled before the cursor moves away.
        PumpMessages(30);
        const RECT client = ClientOnScreen(dialog);
        SetCursorPos((client.left + client.right) / 2, (client.top + client.bottom) / 2);
        // A mouse event at the new position, so the pressed button sees the mouse leave before the
        // release.
        MouseButton(MOUSEEVENTF_MOVE);
        MouseButton(MOUSEEVENTF_LEFTUP);
        PumpMessages(30);
        EXPECT_TRUE(IsWindow(dialog));
        EndDialog(dialog, IDCANCEL);
    });
    ASSERT_TRUE(run.scriptRan);
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(probe.okCommands, 0);
    EXPECT_EQ(probe.clicksInClient, 0);
}

// Enter and Escape are checked with and without controls, and with and without fitting. The result
// must be IDOK or IDCANCEL in every case.
TEST_F(DialogTest, EnterIsOkAndEscapeIsCancel)
{
    struct Case {
        const char* name;
        int id;
        Preparation preparation;
        WPARAM key;
        INT_PTR result;
    };
    const Case cases[] = {
        {"no controls, Enter", ASKS_FOR_OK, NOTHING, VK_RETURN, IDOK},
        {"no controls, Escape", ASKS_FOR_OK, NOTHING, VK_ESCAPE, IDCANCEL},
        {"edit box, Enter", ASKS_FOR_OK_WITH_EDIT, NOTHING, VK_RETURN, IDOK},
        {"edit box, Escape", ASKS_FOR_OK_WITH_EDIT, NOTHING, VK_ESCAPE, IDCANCEL},
        {"fitted, Enter", ASKS_FOR_OK, PREPARE_DIALOG, VK_RETURN, IDOK},
        {"fitted, Escape", ASKS_FOR_OK, PREPARE_DIALOG, VK_ESCAPE, IDCANCEL},
    };
    for (const Case& c : cases) {
        // The 0x1E flags matter only in the PREPARE_DIALOG cases.
        probe = Probe{c.preparation, 0x1E, 0, 0};
        const WPARAM key = c.key;
        const DialogRun run = Run(c.id, [key](HWND dialog) {
            HWND focus = GetFocus();
            // The key goes to the focused window when it is the dialog or one of its controls,
            // such as the edit box of 901. Otherwise it goes to the dialog.
            HWND target = focus != nullptr && (focus == dialog || IsChild(dialog, focus)) ? focus : dialog;
            // Posting puts the key into the modal loop. There the dialog handling turns Enter into
            // IDOK and Escape into IDCANCEL. An lParam of 1 is a repeat count of one.
            PostMessageW(target, WM_KEYDOWN, key, 1);
        });
        ASSERT_TRUE(run.scriptRan) << c.name;
        EXPECT_FALSE(run.timedOut) << c.name;
        EXPECT_EQ(run.result, c.result) << c.name;
    }
}

// Template 902 asks for no OK, so only SHIDIF_DONEBUTTON should add one. The client area must keep
// its size in each case.
TEST_F(DialogTest, DoneButtonGivesOkToADialogWithoutOne)
{
    struct Case {
        const char* name;
        DWORD flags;
        bool hasOk;
    };
    const Case cases[] = {
        {"no flags", 0, false},
        {"done button", SHIDIF_DONEBUTTON, true},
        {"input panel down only", SHIDIF_SIPDOWN, false},
    };
    for (const Case& c : cases) {
        probe = Probe{SH_INIT_DIALOG, c.flags, 0, 0};
        bool found = false;
        SIZE client = {};
        SIZE expected = {};
        const DialogRun run = Run(PLAIN, [&](HWND dialog) {
            client = ClientSize(dialog);
            expected = TemplateClient(dialog);
            POINT ok;
            found = FindOk(dialog, &ok);
            // The OK is clicked to prove it really ends the dialog with IDOK. With no OK, the
            // script ends the dialog itself with IDCANCEL.
            if (found)
                ClickAt(ok);
            else
                EndDialog(dialog, IDCANCEL);
        });
        ASSERT_TRUE(run.scriptRan) << c.name;
        EXPECT_EQ(found, c.hasOk) << c.name;
        EXPECT_EQ(run.result, c.hasOk ? IDOK : IDCANCEL) << c.name;
        // Unfitted, the client area keeps the template's size either way.
        EXPECT_EQ(client.cx, expected.cx) << c.name;
        EXPECT_EQ(client.cy, expected.cy) << c.name;
    }
}

TEST_F(DialogTest, WithoutTheLayerADialogHasNoOk)
{
    // Without the hook a dialog asking for OK is as the desktop makes it.
    RemovePocketPcLayer();
    // Starts true, so only the script finding nothing can make it false.
    bool found = true;
    const DialogRun run = Run(ASKS_FOR_OK, [&found](HWND dialog) {
        POINT ok;
        found = FindOk(dialog, &ok);
        EndDialog(dialog, IDCANCEL);
    });
    // Put back before any assertion can return, so the layer is in place again as in every other
    // test.
    ASSERT_TRUE(InstallPocketPcLayer());
    ASSERT_TRUE(run.scriptRan);
    EXPECT_FALSE(found);
}

}  // namespace
