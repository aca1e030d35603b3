// Drawing a run code by code in few platform calls: glyphs whose ink lies
// inside the pane are drawn together in one ExtTextOutW with their
// positions, the others alone, in the same order; marks in batches of their
// own, as they meet no other ink.
#pragma once

#include "../platform/platform.h"

struct TextPane;
struct FontCacheEntry;

// The code by code drawing of DrawRunByCode, batched, with entry's font
// selected in the pane's DC; only the codes from..to - 1 of the run are
// drawn, placed as in the whole run.
void DrawRunPlaced(TextPane* pane, FontCacheEntry* entry, const BYTE* codes, int count, RECT box, int from, int to);
// One of the runs DrawRunsPlaced draws.
struct PlacedRun {
    const BYTE* codes;
    int count;
    RECT box;
};
// The runs of one line (the words of a justified line) drawn whole as
// DrawRunPlaced draws each, in the same batches: the same pixels in fewer
// platform calls.
void DrawRunsPlaced(TextPane* pane, FontCacheEntry* entry, const PlacedRun* runs, int n);
// What a run drawn in the pane keeps its ink inside: the pane's box.
RECT PaneBounds(const TextPane* pane);
