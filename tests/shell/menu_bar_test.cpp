// The reader's bar on a desktop: the menu bar along the bottom made from the
// menu-bar template, the command bar along the top, the six tool buttons
// with their pictures and tooltips, and the bar keeping to its edge.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "program/app_state.h"
#include "program/switches.h"
#include "resources/resource_ids.h"
#include "shell/menu_bar.h"
#include "support/dialog_driver.h"
#include "test_window.h"

namespace {

// The six tool buttons in bar order. They sit at positions 2 to 7, after the two drop-down
// buttons. Index i is also the picture each one should use.
const int TOOL_COMMANDS[6] = {CMD_PREVIOUS, CMD_INDEX, CMD_NEXT, CMD_FONT, CMD_SEARCH, CMD_SEARCH_AGAIN};
// Matches TOOL_COMMANDS by index.
const wchar_t* const TOOL_TIPS[6] = {L"Previous Article", L"Choose Article", L"Next Article",
                                     L"Choose Font",      L"Search",         L"Search Again"};

std::wstring ButtonText(HWND toolBar, int command)
{
    wchar_t text[64] = {0};
    // Asked first with no buffer to get the length. -1 means the button has no text.
    const LRESULT length = SendMessageW(toolBar, TB_GETBUTTONTEXTW, command, 0);
    // 64 includes the terminator: a length of 63 fits, 64 does not. The placeholder makes a
    // missing or oversized text show up in a failed comparison.
    if (length < 0 || length >= 64)
        return L"<none>";
    SendMessageW(toolBar, TB_GETBUTTONTEXTW, command, (LPARAM)text);
    return text;
}

// What the tool bar's tooltip shows for a button: the tooltip asks the bar
// for the text, as it does when the mouse rests on the button.
std::wstring TipText(HWND toolBar, int command)
{
    // Without a tooltip control no button can have a tip. The placeholder then fails any
    // comparison, even with an empty text.
    HWND tips = (HWND)SendMessageW(toolBar, TB_GETTOOLTIPS, 0, 0);
    if (tips == nullptr)
        return L"<no tooltip control>";
    // The 80 given to TTM_GETTEXTW below is this buffer's size in characters.
    wchar_t text[80] = {0};
    TOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    // The tool is looked up by the bar window and the button's command. A tool with no text leaves
    // the buffer empty, which is what the drop-down buttons expect.
    tool.hwnd = toolBar;
    tool.uId = (UINT_PTR)command;
    tool.lpszText = text;
    SendMessageW(tips, TTM_GETTEXTW, 80, (LPARAM)&tool);
    return text;
}

std::wstring ItemText(HMENU menu, int position)
{
    wchar_t text[64] = {0};
    // Reads by position. Text longer than 63 characters is cut off, and a separator gives an empty
    // string.
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return text;
}

// One expected popup entry. ExpectPopup checks only the type of a separator entry, never its text.
struct MenuItem {
    int command;  // 0 for a separator
    const wchar_t* text;
};

// The menu's two popups as a user sees them; "\b" puts the shortcut's label
// at the right edge.
const MenuItem GO_ITEMS[] = {
    {CMD_ABOUT, L"&About"},
    {CMD_CHECK_UPDATES, L"Check For &Updates"},
    {0, L""},
    {CMD_FONT, L"F&ont\bCtrl+F"},
    {CMD_REVERSE, L"Re&verse"},
    {0, L""},
    {CMD_VIEW_CANTILLATION, L"Points an&d Cantillation\bCtrl+1"},
    {CMD_VIEW_POINTS, L"Poin&ts\bCtrl+2"},
    {CMD_VIEW_LETTERS, L"&Letters Only\bCtrl+3"},
    {CMD_VIEW_TIKKUN, L"Ti&kkun\bCtrl+4"},
    {0, L""},
    {CMD_INDEX, L"&Index\bCtrl+D"},
    {CMD_GO_TO_VERSE, L"Go To Ve&rse...\bCtrl+G"},
    {CMD_BOOKMARK, L"&Bookmark"},
    {CMD_PREVIOUS, L"&Previous Article"},
    {CMD_NEXT, L"&Next Article"},
    {CMD_THIS_WEEK, L"This &Week's Portion\bCtrl+T"},
    {CMD_THIS_WEEKS_HAFTARAH, L"This Week's Ha&ftarah\bCtrl+Shift+T"},
    {CMD_NEXT_READING, L"Next R&eading\bCtrl+R"},
    {CMD_ISRAEL_SCHEDULE, L"Israel Sc&hedule"},
    {0, L""},
    {CMD_SEARCH, L"&Search\bAlt+F3"},
    {CMD_SEARCH_AGAIN, L"Search A&gain\bF3"},
    {0, L""},
    {CMD_COPY, L"&Copy\bCtrl+C"},
    {CMD_APPEND, L"&Append to ClipBoard\bCtrl+E"},
    {0, L""},
    {CMD_EXIT, L"E&xit\bCtrl+Q"},
};

// The Bottom popup in order. The 2/3 and 3/4 entries have no access key.
const MenuItem BOTTOM_ITEMS[] = {
    {CMD_BOTTOM_QUARTER, L"1/&4 Screen"},  {CMD_BOTTOM_THIRD, L"1/&3 Screen"},
    {CMD_BOTTOM_HALF, L"1/&2 Screen"},     {CMD_BOTTOM_TWO_THIRDS, L"2/3 Screen"},
    {CMD_BOTTOM_THREE_QUARTERS, L"3/4 Screen"}, {CMD_BOTTOM_NONE, L"&None"},
};

// Checks a popup against a table, entry by entry. The count is asserted first, so the loop never
// reads past the table.
void ExpectPopup(HMENU popup, const MenuItem* items, int count, const char* name)
{
    // These ASSERTs leave only this helper, not the calling test. The caller goes on to its next
    // checks.
    ASSERT_NE(popup, nullptr) << name;
    ASSERT_EQ(GetMenuItemCount(popup), count) << name;
    for (int i = 0; i < count; i++) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        // Only the type and id are fetched. Texts come separately through ItemText.
        info.fMask = MIIM_FTYPE | MIIM_ID;
        ASSERT_TRUE(GetMenuItemInfoW(popup, i, TRUE, &info)) << name << " item " << i;
        // A zero command marks a separator, which needs only MFT_SEPARATOR set.
        if (items[i].command == 0) {
            EXPECT_TRUE(info.fType & MFT_SEPARATOR) << name << " item " << i << " should be a separator";
            continue;
        }
        EXPECT_EQ((int)info.wID, items[i].command) << name << " item " << i;
        EXPECT_EQ(ItemText(popup, i), std::wstring(items[i].text)) << name << " item " << i;
    }
}

