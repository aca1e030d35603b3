/*
 * Routes the mouse wheel. With Ctrl, whole notches of the summed delta step the reading size.
 * Otherwise the pane under the pointer takes the focus and scrolls by the lines WheelLines gives
 * from the system's lines per notch, keeping a remainder for that pane, and the tikkun's other
 * pane follows.
 */
#include "wheel.h"

#include "../pane/text_pane.h"
#include "../pane/wheel_step.h"
#include "../program/app_state.h"
#include "pane_paint.h"
#include "reading_size.h"
#include "scroll_bars.h"
#include "split_view.h"
#include "tap_paging.h"
#include "tikkun.h"

// wheelRemainder holds part of a notch for this pane only; a wheel over another pane drops it, so
// it never moves the wrong pane.
static TextPane* wheelPane;  // the pane the remainder belongs to
static int wheelRemainder;
static int sizeRemainder;    // Ctrl+wheel: part of a notch not used yet

static TextPane* PaneUnderPointer(HWND window, LPARAM lParam)
{
    // Screen coordinates can be negative on other monitors, hence the signed casts before
    // ScreenToClient.
    POINT p = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    ScreenToClient(window, &p);
    if (appState.topPane != nullptr && HitPane(appState.topPane, p.x, p.y))
        return appState.topPane;
    if (BottomPaneShown() && HitPane(splitView.bottomPane, p.x, p.y))
        return splitView.bottomPane;
    return nullptr;
}

static void WheelScroll(HWND window, TextPane* pane, int delta)
{
    if (pane != wheelPane) {
        wheelPane = pane;
        wheelRemainder = 0;
    }
    // 3 lines is used when the setting cannot be read.
    UINT setting = 3;
    if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &setting, 0))
        setting = 3;
    // The page setting becomes WHEEL_SCROLLS_PAGE; larger line counts are capped at
    // MAX_WHEEL_LINES_PER_NOTCH.
    const int perNotch = setting == WHEEL_PAGESCROLL ? WHEEL_SCROLLS_PAGE
                         : setting > MAX_WHEEL_LINES_PER_NOTCH ? MAX_WHEEL_LINES_PER_NOTCH
                                                                : (int)setting;
    const int lines = WheelLines(&wheelRemainder, delta, perNotch, pane->linesShown);
    const bool top = pane == appState.topPane;
    FocusPane(window, pane);
    // Only a scroll that moved the pane repaints it.
    if (lines != 0 && ScrollPane(pane, lines, 0, 1) != SCROLL_UNCHANGED)
        RepaintPanes(window, REPAINT_ERASE | (top ? REPAINT_TOP : REPAINT_BOTTOM));
    // The scroll bar is synced even when nothing scrolled, since the focus may have moved.
    SyncScrollBar(splitView.focusedScrollBar);
    FollowScroll(window, pane);
}

LRESULT HandleWheel(HWND window, WPARAM wParam, LPARAM lParam)
{
    const int delta = (short)HIWORD(wParam);
    if ((LOWORD(wParam) & MK_CONTROL) != 0) {
        sizeRemainder += delta;
        // Deltas add up across messages, so a delta of one and a half notches steps once and keeps
        // half. A reverse half notch then brings the sum back to 0 with no step.
        while (sizeRemainder >= WHEEL_NOTCH) {
            sizeRemainder -= WHEEL_NOTCH;
            StepReadingSize(window, +1);
        }
        while (sizeRemainder <= -WHEEL_NOTCH) {
            sizeRemainder += WHEEL_NOTCH;
            StepReadingSize(window, -1);
        }
        return 0;
    }
    TextPane* pane = PaneUnderPointer(window, lParam);
    if (pane != nullptr)
        WheelScroll(window, pane, delta);
    return 0;
}
