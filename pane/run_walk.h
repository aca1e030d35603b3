// Walking a run code by code from its right end: each letter and point
// where a lone centred DrawTextW would put it (unit_pens.h), each mark
// placed from its ink against its letter's and every ink around it
// (mark_placement.h), handed in drawing order to whoever draws or measures.
#pragma once

#include "placed_glyphs.h"
#include "unit_pens.h"

typedef void (*UnitDrawer)(void* context, const UnitDraw& draw);

// Hands drawer each unit of the run in the order code by code drawing draws
// them: from the right end of box leftwards with the widths of table, so
// the stored order reads left to right; a vowel point in the box of the
// letter stored after it, a holam at its letter's left edge; a mark where
// its placement puts it with the ink of placed (no marks without it),
// inside bounds; the codes as view (a pane's view) shows them. The cell is
// centred in box; marks and points are placed the same whatever the box's
// height, as long as bounds hold them.
void WalkRunByCode(const uint16_t* table, const PlacedGlyphs* placed, const BYTE* codes, int count, RECT box,
                   RECT bounds, int view, UnitDrawer drawer, void* context);

// The rows a run's ink takes relative to its cell's top (y down): the
// letters' and points' and the marks' apart; a kind without ink keeps
// top > bottom.
struct RunInkRows {
    int lettersTop;
    int lettersBottom;
    int marksTop;
    int marksBottom;
};
// Each unit's ink box, its rows from the cell's top; count becomes -1 when
// the run has more than capacity.
struct RunInks {
    InkRect* boxes;
    bool* marks;  // the box is a mark's
    int capacity;
    int count;
};
// Where the ink of a run drawn code by code in box (its cell centred in it)
// lies, with the marks placed as drawing places them inside bounds' sides;
// with inks (or null), each unit's ink added to them.
RunInkRows MeasureRunRows(const uint16_t* table, const PlacedGlyphs* placed, const BYTE* codes, int count,
                          RECT box, int boundsLeft, int boundsRight, int view, RunInks* inks = nullptr);
