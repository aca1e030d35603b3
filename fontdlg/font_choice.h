// What the Choose Font dialog decides without a window: the sizes it
// offers, the preview letters, the base each radio button stands for, and
// where the controls go for a client size. Both builds compile this.
#pragma once

#include "../platform/platform.h"

// The dialog's controls.
enum {
    FONT_FACES_LIST = 1001,
    FONT_PREVIEW = 1002,
    FONT_BASE_97 = 1003,  // not in the template: every step that uses it finds nothing
    FONT_BASE_224 = 1004,
    FONT_BASE_1488 = 1005,
    FONT_SIZES_LIST = 1006,
    FONT_BASE_LABEL = 1007,  // says what the base buttons choose
};

enum {
    FONT_SIZE_COUNT = 14,
    PREVIEW_UNITS = 40,   // room for the preview phrase and its terminator
    SIZE_TEXT_UNITS = 8,  // room a size list entry is read into
    HEBREW_CHARSET_VALUE = 177,
};

// The offered heights, ended by 0.
extern const int FONT_SIZES[FONT_SIZE_COUNT + 1];

// The preview's phrase, the opening words of the book, zero-terminated, as
// the base draws them: for 1488 in Unicode, pointed, in reading order, with
// the cantillation marks (U+0591..U+05AF) when withMarks is set; for 224 and
// 97 the letters alone (the 8-bit forms have no points) at the base's
// places, last letter first, as the book's 8-bit text goes to its face.
// Returns the units written; 0 (and an empty text) for another base.
// @param[out] units  room for PREVIEW_UNITS
int MakePreviewPhrase(WCHAR* units, int base, bool withMarks);

// The radio button that stands for a character base, or 0 for a base no
// button stands for; and the base a button stands for, or 0.
int RadioForBase(int base);
int BaseForRadio(int id);

// The sizes the list shows for a stored size, in ascending order: the
// table, and a stored size of 1..72 that the table lacks in its place.
// Returns how many were written.
// @param[out] sizes  room for capacity entries (FONT_SIZE_COUNT + 1 suffices)
int ListedSizes(int storedSize, int* sizes, int capacity);

// The next reading size above (direction > 0) or below (direction < 0)
// current, for Ctrl+Plus and Ctrl+Minus: the table's sizes and sizes
// between them, each step about 10%; current itself past either end.
int NextFontSize(int current, int direction);

// Writes value in decimal (a leading "-" when negative) and a terminating 0.
// Returns the units written, or 0 (and an empty text when capacity > 0) when
// the number does not fit.
int FormatSize(WCHAR* text, int capacity, int value);

// Reads a size entry: the decimal digits before the terminator or the first
// other unit, at most SIZE_TEXT_UNITS of them; 0 for an empty text.
int ReadSizeText(const WCHAR* text);

// Slots of the rectangles PlaceFontControls fills.
enum {
    SLOT_FACES,
    SLOT_SIZES,
    SLOT_PREVIEW,
    SLOT_BASE_97,
    SLOT_BASE_224,
    SLOT_BASE_1488,
    SLOT_BASE_LABEL,
    FONT_CONTROL_SLOTS,
};

struct ControlPlace {
    int x;
    int y;
    int width;
    int height;
};

// Where each control goes for a client area in pixels: faces in the left two
// thirds of the upper two thirds; to their right the base buttons under
// their label (two lines, in the place of a 97 button the template lacks)
// and the sizes; the preview below; a 7-pixel margin all round.
// @param[out] places  FONT_CONTROL_SLOTS entries
void PlaceFontControls(int clientWidth, int clientHeight, ControlPlace* places);
