// The backward matcher: one paragraph, the pattern's last code first.
#include <string.h>

#include "../content/char_tables.h"
#include "search_engine.h"

BYTE FoldCode(BYTE code)
{
    return IsTableCode(code) ? EIGHT_BIT_TABLE[code - FIRST_TABLE_CODE] : code;
}

// The pattern's length once the vowel points at its end are dropped: they
// would have nothing to match, as points in the text never count.
static int SignificantLength(const BYTE* pattern, int length)
{
    while (length > 0 && FoldCode(pattern[length - 1]) == 0)
        length--;
    return length;
}

// Whether what is left of the pattern, pattern[0..j], can match nothing at
// all: stars (each takes the empty run) and points.
static bool MatchesEmpty(const BYTE* pattern, int j)
{
    for (; j >= 0; j--) {
        const BYTE y = FoldCode(pattern[j]);
        if (y != 0 && y != WILDCARD_RUN)
            return false;
    }
    return true;
}

// MatchBackward on the first m codes of pattern, text positions as indices
// from begin so that nothing below begin is ever formed.
static const BYTE* MatchPrefix(const BYTE* begin, const BYTE* pattern, int m, ptrdiff_t from, int* length)
{
    m = SignificantLength(pattern, m);
    if (m == 0)
        return nullptr;
    // Compared by its folded value only: a star or question mark in the last
    // place stands for itself.
    const BYTE last = FoldCode(pattern[m - 1]);
    for (ptrdiff_t t = from; t >= 0; t--) {
        if (FoldCode(begin[t]) != last)
            continue;
        int j = m - 2;
        ptrdiff_t k = t - 1;
        bool mismatch = false;
        while (j >= 0 && k >= 0) {
            const BYTE text = FoldCode(begin[k]);
            if (text == 0) {
                k--;
                continue;
            }
            const BYTE y = FoldCode(pattern[j]);
            if (y == 0) {
                j--;
                continue;
            }
            if (y == WILDCARD_RUN) {
                // The star takes everything down to the highest match of the
                // codes before it. When they match nowhere below k, they match
                // nowhere below any lower t either: give up at once.
                // Stars in a row are one star.
                int prefix = j;
                while (prefix > 0 && (FoldCode(pattern[prefix - 1]) == 0 || pattern[prefix - 1] == WILDCARD_RUN))
                    prefix--;
                if (prefix == 0) {
                    if (length != nullptr)
                        *length = (int)(t - k);
                    return begin + t;
                }
                int sublength = 0;
                const BYTE* hit = MatchPrefix(begin, pattern, prefix, k, &sublength);
                if (hit == nullptr)
                    return nullptr;
                if (length != nullptr)
                    *length = (int)(t - (hit - begin)) + sublength;
                return begin + t;
            }
            if (y != WILDCARD_ONE && y != text) {
                mismatch = true;
                break;
            }
            j--;
            k--;
        }
        if (mismatch || !MatchesEmpty(pattern, j))
            continue;
        while (k >= 0 && FoldCode(begin[k]) == 0)
            k--;
        if (length != nullptr)
            *length = (int)(t - k);
        return begin + t;
    }
    return nullptr;
}

const BYTE* MatchBackward(const BYTE* begin, const BYTE* pattern, const BYTE* from, int* length)
{
    if (begin == nullptr || pattern == nullptr || from == nullptr || from < begin)
        return nullptr;
    return MatchPrefix(begin, pattern, (int)strlen((const char*)pattern), from - begin, length);
}
