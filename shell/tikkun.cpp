/*
 * Keeps the tikkun's two panes at one verse. The pane scrolled guides, the other is aligned to it
 * through the scroll text, then only that other pane is repainted and the scroll bars are synced.
 * MirrorHit carries the upper pane's highlight over to the scroll pane as scroll letters. Both
 * return at once unless the scroll text shows below and an upper pane exists.
 */
#include "tikkun.h"

#include "../content/scroll_text.h"
#include "../pane/text_pane.h"
#include "../pane/tikkun_sync.h"
#include "../program/app_state.h"
#include "../program/split_state.h"
#include "pane_paint.h"
#include "scroll_bars.h"
#include "scroll_verses.h"

void FollowScroll(HWND window, const TextPane* pane)
{
    if (!ScrollTextBelow() || appState.topPane == nullptr)
        return;
    TextPane* bottom = splitView.bottomPane;
    const ScrollText* scroll = ShownScrollText();
    // A scrolled lower pane moves the chanted upper pane; any other pane moves the scroll pane.
    const bool moved = pane == bottom ? AlignChantedPane(appState.topPane, bottom, scroll)
                                      : AlignScrollPane(appState.topPane, bottom, scroll);
    if (!moved)
        return;
    RepaintPanes(window, REPAINT_ERASE | (pane == bottom ? REPAINT_TOP : REPAINT_BOTTOM));
    SyncScrollBars();
}

void MirrorHit(HWND window)
{
    if (!ScrollTextBelow() || appState.topPane == nullptr)
        return;
    TextPane* top = appState.topPane;
    TextPane* bottom = splitView.bottomPane;
    // The old highlight is cleared first, so a hit that cannot be mapped leaves none behind.
    bottom->highlightStart = 0;
    bottom->highlightEnd = 0;
    uint16_t start = 0, end = 0;
    // Start and end both 0 mean no hit.
    if ((top->highlightStart != 0 || top->highlightEnd != 0)
        && ScrollSpanOf(ShownScrollText(), top->highlightStart, top->highlightEnd, &start, &end)) {
        bottom->highlightStart = start;
        bottom->highlightEnd = end;
    }
    AlignScrollPane(top, bottom, ShownScrollText());
    RepaintPanes(window, REPAINT_ERASE | REPAINT_BOTTOM);
    SyncScrollBars();
}
