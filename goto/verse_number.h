// A chapter or verse number as the user types it: digits, or Hebrew
// numeral letters (כג, טו, טז) with or without a geresh or gershayim
// (ט"ו, ג', ׳ and ״ or the ASCII ' and ").
#pragma once

#include "../platform/platform.h"

enum {
    MAX_VERSE_NUMBER = 255,   // the largest chapter or verse a VerseRef holds
    VERSE_NUMBER_EMPTY = 0,   // nothing typed but spaces
    VERSE_NUMBER_BAD = -1,    // not a number of either kind, or 0
    VERSE_NUMBER_TOO_LARGE = -2,
};

// 1..MAX_VERSE_NUMBER, or one of the codes above. Reads exactly length
// units of text, which need not be terminated.
int ReadVerseNumber(const WCHAR* text, int length);