// Each test gets a fresh main window and appState with the switch off. No bar is made here: each
// test builds the one it needs.
class BarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = CreateTestWindow(40, 40, 480, 360);
        ASSERT_NE(window, nullptr);
        memset(&appState, 0, sizeof appState);
        appState.instance = GetModuleHandleW(nullptr);
        appState.mainWindow = window;
        fullScreen = 0;
    }
    void TearDown() override
    {
        DestroyWindow(window);
        PumpMessages(10);
        fullScreen = 0;
        memset(&appState, 0, sizeof appState);
    }

    // Clicks a tool bar button as the mouse does; a drop-down button's popup
    // opens and is tracked inside the click.
    void ClickButton(HWND toolBar, int command)
    {
        RECT button;
        // TB_GETRECT gives the button in the tool bar's client coordinates, which is what mouse
        // messages carry in lParam.
        ASSERT_TRUE(SendMessageW(toolBar, TB_GETRECT, command, (LPARAM)&button)) << command;
        const LPARAM at = MAKELPARAM((button.left + button.right) / 2, (button.top + button.bottom) / 2);
        // The move comes first so the bar sees the mouse over the button before the press. The
        // messages are sent, so each is handled before the next.
        SendMessageW(toolBar, WM_MOUSEMOVE, 0, at);
        SendMessageW(toolBar, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(toolBar, WM_LBUTTONUP, 0, at);
        // Lets any posted command reach the main window before the test reads its log.
        PumpMessages(20);
    }

    HWND window = nullptr;
};

