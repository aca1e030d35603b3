// Drawing a search hit's codes blue on yellow over a run the pane drew,
// each where the whole run put it.
#include "../content/paragraph_stream.h"
#include "text_pane.h"
#include "text_runs.h"

enum { UNBOUNDED_ROOM = 0x7FFF };

void PaintHighlightedRun(TextPane* pane, const BYTE* run, int count, int x, int y, const LineRecord* line)
{
    if (pane == nullptr || pane->text == nullptr || run == nullptr || line == nullptr)
        return;
    // The whole run is walked so that each mark lands where the line drew
    // it; only the highlighted codes are drawn again.
    const BYTE* whole = run;
    const int wholeCount = count;
    const int wholeX = x;
    const long runOffset = (long)(run - pane->text);
    const long skip = (long)pane->highlightStart - runOffset;
    if (skip >= 0) {
        if (count >= skip) {
            // Positions come from the width table, as code-by-code drawing's do.
            int w = UNBOUNDED_ROOM;
            int n = (int)skip;
            MeasureRunWithTable(pane->widthTable, run, &w, &n, pane->view);
            run += skip;
            x += w;
            count -= (int)skip;
        } else {
            count = 0;
        }
    }
    const long untilEnd = (long)pane->highlightEnd - (long)(run - pane->text);
    if (untilEnd < count)
        count = (int)untilEnd;
    if (count <= 0)
        return;

    HDC dc = pane->dc;
    HBRUSH brush = CreateSolidBrush(HIGHLIGHT_BACK);
    int w = UNBOUNDED_ROOM;
    int n = count;
    MeasureRunWithTable(pane->widthTable, run, &w, &n, pane->view);
    if (brush != nullptr) {
        // One pixel above and below the line box, less the rows where the
        // marks of the line above hang into it.
        const LineRecord* above = line > pane->lines ? line - 1 : nullptr;
        const int hung = above != nullptr && (above->flags & ATTR_BLANK_AFTER) == 0 ? above->overhang : 0;
        RECT box = {x, hung > 0 ? y + hung : y - 1, x + w, y + line->height + 1};
        FillRect(dc, &box, brush);
    }
    int wholeWidth = UNBOUNDED_ROOM;
    int wholeN = wholeCount;
    MeasureRunWithTable(pane->widthTable, whole, &wholeWidth, &wholeN, pane->view);
    const int from = (int)(run - whole);
    const COLORREF oldText = SetTextColor(dc, TEXT_BLUE);
    const COLORREF oldBack = SetBkColor(dc, HIGHLIGHT_BACK);
    const RECT cell = LineDrawBox(line, wholeX, y, wholeWidth);
    DrawPaneRunPart(pane, whole, wholeCount, wholeX, cell.top, wholeWidth, cell.bottom - cell.top, from, from + count);
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
    if (brush != nullptr)
        DeleteObject(brush);
}
