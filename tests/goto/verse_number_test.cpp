// Chapter and verse numbers as typed: digits and Hebrew numerals, with and
// without a geresh or gershayim, and what is refused.
#include <gtest/gtest.h>

#include "goto/verse_number.h"

namespace {

int Read(const std::u16string& s)
{
    return ReadVerseNumber((const WCHAR*)s.data(), (int)s.size());
}

TEST(VerseNumber, ReadsDigitsAndHebrewNumerals)
{
    const struct {
        std::u16string typed;
        int expected;
    } cases[] = {
        {u"1", 1},
        {u"23", 23},
        {u"007", 7},
        {u" 12 ", 12},
        {u"255", 255},
        {u"א", 1},
        {u"ט", 9},
        {u"י", 10},
        {u"כג", 23},
        {u"כ\"ג", 23},
        {u"כ״ג", 23},
        {u"ג'", 3},
        {u"ג׳", 3},
        {u"טו", 15},
        {u"ט\"ו", 15},
        {u"ט״ז", 16},
        {u"טז", 16},
        {u"יה", 15},
        {u"קטו", 115},
        {u"קי\"ט", 119},
        {u"רנה", 255},
        {u"ך", 20},
        {u"ם", 40},
        {u"נ", 50},
        {u"ק", 100},
        // Nothing, or only spaces.
        {u"", VERSE_NUMBER_EMPTY},
        {u"   ", VERSE_NUMBER_EMPTY},
        // Too large for a chapter or verse.
        {u"256", VERSE_NUMBER_TOO_LARGE},
        {u"1000", VERSE_NUMBER_TOO_LARGE},
        {u"99999999999999999999999", VERSE_NUMBER_TOO_LARGE},
        {u"רנו", VERSE_NUMBER_TOO_LARGE},
        {u"ת", VERSE_NUMBER_TOO_LARGE},
        {u"תתתתתתתתתתתתתתתת", VERSE_NUMBER_TOO_LARGE},
        // Neither kind of number.
        {u"0", VERSE_NUMBER_BAD},
        {u"000", VERSE_NUMBER_BAD},
        {u"-3", VERSE_NUMBER_BAD},
        {u"12a", VERSE_NUMBER_BAD},
        {u"1 2", VERSE_NUMBER_BAD},
        {u"3א", VERSE_NUMBER_BAD},
        {u"abc", VERSE_NUMBER_BAD},
        {u"גכ", VERSE_NUMBER_BAD},
        {u"כי", VERSE_NUMBER_BAD},
        {u"אא", VERSE_NUMBER_BAD},
        {u"קר", VERSE_NUMBER_BAD},
        {u"טוא", VERSE_NUMBER_BAD},
        {u"\"", VERSE_NUMBER_BAD},
        {u"'א", VERSE_NUMBER_BAD},
        {u"כ\"\"ג", VERSE_NUMBER_BAD},
        {u"כג'", VERSE_NUMBER_BAD},
        {u"אאאאאאאאאאאא", VERSE_NUMBER_BAD},
        {u"בְּ", VERSE_NUMBER_BAD},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++)
        EXPECT_EQ(Read(cases[i].typed), cases[i].expected) << "case " << i;
}

// The length given is the bound: units after it are never read.
TEST(VerseNumber, ReadsOnlyTheUnitsItIsGiven)
{
    const WCHAR text[] = {'1', '2', '3'};
    EXPECT_EQ(ReadVerseNumber(text, 2), 12);
    EXPECT_EQ(ReadVerseNumber(text, 0), VERSE_NUMBER_EMPTY);
    EXPECT_EQ(ReadVerseNumber(nullptr, 3), VERSE_NUMBER_BAD);
    EXPECT_EQ(ReadVerseNumber(text, -1), VERSE_NUMBER_BAD);
}

}  // namespace
