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

// A box over the whole width of the pane: where the line's ink was not
// measured unit by unit (letters alone, a hanging word), so that any column
// counts.
static void AddWideInk(const TextPane* pane, LineInks* out, int top, int bottom)
{
    if (out->count < 0 || top > bottom)
        return;
    if (out->count == LINE_INKS) {
        out->count = LINE_INKS_UNKNOWN;
        return;
    }
    out->inks[out->count] = InkRect{pane->x, top, pane->x + pane->width, bottom};
    out->marks[out->count++] = false;
}

// How far below the cell top of the line above this line's cell top must
// lie, column by column, for neither line's marks to come within the gap of
// the other's ink; letters of two lines are as close as the Points view
// puts them. At least apart: only the inks that could ask for more are
// compared, the marks under the line above and over this one.
static int CellsApartByColumn(const LineInks& above, const LineInks& line, int lineTop, int gap, int apart)
{
    if (lineTop == INT_MAX || above.inkBottom == INT_MIN)
        return apart;  // a line without ink
    for (int i = 0; i < above.count; i++) {
        const InkRect& a = above.inks[i];
        if (!above.marks[i] || a.bottom + gap - lineTop <= apart)
            continue;
        for (int k = 0; k < line.count; k++) {
            const InkRect& b = line.inks[k];
            if (a.left < b.right + gap && b.left < a.right + gap)
                apart = Larger(apart, a.bottom + gap - b.top);
        }
    }
    for (int k = 0; k < line.count; k++) {
        const InkRect& b = line.inks[k];
        if (!line.marks[k] || above.inkBottom + gap - b.top <= apart)
            continue;
        for (int i = 0; i < above.count; i++) {
            const InkRect& a = above.inks[i];
            if (!above.marks[i] && a.left < b.right + gap && b.left < a.right + gap)
                apart = Larger(apart, a.bottom + gap - b.top);
        }
    }
    return apart;
}

// How far below the cell top of the line above this line's cell top must
// lie, at least apart: column by column where both lines' inks are known,
// else from the lowest ink above and this line's highest.
static int CellsApart(const LineInks& above, const LineInks& line, const RunInkRows& rows, int gap, int apart)
{
    const int top = rows.lettersTop < rows.marksTop ? rows.lettersTop : rows.marksTop;
    if (above.count >= 0 && line.count >= 0)
        return CellsApartByColumn(above, line, top, gap, apart);
    if (rows.marksTop <= rows.marksBottom && above.inkBottom != INT_MIN)
        apart = Larger(apart, above.inkBottom + gap - rows.marksTop);
    if (above.marksBottom != INT_MIN && top != INT_MAX)
        apart = Larger(apart, above.marksBottom + gap - top);
    return apart;
}

void FitLineToInk(TextPane* pane, int pitch, LineRecord* line, const BYTE* body, const BYTE* word, int wordLength,
                  const LineInks* above, LineInks* out)
{
    line->pitch = Clamp16(pitch);
    line->lead = 0;
    line->height = Clamp16(pitch);
    line->overhang = 0;
    out->count = LINE_INKS_UNKNOWN;
    out->cellToNext = pitch;
    out->inkBottom = INT_MIN;
    out->marksBottom = INT_MIN;
    if (appState.fontSpec.charBase != CHAR_BASE_UNICODE)
        return;
    const PlacedGlyphs* placed = EntryGlyphs(pane->dc, WidthTableEntry(pane));
    if (placed == nullptr || placed->cellHeight != pitch)
        return;
    const int view = pane->view;
    RunInkRows rows = {INT_MAX, INT_MIN, INT_MAX, INT_MIN};
    bool marks = false;
    for (int i = 0; i < line->length && view == VIEW_CANTILLATION && !marks; i++)
        marks = IsPlacedMarkCode(body[i]);
    out->count = 0;
    if (marks) {
        const RECT box = {line->x, 0, line->x + line->width, pitch};
        RunInks inks = {out->inks, out->marks, LINE_INKS, 0};
        rows = MeasureRunRows(pane->widthTable, placed, body, line->length, box, pane->x, pane->x + pane->width,
                              view, &inks);
        out->count = inks.count;
    } else {
        AddLetterRows(placed, body, line->length, view, &rows);
        AddWideInk(pane, out, rows.lettersTop, rows.lettersBottom);
    }
    if (word != nullptr) {
        RunInkRows wordRows = {INT_MAX, INT_MIN, INT_MAX, INT_MIN};
        AddLetterRows(placed, word, wordLength, view, &wordRows);
        AddWideInk(pane, out, wordRows.lettersTop, wordRows.lettersBottom);
        rows.lettersTop = wordRows.lettersTop < rows.lettersTop ? wordRows.lettersTop : rows.lettersTop;
        rows.lettersBottom = Larger(rows.lettersBottom, wordRows.lettersBottom);
    }
    const bool hasLetters = rows.lettersTop <= rows.lettersBottom;
    const bool hasMarks = rows.marksTop <= rows.marksBottom;
    int lead = 0;
    int trail = 0;
    if (hasLetters) {
        lead = Larger(lead, -rows.lettersTop);
        trail = Larger(trail, rows.lettersBottom - pitch);
    }
    if (hasMarks)
        lead = Larger(lead, -rows.marksTop);
    if (above != nullptr) {
        lead = CellsApart(*above, *out, rows, placed->gap, lead + above->cellToNext) - above->cellToNext;
    } else if (hasMarks) {
        // Nothing above (the first line, or a rule): the gap over the marks
        // inside the line.
        lead = Larger(lead, placed->gap - rows.marksTop);
    }
    line->lead = Clamp16(lead);
    line->height = Clamp16((long long)pitch + lead + trail);
    if (hasMarks && rows.marksBottom > pitch + trail)
        line->overhang = Clamp16((long long)rows.marksBottom - pitch - trail);
    out->cellToNext = pitch + trail;
    out->inkBottom = Larger(hasLetters ? rows.lettersBottom : INT_MIN, hasMarks ? rows.marksBottom : INT_MIN);
    out->marksBottom = hasMarks ? rows.marksBottom : INT_MIN;
}
