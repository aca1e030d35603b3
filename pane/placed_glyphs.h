// Drawing a run code by code in few platform calls: a letter goes where a
// lone centred DrawTextW in its box would put it, a point under or over its
// letter, from its ink where the ink would leave the letter's advance (a
// final kaf's vowel inside its bowl), and nothing is clipped to its box:
// only the pane's sides bound the ink. Glyphs whose ink lies inside those
// bounds are drawn together in one ExtTextOutW with their positions; the
// others alone, in the same order. Cantillation marks, meteg and rafe are
// placed from their ink against their letter's (mark_placement.h).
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

// One unit that code by code drawing draws: at the pen position found for
// it, clipped to the pane's sides, or when its ink is not known alone,
// centred in its box and clipped to it.
struct UnitDraw {
    WCHAR unit;
    BYTE code;    // the code it comes from
    BYTE second;  // 1 for a pair code's second unit (the point or holam)
    RECT box;
    bool placed;  // drawn at penX, penY, clipped to clip
    bool mark;    // a placed mark: its ink meets no other ink
    int penX;
    int penY;
    RECT clip;
    int index;    // of the code in the run
};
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
// The code by code drawing of DrawRunByCode, batched, with entry's font
// selected in the pane's DC; only the codes from..to - 1 of the run are
// drawn, placed as in the whole run.
void DrawRunPlaced(TextPane* pane, FontCacheEntry* entry, const BYTE* codes, int count, RECT box, int from, int to);
// What a run drawn in the pane keeps its ink inside: the pane's box.
RECT PaneBounds(const TextPane* pane);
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

// The rows a run's ink takes relative to its cell's top (y down): the
// letters' and points' and the marks' apart; a kind without ink keeps
// top > bottom.
struct RunInkRows {
    int lettersTop;
    int lettersBottom;
    int marksTop;
    int marksBottom;
};
// Where the ink of a run drawn code by code in box (its cell centred in it)
// lies, with the marks placed as drawing places them inside bounds' sides.
RunInkRows MeasureRunRows(const uint16_t* table, const PlacedGlyphs* placed, const BYTE* codes, int count,
                          RECT box, int boundsLeft, int boundsRight, int view);