// Version 4.21 and above always wants the menu bar. Below that only the switch does. For example,
// 4.20 with the switch off gives 0, and 3.0 with it on gives 1.
TEST(MenuBarWanted, FollowsTheSystemVersionAndTheSwitch)
{
    struct Case {
        DWORD major, minor;
        int menuBarSwitch;
        int wanted;
    };
    const Case cases[] = {
        {4, 21, 0, 1}, {4, 30, 0, 1}, {5, 0, 0, 1}, {6, 1, 0, 1}, {10, 0, 0, 1},
        {4, 20, 0, 0}, {4, 20, 1, 1}, {4, 0, 0, 0},  {3, 99, 0, 0}, {3, 0, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuBarWanted(c.major, c.minor, c.menuBarSwitch), c.wanted)
            << "version " << c.major << "." << c.minor << " switch " << c.menuBarSwitch;
}

TEST_F(BarTest, MenuBarFromTheTemplateLiesAlongTheBottomWithGoAndBottom)
{
    // Builds a bar straight from a record rather than through the reader's CreateMenuBar.
    SHMENUBARINFO info = {};
    info.cbSize = sizeof info;
    info.hwndParent = window;
    info.dwFlags = SHCMBF_HIDESIPBUTTON;
    info.nToolBarId = IDR_MAIN_MENU;
    info.hInstRes = GetModuleHandleW(nullptr);
    info.nBmpId = IDB_TOOL_BUTTONS;
    // The six here is the image count checked at the end.
    info.cBmpImages = 6;
    ASSERT_TRUE(SHCreateMenuBar(&info));
    ASSERT_NE(info.hwndMB, nullptr);
    EXPECT_EQ(GetParent(info.hwndMB), window);
    EXPECT_TRUE(IsWindowVisible(info.hwndMB));

    const RECT client = ClientOnScreen(window);
    const RECT bar = WindowBox(info.hwndMB);
    // The bar lies along the bottom of the client area, spans its full width and is more than 16
    // pixels tall.
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(bar.left, client.left);
    EXPECT_EQ(bar.right, client.right);
    EXPECT_GT(bar.bottom - bar.top, 16);

    HWND toolBar = ToolBarOf(info.hwndMB);
    ASSERT_NE(toolBar, nullptr);
    // Sent to the bar window itself rather than to ToolBarOf's result. The bar answers with its
    // own two drop-down buttons.
    ASSERT_EQ(SendMessageW(info.hwndMB, TB_BUTTONCOUNT, 0, 0), 2);
    EXPECT_EQ(ButtonCommand(toolBar, 0), CMD_GO_MENU);
    EXPECT_EQ(ButtonCommand(toolBar, 1), CMD_BOTTOM_MENU);
    EXPECT_EQ(ButtonText(toolBar, CMD_GO_MENU), L"Go");
    EXPECT_EQ(ButtonText(toolBar, CMD_BOTTOM_MENU), L"Bottom");
    // The bitmap named in the record is ready for buttons.
    HIMAGELIST images = (HIMAGELIST)SendMessageW(info.hwndMB, TB_GETIMAGELIST, 0, 0);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(images), 6);
}

TEST_F(BarTest, SubmenuRequestGivesThePopupsOfTheMenu)
{
    // No flags and no bitmap, since only the popups matter here.
    SHMENUBARINFO info = {};
    info.cbSize = sizeof info;
    info.hwndParent = window;
    info.nToolBarId = IDR_MAIN_MENU;
    info.hInstRes = GetModuleHandleW(nullptr);
    ASSERT_TRUE(SHCreateMenuBar(&info));

    // lParam names the drop-down button by its command. wParam is unused.
    HMENU go = (HMENU)SendMessageW(info.hwndMB, SHCMBM_GETSUBMENU, 0, CMD_GO_MENU);
    HMENU bottom = (HMENU)SendMessageW(info.hwndMB, SHCMBM_GETSUBMENU, 0, CMD_BOTTOM_MENU);
    // Counts come from the tables' sizes, so adding an entry to a table changes what is expected.
    ExpectPopup(go, GO_ITEMS, sizeof GO_ITEMS / sizeof GO_ITEMS[0], "Go");
    ExpectPopup(bottom, BOTTOM_ITEMS, sizeof BOTTOM_ITEMS / sizeof BOTTOM_ITEMS[0], "Bottom");
    // The popup is the bar's own: a check mark set on it stays.
    CheckMenuItem(go, CMD_REVERSE, MF_BYCOMMAND | MF_CHECKED);
    HMENU again = (HMENU)SendMessageW(info.hwndMB, SHCMBM_GETSUBMENU, 0, CMD_GO_MENU);
    EXPECT_EQ(again, go);
    EXPECT_EQ(GetMenuState(again, CMD_REVERSE, MF_BYCOMMAND) & MF_CHECKED, (UINT)MF_CHECKED);
    // Anything but a drop-down button's command has no popup.
    EXPECT_EQ(SendMessageW(info.hwndMB, SHCMBM_GETSUBMENU, 0, 40002), 0);
    EXPECT_EQ(SendMessageW(info.hwndMB, SHCMBM_GETSUBMENU, 0, CMD_FONT), 0);
}

