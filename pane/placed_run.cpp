// Batched code by code drawing of a run.
#include "placed_run.h"

#include <limits.h>

#include "run_format.h"

#include "run_walk.h"
#include "text_pane.h"

enum {
    // Glyphs one ExtTextOutW takes before the batch is drawn and a new one begun.
    BATCH_UNITS = 128,
    // Batches of marks, one per pen height, drawn when full or at the end.
    MARK_LANES = 4,
};

RECT PaneBounds(const TextPane* pane)
{
    return RECT{pane->x, pane->y, pane->x + pane->width, pane->y + pane->height};
}

namespace {

struct Lane {
    WCHAR units[BATCH_UNITS];
    INT dx[BATCH_UNITS];
    int x[BATCH_UNITS];
    int n;
    int y;
};

struct Batch {
    HDC dc;
    const PlacedGlyphs* placed;
    int from;  // the codes drawn: from <= index < to
    int to;
    Lane text;
    Lane marks[MARK_LANES];
};

void DrawLane(HDC dc, Lane* lane)
{
    if (lane->n == 0)
        return;
    for (int i = 0; i + 1 < lane->n; i++)
        lane->dx[i] = lane->x[i + 1] - lane->x[i];
    lane->dx[lane->n - 1] = 0;
    ExtTextOutW(dc, lane->x[0], lane->y, ETO_IGNORELANGUAGE, nullptr, lane->units, (UINT)lane->n, lane->dx);
    lane->n = 0;
}

void Append(Lane* lane, WCHAR unit, int x, int y)
{
    lane->units[lane->n] = unit;
    lane->x[lane->n] = x;
    lane->y = y;
    lane->n++;
}

void DrawAlone(HDC dc, WCHAR unit, RECT box)
{
    DrawTextW(dc, &unit, 1, &box, RUN_TEXT_FORMAT);
}

// Marks never meet other ink, so the order they are drawn in changes no
// pixel: each goes to the batch of its pen height.
void AddMark(Batch* batch, const UnitDraw& draw)
{
    Lane* lane = nullptr;
    for (Lane& l : batch->marks)
        if (l.n > 0 && l.y == draw.penY && l.n < BATCH_UNITS)
            lane = &l;
    for (int k = 0; lane == nullptr && k < MARK_LANES; k++)
        if (batch->marks[k].n == 0)
            lane = &batch->marks[k];
    if (lane == nullptr) {
        lane = &batch->marks[0];
        for (Lane& l : batch->marks)
            if (l.n > lane->n)
                lane = &l;
        DrawLane(batch->dc, lane);
    }
    Append(lane, draw.unit, draw.penX, draw.penY);
}

// A letter or point at its pen: with the others while its ink stays inside
// the clip, else alone and clipped, after everything before it.
void AddUnit(void* context, const UnitDraw& draw)
{
    Batch* batch = (Batch*)context;
    if (draw.index < batch->from || draw.index >= batch->to)
        return;
    if (draw.mark) {
        AddMark(batch, draw);
        return;
    }
    if (!draw.placed) {
        // A glyph from another face, or one whose metrics are unknown, is
        // left to the platform in its box.
        DrawLane(batch->dc, &batch->text);
        DrawAlone(batch->dc, draw.unit, draw.box);
        return;
    }
    const PlacedUnit& unit = batch->placed->units[draw.code][draw.second];
    const int x = draw.penX;
    const int y = draw.penY;
    const RECT& c = draw.clip;
    const bool inside = unit.inkRight <= unit.inkLeft
                        || (x + unit.inkLeft >= c.left && x + unit.inkRight <= c.right && y + unit.inkTop >= c.top
                            && y + unit.inkBottom <= c.bottom);
    if (!inside) {
        DrawLane(batch->dc, &batch->text);
        ExtTextOutW(batch->dc, x, y, ETO_CLIPPED | ETO_IGNORELANGUAGE, &c, &draw.unit, 1, nullptr);
        return;
    }
    if (batch->text.n == BATCH_UNITS || (batch->text.n > 0 && y != batch->text.y))
        DrawLane(batch->dc, &batch->text);
    Append(&batch->text, draw.unit, x, y);
}

}  // namespace

// A batch over the runs, each walked whole; codes from..to - 1 of each drawn.
static void DrawBatched(TextPane* pane, FontCacheEntry* entry, const PlacedRun* runs, int n, int from, int to)
{
    const PlacedGlyphs* placed = EntryGlyphs(pane->dc, entry);
    const int oldMode = SetBkMode(pane->dc, TRANSPARENT);
    Batch batch;
    batch.dc = pane->dc;
    batch.placed = placed;
    batch.from = from;
    batch.to = to;
    batch.text.n = 0;
    for (Lane& lane : batch.marks)
        lane.n = 0;
    for (int i = 0; i < n; i++)
        if (runs[i].codes != nullptr && runs[i].count > 0)
            WalkRunByCode(pane->widthTable, placed, runs[i].codes, runs[i].count, runs[i].box, PaneBounds(pane),
                          pane->view, AddUnit, &batch);
    DrawLane(pane->dc, &batch.text);
    for (Lane& lane : batch.marks)
        DrawLane(pane->dc, &lane);
    SetBkMode(pane->dc, oldMode);
}

void DrawRunPlaced(TextPane* pane, FontCacheEntry* entry, const BYTE* codes, int count, RECT box, int from, int to)
{
    if (pane == nullptr || entry == nullptr || codes == nullptr || count <= 0)
        return;
    const PlacedRun run = {codes, count, box};
    DrawBatched(pane, entry, &run, 1, from, to);
}

void DrawRunsPlaced(TextPane* pane, FontCacheEntry* entry, const PlacedRun* runs, int n)
{
    if (pane == nullptr || entry == nullptr || runs == nullptr || n <= 0)
        return;
    DrawBatched(pane, entry, runs, n, 0, INT_MAX);
}
