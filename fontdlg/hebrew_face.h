// Which installed faces can draw the book: the Hebrew letters and the
// points the book uses, checked glyph by glyph. Win build.
#pragma once

#include "../platform/platform.h"
#include "../program/font_spec.h"

// Whether a face of exactly this name is installed (the font mapper would
// not put another in its place).
bool FaceInstalled(HDC dc, const WCHAR* face);
// Whether font has a glyph of its own for each of n units (at most 64), so
// that nothing of them would come from another face.
bool FontHasGlyphs(HDC dc, HFONT font, const WCHAR* units, int n);
// Whether the face has a glyph for every Hebrew letter and point the book uses.
bool FaceDrawsHebrew(HDC dc, const WCHAR* face);
// Whether the face has a glyph for every cantillation mark, meteg and
// paseq of the book's character set: "Points and Cantillation" needs them.
bool FaceDrawsMarks(HDC dc, const WCHAR* face);
// Whether the face draws the book through a character base: for 1488 as
// FaceDrawsHebrew; for the 8-bit bases 224 and 97, a glyph at each of the
// base's 27 places and no Unicode Hebrew letters (a face that has those
// keeps Latin letters at the 8-bit places). False for any other base.
bool FaceDrawsBase(HDC dc, const WCHAR* face, int base);
// Whether spec can draw the book as it stands: a face that is installed and,
// for the Unicode base, draws the Hebrew letters and points.
bool FontSpecUsable(HDC dc, const FontSpec* spec);
// An installed face that draws Hebrew: one of a short list of known faces
// first, then any. Writes it into face (FACE_NAME_UNITS); false when none does.
bool FindHebrewFace(HDC dc, WCHAR* face);