// Each bad record or template must fail, leave no bar window behind, and clear hwndMB when the
// record is full-sized.
TEST_F(BarTest, MenuBarRefusesBadRecordsAndTemplates)
{
    struct Case {
        const char* name;
        DWORD size;
        DWORD flags;
        UINT id;
        bool parent;
    };
    // 950: two buttons promised, one given; 951: a popup the menu lacks;
    // 952: a string the table lacks; 953: a menu that does not exist;
    // 954: shorter than its header.
    const Case cases[] = {
        {"record size", sizeof(SHMENUBARINFO) - 4, 0, IDR_MAIN_MENU, true},
        {"unknown flag", sizeof(SHMENUBARINFO), 0x0001, IDR_MAIN_MENU, true},
        {"no parent", sizeof(SHMENUBARINFO), 0, IDR_MAIN_MENU, false},
        {"no template", sizeof(SHMENUBARINFO), 0, 949, true},
        {"short template", sizeof(SHMENUBARINFO), 0, 950, true},
        {"missing popup", sizeof(SHMENUBARINFO), 0, 951, true},
        {"missing string", sizeof(SHMENUBARINFO), 0, 952, true},
        {"missing menu", sizeof(SHMENUBARINFO), 0, 953, true},
        {"shorter than header", sizeof(SHMENUBARINFO), 0, 954, true},
    };
    for (const Case& c : cases) {
        SHMENUBARINFO info = {};
        // In the first case the record is four bytes short.
        info.cbSize = c.size;
        info.hwndParent = c.parent ? window : nullptr;
        info.dwFlags = c.flags;
        info.nToolBarId = c.id;
        info.hInstRes = GetModuleHandleW(nullptr);
        // A non-null value, so clearing it on failure can be seen.
        info.hwndMB = (HWND)(INT_PTR)0x6666;
        EXPECT_FALSE(SHCreateMenuBar(&info)) << c.name;
        // hwndMB is checked only when the record has its full size, so the short-record case skips
        // it.
        if (c.size == sizeof(SHMENUBARINFO)) {
            EXPECT_EQ(info.hwndMB, nullptr) << c.name;
        }
        // Searches the main window's children for the bar's window class. Any failed attempt must
        // have removed its half-made window.
        EXPECT_EQ(FindWindowExW(window, nullptr, L"QuillmerePocketBar", nullptr), nullptr) << c.name;
    }
}

