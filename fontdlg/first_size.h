// The size a first start reads at: the smallest of the reading sizes at
// which the face's letters stand tall enough for the small accents beside
// them (pashta and qadma, merkha and tipeha) to be told apart, whatever the
// face. Both builds compile this.
#pragma once

#include "../platform/platform.h"
#include "../program/font_spec.h"

enum {
    // The height of a bet's ink the first size reaches, in pixels at 96 DPI.
    FIRST_SIZE_LETTER_HEIGHT = 16,
    // The size for a face whose bet cannot be measured at any size.
    FIRST_SIZE_FALLBACK = 24,
};

// The height in pixels of the ink of a bet in spec's face at spec's base
// (the Unicode letter, or the 8-bit base's second place), at size (as
// FontSpec.size, at 96 DPI) shown at dpi, measured on dc; 0 when the face
// has no glyph there or the platform gives no measure.
int LetterInkHeight(HDC dc, const FontSpec* spec, int size, int dpi);

// The smallest reading size (the dialog's sizes and those NextFontSize
// steps through between them) at which LetterInkHeight reaches
// FIRST_SIZE_LETTER_HEIGHT times dpi / 96; the largest where none does, and
// FIRST_SIZE_FALLBACK where no size can be measured.
int FirstReadingSize(HDC dc, const FontSpec* spec, int dpi);
