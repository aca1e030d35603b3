/*
 * Finds the popup menus and keeps the Go menu's Bookmark and Reverse check marks and the Bottom
 * menu's split radio mark in step with the reader's state. MenuPopup chooses how to reach a popup
 * from appState.useMenuBar. SetMenuCheck either writes a given state or toggles the item's present
 * one, and UpdateReverseCheck stores its result back in appState.Flags.
 */
#include "menus.h"

#include "../bookmarks/bookmarks.h"
#include "../program/app_state.h"
#include "../program/split_state.h"
#include "../resources/resource_ids.h"
#include "../program/flags.h"

HMENU MenuPopup(UINT popupCommand)
{
    if (appState.menuBar == nullptr)
        return nullptr;
    // With the menu bar, each popup is asked for by its command; otherwise the command bar's
    // single menu is returned, whatever popupCommand is.
    if (appState.useMenuBar)
        return (HMENU)SendMessageW(appState.menuBar, SHCMBM_GETSUBMENU, 0, (LPARAM)popupCommand);
    return CommandBar_GetMenu(appState.menuBar, 0);
}

// With set true, checked is written as given; with set false, the item's present state is flipped.
// Returns 1 when the item ends checked.
int SetMenuCheck(HMENU menu, bool set, UINT item, bool checked)
{
    if (!set) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE;
        // Without a menu to read, the caller's state is flipped all the same.
        if (GetMenuItemInfoW(menu, item, FALSE, &info))
            checked = (info.fState & MFS_CHECKED) == 0;
        else
            checked = !checked;
    }
    CheckMenuItem(menu, item, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    return checked ? 1 : 0;
}

void UpdateBookmarkCheck(bool set)
{
    SetMenuCheck(MenuPopup(CMD_GO_MENU), set, CMD_BOOKMARK, IsBookmarked() != 0);
}

void UpdateReverseCheck(bool set)
{
    // A toggle with the flag set and the item checked unchecks the item, returns 0 and so clears
    // the flag.
    const int state = SetMenuCheck(MenuPopup(CMD_GO_MENU), set, CMD_REVERSE, (appState.Flags & FLAG_REVERSE) != 0);
    if (state == 1)
        appState.Flags |= FLAG_REVERSE;
    else
        appState.Flags &= ~FLAG_REVERSE;
}

void CheckBottomSplit()
{
    // The item is SPLIT_COMMAND_BASE plus the bottom section, so the split commands have to lie
    // within this range for the single radio mark to move among them.
    CheckMenuRadioItem(MenuPopup(CMD_BOTTOM_MENU), CMD_BOTTOM_NONE, CMD_BOTTOM_THREE_QUARTERS,
                       SPLIT_COMMAND_BASE + splitView.bottomSection, MF_BYCOMMAND);
}