// The reader's own bar. It should add six tool buttons to the template's two, each with a picture
// and a tooltip.
TEST_F(BarTest, ReaderMenuBarHasTheSixToolButtonsWithPicturesAndTooltips)
{
    CreateMenuBar();
    // A desktop reports a version far above 4.21.
    EXPECT_EQ(appState.useMenuBar, 1);
    ASSERT_NE(appState.menuBar, nullptr);
    HWND toolBar = ToolBarOf(appState.menuBar);
    ASSERT_NE(toolBar, nullptr);

    // Two drop-down buttons plus six tool buttons.
    ASSERT_EQ(SendMessageW(toolBar, TB_BUTTONCOUNT, 0, 0), 8);
    EXPECT_EQ(ButtonCommand(toolBar, 0), CMD_GO_MENU);
    EXPECT_EQ(ButtonCommand(toolBar, 1), CMD_BOTTOM_MENU);
    for (int i = 0; i < 6; i++) {
        TBBUTTON button = {};
        ASSERT_TRUE(SendMessageW(toolBar, TB_GETBUTTON, 2 + i, (LPARAM)&button));
        EXPECT_EQ(button.idCommand, TOOL_COMMANDS[i]) << "button " << i;
        // Tool button i uses picture i of the six-picture strip.
        EXPECT_EQ(button.iBitmap, i) << "button " << i;
        EXPECT_TRUE(button.fsState & TBSTATE_ENABLED) << "button " << i;
        EXPECT_EQ(TipText(toolBar, TOOL_COMMANDS[i]), std::wstring(TOOL_TIPS[i])) << "button " << i;
    }
    // The drop-down buttons show their text and no tooltip.
    EXPECT_EQ(TipText(toolBar, CMD_GO_MENU), L"");
    EXPECT_EQ(TipText(toolBar, CMD_BOTTOM_MENU), L"");

    // The tool bar's image list holds all six pictures.
    HIMAGELIST images = (HIMAGELIST)SendMessageW(toolBar, TB_GETIMAGELIST, 0, 0);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(images), 6);

    // The height the panes leave free is the bar's real height, with every
    // button in it.
    const RECT bar = WindowBox(appState.menuBar);
    // The stored height, which the panes leave free, must match the bar's real height.
    EXPECT_EQ(appState.menuBarHeight, bar.bottom - bar.top);
    EXPECT_GT(appState.menuBarHeight, 16);
    EXPECT_EQ(bar.bottom, ClientOnScreen(window).bottom);
    RECT lastButton;
    // Index 7 is the last button. MapWindowPoints turns its two corners from tool-bar to screen
    // coordinates, so it can be compared with the bar's box.
    ASSERT_TRUE(SendMessageW(toolBar, TB_GETITEMRECT, 7, (LPARAM)&lastButton));
    MapWindowPoints(toolBar, nullptr, (POINT*)&lastButton, 2);
    EXPECT_GE(lastButton.top, bar.top);
    EXPECT_LE(lastButton.bottom, bar.bottom);

    SaveWindowPicture(window, QM_SCREENSHOT_DIR "/menu_bar.png");
}

// The bar must keep its first height and stay along the client bottom through growing, shrinking,
// maximising and restoring.
TEST_F(BarTest, MenuBarStaysAlongTheBottomThroughResizes)
{
    CreateMenuBar();
    ASSERT_NE(appState.menuBar, nullptr);
    const int height = appState.menuBarHeight;
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{640, 480}, {300, 220}, {800, 300}, {240, 320}};
    for (const Size& size : sizes) {
        // SWP_NOMOVE keeps the window's place, so only its size changes.
        SetWindowPos(window, nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER);
        PumpMessages(10);
        const RECT client = ClientOnScreen(window);
        const RECT bar = WindowBox(appState.menuBar);
        EXPECT_EQ(bar.bottom, client.bottom) << size.width << " x " << size.height;
        EXPECT_EQ(bar.left, client.left) << size.width << " x " << size.height;
        EXPECT_EQ(bar.right, client.right) << size.width << " x " << size.height;
        EXPECT_EQ(bar.bottom - bar.top, height) << size.width << " x " << size.height;
    }
    // Maximised and back.
    ShowWindow(window, SW_MAXIMIZE);
    // Pumped so the bar has moved before it is measured.
    PumpMessages(20);
    EXPECT_EQ(WindowBox(appState.menuBar).bottom, ClientOnScreen(window).bottom) << "maximised";
    ShowWindow(window, SW_RESTORE);
    PumpMessages(20);
    EXPECT_EQ(WindowBox(appState.menuBar).bottom, ClientOnScreen(window).bottom) << "restored";
}

// Each click must reach the main window as exactly one command, its own, and nothing else.
TEST_F(BarTest, ToolButtonsSendTheirCommandsToTheMainWindow)
{
    CreateMenuBar();
    HWND toolBar = ToolBarOf(appState.menuBar);
    ASSERT_NE(toolBar, nullptr);
    for (int command : TOOL_COMMANDS) {
        // Each button is judged on its own log.
        ClearTestWindowLog();
        ClickButton(toolBar, command);
        EXPECT_EQ(TestWindowLog().commands, std::vector<int>{command}) << "button " << command;
    }
}

