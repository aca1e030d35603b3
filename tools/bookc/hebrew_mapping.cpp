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

static bool IsHebrewMark(uint32_t cp)
{
    return (cp >= 0x0591 && cp <= 0x05AF) || (cp >= 0x05B0 && cp <= 0x05BD) || cp == 0x05BF || cp == 0x05C1 || cp == 0x05C2 || cp == 0x05C4
        || cp == 0x05C5 || cp == 0x05C7;
}

// The code whose glyph is exactly (first, second); -1 when none.
static int CodeForUnits(uint32_t first, uint32_t second)
{
    for (int i = 0; i < TABLE_CODE_COUNT; i++)
        if (GLYPH_TABLE[i].first == first && GLYPH_TABLE[i].second == second)
            return FIRST_TABLE_CODE + i;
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

static const struct {
    uint32_t unicode;
    const char* name;
} MARK_NAMES[] = {
    {0x0591, "etnahta"}, {0x0592, "segolta"}, {0x0593, "shalshelet"}, {0x0594, "zaqef qatan"},
    {0x0595, "zaqef gadol"}, {0x0596, "tipeha"}, {0x0597, "revia"}, {0x0598, "zarqa"}, {0x0599, "pashta"},
    {0x059A, "yetiv"}, {0x059B, "tevir"}, {0x059C, "geresh"}, {0x059D, "geresh muqdam"}, {0x059E, "gershayim"},
    {0x059F, "qarney para"}, {0x05A0, "telisha gedola"}, {0x05A1, "pazer"}, {0x05A2, "atnah hafukh"},
    {0x05A3, "munah"}, {0x05A4, "mahapakh"}, {0x05A5, "merkha"}, {0x05A6, "merkha kefula"}, {0x05A7, "darga"},
    {0x05A8, "qadma"}, {0x05A9, "telisha qetana"}, {0x05AA, "yerah ben yomo"}, {0x05AB, "ole"}, {0x05AC, "iluy"},
    {0x05AD, "dehi"}, {0x05AE, "zinor"}, {0x05BD, "meteg"}, {0x05BE, "maqaf"}, {0x05BF, "rafe"},
    {0x05C0, "paseq"}, {0x05C3, "sof pasuq"}, {0x05C4, "upper dot"},
};

const char* MarkName(uint32_t unicode)
{
    for (const auto& m : MARK_NAMES)
        if (m.unicode == unicode)
            return m.name;
    return nullptr;
}

// Where a point or mark goes among its letter's: points in combining class
// order, then meteg, then the accents in combining class order.
static int ClusterRank(uint32_t cp)
{
    if (cp == 0x05BD)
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
    int bestTaken = 0;
    for (int row = 0; DECOMPOSITION_TABLE[row][0] != 0; row++) {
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
            unit = d[0];
        }
    }
    if (unit != letter) {
        for (int row = 0; DECOMPOSITION_TABLE[row][0] != 0; row++)
            if (DECOMPOSITION_TABLE[row][0] == unit)
                for (int k = 2; k < 4 && DECOMPOSITION_TABLE[row][k] != 0; k++)
                    Remove(&marks, DECOMPOSITION_TABLE[row][k]);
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
        marks.push_back(0x05B9);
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
        } else if (cp == 0x05BE || cp == 0x05C3 || cp == 0x05C0) {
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
