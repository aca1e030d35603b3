#include "scroll_bars.h"

#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/flags.h"
#include "../program/split_state.h"

void SyncScrollBar(HWND bar)
{
    if ((appState.Flags & FLAG_SCROLLBARS) == 0 || bar == nullptr)
        return;
    const TextPane* pane = FocusedPane();
    if (pane == nullptr)
        return;
    // A proportional thumb: the page is the lines of the last full page,
    // so that the bar's last position is maxTopLine.
    const int page = pane->totalLines > pane->maxTopLine ? pane->totalLines - pane->maxTopLine : 1;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    info.nMin = 0;
    info.nMax = pane->maxTopLine + page - 1;
    info.nPage = (UINT)page;
    info.nPos = pane->topLine;
    // Redrawing a scroll bar costs more than painting a page: a bar that
    // already shows these values is left alone.
    SCROLLINFO shown = {};
    shown.cbSize = sizeof shown;
    shown.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    const bool known = SendMessageW(bar, SBM_GETSCROLLINFO, 0, (LPARAM)&shown) != 0 && shown.nMin == 0;
    if (known && shown.nMax == info.nMax && shown.nPos == info.nPos && shown.nPage == info.nPage)
        return;
    SendMessageW(bar, SBM_SETSCROLLINFO, 1, (LPARAM)&info);
}

void SyncScrollBars()
{
    TextPane* remembered = splitView.focusedPane;
    splitView.focusedPane = appState.topPane;
    SyncScrollBar(splitView.topScrollBar);
    splitView.focusedPane = splitView.bottomPane;
    SyncScrollBar(splitView.bottomScrollBar);
    splitView.focusedPane = remembered;
}
