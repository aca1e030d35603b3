/*
 * Maps menu and tool-button command ids to the reader's actions. It returns 0 for each id it
 * handles and 1 for any other, so the caller can pass that one on. Most commands call straight
 * into other modules. The bottom split, font and reverse commands have small helpers here that
 * change state, repaint the panes and refresh the menu checks.
 */
#include "commands.h"

#include "../about/about_box.h"
#include "../about/open_address.h"
#include "../bookmarks/bookmarks.h"
#include "../bookmarks/remove_question.h"
#include "../clipboard/copy_pane.h"
#include "../fontdlg/font_dialog.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../resources/resource_ids.h"
#include "../search/search_dialog.h"
#include "menus.h"
#include "navigation.h"
#include "next_reading.h"
#include "pane_paint.h"
#include "reading_size.h"
#include "search_again.h"
#include "split_view.h"
#include "text_view.h"
#include "this_week.h"
#include "week_folder.h"

static void ChooseBottomSplit(HWND window, int code)
{
    // Choosing the split already in use does nothing: no relayout, no repaint.
    if (code == splitView.bottomSection)
        return;
    splitView.bottomSection = code;
    // The code is set first, and the layout, view, repaint and menu check that follow are all made
    // after it.
    ResizePanes(window, (LPARAM)RESIZE_STORED);
    // In the tikkun the upper pane alone shows the scroll text.
    ShowTextView(window, false, false);
    RepaintPanes(window, REPAINT_ALL);
    CheckBottomSplit();
}

static void ChooseFontFromMenu(HWND window)
{
    // The panes are shown again with the font only when the dialog returns IDOK.
    if (RunFontDialog(window, &appState.fontSpec) == IDOK)
        ShowTextView(window, true, true);
}

static void ToggleReverse(HWND window)
{
    UpdateReverseCheck(false);
    RepaintPanes(window, REPAINT_ALL);
}

int HandleCommand(HWND window, WPARAM wParam)
{
    // Only the low word is the command id; the high word of WM_COMMAND is the notification code
    // and is ignored.
    const UINT command = LOWORD(wParam);
    switch (command) {
    case CMD_INDEX:
    case CMD_INDEX_AGAIN: ChooseFromIndex(window); return 0;
    case CMD_NEXT: NextSection(window); return 0;
    case CMD_PREVIOUS: PreviousSection(window); return 0;
    case CMD_SEARCH: RunSearchDialog(window, SearchAgain); return 0;
    case CMD_SEARCH_AGAIN: SearchAgain(appState.mainWindow); return 0;
    case CMD_REVERSE: ToggleReverse(window); return 0;
    // The bookmark's current state is read and passed in, then the menu check is refreshed to
    // match.
    case CMD_BOOKMARK: ToggleBookmark(IsBookmarked(), AskRemoveBookmark); UpdateBookmarkCheck(true); return 0;
    case CMD_CHECK_UPDATES: RequestUpdate(appState.mainWindow); return 0;
    case CMD_BOTTOM_NONE:
    case CMD_BOTTOM_HALF:
    case CMD_BOTTOM_THIRD:
    case CMD_BOTTOM_QUARTER:
    case CMD_BOTTOM_TWO_THIRDS:
    // Subtracting SPLIT_COMMAND_BASE turns the command id into the split code that
    // ChooseBottomSplit stores.
    case CMD_BOTTOM_THREE_QUARTERS: ChooseBottomSplit(window, (int)command - SPLIT_COMMAND_BASE); return 0;
    case CMD_ABOUT: RunAboutBox(window); return 0;
    // The main window's WM_DESTROY handling then saves the window place and ends the session.
    case CMD_EXIT: DestroyWindow(window); return 0;
    case CMD_FONT: ChooseFontFromMenu(window); return 0;
    case CMD_COPY: CopyPane(FocusedPane(), 0); return 0;
    case CMD_APPEND: CopyPane(FocusedPane(), 1); return 0;
    case CMD_SIZE_LARGER: StepReadingSize(window, +1); return 0;
    case CMD_SIZE_SMALLER: StepReadingSize(window, -1); return 0;
    case CMD_THIS_WEEK: ShowThisWeek(window); return 0;
    case CMD_THIS_WEEKS_HAFTARAH: ShowThisWeeksHaftarah(window); return 0;
    case CMD_NEXT_READING: ShowNextReading(window); return 0;
    case CMD_ISRAEL_SCHEDULE: ToggleIsraelSchedule(window); return 0;
    case CMD_GO_TO_VERSE: GoToVerse(window); return 0;
    case CMD_VIEW_CANTILLATION:
    case CMD_VIEW_POINTS:
    case CMD_VIEW_LETTERS:
    // The view index is the offset from CMD_VIEW_CANTILLATION, so the four view ids must stay
    // consecutive and in view order, 0 to 3.
    case CMD_VIEW_TIKKUN: ChooseTextView(window, (int)command - CMD_VIEW_CANTILLATION); return 0;
    // A 1 tells OnCommand to pass the message on to DefWindowProcW.
    default: return 1;
    }
}
