#include "typed_search.h"

#include "../content/char_tables.h"
#include "../content/conversion.h"
#include "../program/app_state.h"
#include "../program/flags.h"

const char KEYBOARD_LETTERS[KEYBOARD_KEYS + 1] = "abcdefghijlkmonqprsutwvxyz{";

enum : WCHAR {
    HEBREW_ALEF = 0x05D0,
    HEBREW_TAV = 0x05EA,
    FIRST_HEBREW_MARK = 0x0591,  // accents and points
    LAST_HEBREW_MARK = 0x05C7,
    HEBREW_MAQAF = 0x05BE,
    HEBREW_SOF_PASUQ = 0x05C3,
    HEBREW_PASEQ = 0x05C0,
};

int KeyboardKeyAt(int x, int y, int left, int top)
{
    const long long px = (long long)x - left;
    const long long py = (long long)y - top;
    if (px < 0 || py < 0 || py >= KEYBOARD_HEIGHT || px >= KEYBOARD_WIDTH - 1)
        return KEYBOARD_MISS;
    const int row = (int)(py / KEY_HEIGHT);
    const int column = (int)(px / KEY_WIDTH);
    if (row < 3)
        return 9 * (row + 1) - column;
    return column >= SPACE_BAR_FIRST_COLUMN && column <= SPACE_BAR_LAST_COLUMN ? KEYBOARD_SPACE : KEYBOARD_MISS;
}

WCHAR KeyboardUnit(int key, int charBase)
{
    if (key == KEYBOARD_SPACE)
        return (WCHAR)' ';
    if (key < 1 || key > KEYBOARD_KEYS)
        return 0;
    return (WCHAR)(charBase + (KEYBOARD_LETTERS[key - 1] - ALEF_CODE));
}

WCHAR TypedUnit(WCHAR typed, int charBase)
{
    const bool standsForHebrew = typed >= ALEF_CODE && typed < ALEF_CODE + KEYBOARD_KEYS;
    if (!standsForHebrew || (charBase != CHAR_BASE_UNICODE && charBase != CHAR_BASE_WINDOWS))
        return typed;
    return (WCHAR)(charBase + (typed - ALEF_CODE));
}

// Marks that sit on a letter; the punctuation among U+0591..U+05C7 (maqaf,
// paseq, sof pasuq, nun hafukha) is not one of them.
static bool IsHebrewMark(WCHAR u)
{
    if (u < FIRST_HEBREW_MARK || u > LAST_HEBREW_MARK)
        return false;
    return u != HEBREW_MAQAF && u != HEBREW_PASEQ && u != HEBREW_SOF_PASUQ && u != 0x05C6;
}

bool SearchBoxReversed(int charBase, uint32_t flags)
{
    const bool turnedByReverse = (flags & FLAG_REVERSE) != 0 && charBase != CHAR_BASE_LATIN;
    return turnedByReverse != (charBase == CHAR_BASE_UNICODE);
}

void StoreTypedSearch(BYTE* searchString, const WCHAR* typed, int charBase, bool reversed)
{
    WCHAR units[TYPED_UNITS_READ + 1];
    int count = 0;
    for (int i = 0; typed != nullptr && i < TYPED_UNITS_READ && typed[i] != 0; i++)
        // A paseq never stands between two words: pasted "A | B" finds "A B".
        if (typed[i] != HEBREW_PASEQ)
            units[count++] = typed[i];
    units[count] = 0;
    if (reversed)
        ReverseUnits(units, count);
    int n = 0;
    for (int i = 0; units[i] != 0 && n < SEARCH_STRING_BYTES - 1; i++) {
        WCHAR u = units[i];
        if (u == ' ' && units[i + 1] == ' ')
            continue;
        if (IsHebrewMark(u))
            continue;
        if (LetterOfForm(u) != 0)
            u = LetterOfForm(u);
        // A maqaf is searched for as a hyphen and a sof pasuq as a colon: the
        // search compares the book's own marks so.
        if (u == HEBREW_MAQAF)
            u = HYPHEN_CODE;
        else if (u == HEBREW_SOF_PASUQ)
            u = COLON_CODE;
        if (charBase > 0 && u >= charBase && u < charBase + KEYBOARD_KEYS)
            searchString[n++] = (BYTE)(u - charBase + ALEF_CODE);
        else if (u >= HEBREW_ALEF && u <= HEBREW_TAV)
            searchString[n++] = (BYTE)(u - HEBREW_ALEF + ALEF_CODE);
        else if ((u & 0xFF) != 0)  // a 0 would end the string here
            searchString[n++] = (BYTE)(u & 0xFF);
    }
    searchString[n] = 0;
}
