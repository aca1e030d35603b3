// Where code by code drawing puts a letter and the points that ride on it:
// each unit of a code boxed as the code's width gives it, then its pen
// found from the measured glyph.
#pragma once

#include "../content/char_tables.h"
#include "placed_glyphs.h"
#include "view_units.h"

enum {
    // The box a holam code takes at its letter's left edge.
    HOLAM_BOX = 3,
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

// The units of one code that advance or ride on a letter, with their boxes.
struct CodeUnits {
    UnitDraw draws[2];
    int n;
};

inline bool IsPointUnit(WCHAR unit)
{
    return unit >= 0x05B0 && unit <= 0x05BB;
}

// A unit of code in box r, not yet placed.
UnitDraw InBox(WCHAR unit, BYTE code, BYTE second, const RECT& r);
// The units of a base or point code, as code by code drawing boxes them.
CodeUnits UnitsInBox(const ShownUnits& shown, BYTE code, const RECT& r);
// The pen of a letter or point whose glyph is known: centred in its box as
// a lone DrawTextW puts it; a point whose ink would leave its box, as a
// holam's or a wide vowel's under a narrow letter may, is centred from its
// ink on the box's middle; a vowel under a final kaf goes inside its bowl.
// letterX, letterY and bowl (or null) are the pen and bowl of the letter
// the point rides on. False when the glyph is not known.
bool PlacePen(const PlacedGlyphs* placed, UnitDraw* draw, const InkRect* bowl, int letterX, int letterY);
// The rows of a placed unit's ink, or null.
const InkSpan* DrawnShape(const PlacedGlyphs* placed, const UnitDraw& draw);
// The ink a placed unit leaves; false when unknown.
bool InkOf(const PlacedGlyphs* placed, const UnitDraw& draw, InkRect* ink);
