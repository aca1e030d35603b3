// The dialog's window-free part: keys under taps, the unit each key types,
// and the typed text stored as the search string.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "content/char_tables.h"
#include "content/section_loader.h"
#include "program/app_state.h"
#include "search/search_engine.h"
#include "search/typed_search.h"

namespace {

struct KeyCase {
    const char* name;
    // Screen coordinates of the tap. The picture's corner is passed separately to KeyboardKeyAt,
    // so each point is written as that corner plus an offset.
    int x, y;  // the picture's corner is at 10, 20
    int key;
};

// Keys are numbered from the right end of the top row: key 1 is at the right and key 9 at the
// left, the middle row starts at 10, and the bottom row's left end is 27. The space bar is 0 and a
// miss is -1. The edge cases fix the bounds: offset 152 is still key 1 but 153 is outside, and the
// space bar covers x offsets 34 to 118 but not row 95.
const KeyCase KEY_CASES[] = {
    {"top row, right end: alef", 10 + 152, 20 + 1, 1},
    {"top row, left end: tet", 10, 20 + 24, 9},
    {"middle row, right end: yod", 10 + 140, 20 + 30, 10},
    {"middle row, third from the right: final kaf", 10 + 6 * 17 + 3, 20 + 40, 12},
    {"bottom row, left end: tav", 10 + 1, 20 + 74, 27},
    {"the space bar's middle", 10 + 76, 20 + 85, 0},
    {"the space bar's ends", 10 + 34, 20 + 94, 0},
    {"the space bar's right end", 10 + 118, 20 + 75, 0},
    {"the last pixel column, right of the ninth key", 10 + 153, 20 + 10, -1},
    {"the bottom band left of the space bar", 10 + 33, 20 + 80, -1},
    {"the bottom band right of the space bar", 10 + 119, 20 + 80, -1},
    {"below the picture", 10 + 76, 20 + 95, -1},
    {"left of the picture", 9, 20 + 10, -1},
    {"above the picture", 10 + 76, 19, -1},
};

TEST(KeyboardKeyAt, Table)
{
    // Every case uses the same corner (10, 20), and a failure reports the case's name.
    for (const KeyCase& c : KEY_CASES)
        EXPECT_EQ(KeyboardKeyAt(c.x, c.y, 10, 20), c.key) << c.name;
}

// The offsets from the base are not simply the key minus one. In base 1488, key 1 gives +0 and key
// 9 gives +8, but key 11 gives +11 and key 12 gives +10, so the final form sits after its letter.
// Key 27 gives +26, which holds in base 224 too, and keys 28 and -1 give 0.
TEST(KeyboardUnit, EachKeyTypesItsLetterInTheBase)
{
    struct {
        int key, base;
        WCHAR unit;
    } cases[] = {
        {1, 1488, 0x05D0},  {2, 1488, 0x05D1},  {9, 1488, 0x05D8}, {11, 1488, 0x05DB}, {12, 1488, 0x05DA},
        {14, 1488, 0x05DE}, {15, 1488, 0x05DD}, {21, 1488, 0x05E3}, {27, 1488, 0x05EA}, {1, 224, 0xE0},
        {27, 224, 0xFA},    {1, 97, 'a'},       {11, 97, 'l'},     {0, 1488, ' '},     {28, 1488, 0},
        {-1, 1488, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyboardUnit(c.key, c.base), c.unit) << "key " << c.key << " base " << c.base;
}

// One typed string, as WCHAR units without a terminator, with the bytes expected before the stored
// NUL. The reversed flag is passed through unchanged.
struct StoreCase {
    const char* name;
    int base;
    std::vector<WCHAR> units;
    std::vector<BYTE> codes;
    bool reversed = false;
};

// Hebrew letters are stored as 97 plus their offset from alef, so 0x05D2 gives 99 and 0xE0 or 0xFA
// in base 224 give 97 or 123. With the reversed flag the order is turned, and brackets swap as
// well: "(", alef, "*" becomes 42, 97, ')'.
const StoreCase STORE_CASES[] = {
    {"keyboard letters of the Unicode base", 1488, {0x05D2, 0x05D1, 0x05D0}, {99, 98, 97}},
    {"reading order taken last first", 1488, {0x05D0, 0x05D1, 0x05D2}, {99, 98, 97}, true},
    {"reading order with a star and a bracket", 1488, {'(', 0x05D0, '*'}, {42, 97, ')'}, true},
    {"a run of spaces becomes one", 97, {'a', ' ', ' ', 'b'}, {97, 32, 98}},
    {"a Latin a is stored as its own byte", 1488, {'a'}, {97}},
    {"the 8-bit base's letters", 224, {0xE0, 0xFA}, {97, 123}},
    {"a Hebrew layout's letters in any base", 224, {0x05D1, 0x05EA}, {98, 123}},
    {"wildcards and digits as their bytes", 1488, {'*', 0x05D0, '?', '1'}, {42, 97, 63, '1'}},
    {"vowel points and accents left out", 1488, {0x05D1, 0x05BC, 0x05B0, 0x0591, 0x05D0}, {98, 97}},
    {"maqaf and sof pasuq as the book's codes", 1488, {0x05C3, 0x05D0, 0x05BE}, {':', 97, '-'}},
    {"maqaf and sof pasuq in the 8-bit base", 224, {0x05BE, 0x05C3}, {'-', ':'}},
    {"a presentation form is its letter", 1488, {0xFB31, 0xFB2A}, {98, 122}},
    {"a unit whose low byte is 0 is left out", 1488, {0x0100, 'a'}, {97}},
    {"nothing typed", 1488, {}, {}},
};

TEST(StoreTypedSearch, Table)
{
    for (const StoreCase& c : STORE_CASES) {
        // StoreTypedSearch reads up to a 0 unit, so the copy gets one.
        std::vector<WCHAR> units = c.units;
        units.push_back(0);
        BYTE stored[SEARCH_STRING_BYTES];
        // Filling with 0x66 means bytes that are not written cannot pass as the expected codes.
        memset(stored, 0x66, sizeof stored);
        StoreTypedSearch(stored, units.data(), c.base, c.reversed);
        // Only the bytes before the first NUL are compared.
        EXPECT_EQ(std::vector<BYTE>(stored, stored + strlen((const char*)stored)), c.codes) << c.name;
    }
}

// Typed as a reader reads them (the box holds reading order): words joined
// by a maqaf, and the last word of a verse with its sof pasuq, are found in
// the first section.
TEST(StoreTypedSearch, MaqafAndSofPasuqFindTheBooksText)
{
    const std::vector<WCHAR> typed[] = {
        {0x05D5, 0x05D9, 0x05D4, 0x05D9, 0x05BE, 0x05D0, 0x05D5, 0x05E8, 0},  // ויהי־אור
        {0x05D4, 0x05D0, 0x05E8, 0x05E5, 0x05C3, 0},                          // הארץ׃
    };
    // The section buffer is released with free at the end of the test.
    BYTE* text = LoadSection(1, nullptr);
    ASSERT_NE(text, nullptr);
    for (const std::vector<WCHAR>& units : typed) {
        BYTE stored[SEARCH_STRING_BYTES];
        // The reversed flag is true because the units are in reading order.
        StoreTypedSearch(stored, units.data(), CHAR_BASE_UNICODE, true);
        EXPECT_NE(SearchSection(text, 0, stored, nullptr), NO_HIT) << units.size() - 1 << " units";
    }
    free(text);
}

TEST(SearchBoxReversed, HebrewUnitsAreInReadingOrderUnlessReverseTurnsThem)
{
    // The reverse bit turns the order for bases 1488 and 224 in opposite ways, and it has no
    // effect on base 97.
    const uint32_t reverse = 0x800;
    EXPECT_TRUE(SearchBoxReversed(1488, 0));
    EXPECT_FALSE(SearchBoxReversed(1488, reverse));
    EXPECT_FALSE(SearchBoxReversed(224, 0));
    EXPECT_TRUE(SearchBoxReversed(224, reverse));
    EXPECT_FALSE(SearchBoxReversed(97, reverse)) << "Reverse never turns the base 97";
}

// 200 alefs overflow the buffer. Only SEARCH_STRING_BYTES - 1 codes are kept, then the NUL, and
// the 16 guard bytes past it must still hold 0x66.
TEST(StoreTypedSearch, NeverWritesPastTheSearchString)
{
    std::vector<WCHAR> units(200, 0x05D0);
    units.push_back(0);
    BYTE block[SEARCH_STRING_BYTES + 16];
    memset(block, 0x66, sizeof block);
    StoreTypedSearch(block, units.data(), 1488, true);
    EXPECT_EQ(strnlen((const char*)block, SEARCH_STRING_BYTES), (size_t)SEARCH_STRING_BYTES - 1);
    for (size_t i = SEARCH_STRING_BYTES; i < sizeof block; i++)
        EXPECT_EQ(block[i], 0x66) << "byte " << i;
}

}  // namespace

namespace {

// In base 1488, 'a', '{' and 'k' are shown as 0x05D0, 0x05EA and 0x05DA, and in base 224 'a' is
// shown as 0xE0. Base 97, uppercase letters, '`', '|', wildcards, space and Hebrew units are shown
// unchanged.
TEST(TypedUnit, LatinLettersShowAsTheHebrewTheyStandFor)
{
    struct Case {
        WCHAR typed;
        int charBase;
        WCHAR shown;
    };
    const Case cases[] = {
        {u'a', 1488, 0x05D0}, {u'{', 1488, 0x05EA}, {u'k', 1488, 0x05DA}, {u'a', 224, 0xE0},
        {u'a', 97, u'a'},     {u'`', 1488, u'`'},   {u'|', 1488, u'|'},   {u'A', 1488, u'A'},
        {u'*', 1488, u'*'},   {u'?', 1488, u'?'},   {u' ', 1488, u' '},   {0x05D1, 1488, 0x05D1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypedUnit(c.typed, c.charBase), c.shown) << (int)c.typed << " at " << c.charBase;
        // And stored as the letter the Latin one stands for.
        const WCHAR typed[2] = {c.typed, 0}, shown[2] = {TypedUnit(c.typed, c.charBase), 0};
        BYTE fromTyped[SEARCH_STRING_BYTES], fromShown[SEARCH_STRING_BYTES];
        StoreTypedSearch(fromTyped, typed, c.charBase, false);
        StoreTypedSearch(fromShown, shown, c.charBase, false);
        EXPECT_EQ(fromTyped[0], fromShown[0]) << (int)c.typed;
    }
}

}  // namespace
