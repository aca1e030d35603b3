// The backward matcher: one paragraph, the pattern's last code first.
#include <string.h>

#include "../content/char_tables.h"
#include "search_engine.h"

enum { FAST_SCAN_CODES = 4 };

BYTE FoldCode(BYTE code)
{
    WCHAR units[2];
    return UnitsOfCode(code, false, units) == 1 ? (BYTE)units[0] : 0;
}

// Every byte's folded value, and for each folded value the codes that fold
// to it when there are at most FAST_SCAN_CODES of them (count 0 otherwise),
// made on first use.
static BYTE foldTable[256];
static BYTE codesOf[256][FAST_SCAN_CODES];
static BYTE codeCount[256];
static bool foldTableMade;

static void MakeFoldTable()
{
    BYTE seen[256] = {0};
    for (int c = 0; c < 256; c++) {
        const BYTE v = FoldCode((BYTE)c);
        foldTable[c] = v;
        if (c != 0 && seen[v] < FAST_SCAN_CODES)
            codesOf[v][seen[v]] = (BYTE)c;
        if (c != 0)
            seen[v]++;
    }
    for (int v = 0; v < 256; v++)
        codeCount[v] = seen[v] <= FAST_SCAN_CODES ? seen[v] : 0;
    foldTableMade = true;
}

// A text code's folded value. The space that stands before a paseq counts
// for nothing, as the paseq does: the words either side stand one space
// apart, as they do in a book without marks.
static inline BYTE TextFold(const BYTE* begin, ptrdiff_t k)
{
    const BYTE v = foldTable[begin[k]];
    return v == SPACE_CODE && k > 0 && begin[k - 1] == PASEQ_CODE ? 0 : v;
}

// The highest position below a match's lowest code that is not one of that
// code's points or marks: the match ends above it. A paseq's space stops it,
// so that a hit never takes in the paseq after its word.
static ptrdiff_t BelowCover(const BYTE* begin, ptrdiff_t lowest)
{
    ptrdiff_t k = lowest - 1;
    while (k >= 0 && foldTable[begin[k]] == 0)
        k--;
    return k;
}

// The highest position at or below t that holds a code folding to last, or
// -1. A search spends most of its time here, so with few such codes it looks
// at eight bytes at a time: a word holds one of the codes when the word xor
// that code in every byte has a zero byte.
static ptrdiff_t FindLast(const BYTE* begin, ptrdiff_t t, BYTE last)
{
    const int n = codeCount[last];
    if (n > 0) {
        const uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
        uint64_t spread[FAST_SCAN_CODES];
        for (int i = 0; i < FAST_SCAN_CODES; i++)
            spread[i] = ones * codesOf[last][i < n ? i : 0];
        while (t >= 7) {
            uint64_t word;
            memcpy(&word, begin + t - 7, sizeof word);
            uint64_t found = 0;
            for (int i = 0; i < FAST_SCAN_CODES; i++) {
                const uint64_t x = word ^ spread[i];
                found |= (x - ones) & ~x & highs;
            }
            if (found != 0)
                break;
            t -= 8;
        }
    }
    while (t >= 0 && foldTable[begin[t]] != last)
        t--;
    return t;
}

// The pattern's length once the vowel points at its end are dropped: they
// would have nothing to match, as points in the text never count.
static int SignificantLength(const BYTE* pattern, int length)
{
    while (length > 0 && foldTable[pattern[length - 1]] == 0)
        length--;
    return length;
}

// Whether what is left of the pattern, pattern[0..j], can match nothing at
// all: stars (each takes the empty run) and points.
static bool MatchesEmpty(const BYTE* pattern, int j)
{
    for (; j >= 0; j--) {
        const BYTE y = foldTable[pattern[j]];
        if (y != 0 && y != WILDCARD_RUN)
            return false;
    }
    return true;
}

// MatchBackward on the first m codes of pattern, text positions as indices
// from begin so that nothing below begin is ever formed. The whole pattern's
// last code (wholeLast) is compared by its folded value only, so a star or
// question mark there stands for itself; in the codes before a star a
// question mark in the last place is the wildcard as anywhere else.
static const BYTE* MatchPrefix(const BYTE* begin, const BYTE* pattern, int m, ptrdiff_t from, int* length,
                               bool wholeLast)
{
    m = SignificantLength(pattern, m);
    if (m == 0)
        return nullptr;
    const BYTE last = foldTable[pattern[m - 1]];
    const bool anyLast = last == WILDCARD_ONE && !wholeLast;
    for (ptrdiff_t t = from; t >= 0; t--) {
        // Most bytes are passed over here: keep this scan tight.
        if (anyLast) {
            while (t >= 0 && TextFold(begin, t) == 0)
                t--;
        } else {
            t = FindLast(begin, t, last);
        }
        if (t < 0)
            break;
        if (!anyLast && TextFold(begin, t) != last)
            continue;
        int j = m - 2;
        ptrdiff_t k = t - 1;
        ptrdiff_t lowest = t;  // the lowest text code matched so far
        bool mismatch = false;
        while (j >= 0 && k >= 0) {
            const BYTE text = TextFold(begin, k);
            if (text == 0) {
                k--;
                continue;
            }
            const BYTE y = foldTable[pattern[j]];
            if (y == 0) {
                j--;
                continue;
            }
            if (y == WILDCARD_RUN) {
                // The star takes everything down to the highest match of the
                // codes before it (stars in a row being one star). When they
                // match nowhere below k, they match nowhere below any lower t
                // either: give up at once.
                int prefix = j;
                while (prefix > 0 && (foldTable[pattern[prefix - 1]] == 0 || pattern[prefix - 1] == WILDCARD_RUN))
                    prefix--;
                if (prefix == 0) {
                    if (length != nullptr)
                        *length = (int)(t - BelowCover(begin, lowest));
                    return begin + t;
                }
                int sublength = 0;
                const BYTE* hit = MatchPrefix(begin, pattern, prefix, k, &sublength, false);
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
            lowest = k;
            j--;
            k--;
        }
        if (mismatch || !MatchesEmpty(pattern, j))
            continue;
        if (length != nullptr)
            *length = (int)(t - BelowCover(begin, lowest));
        return begin + t;
    }
    return nullptr;
}

const BYTE* MatchBackward(const BYTE* begin, const BYTE* pattern, const BYTE* from, int* length)
{
    if (begin == nullptr || pattern == nullptr || from == nullptr || from < begin)
        return nullptr;
    if (!foldTableMade)
        MakeFoldTable();
    return MatchPrefix(begin, pattern, (int)strlen((const char*)pattern), from - begin, length, true);
}
