// Drawing a run code by code in few platform calls: every glyph goes where
// a lone centred DrawTextW in its box would put it, and glyphs whose ink
// lies wholly inside that box are drawn together in one ExtTextOutW with
// their positions, since clipping to the box changes nothing for them.
// The others are drawn alone, as before, in the same order.
#pragma once

#include "../content/char_tables.h"
#include "../platform/platform.h"

struct TextPane;
struct FontCacheEntry;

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

// The two units of every table code (a pair's letter first) in one font,
// measured on the first batched drawing after the font was made.
struct PlacedGlyphs {
    bool measured;
    PlacedUnit units[TABLE_CODE_COUNT][2];
};

// One unit that code by code drawing draws alone, centred in its box.
struct UnitDraw {
    WCHAR unit;
    BYTE code;    // the code it comes from
    BYTE second;  // 1 for a pair code's second unit (the point or holam)
    RECT box;
};
typedef void (*UnitDrawer)(void* context, const UnitDraw& draw);

// Hands drawer each unit of the run in the order code by code drawing draws
// them: from the right end of box leftwards with the widths of table, so
// the stored order reads left to right; a vowel point in the box of the
// letter stored after it, a holam at its letter's left edge.
void WalkRunByCode(const uint16_t* table, const BYTE* codes, int count, RECT box, UnitDrawer drawer, void* context);
// The code by code drawing of DrawRunByCode, batched, with entry's font
// selected in the pane's DC.
void DrawRunPlaced(TextPane* pane, FontCacheEntry* entry, const BYTE* codes, int count, RECT box);
// The cache entry whose widths the pane's width table is, when its font is
// the one selected in the pane's DC; else null.
FontCacheEntry* WidthTableEntry(TextPane* pane);
