// How tall a display line is: the ink placed on it, never less than its
// font's cell.
#include <limits.h>

#include "../content/char_tables.h"
#include "../program/app_state.h"
#include "layout_state.h"
#include "run_walk.h"
#include "view_units.h"

static int Larger(int a, int b)
{
    return a > b ? a : b;
}

// Widens rows by the ink of the letters and points among count codes, which
// stand at the cell's height whatever their neighbours.
static void AddLetterRows(const PlacedGlyphs* placed, const BYTE* codes, int count, int view, RunInkRows* rows)
{
    for (int i = 0; i < count && codes[i] != 0; i++) {
        const ShownUnits shown = UnitsShown(codes[i], 0, view);
        if (shown.role != ROLE_BASE && shown.role != ROLE_POINT)
            continue;
        for (int k = 0; k < 2; k++) {
            const PlacedUnit& u = placed->units[codes[i]][k];
            if (!u.batchable || u.inkBottom <= u.inkTop)
                continue;
            rows->lettersTop = u.inkTop < rows->lettersTop ? u.inkTop : rows->lettersTop;
            rows->lettersBottom = u.inkBottom > rows->lettersBottom ? u.inkBottom : rows->lettersBottom;
        }
    }
}

int FitLineToInk(TextPane* pane, int pitch, LineRecord* line, const BYTE* body, const BYTE* word, int wordLength,
                 int clearAbove)
{
    line->pitch = Clamp16(pitch);
    line->lead = 0;
    line->height = Clamp16(pitch);
    if (appState.fontSpec.charBase != CHAR_BASE_UNICODE)
        return 0;
    const PlacedGlyphs* placed = EntryGlyphs(pane->dc, WidthTableEntry(pane));
    if (placed == nullptr || placed->cellHeight != pitch)
        return 0;
    const int view = pane->view;
    RunInkRows rows = {INT_MAX, INT_MIN, INT_MAX, INT_MIN};
    bool marks = false;
    for (int i = 0; i < line->length && view == VIEW_CANTILLATION && !marks; i++)
        marks = IsPlacedMarkCode(body[i]);
    if (marks) {
        const RECT box = {line->x, 0, line->x + line->width, pitch};
        rows = MeasureRunRows(pane->widthTable, placed, body, line->length, box, pane->x, pane->x + pane->width,
                              view);
    } else {
        AddLetterRows(placed, body, line->length, view, &rows);
    }
    if (word != nullptr)
        AddLetterRows(placed, word, wordLength, view, &rows);
    int lead = 0;
    int trail = 0;
    if (rows.lettersTop <= rows.lettersBottom) {
        lead = Larger(lead, -rows.lettersTop);
        trail = Larger(trail, rows.lettersBottom - pitch);
    }
    if (rows.marksTop <= rows.marksBottom) {
        // The gap over the marks is kept once between two lines: the rows
        // the line above leaves clear of ink count towards it.
        const int over = clearAbove < placed->gap ? placed->gap - clearAbove : 0;
        lead = Larger(lead, over - rows.marksTop);
        trail = Larger(trail, rows.marksBottom + placed->gap - pitch);
    }
    line->lead = Clamp16(lead);
    line->height = Clamp16((long long)pitch + lead + trail);
    const int inkBottom = Larger(rows.lettersTop <= rows.lettersBottom ? rows.lettersBottom : INT_MIN,
                                 rows.marksTop <= rows.marksBottom ? rows.marksBottom : INT_MIN);
    return inkBottom != INT_MIN ? Larger(0, pitch + trail - inkBottom) : 0;
}
