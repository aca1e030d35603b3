// What a pane draws of each code in the reading view chosen, with the
// Unicode base: every mark, the points without the cantillation, or the
// letters alone as a scroll has them.
#pragma once

#include "../content/char_tables.h"
#include "../platform/platform.h"
#include "../content/shown_view.h"

// How a code takes part in code by code drawing.
enum UnitRole {
    ROLE_NONE,     // nothing drawn, no width
    ROLE_BASE,     // drawn in a box of its own width: a letter, a sign, maqaf
    ROLE_POINT,    // a vowel point of the table, drawn in its letter's box
    ROLE_MARK,     // placed from its ink against its letter's cluster
};

struct ShownUnits {
    WCHAR first;   // for a pair code the point, as the glyph table has it
    WCHAR second;  // a pair code's letter, else 0
    UnitRole role;
};

// The units of code in view (a VIEW_ value) for the Unicode base, as the
// conversion makes them, and how the pane draws them; next is the code
// after it in the run (0 at its end).
ShownUnits UnitsShown(unsigned code, unsigned next, int view);
// PaseqSpaceLeftOut for the space at i of a run of count codes.
bool SpaceLeftOut(const BYTE* codes, int i, int count, int view);
// Whether a code is a mark placed on its letter (an accent, meteg, the
// upper dot, rafe): codes 1..15 and 125..144 but paseq and maqaf. Cheap,
// for scans over whole paragraphs.
inline bool IsPlacedMarkCode(unsigned code)
{
    return (code >= 1 && code < FIRST_TABLE_CODE && code != PASEQ_CODE && code != MAQAF_CODE)
           || (code > SOF_PASUQ_CODE && code <= LAST_MARK_CODE);
}
// The unit whose advance is a code's width in view: a pair's letter, a
// base's own unit; 0 for a code that takes no width.
WCHAR WidthUnit(unsigned code, int view);