// A zero useMenuBar makes BuildMenuBar take the command-bar path. The bar then sits along the top
// with the whole menu in it.
TEST_F(BarTest, CommandBarLiesAlongTheTopWithTheMenu)
{
    appState.useMenuBar = 0;  // as on a system before 4.21
    BuildMenuBar();
    ASSERT_NE(appState.menuBar, nullptr);
    EXPECT_TRUE(IsWindowVisible(appState.menuBar));
    const RECT client = ClientOnScreen(window);
    const RECT bar = WindowBox(appState.menuBar);
    EXPECT_EQ(bar.top, client.top);
    EXPECT_EQ(bar.left, client.left);
    EXPECT_EQ(bar.right, client.right);
    EXPECT_EQ(appState.menuBarHeight, bar.bottom - bar.top);
    // CommandBar_Height must give the same height that was stored.
    EXPECT_EQ(CommandBar_Height(appState.menuBar), appState.menuBarHeight);
    EXPECT_GT(appState.menuBarHeight, 16);

    // The check marks of the commands are found by command in the whole menu.
    HMENU menu = CommandBar_GetMenu(appState.menuBar, 0);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    EXPECT_EQ(ItemText(menu, 0), L"&Go");
    EXPECT_EQ(ItemText(menu, 1), L"&Bottom");
    // CheckMenuItem returns -1 only when it finds no item. It reaches into the Go popup from the
    // top-level menu, and the mark shows up there.
    EXPECT_NE(CheckMenuItem(menu, CMD_REVERSE, MF_BYCOMMAND | MF_CHECKED), (DWORD)-1);
    EXPECT_EQ(GetMenuState(GetSubMenu(menu, 0), CMD_REVERSE, MF_BYCOMMAND) & MF_CHECKED, (UINT)MF_CHECKED);
    // The radio range goes by command from None to 3/4 and marks 1/2. Zero would mean the command
    // was not found.
    EXPECT_NE(CheckMenuRadioItem(menu, CMD_BOTTOM_NONE, CMD_BOTTOM_THREE_QUARTERS, CMD_BOTTOM_HALF, MF_BYCOMMAND), 0);

    HWND toolBar = ToolBarOf(appState.menuBar);
    ASSERT_EQ(SendMessageW(toolBar, TB_BUTTONCOUNT, 0, 0), 8);
    // The drop-down texts keep their access-key ampersands, unlike the menu bar's Go and Bottom.
    EXPECT_EQ(ButtonText(toolBar, ButtonCommand(toolBar, 0)), L"&Go");
    EXPECT_EQ(ButtonText(toolBar, ButtonCommand(toolBar, 1)), L"&Bottom");
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(ButtonCommand(toolBar, 2 + i), TOOL_COMMANDS[i]) << "button " << i;
        EXPECT_EQ(TipText(toolBar, TOOL_COMMANDS[i]), std::wstring(TOOL_TIPS[i])) << "button " << i;
    }
    // No close box outside full-screen mode: the caption has one.
    EXPECT_EQ(FindWindowExW(appState.menuBar, nullptr, L"BUTTON", nullptr), nullptr);

    // After a resize the bar still lies along the top and reaches the right edge.
    SetWindowPos(window, nullptr, 0, 0, 300, 250, SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages(10);
    EXPECT_EQ(WindowBox(appState.menuBar).top, ClientOnScreen(window).top);
    EXPECT_EQ(WindowBox(appState.menuBar).right, ClientOnScreen(window).right);

    SaveWindowPicture(window, QM_SCREENSHOT_DIR "/command_bar.png");
}

// In full-screen mode the command bar gets a close box at its right end. Clicking it sends a close
// to the main window.
TEST_F(BarTest, FullScreenCommandBarHasACloseBoxThatClosesTheWindow)
{
    fullScreen = 1;
    appState.useMenuBar = 0;
    BuildMenuBar();
    ASSERT_NE(appState.menuBar, nullptr);
    HWND closeBox = FindWindowExW(appState.menuBar, nullptr, L"BUTTON", nullptr);
    ASSERT_NE(closeBox, nullptr);
    EXPECT_TRUE(IsWindowVisible(closeBox));
    // At the right end, clear of the tool buttons.
    const RECT box = WindowBox(closeBox);
    EXPECT_LE(box.right, WindowBox(appState.menuBar).right);
    // The close box's left edge lies past the bar's middle.
    EXPECT_GT(box.left, (WindowBox(appState.menuBar).left + WindowBox(appState.menuBar).right) / 2);
    RECT last;
    HWND toolBar = ToolBarOf(appState.menuBar);
    SendMessageW(toolBar, TB_GETITEMRECT, 7, (LPARAM)&last);
    MapWindowPoints(toolBar, nullptr, (POINT*)&last, 2);
    // The last tool button ends at or before the close box's left edge.
    EXPECT_LE(last.right, box.left);

    // BM_CLICK clicks the button as a user would. The test window counts the close and still
    // exists afterward.
    SendMessageW(closeBox, BM_CLICK, 0, 0);
    PumpMessages(20);
    EXPECT_EQ(TestWindowLog().closes, 1);
    EXPECT_TRUE(IsWindow(window));
}

