// Painting the client area: the top pane, the red separator, the light cyan
// bottom area with its pane; and keeping the scroll bars in step.
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/flags.h"
#include "split_view.h"
#include "this_week.h"
#include "tikkun.h"

static void PaintBottomArea(HDC dc)
{
    const int g = appState.gutter;
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const RECT& area = splitView.bottomArea;
    HPEN lightPen = CreatePen(PS_SOLID, 0, BOTTOM_BACKGROUND);
    HBRUSH lightBrush = CreateSolidBrush(BOTTOM_BACKGROUND);
    HGDIOBJ oldPen = SelectObject(dc, lightPen);
    HGDIOBJ oldBrush = SelectObject(dc, lightBrush);
    Rectangle(dc, area.left - g, area.top - 2, area.right + g, area.bottom + 2 * g);
    SelectObject(dc, oldPen);
    DeleteObject(lightPen);
    HPEN redPen = CreatePen(PS_SOLID, 0, SEPARATOR_COLOUR);
    oldPen = SelectObject(dc, redPen);
    Rectangle(dc, area.left - g, area.top - 3, area.right + bar + g, area.top - 2);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(redPen);
    DeleteObject(lightBrush);

    TextPane* bottom = splitView.bottomPane;
    if (!BottomPaneShown())
        return;
    // The bottom pane is never erased white: its background is the area above.
    const int oldMode = SetBkMode(bottom->dc, TRANSPARENT);
    PaintPane(bottom, 0);
    SetBkMode(bottom->dc, oldMode);
}

void PaintPanes(HDC dc, HWND window, uint32_t request)
{
    PAINTSTRUCT paint;
    const bool ownPaint = dc == nullptr;
    if (ownPaint)
        dc = BeginPaint(window, &paint);
    if ((request & REPAINT_TOP) != 0 && appState.topPane != nullptr) {
        PaintPane(appState.topPane, (request & REPAINT_ERASE) != 0 ? 1 : 0);
        DrawWeekNotice();
        DrawVerseBox();
    }
    if ((request & REPAINT_BOTTOM) != 0)
        PaintBottomArea(dc);
    if (ownPaint)
        EndPaint(window, &paint);
}

void RepaintPanes(HWND window, uint32_t request)
{
    if (window == nullptr)
        window = appState.mainWindow;
    HDC dc = GetDC(window);
    PaintPanes(dc, window, request);
    ReleaseDC(window, dc);
    SyncScrollBars();
}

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
