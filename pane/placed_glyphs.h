// Drawing a run code by code in few platform calls: every glyph goes where
// a lone centred DrawTextW in its box would put it, and glyphs whose ink
// lies wholly inside that box are drawn together in one ExtTextOutW with
// their positions, since clipping to the box changes nothing for them.
// The others are drawn alone, as before, in the same order. Cantillation
// marks, meteg and rafe are placed from their ink against their letter's
// (mark_placement.h) and drawn unclipped at the place found.
#pragma once

#include "../content/char_tables.h"
#include "../platform/platform.h"

struct TextPane;
struct FontCacheEntry;

enum { CODE_COUNT = 256 };

// One UTF-16 unit as a lone centred DrawTextW draws it.
struct PlacedUnit {
    int16_t extent;      // size.cx: what the centring uses
    int16_t cellHeight;  // size.cy
    // Ink relative to the pen and the cell's top; right and bottom exclusive.
    int16_t inkLeft;
    int16_t inkTop;
    int16_t inkRight;
    int16_t inkBottom;
    bool batchable;  // the face has the glyph and its metrics are known
};

// The units of every code as the view shows them (a pair's point first, a
// holam second), in one font, measured on the first drawing after the font
// was made.
struct PlacedGlyphs {
    bool measured;
    int16_t gap;      // the room kept between a mark and other ink: a sixteenth of the em
    int16_t leading;  // extra line height that keeps the marks of two lines apart
    PlacedUnit units[CODE_COUNT][2];
};

// One unit that code by code drawing draws: alone, centred in its box, or
// for a mark at the pen position its placement found.
struct UnitDraw {
    WCHAR unit;
    BYTE code;    // the code it comes from
    BYTE second;  // 1 for a pair code's second unit (the point or holam)
    RECT box;
    bool placed;  // a mark: drawn at penX, penY without clipping
    int penX;
    int penY;
    int index;    // of the code in the run
};
typedef void (*UnitDrawer)(void* context, const UnitDraw& draw);

// Hands drawer each unit of the run in the order code by code drawing draws
// them: from the right end of box leftwards with the widths of table, so
// the stored order reads left to right; a vowel point in the box of the
// letter stored after it, a holam at its letter's left edge; a mark where
// its placement puts it with the ink of placed (no marks without it),
// inside bounds; the codes as view (a pane's view) shows them.
void WalkRunByCode(const uint16_t* table, const PlacedGlyphs* placed, const BYTE* codes, int count, RECT box,
                   RECT bounds, int view, UnitDrawer drawer, void* context);
// The code by code drawing of DrawRunByCode, batched, with entry's font
// selected in the pane's DC; only the codes from..to - 1 of the run are
// drawn, placed as in the whole run.
void DrawRunPlaced(TextPane* pane, FontCacheEntry* entry, const BYTE* codes, int count, RECT box, int from, int to);
// The cache entry whose widths the pane's width table is, when its font is
// the one selected in the pane's DC; else null.
FontCacheEntry* WidthTableEntry(TextPane* pane);
// The measured units of the font whose widths the pane's width table is,
// whatever the DC holds; null when there is none.
const PlacedGlyphs* PaneGlyphs(TextPane* pane);
// The glyphs of entry's font in its view, measured when they are not yet.
const PlacedGlyphs* EntryGlyphs(HDC dc, FontCacheEntry* entry);