// Every command-bar call must refuse a window that is not a bar, or a null one, and leave the
// window alone.
TEST_F(BarTest, CommandBarCallsRefuseWhatTheyCannotDo)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // Windows that are not bars: nothing happens to them.
    for (HWND other : {window, (HWND) nullptr}) {
        EXPECT_FALSE(CommandBar_Show(other, TRUE));
        EXPECT_EQ(CommandBar_Height(other), 0);
        EXPECT_FALSE(CommandBar_InsertMenubar(other, instance, IDR_MAIN_MENU, 0));
        EXPECT_EQ(CommandBar_GetMenu(other, 0), nullptr);
        EXPECT_EQ(CommandBar_AddBitmap(other, instance, IDB_TOOL_BUTTONS, 6, 16, 16), -1);
        EXPECT_FALSE(CommandBar_AddAdornments(other, 0, 0));
        // Destroying something that is not a bar must leave it standing, as the check after the
        // loop shows.
        CommandBar_Destroy(other);
    }
    EXPECT_TRUE(IsWindow(window));

    // The first bar is made hidden. A second one on the same window is refused, whether it is
    // asked for through CommandBar_Create or SHCreateMenuBar.
    HWND bar = CommandBar_Create(instance, window, 1);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(IsWindowVisible(bar));  // until CommandBar_Show
    // One bar per window.
    EXPECT_EQ(CommandBar_Create(instance, window, 2), nullptr);
    SHMENUBARINFO info = {};
    info.cbSize = sizeof info;
    info.hwndParent = window;
    info.nToolBarId = IDR_MAIN_MENU;
    info.hInstRes = instance;
    EXPECT_FALSE(SHCreateMenuBar(&info));
    // One menu, from a menu that exists.
    EXPECT_FALSE(CommandBar_InsertMenubar(bar, instance, 960, 0));
    EXPECT_TRUE(CommandBar_InsertMenubar(bar, instance, IDR_MAIN_MENU, 0));
    // A second menu is refused, and the bar keeps the first menu's two buttons.
    EXPECT_FALSE(CommandBar_InsertMenubar(bar, instance, IDR_MAIN_MENU, 0));
    EXPECT_EQ(SendMessageW(bar, TB_BUTTONCOUNT, 0, 0), 2);
    // Images of one size: once there are 16 x 16 ones, 20 x 20 ones are refused.
    EXPECT_EQ(CommandBar_AddBitmap(bar, instance, IDB_TOOL_BUTTONS, 6, 16, 16), 0);
    EXPECT_EQ(CommandBar_AddBitmap(bar, instance, IDB_TOOL_BUTTONS, 6, 20, 20), -1);
    // Only the close box is known.
    EXPECT_FALSE(CommandBar_AddAdornments(bar, 0x0100, 0));
    EXPECT_EQ(FindWindowExW(bar, nullptr, L"BUTTON", nullptr), nullptr);
    EXPECT_TRUE(CommandBar_Show(bar, TRUE));
    EXPECT_TRUE(IsWindowVisible(bar));
    // Destroys the bar but not the window it sits on.
    CommandBar_Destroy(bar);
    EXPECT_FALSE(IsWindow(bar));
    EXPECT_TRUE(IsWindow(window));
}

// Making the bar swaps the main window's procedure for another. Destroying the bar must put the
// window's own procedure back, and a new bar must then be possible.
TEST_F(BarTest, DestroyedBarGivesTheWindowBackItsOwnProcedure)
{
    const LONG_PTR own = GetWindowLongPtrW(window, GWLP_WNDPROC);
    CreateMenuBar();
    ASSERT_NE(appState.menuBar, nullptr);
    EXPECT_NE(GetWindowLongPtrW(window, GWLP_WNDPROC), own);
    // Destroyed directly with DestroyWindow, not through CommandBar_Destroy. The bar still puts
    // the window's procedure back.
    DestroyWindow(appState.menuBar);
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), own);
    // A new bar can be made on the same window.
    BuildMenuBar();
    EXPECT_NE(appState.menuBar, nullptr);
}

}  // namespace
