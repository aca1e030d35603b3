#include "hebrew_mapping.h"

#include <stdio.h>

#include <algorithm>

#include "content/char_tables.h"

bool DecodeUtf8(const std::string& text, std::vector<uint32_t>* out)
{
    out->clear();
    size_t i = 0;
    while (i < text.size()) {
        const uint8_t b = (uint8_t)text[i];
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0))
            return false;
        uint32_t cp = extra == 0 ? b : (uint32_t)(b & (0x3F >> extra));
        for (int k = 1; k <= extra; k++) {
            const uint8_t c = (uint8_t)text[i + k];
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        out->push_back(cp);
        i += extra + 1;
    }
    return true;
}

void AddTally(CharacterTally* into, const CharacterTally& more)
{
    for (const auto& d : more.dropped)
        into->dropped[d.first] += d.second;
    for (const auto& d : more.substituted)
        into->substituted[d.first] += d.second;
    for (const auto& d : more.marks)
        into->marks[d.first] += d.second;
}

static bool IsHebrewLetter(uint32_t cp)
{
    return cp >= 0x05D0 && cp <= 0x05EA;
}

// A point or accent that belongs to the letter before it.
static bool IsHebrewMark(uint32_t cp)
{
    return cp <= 0xFFFF && CombiningClass((WCHAR)cp) != 0;
}

// The table code whose units are exactly (first, second); -1 when none.
static int CodeForUnits(uint32_t first, uint32_t second)
{
    for (int code = FIRST_TABLE_CODE; code <= LAST_TABLE_CODE; code++)
        if (CODE_TABLE[code].unicode == first && CODE_TABLE[code].second == second)
            return code;
    return -1;
}

// The mark code whose Unicode mark is cp; -1 when none.
static int MarkCodeFor(uint32_t cp)
{
    for (unsigned code = 1; code <= LAST_MARK_CODE; code++)
        if (MarkUnicode(code) != 0 && MarkUnicode(code) == cp)
            return (int)code;
    return -1;
}

const char* MarkName(uint32_t unicode)
{
    const int code = MarkCodeFor(unicode);
    return code >= 0 ? CODE_TABLE[code].name : nullptr;
}

// Where a point or mark goes among its letter's: points in combining class
// order, then meteg, then the accents in combining class order.
static int ClusterRank(uint32_t cp)
{
    if (cp == MarkUnicode(METEG_CODE))
        return 100;
    if (cp >= 0x05B0 && cp <= 0x05C7)
        return CombiningClass((WCHAR)cp);
    return 200 + CombiningClass((WCHAR)cp);
}

static bool Contains(const std::vector<uint32_t>& marks, uint32_t cp)
{
    for (uint32_t m : marks)
        if (m == cp)
            return true;
    return false;
}

static void Remove(std::vector<uint32_t>* marks, uint32_t cp)
{
    for (size_t i = 0; i < marks->size(); i++)
        if ((*marks)[i] == cp) {
            marks->erase(marks->begin() + (long)i);
            return;
        }
}

// Codes for one letter and its marks, in reading order: the letter's code
// first, then its remaining points and marks by ClusterRank.
static void MapCluster(uint32_t letter, std::vector<uint32_t> marks, MappingResult* result)
{
    // Holam haser for vav is a holam written on a consonantal vav: keep it as
    // a holam point rather than lose it, but never fold it into "vav with holam".
    bool holamHaser = Contains(marks, 0x05BA);
    if (holamHaser) {
        Remove(&marks, 0x05BA);
        result->tally.substituted[0x05BA]++;
    }

    // The presentation form that takes in the most of the marks.
    uint32_t unit = letter;
    const WCHAR* best = nullptr;
    int bestTaken = 0;
    for (int row = 0; row < DECOMPOSITION_ROWS; row++) {
        const WCHAR* d = DECOMPOSITION_TABLE[row];
        if (d[1] != letter || CodeForUnits(d[0], 0) < 0)
            continue;
        int taken = 0;
        bool fits = true;
        for (int k = 2; k < 4 && d[k] != 0; k++) {
            if (!Contains(marks, d[k]))
                fits = false;
            taken++;
        }
        if (fits && taken > bestTaken) {
            bestTaken = taken;
            best = d;
        }
    }
    if (best != nullptr) {
        unit = best[0];
        for (int k = 2; k < 4 && best[k] != 0; k++)
            Remove(&marks, best[k]);
    }

    // A point that pairs with the letter in one code (final kaf with qamats or
    // sheva, lamed with holam).
    int code = -1;
    for (size_t i = 0; i < marks.size() && code < 0; i++) {
        code = CodeForUnits(marks[i], unit);
        if (code >= 0)
            marks.erase(marks.begin() + (long)i);
    }
    if (code < 0)
        code = CodeForUnits(unit, 0);
    result->codes.push_back((uint8_t)code);

    if (holamHaser)
        marks.push_back(CODE_TABLE[HOLAM_CODE].unicode);
    std::stable_sort(marks.begin(), marks.end(),
                     [](uint32_t a, uint32_t b) { return ClusterRank(a) < ClusterRank(b); });
    for (uint32_t mark : marks) {
        const int point = CodeForUnits(mark, 0);
        const int markCode = MarkCodeFor(mark);
        if (point >= 0) {
            result->codes.push_back((uint8_t)point);
        } else if (markCode >= 0) {
            result->codes.push_back((uint8_t)markCode);
            result->tally.marks[mark]++;
        } else {
            result->droppedMarks++;
            result->tally.dropped[mark]++;
        }
    }
}

MappingResult MapHebrew(const std::string& utf8)
{
    MappingResult result = {false, {}, {}, 0, 0, {}};
    std::vector<uint32_t> cps;
    if (!DecodeUtf8(utf8, &cps)) {
        result.error = "malformed UTF-8";
        return result;
    }
    size_t i = 0;
    while (i < cps.size()) {
        const uint32_t cp = cps[i];
        if (IsHebrewLetter(cp)) {
            std::vector<uint32_t> marks;
            size_t j = i + 1;
            while (j < cps.size() && IsHebrewMark(cps[j]))
                marks.push_back(cps[j++]);
            MapCluster(cp, marks, &result);
            i = j;
        } else if (cp == MarkUnicode(MAQAF_CODE) || cp == MarkUnicode(SOF_PASUQ_CODE) || cp == MarkUnicode(PASEQ_CODE)) {
            // Maqaf, sof pasuq, and paseq (after its word and a space).
            result.codes.push_back((uint8_t)MarkCodeFor(cp));
            result.tally.marks[cp]++;
            i++;
        } else if (cp >= 0x20 && cp <= 0x7A && cp != 0x5C && CodeForUnits(cp, 0) == (int)cp) {
            result.codes.push_back((uint8_t)cp);
            i++;
        } else {
            char what[64];
            snprintf(what, sizeof what, "U+%04X has no code in the book's character set", (unsigned)cp);
            result.error = what;
            result.errorCharacter = i;
            return result;
        }
    }
    result.ok = true;
    return result;
}
