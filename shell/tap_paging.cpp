/*
 * Sends a tap, in order, to the week notice, the scroll-alone verse box, the top pane and the
 * shown bottom pane. TapPage moves the focus on a tap in the other pane. Otherwise it pages by
 * PageStep lines toward the tapped half, then syncs the focused bar and calls FollowScroll.
 */
#include "tap_paging.h"

#include <stdlib.h>

#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/flags.h"
#include "pane_paint.h"
#include "scroll_bars.h"
#include "scroll_tap.h"
#include "split_view.h"
#include "this_week.h"
#include "tikkun.h"

int PageStep(uint32_t mode, int linesShown)
{
    // Modes 2 and 4 step half a page: 20 lines shown gives 10. Other modes give 19, one line short
    // of a page.
    return mode == 2 || mode == 4 ? linesShown / 2 : linesShown - 1;
}

bool TapPage(HWND window, TextPane* pane, int px, int py, bool paintNow)
{
    if (!HitPane(pane, px, py))
        return false;
    // A click on the other pane only moves the focus there: the user
    // turns to it and expects no page to turn yet.
    if (pane != FocusedPane()) {
        FocusPane(window, pane);
        return true;
    }
    if ((appState.Flags & FLAG_TAP_PAGING) == 0)
        return false;
    const bool vertical = (appState.Flags & FLAG_TAP_VERTICAL) != 0;
    const int u = vertical ? py : px;
    const int origin = vertical ? pane->y : pane->x;
    const int extent = vertical ? pane->height : pane->width;
    const int middle = origin + extent / 2;
    // The mode is bits 24–26 of Flags, and the step's sign comes only from the tapped half.
    const int step = abs(PageStep((appState.Flags >> 24) & 7, pane->linesShown));
    ScrollPane(pane, u < middle ? -step : step, paintNow ? 1 : 0, 1);
    SyncScrollBar(splitView.focusedScrollBar);
    FollowScroll(window, pane);
    return true;
}

void FocusPane(HWND window, TextPane* pane)
{
    const bool changed = pane != FocusedPane();
    SetFocusedPane(pane);
    if (changed)
        RepaintPanes(window, REPAINT_ALL);
}

void HandleTap(HWND window, int px, int py)
{
    if (appState.topPane == nullptr || TapWeekNotice(window, px, py) || TapScrollAlone(window, px, py))
        return;
    if (TapPage(window, appState.topPane, px, py, true))
        return;
    // The bottom pane does not paint inside TapPage, so its repaint happens here.
    if (BottomPaneShown() && TapPage(window, splitView.bottomPane, px, py, false))
        RepaintPanes(window, REPAINT_BOTTOM);
}
