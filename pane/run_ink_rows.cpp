// Where a run's ink lies: the walk of its drawing, measured without drawing.
#include <limits.h>

#include "run_walk.h"
#include "unit_pens.h"

namespace {

// Context that WalkRunByCode hands to AddRows for each unit; cellTop turns the ink's absolute rows
// into rows from the cell's top.
struct RowsMeasure {
    const PlacedGlyphs* placed;
    int cellTop;
    RunInkRows rows;
    RunInks* inks;  // or null
};

// Starting from top INT_MAX and bottom INT_MIN, the first ink sets both ends and later inks only
// widen them.
void Widen(int* top, int* bottom, int inkTop, int inkBottom)
{
    *top = inkTop < *top ? inkTop : *top;
    *bottom = inkBottom > *bottom ? inkBottom : *bottom;
}

void AddRows(void* context, const UnitDraw& draw)
{
    RowsMeasure* m = (RowsMeasure*)context;
    InkRect ink;
    // A unit without ink changes neither the rows nor inks.
    if (!InkOf(m->placed, draw, &ink))
        return;
    if (draw.mark)
        Widen(&m->rows.marksTop, &m->rows.marksBottom, ink.top - m->cellTop, ink.bottom - m->cellTop);
    else
        Widen(&m->rows.lettersTop, &m->rows.lettersBottom, ink.top - m->cellTop, ink.bottom - m->cellTop);
    RunInks* inks = m->inks;
    if (inks == nullptr || inks->count < 0)
        return;
    // Once the boxes are full, count becomes -1 and the check above drops every later unit; the
    // rows are still measured.
    if (inks->count == inks->capacity) {
        inks->count = -1;
        return;
    }
    inks->boxes[inks->count] = InkRect{ink.left, ink.top - m->cellTop, ink.right, ink.bottom - m->cellTop};
    inks->marks[inks->count++] = draw.mark;
}

}  // namespace

RunInkRows MeasureRunRows(const uint16_t* table, const PlacedGlyphs* placed, const BYTE* codes, int count,
                          RECT box, int boundsLeft, int boundsRight, int view, RunInks* inks)
{
    RowsMeasure m;
    m.placed = placed;
    m.inks = inks;
    // The cell is centred in box: a box from 0 to 40 with cellHeight 20 gives cellTop 20 - 10 =
    // 10.
    m.cellTop = box.top + (box.bottom - box.top) / 2 - (placed != nullptr ? placed->cellHeight : 0) / 2;
    m.rows = RunInkRows{INT_MAX, INT_MIN, INT_MAX, INT_MIN};
    // Nothing measured: every range keeps top > bottom.
    if (placed == nullptr || codes == nullptr || count <= 0)
        return m.rows;
    // Only the sides bound the marks here; top and bottom lie far out.
    const RECT bounds = {boundsLeft, INT_MIN / 4, boundsRight, INT_MAX / 4};
    WalkRunByCode(table, placed, codes, count, box, bounds, view, AddRows, &m);
    return m.rows;
}
