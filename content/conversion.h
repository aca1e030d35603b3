// Conversion of character codes to UTF-16 for the current character base,
// and the reversal that the Reverse setting applies to each drawn run.
#pragma once

#include "../platform/platform.h"

// An output buffer that a caller keeps between conversions.
struct ConversionBuffer {
    WCHAR* units;  // owned; holds 2 * (capacity + 1) units
    int capacity;  // codes the buffer was sized for
};

// The one buffer that measuring, drawing and copying share; never released.
extern ConversionBuffer sharedConversionBuffer;

// The units one code gives for a base (unicode true: 1488, else 8-bit) in a
// pane's view (PaneView): everything in VIEW_CANTILLATION; no cantillation
// in VIEW_POINTS; in VIEW_LETTERS and VIEW_SCROLL the plain letters alone, a
// maqaf as a space, no sof pasuq. A space that goes with its paseq
// (PaseqSpaceLeftOut) gives nothing. next: the code after this one in the
// run, 0 at its end. Writes 0, 1 or 2 units to out and returns how many.
int ViewUnits(unsigned code, unsigned next, bool unicode, int view, WCHAR out[2]);

// Whether a space whose next code is next is left out in view: a paseq
// stands after its word and a space, and where the paseq is not shown one
// space stays between the words. Conversion, measuring and drawing all ask
// here.
bool PaseqSpaceLeftOut(unsigned code, unsigned next, int view);

// Converts up to count codes (fewer when a 0 code comes first) for the
// character base in appState.fontSpec and view (a pane's view), reversing
// the run when FLAG_REVERSE is set and the base is not 97. Returns zero-terminated units owned by buffer
// (valid until its next conversion), or, without a buffer, a malloc'd block
// the caller frees; null when no memory could be had.
// @param[out] extra  units produced minus codes consumed, when not null
WCHAR* ConvertToUnicode(const BYTE* text, ConversionBuffer* buffer, int count, int* extra, int view);

// The bracket that faces the other way for (, ), [, ], { and }; any other
// unit as it is.
WCHAR MirroredBracket(WCHAR unit);
// The same for the codes of (, ), [ and ] (their units' values); any other
// code as it is ('{' has no code: 123 is tav). Text stored last code first
// holds its brackets mirrored, so that drawn in stored order each faces its
// word; turned to reading order they are mirrored back.
BYTE MirroredBracketCode(BYTE code);

// Reverses the first n units in place, mirroring (), [] and {}. Returns 0,
// or 1 when no work buffer could be had (the units stay as they were).
int ReverseUnits(WCHAR* units, int n);
