/*
 * Turns key presses and scroll-bar messages into line deltas for the focused pane, then scrolls
 * it. It repaints only when the scroll changed something, then syncs the scroll bar and lets
 * FollowScroll react to the new position. Keys act on whichever pane has the focus. A scroll-bar
 * message first moves the focus to its own pane.
 */
#include "key_scroll.h"

#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/split_state.h"
#include "navigation.h"
#include "pane_paint.h"
#include "scroll_bars.h"
#include "search_again.h"
#include "tap_paging.h"
#include "tikkun.h"

static void ScrollByKey(HWND window, TextPane* pane, int delta)
{
    // Only a scroll that moved something repaints, and only the pane that moved; the bar sync and
    // FollowScroll run either way.
    if (ScrollPane(pane, delta, 0, 1) != SCROLL_UNCHANGED)
        RepaintPanes(window, REPAINT_ERASE | (pane == appState.topPane ? REPAINT_TOP : REPAINT_BOTTOM));
    SyncScrollBar(splitView.focusedScrollBar);
    FollowScroll(window, pane);
}

// The line delta of a scrolling key: the key step is a page less one line,
// or half a page for key step modes 2 and 4.
static int KeyDelta(const TextPane* pane, WPARAM key)
{
    // Bits 20 to 22 of the flags hold the key step mode, 0 to 7.
    const int step = PageStep((appState.Flags >> 20) & 7, pane->linesShown);
    switch (key) {
    case VK_PRIOR: return -step;
    case VK_NEXT: return step;
    // End gives maxTopLine, or a page step when that is 0.
    case VK_END: return pane->maxTopLine != 0 ? pane->maxTopLine : step;
    case VK_HOME: return pane->topLine != 0 ? -(int)pane->topLine : -step;
    case VK_UP: return -1;
    default: return 1;  // VK_DOWN
    }
}

LRESULT HandleKey(HWND window, WPARAM key)
{
    switch (key) {
    case VK_RETURN: SearchAgain(window); return 0;  // nothing without a search string
    case VK_LEFT: PreviousSection(window); return 0;
    case VK_RIGHT: NextSection(window); return 0;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_UP:
    case VK_DOWN:
        // Without a focused pane nothing scrolls, yet the key is still reported as handled.
        if (FocusedPane() != nullptr)
            ScrollByKey(window, FocusedPane(), KeyDelta(FocusedPane(), key));
        return 0;
    default: return 1;
    }
}

static int ScrollDelta(const TextPane* pane, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case SB_LINEUP: return -1;
    case SB_LINEDOWN: return 1;
    // A page keeps one line in view: with 20 lines shown, a page down moves 19.
    case SB_PAGEUP: return 1 - pane->linesShown;
    case SB_PAGEDOWN: return pane->linesShown - 1;
    case SB_THUMBPOSITION:
    // The 16-bit thumb position is read as signed, and the delta is its distance from the current
    // top line.
    case SB_THUMBTRACK: return (int)(int16_t)HIWORD(wParam) - pane->topLine;
    case SB_TOP: return -(int)pane->topLine;
    case SB_BOTTOM: return pane->maxTopLine;
    default: return 0;
    }
}

LRESULT HandleVerticalScroll(HWND window, WPARAM wParam, LPARAM lParam)
{
    uint32_t request;
    // A bottom-bar message counts only while the bottom pane exists; every other one goes to the
    // top pane.
    if ((HWND)lParam == splitView.bottomScrollBar && splitView.bottomPane != nullptr) {
        FocusPane(window, splitView.bottomPane);
        request = REPAINT_TOP | REPAINT_BOTTOM;
    } else {
        FocusPane(window, appState.topPane);
        request = REPAINT_ERASE | REPAINT_TOP;
    }
    TextPane* pane = FocusedPane();
    const int delta = pane != nullptr ? ScrollDelta(pane, wParam) : 0;
    // A zero delta skips the scroll here and, below, the bar sync and FollowScroll.
    if (delta != 0 && ScrollPane(pane, delta, 0, 1) != SCROLL_UNCHANGED)
        RepaintPanes(window, request);
    DefWindowProcW(window, WM_VSCROLL, wParam, lParam);
    if (delta != 0) {
        SyncScrollBar(splitView.focusedScrollBar);
        FollowScroll(window, pane);
    }
    return 1;
}
