// The shortcut labels of the menu work: accelerator table 3 turns each key
// into the command of its item, and only with the right modifiers.
#include <gtest/gtest.h>
#include <string.h>

#include "resources/resource_ids.h"
#include "support/dialog_driver.h"
#include "test_window.h"

namespace {

// Bit flags, so one case can hold more than one modifier, as CTRL | SHIFT.
enum { CTRL = 1, ALT = 2, SHIFT = 4 };

struct KeyCase {
    const char* name;
    UINT key;
    int modifiers;
    int command;  // 0: the key is not a shortcut
};

// Rows with command 0 use the same keys as real shortcuts but with no, extra or different
// modifiers, showing that an entry fires only with its own modifiers; plus and minus are listed
// with both the main keys and the keypad keys.
const KeyCase KEY_CASES[] = {
    {"Ctrl+F", 'F', CTRL, CMD_FONT},
    {"Ctrl+D", 'D', CTRL, CMD_INDEX},
    {"Ctrl+G", 'G', CTRL, CMD_GO_TO_VERSE},
    {"G alone", 'G', 0, 0},
    {"Alt+F3", VK_F3, ALT, CMD_SEARCH},
    {"F3", VK_F3, 0, CMD_SEARCH_AGAIN},
    {"Ctrl+C", 'C', CTRL, CMD_COPY},
    {"Ctrl+E", 'E', CTRL, CMD_APPEND},
    {"Ctrl+Q", 'Q', CTRL, CMD_EXIT},
    {"Ctrl+T", 'T', CTRL, CMD_THIS_WEEK},
    {"Ctrl+Shift+T", 'T', CTRL | SHIFT, CMD_THIS_WEEKS_HAFTARAH},
    {"T alone", 'T', 0, 0},
    {"Ctrl+R", 'R', CTRL, CMD_NEXT_READING},
    {"R alone", 'R', 0, 0},
    {"Ctrl+Plus", VK_OEM_PLUS, CTRL, CMD_SIZE_LARGER},
    {"Ctrl+Shift+Plus", VK_OEM_PLUS, CTRL | SHIFT, CMD_SIZE_LARGER},
    {"Ctrl+keypad Plus", VK_ADD, CTRL, CMD_SIZE_LARGER},
    {"Ctrl+Minus", VK_OEM_MINUS, CTRL, CMD_SIZE_SMALLER},
    {"Ctrl+keypad Minus", VK_SUBTRACT, CTRL, CMD_SIZE_SMALLER},
    {"Plus alone", VK_OEM_PLUS, 0, 0},
    {"F alone", 'F', 0, 0},
    {"Ctrl+Shift+F", 'F', CTRL | SHIFT, 0},
    {"Alt+F", 'F', ALT, 0},
    {"Shift+F3", VK_F3, SHIFT, 0},
    {"Ctrl+F3", VK_F3, CTRL, 0},
    {"Ctrl+X", 'X', CTRL, 0},
    {"Q alone", 'Q', 0, 0},
};

// TranslateAcceleratorW takes the modifier state from the thread's keyboard state rather than from
// the message, so this sets it; the high bit 0x80 marks a key as down, and each call starts from
// all zero, so earlier modifiers are released.
void HoldModifiers(int modifiers)
{
    BYTE keys[256];
    memset(keys, 0, sizeof keys);
    if (modifiers & CTRL)
        keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    if (modifiers & ALT)
        keys[VK_MENU] = keys[VK_LMENU] = 0x80;
    if (modifiers & SHIFT)
        keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
    SetKeyboardState(keys);
}

TEST(Accelerators, MenuShortcutsGiveTheirItemsCommands)
{
    HWND window = CreateTestWindow(80, 80, 320, 240);
    ASSERT_NE(window, nullptr);
    // Loads the table from the test executable's own resources.
    HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_ACCELERATORS));
    ASSERT_NE(table, nullptr);
    for (const KeyCase& c : KEY_CASES) {
        // Cleared for each case, so a command from an earlier key is not counted.
        ClearTestWindowLog();
        HoldModifiers(c.modifiers);
        MSG message = {};
        message.hwnd = window;
        // With Alt held a key arrives as a system key.
        message.message = (c.modifiers & ALT) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        message.wParam = c.key;
        // Repeat count 1; with Alt, bit 29 of lParam, the context code, marks the key as pressed
        // with Alt held.
        message.lParam = (c.modifiers & ALT) ? 0x20000001 : 1;
        // On a match the command is sent to the window before this returns, so the log can be
        // checked at once.
        const int translated = TranslateAcceleratorW(window, table, &message);
        if (c.command == 0) {
            EXPECT_EQ(translated, 0) << c.name;
            EXPECT_TRUE(TestWindowLog().commands.empty()) << c.name;
        } else {
            EXPECT_NE(translated, 0) << c.name;
            EXPECT_EQ(TestWindowLog().commands, std::vector<int>{c.command}) << c.name;
        }
    }
    // Released, so later tests do not see modifiers held.
    HoldModifiers(0);
    DestroyAcceleratorTable(table);
    DestroyWindow(window);
}

}  // namespace
