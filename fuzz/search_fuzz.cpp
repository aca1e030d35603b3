// The matcher and the section search against a reference written apart from
// them: a recursive matcher over each paragraph's folded text with the vowel
// points, the marks and each paseq with its space taken out. Input: a pattern length byte, two bytes of start offset,
// the pattern, then the stream (given STREAM_GUARD_BYTES zeros after it, as
// a loaded section has). Both must agree on every hit and its length; ASan
// and UBSan watch the rest.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "content/char_tables.h"
#include "content/section_loader.h"
#include "program/app_state.h"
#include "search/search_engine.h"

namespace {

enum { HEADER_BYTES = 3, FAIL = -2 };

void Check(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "search_fuzz: %s\n", what);
        abort();
    }
}

// Marks fold to nothing, maqaf and sof pasuq to the signs they are typed as.
BYTE Fold(BYTE c)
{
    return c < CODE_TABLE_ROWS ? CODE_TABLE[c].eightBit : c;
}

// One paragraph seen without its points: the folded codes and where each is.
struct Folded {
    std::vector<BYTE> code;
    std::vector<long> at;
};

// The pattern's codes, folded, without points. Every element but the last
// follows the wildcard rules, with stars in a row as one star; the last is
// compared as it is.
struct Pattern {
    std::vector<BYTE> rest;
    BYTE last = 0;
    bool empty = true;
};

Pattern ReadPattern(const BYTE* p)
{
    std::vector<BYTE> all;
    for (; *p != 0; p++)
        if (Fold(*p) != 0)
            all.push_back(Fold(*p));
    Pattern out;
    if (all.empty())
        return out;
    out.empty = false;
    out.last = all.back();
    for (size_t i = 0; i + 1 < all.size(); i++)
        if (!(all[i] == '*' && !out.rest.empty() && out.rest.back() == '*'))
            out.rest.push_back(all[i]);
    return out;
}

int Below(const Pattern& p, const Folded& t, int j, int i);

// rest[0..j] with rest[j] (not a star) on element i: the lowest element used.
int EndsAt(const Pattern& p, const Folded& t, int j, int i)
{
    if (i < 0 || !(p.rest[j] == '?' || p.rest[j] == t.code[i]))
        return FAIL;
    return j == 0 ? i : Below(p, t, j - 1, i - 1);
}

// rest[0..j] against elements 0..i, its last element on i unless it is a
// star, which takes as little as it can: the lowest element used, i + 1 when
// none is.
int Below(const Pattern& p, const Folded& t, int j, int i)
{
    if (j < 0)
        return i + 1;
    if (p.rest[j] != '*')
        return EndsAt(p, t, j, i);
    if (j == 0)
        return i + 1;
    for (int e = i; e >= 0; e--) {
        const int lowest = EndsAt(p, t, j - 1, e);
        if (lowest != FAIL)
            return lowest;
    }
    return FAIL;
}

// The highest hit whose last code lies at or below from (a paragraph
// offset): its offset and length, or -1.
long ReferenceMatch(const Pattern& p, const BYTE* text, long size, long from, int* length)
{
    if (p.empty)
        return -1;
    Folded t;
    // A paseq's space is left out with it.
    for (long i = 0; i < size; i++)
        if (Fold(text[i]) != 0 && !(text[i] == ' ' && i > 0 && text[i - 1] == PASEQ_CODE)) {
            t.code.push_back(Fold(text[i]));
            t.at.push_back(i);
        }
    for (int e = (int)t.code.size() - 1; e >= 0; e--) {
        if (t.at[e] > from || t.code[e] != p.last)
            continue;
        const int lowest = Below(p, t, (int)p.rest.size() - 1, e - 1);
        if (lowest == FAIL)
            continue;
        // The points and marks below the lowest code belong to the match.
        long below = t.at[lowest] - 1;
        while (below >= 0 && Fold(text[below]) == 0)
            below--;
        *length = (int)(t.at[e] - below);
        return t.at[e];
    }
    return -1;
}

// SearchSection's contract, walked over the records here.
uint16_t ReferenceSection(const BYTE* s, size_t size, uint16_t start, const Pattern& p, int* length)
{
    size_t at = 0;
    while (at + 2 <= 0xFFFF && at < size && s[at] != 0) {
        size_t end = at + 2;
        while (s[end] != 0)
            end++;
        if (end > 0xFFFF)
            break;
        const size_t first = at + 2;
        if (end >= start && end > first) {
            const long from = start >= first ? (long)(start - first) : (long)(end - first - 1);
            const long hit = ReferenceMatch(p, s + first, (long)(end - first), from, length);
            if (hit >= 0)
                return (uint16_t)(first + hit);
        }
        at = end + 1;
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < HEADER_BYTES)
        return 0;
    const size_t patternLength = data[0] % SEARCH_STRING_BYTES;
    const uint16_t start = (uint16_t)(data[1] | (data[2] << 8));
    if (size < HEADER_BYTES + patternLength)
        return 0;
    std::vector<BYTE> pattern(data + HEADER_BYTES, data + HEADER_BYTES + patternLength);
    pattern.push_back(0);
    std::vector<BYTE> stream(data + HEADER_BYTES + patternLength, data + size);
    const size_t streamSize = stream.size();
    stream.resize(streamSize + STREAM_GUARD_BYTES + 1, 0);

    const Pattern reference = ReadPattern(pattern.data());
    int length = -1, expectedLength = -1;
    const uint16_t hit = SearchSection(stream.data(), start, pattern.data(), &length);
    const uint16_t expected = ReferenceSection(stream.data(), streamSize, start, reference, &expectedLength);
    Check(hit == expected, "SearchSection and the reference differ on the hit");
    if (hit != 0) {
        Check(length == expectedLength, "the match lengths differ");
        Check(length >= 1 && length <= hit, "the match leaves its paragraph");
    } else {
        Check(length == -1, "the length was written without a hit");
    }

    // MatchBackward on the stream's bytes as one paragraph, from every end.
    if (streamSize > 0 && streamSize <= 512 && memchr(stream.data(), 0, streamSize) == nullptr) {
        for (size_t from = 0; from < streamSize; from++) {
            int got = 0, want = 0;
            const BYTE* h = MatchBackward(stream.data(), pattern.data(), stream.data() + from, &got);
            const long r = ReferenceMatch(reference, stream.data(), (long)streamSize, (long)from, &want);
            Check((h == nullptr ? -1 : h - stream.data()) == r, "MatchBackward and the reference differ");
            Check(h == nullptr || got == want, "MatchBackward's length differs");
        }
    }
    return 0;
}
