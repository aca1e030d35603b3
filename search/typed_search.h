// The search dialog's window-free part: which key of the keyboard picture a
// tap hits, the unit each key types, and the edit box's text stored as the
// search string.
#pragma once

#include "../platform/platform.h"

enum {
    KEYBOARD_KEYS = 27,    // three rows of nine letters
    KEYBOARD_SPACE = 0,    // the space bar's key
    KEYBOARD_MISS = -1,    // a tap on no key
    KEYBOARD_LEFT = 7,     // the picture's place in the dialog, dialog units
    KEYBOARD_TOP = 71,
    KEY_WIDTH = 17,
    KEY_HEIGHT = 25,
    KEYBOARD_WIDTH = 154,  // 153 pixels of keys and a column of frame
    KEYBOARD_HEIGHT = 95,
    SPACE_BAR_FIRST_COLUMN = 2,  // the space bar spans key columns 2..6 of the bottom band
    SPACE_BAR_LAST_COLUMN = 6,
    SEARCH_EDIT_UNITS = 33,      // the edit box's limit
};

// The letters of keys 1..27, right to left along each row: each key stands
// for the code of its character (alef 97 .. tav 123, final forms after
// their ordinary form).
extern const char KEYBOARD_LETTERS[KEYBOARD_KEYS + 1];

// The key under a tap at x, y, for a picture whose top left corner is at
// left, top (all in dialog client pixels): 0 for the space bar, 1..27 for a
// letter, KEYBOARD_MISS elsewhere.
int KeyboardKeyAt(int x, int y, int left, int top);
// The unit a key types for a character base: a space for key 0, else the
// letter at its place in the base (U+05D0 for alef with 1488, 0xE0 with
// 224, 'a' with 97). 0 for a key outside 0..27.
WCHAR KeyboardUnit(int key, int charBase);

// The unit a character typed into the search box shows as: a Latin letter
// 'a' to '{' stands for the Hebrew letter in that place of the alphabet (as
// StoreTypedSearch reads it), so with the bases 1488 and 224 it becomes that
// letter of the base; anything else stays as typed.
WCHAR TypedUnit(WCHAR typed, int charBase);

// Whether the edit box holds the search string last code first. Hebrew
// units read right to left in a desktop's edit box, so with the Unicode base
// the box holds them in reading order, the reverse of the stored order; the
// Reverse setting turns the units round once more, as it does for the panes.
bool SearchBoxReversed(int charBase, uint32_t flags);

// Stores the edit box's zero-terminated units (at most TYPED_UNITS_READ of
// them) as the program's codes into searchString (SEARCH_STRING_BYTES bytes,
// always ended by a 0), taking them last first when reversed: letters of the
// character base, and the Hebrew letters of a Hebrew keyboard layout, become
// 97..123; a run of spaces becomes one; Hebrew vowel points, accents and
// paseq are left out (the search ignores them); maqaf and sof pasuq become
// '-' and ':'; presentation forms become their letter; any other unit is
// stored as its low byte.
void StoreTypedSearch(BYTE* searchString, const WCHAR* units, int charBase, bool reversed);

enum { TYPED_UNITS_READ = 256 };
