// The matcher and the search of one section: tables of texts and patterns in
// stored order with the hit and its length.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "search/search_engine.h"
#include "search_codes.h"

namespace {

// Checks the backward matcher and the search of one section against tables whose texts and
// patterns are written as letters and turned into stored codes by SearchCodes and Pattern. Each
// MatchBackward case scans from the text's last byte and compares the hit's index and the reported
// length, which counts bytes from the match's lowest byte up to its highest, points and marks
// included. For example, "a^b^c" searched for "abc" hits at 4 with length 5. SearchSection cases
// all run on one stream built by MakeStream and compare the offset it returns.
struct MatchCase {
    const char* name;
    const char* text;     // one paragraph's text
    const char* pattern;
    int hit;              // index of the match's highest byte, -1 for none
    int length;
};

// Some cases need a trace. "aab" with "a*b" gives hit 2 and length 2, because the star's prefix is
// the nearest 'a' below, at index 1. "xab" with "*b" gives length 1, because an empty prefix
// matches at once.
const MatchCase MATCH_CASES[] = {
    {"exact, the highest occurrence first", "abcabc", "bc", 5, 2},
    {"absent", "abc", "cb", -1, 0},
    {"letter with dagesh in the text", "aBc", "abc", 2, 3},
    {"letter with dagesh in the pattern", "abc", "aBc", 2, 3},
    {"shin with its dot folds to shin", "aSb", "azb", 2, 3},
    {"qamats with final kaf folds to the letter", "aKb", "akb", 2, 3},
    {"points in the text never count", "a^b^c", "abc", 4, 5},
    {"points below the lowest code belong to the match", "x_^ab", "ab", 4, 4},
    {"points in the pattern are ignored", "abc", "a^b_c", 2, 3},
    {"a pattern ending in points", "abc", "bc^", 2, 2},
    {"a match never starts on a point", "ab^", "ab", 1, 2},
    {"? takes one letter", "abc", "a?c", 2, 3},
    {"? never a point alone", "a^c", "a?c", -1, 0},
    {"? takes the letter after the points", "a^b^c", "a?c", 4, 5},
    {"? in the last place is a literal", "ab", "a?", -1, 0},
    {"* takes a run", "axyzb", "a*b", 4, 5},
    {"* takes nothing", "ab", "a*b", 1, 2},
    {"* finds the highest prefix below", "aab", "a*b", 2, 2},
    {"stars in a row are one", "axb", "a**b", 2, 3},
    {"? before a star takes any letter", "axyb", "a?*b", 3, 4},
    {"* first: the empty prefix matches at once", "xab", "*b", 2, 1},
    {"* first at the paragraph's start", "b", "*b", 0, 1},
    {"* first takes the points below", "x^b", "*b", 2, 2},
    {"* without its prefix anywhere below", "bxa", "a*b", -1, 0},
    {"* in the last place is a literal", "ab", "a*", -1, 0},
    {"literal * found", "a*", "a*", 1, 2},
    {"a pattern of points alone finds nothing", "a^b", "^", -1, 0},
    {"marks in the text never count", "aTb^Mc", "abc", 5, 6},
    {"marks below the lowest code belong to the match", "xMT^ab", "ab", 5, 5},
    {"marks in the pattern are ignored", "abc", "aTbM^c", 2, 3},
    {"? never a mark alone", "aTc", "a?c", -1, 0},
    {"a paseq and the space before it count for nothing", "b P a", "b a", 4, 5},
    {"? never stands for a paseq", "b P a", "b ? a", -1, 0},
    {"the space after a paseq is the words' one space", "b P a", "b ", 1, 2},
    {"a hit never takes in the paseq after its word", "b P a", "a", 4, 1},
    {"nor does a star", "b P ^a", "*a", 5, 2},
    {"maqaf matches a hyphen", "bQa", "b-a", 2, 3},
    {"sof pasuq matches a colon", "Fa", ":a", 1, 2},
};

TEST(MatchBackward, Table)
{
    for (const MatchCase& c : MATCH_CASES) {
        const std::vector<BYTE> text = SearchCodes(c.text);
        const std::vector<BYTE> pattern = Pattern(c.pattern);
        // The -7 shows whether the call wrote the length; it is checked only where a hit is
        // expected.
        int length = -7;
        // The text has no terminator, so the scan starts at its last byte; only the pattern is
        // zero-terminated.
        const BYTE* hit = MatchBackward(text.data(), pattern.data(), text.data() + text.size() - 1, &length);
        const int at = hit != nullptr ? (int)(hit - text.data()) : -1;
        EXPECT_EQ(at, c.hit) << c.name;
        if (c.hit >= 0) {
            EXPECT_EQ(length, c.length) << c.name;
        }
    }
}

TEST(MatchBackward, StartsNoHigherThanFromAndCodesOutsideTheTableStandForThemselves)
{
    const std::vector<BYTE> text = SearchCodes("abab");
    const std::vector<BYTE> pattern = Pattern("ab");
    // From index 2, the "ab" ending at 3 lies above the start, so the hit is the one ending at 1.
    // From 0 no two-byte match fits.
    EXPECT_EQ(MatchBackward(text.data(), pattern.data(), text.data() + 2, nullptr), text.data() + 1);
    EXPECT_EQ(MatchBackward(text.data(), pattern.data(), text.data() + 0, nullptr), nullptr);

    // 200 and 150 are not codes that SearchCodes produces; they still match themselves byte for
    // byte.
    const BYTE odd[] = {97, 200, 150, 0};
    const BYTE oddPattern[] = {200, 150, 0};
    int length = 0;
    EXPECT_EQ(MatchBackward(odd, oddPattern, odd + 2, &length), odd + 2);
    EXPECT_EQ(length, 2);
}

TEST(MatchBackward, FindsTheLastCodeAtEveryPlaceOfALongText)
{
    // Long texts are scanned a word at a time: every place, with the plain
    // letter and with its dagesh form, and from every start.
    const std::vector<BYTE> pattern = Pattern("ab");
    // 69 is bet with dagesh, which must fold to 'b' in every position a word-at-a-time scan can
    // place it.
    for (BYTE last : {(BYTE)'b', (BYTE)69}) {
        for (int at = 1; at < 40; at++) {
            std::vector<BYTE> text = SearchCodes("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
            text[at - 1] = 'a';
            text[at] = last;
            for (int from = 0; from < 40; from++) {
                const BYTE* hit = MatchBackward(text.data(), pattern.data(), text.data() + from, nullptr);
                // A hit is expected only once from reaches at. For at 5, any from of 4 or lower
                // finds nothing.
                EXPECT_EQ(hit, from >= at ? text.data() + at : nullptr) << "at " << at << " from " << from;
            }
        }
    }
}

// Offsets in a stream of paragraphs "abab" (text at 2..5) and "abab" (text
// at 9..12), then "a" at 16 and "b" at 20, which a star must not join.
struct SectionCase {
    const char* name;
    const char* pattern;
    uint16_t start;
    uint16_t hit;
    int length;
};

// The stream lays out as attribute and indent at 0 and 1, text 2..5, and a zero at 6. The next
// paragraph has 7 and 8, text 9..12, and a zero at 13, then 'a' at 16 and 'b' at 20. A start at 2
// finds no "ab" ending at or below it, so the next paragraph is searched whole from its highest
// byte, giving 12.
const SectionCase SECTION_CASES[] = {
    {"from the middle of the first paragraph", "ab", 3, 3, 2},
    {"below the start nothing in it: the next paragraph whole", "ab", 2, 12, 2},
    {"a start on a record's attribute searches that paragraph whole", "ab", 7, 12, 2},
    {"a start on the indent byte too", "ab", 8, 12, 2},
    {"the start past the stream leaves nothing", "ab", 0xFFFF, 0, 0},
    {"from the stream's start", "ba", 0, 4, 2},
    {"a star never joins two paragraphs", "a*b", 14, 0, 0},
    {"an empty pattern finds nothing", "", 0, 0, 0},
};

TEST(SearchSection, Table)
{
    // MakeStream returns null when malloc fails.
    BYTE* stream = MakeStream({"abab", "abab", "a", "b"});
    ASSERT_NE(stream, nullptr);
    for (const SectionCase& c : SECTION_CASES) {
        int length = -7;
        const std::vector<BYTE> pattern = Pattern(c.pattern);
        EXPECT_EQ(SearchSection(stream, c.start, pattern.data(), &length), c.hit) << c.name;
        // Without a hit SearchSection returns 0 and leaves the length as it was.
        EXPECT_EQ(length, c.hit != 0 ? c.length : -7) << c.name << ": the length is left alone without a hit";
    }
    // The stream is a malloc'd block, so it is released with free.
    free(stream);
}

}  // namespace
