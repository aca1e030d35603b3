// Next and Previous over the shipped book: the portions' pairs round from
// וזאת הברכה to בראשית, the sections after them one at a time round within
// themselves; and what the lower pane shows under each of those.
#include <gtest/gtest.h>

#include "calendar/section_partner.h"
#include "content/section_cycle.h"
#include "content/section_loader.h"
#include "content/verse_locator.h"

namespace {

TEST(SectionCycle, PairsRoundTheirRunAndTheRestOneByOne)
{
    const int count = BookSectionCount();
    ASSERT_TRUE(BookOfPortions());
    // At least three sections must follow the pairs for the round trips below.
    ASSERT_GT(count, PAIRED_SECTIONS + 2);
    struct Step {
        int current, step, count, paired, expected;
    };
    // By these steps, 1 and 107 wrap into each other, and 108 and 2 do the same one place on. From
    // 109 the sections move by one and wrap between 109 and count.
    const Step steps[] = {
        {1, -1, count, PAIRED_SECTIONS, 107},  // Bereshit back to וזאת הברכה
        {107, 1, count, PAIRED_SECTIONS, 1},
        {105, 1, count, PAIRED_SECTIONS, 107},
        {3, -1, count, PAIRED_SECTIONS, 1},
        {108, 1, count, PAIRED_SECTIONS, 2},   // a haftarah above stays a haftarah
        {2, -1, count, PAIRED_SECTIONS, 108},
        {109, 1, count, PAIRED_SECTIONS, 110},
        {110, -1, count, PAIRED_SECTIONS, 109},
        {109, -1, count, PAIRED_SECTIONS, count},
        {count, 1, count, PAIRED_SECTIONS, 109},
        {count - 1, 1, count, PAIRED_SECTIONS, count},
        // A book of other sections goes in pairs throughout, as it always did.
        {9, 1, 10, 10, 1},
        {10, 1, 10, 10, 1},
        {1, -1, 10, 10, 9},
        {4, 1, 10, 10, 6},
        {1, -1, 11, 11, 11},
    };
    // Each failure names the start, step and count, to tell the cases apart.
    for (const Step& s : steps)
        EXPECT_EQ(SteppedSection(s.current, s.step, s.count, s.paired), s.expected)
            << s.current << " by " << s.step << " of " << s.count;
}

VerseRef V(int book, int chapter, int verse)
{
    // Each field is cast to uint8_t, so the chapters and verses given here stay below 256.
    return VerseRef{(uint8_t)book, (uint8_t)chapter, (uint8_t)verse};
}

VerseSpan Span(int book, int c1, int v1, int c2, int v2)
{
    // Both ends lie in the same book.
    return VerseSpan{V(book, c1, v1), V(book, c2, v2)};
}

TEST(SectionPartner, UnderEachSectionAfterThePairs)
{
    struct Case {
        const char* what;
        VerseSpan spans[2];  // the section: the first that holds them
        // How many of the spans the section is looked up by; one or two here.
        int spanCount;
        VerseRef partner;    // BIBLE_NONE for an empty lower pane
    };
    const Case cases[] = {
        {"Zachor: Tetzaveh", {Span(BIBLE_1SAMUEL, 15, 2, 15, 34)}, 1, V(BIBLE_EXODUS, 27, 20)},
        {"HaGadol: Tzav", {Span(BIBLE_MALACHI, 3, 4, 3, 24)}, 1, V(BIBLE_LEVITICUS, 6, 1)},
        {"HaChodesh: Pekudei, whose haftarah a joined week reads", {Span(BIBLE_EZEKIEL, 45, 16, 46, 18)}, 1,
         V(BIBLE_EXODUS, 38, 21)},
        {"Shuva as read with Vayeilech", {Span(BIBLE_HOSEA, 14, 2, 14, 10), Span(BIBLE_MICAH, 7, 18, 7, 20)}, 2,
         V(BIBLE_DEUTERONOMY, 31, 1)},
        {"Shuva as read with Ha'azinu", {Span(BIBLE_HOSEA, 14, 2, 14, 10), Span(BIBLE_JOEL, 2, 15, 2, 27)}, 2,
         V(BIBLE_DEUTERONOMY, 32, 1)},
        {"Vayetzei's Sephardi haftarah", {Span(BIBLE_HOSEA, 11, 7, 12, 12)}, 1, V(BIBLE_GENESIS, 28, 10)},
        {"Shabbat Chol HaMoed Pesach: no portion", {Span(BIBLE_EZEKIEL, 37, 1, 37, 14)}, 1, V(BIBLE_NONE, 0, 0)},
        {"Yom Kippur, though its reading opens Achrei Mot", {Span(BIBLE_ISAIAH, 57, 14, 58, 14)}, 1,
         V(BIBLE_NONE, 0, 0)},
        {"the Ninth of Av", {Span(BIBLE_JEREMIAH, 8, 13, 9, 23)}, 1, V(BIBLE_NONE, 0, 0)},
        {"Esther: Purim's reading", {Span(BIBLE_ESTHER, 1, 1, 1, 1)}, 1, V(BIBLE_EXODUS, 17, 8)},
        {"Song of Songs: Pesach's Sabbath", {Span(BIBLE_SONG_OF_SONGS, 1, 1, 1, 1)}, 1, V(BIBLE_EXODUS, 33, 12)},
        {"Lamentations: the Ninth of Av's", {Span(BIBLE_LAMENTATIONS, 1, 1, 1, 1)}, 1, V(BIBLE_DEUTERONOMY, 4, 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SectionHoldingSpans turns the spans into the number of the section holding them, which
        // must lie past the pairs.
        const int section = SectionHoldingSpans(c.spans, c.spanCount);
        ASSERT_GT(section, PAIRED_SECTIONS);
        VersePlace place = {};
        const bool found = SectionPartner(section, &place);
        if (c.partner.book == BIBLE_NONE) {
            // When a partner appears where none is expected, the message names the section it was
            // paired with.
            EXPECT_FALSE(found) << "section " << section << " goes with " << place.section;
            continue;
        }
        ASSERT_TRUE(found) << "section " << section;
        VersePlace expected = {};
        // LocateVerse gives the section and offset where the partner verse sits, which is the
        // answer for a day's reading.
        ASSERT_TRUE(LocateVerse(c.partner, &expected));
        // A portion from its title; a day's reading at its verse.
        if (c.spans[0].first.book < BIBLE_ESTHER) {
            VerseRef first = {};
            ASSERT_TRUE(SectionFirstVerse(expected.section, &first));
            EXPECT_EQ(first.chapter, c.partner.chapter);
            EXPECT_EQ(first.verse, c.partner.verse);
            expected.offset = 0;
        }
        EXPECT_EQ(place.section, expected.section);
        EXPECT_EQ(place.offset, expected.offset);
    }
    // Section 1 and PAIRED_SECTIONS lie inside the pairs, and one past BookSectionCount names no
    // section, so none of them has a partner.
    VersePlace place = {};
    EXPECT_FALSE(SectionPartner(1, &place));
    EXPECT_FALSE(SectionPartner(PAIRED_SECTIONS, &place));
    EXPECT_FALSE(SectionPartner(BookSectionCount() + 1, &place));
}

}  // namespace
