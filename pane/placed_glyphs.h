// The glyphs code by code drawing places, measured once per font
// (glyph_metrics.cpp): each unit's extent and ink, its rows, the gap kept
// round a mark and a final kaf's bowl. A letter goes where a lone centred
// DrawTextW in its box would put it, a point from its ink where the ink
// would leave the letter's advance, and nothing is clipped to a box: only
// the pane's sides bound the ink (run_walk.h, placed_run.h).
#pragma once

#include "../content/char_tables.h"
#include "../platform/platform.h"
#include "mark_placement.h"

struct TextPane;
struct FontCacheEntry;

enum {
    CODE_COUNT = 256,
    HOLAM_UNIT = 0x05B9,
    // Rows of glyph shapes a font keeps: every point's and mark's, then as
    // many letters' as fit; a glyph past them is taken as its box.
    SHAPE_SPANS = 12288,
    NO_SHAPE = 0xFFFF,
};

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
    uint16_t shape;  // its first row in PlacedGlyphs::spans, or NO_SHAPE
};

// The units of every code as the view shows them (a pair's point first, a
// holam second), in one font, measured on the first drawing after the font
// was made.
struct PlacedGlyphs {
    bool measured;
    int16_t gap;      // the room kept between a mark and other ink: a twentieth of the em, at least a pixel
    int16_t cellHeight;  // tmHeight: the Points view's line pitch
    PlacedUnit units[CODE_COUNT][2];
    // The open inside of a final kaf (plain, with dagesh) relative to its
    // pen and the cell's top, where its vowel goes; empty when not found.
    InkRect bowls[2];
    // The units' ink row by row, one span a row from the ink's top.
    InkSpan spans[SHAPE_SPANS];
    int spanCount;
};

// The cache entry whose widths the pane's width table is, when its font is
// the one selected in the pane's DC; else null.
FontCacheEntry* WidthTableEntry(TextPane* pane);
// The measured units of the font whose widths the pane's width table is,
// whatever the DC holds; null when there is none.
const PlacedGlyphs* PaneGlyphs(TextPane* pane);
// The glyphs of entry's font in its view, measured when they are not yet.
const PlacedGlyphs* EntryGlyphs(HDC dc, FontCacheEntry* entry);
// The rows of a unit's ink (as many as its ink is high), or null where
// only its box is known.
const InkSpan* ShapeOf(const PlacedGlyphs* placed, const PlacedUnit& unit);
// The bowl of a final kaf (plain or with dagesh) in placed's font; null for
// another letter or a face where none was found.
const InkRect* BowlOf(const PlacedGlyphs* placed, WCHAR letter);

