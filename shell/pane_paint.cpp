/*
 * Paints the client area. PaintPanes draws the top pane with the verse box over it, then fills the
 * bottom area, draws the red separator and draws the bottom pane transparently over that fill. It
 * works either inside WM_PAINT or on a DC it is given. RepaintPanes takes the window's DC, paints
 * at once and then syncs the scroll bars.
 */
#include "pane_paint.h"

#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "scroll_bars.h"
#include "split_view.h"
#include "verse_box.h"

static void PaintBottomArea(HDC dc)
{
    const int g = appState.gutter;
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const RECT& area = splitView.bottomArea;
    HPEN lightPen = CreatePen(PS_SOLID, 0, BOTTOM_BACKGROUND);
    HBRUSH lightBrush = CreateSolidBrush(BOTTOM_BACKGROUND);
    HGDIOBJ oldPen = SelectObject(dc, lightPen);
    HGDIOBJ oldBrush = SelectObject(dc, lightBrush);
    // The fill extends one gutter beyond the area on the left and right, two pixels above it and
    // two gutters below it, so it also covers the margins around the pane.
    Rectangle(dc, area.left - g, area.top - 2, area.right + g, area.bottom + 2 * g);
    SelectObject(dc, oldPen);
    DeleteObject(lightPen);
    // The light brush is still selected; this rectangle is one unit high, so its red outline makes
    // the line, which also spans the scroll bar's width.
    HPEN redPen = CreatePen(PS_SOLID, 0, SEPARATOR_COLOUR);
    oldPen = SelectObject(dc, redPen);
    Rectangle(dc, area.left - g, area.top - 3, area.right + bar + g, area.top - 2);
    SelectObject(dc, oldPen);
    // Each object is selected out before it is deleted, because GDI objects still selected into a
    // DC should not be deleted.
    SelectObject(dc, oldBrush);
    DeleteObject(redPen);
    DeleteObject(lightBrush);

    TextPane* bottom = splitView.bottomPane;
    // The area and separator are painted even when the bottom pane is hidden.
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
    // The top pane paints on its own DC; dc is used only for the bottom area.
    if ((request & REPAINT_TOP) != 0 && appState.topPane != nullptr) {
        // REPAINT_ALL is 0x1FF and includes REPAINT_ERASE, so a full repaint erases the top pane
        // first.
        PaintPane(appState.topPane, (request & REPAINT_ERASE) != 0 ? 1 : 0);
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
