// This week's folder of the index: its entries from reading plans, what a
// tap on a part answers, and the Hebrew numerals and names it writes.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "calendar/hebrew_calendar.h"
#include "calendar/civil_date.h"
#include "calendar/plan_names.h"
#include "index/week_chapter.h"
#include "chapter_entries.h"
#include "index_fixture.h"

namespace {

// Builds a span inside one book, from chapter:verse to lastChapter:lastVerse; each number is cast
// to uint8_t, so it must stay within 0 to 255.
VerseSpan Span(int book, int chapter, int verse, int lastChapter, int lastVerse)
{
    return VerseSpan{VerseRef{(uint8_t)book, (uint8_t)chapter, (uint8_t)verse},
                     VerseRef{(uint8_t)book, (uint8_t)lastChapter, (uint8_t)lastVerse}};
}

// Appends a part with a single span at parts[partCount] and then increments partCount, so a zeroed
// plan gets its first part at index 0.
void AddPart(ReadingPlan* plan, int kind, int number, VerseSpan span)
{
    PlanPart& part = plan->parts[plan->partCount++];
    part.kind = (uint8_t)kind;
    part.number = (uint8_t)number;
    part.spanCount = 1;
    part.spans[0] = span;
}

// Writes the Hebrew name through a CodeText bounded by PLAN_NAME_BYTES and records the bytes it
// used as the plan's nameLength.
void Name(ReadingPlan* plan, const wchar_t* name)
{
    CodeText text = StartCodeText(plan->name, PLAN_NAME_BYTES);
    PutHebrew(&text, name);
    plan->nameLength = text.used;
}

// A Thursday of the joined Vayakhel-Pekudei (2026-03-12) and its Sabbath.
WeekPlans* JoinedWeek()
{
    // calloc zeroes every count, so each plan starts with no parts and an empty name.
    WeekPlans* week = (WeekPlans*)calloc(1, sizeof(WeekPlans));
    const long thursday = DaysSinceEpoch(2026, 3, 12);
    week->count = 2;
    week->days[0] = thursday;
    // The Sabbath is two days after the Thursday, so the folder lists two readings.
    week->days[1] = thursday + 2;
    Name(&week->plans[0], L"ויקהל-פקודי");
    AddPart(&week->plans[0], PART_TORAH, 1, Span(BIBLE_EXODUS, 35, 1, 35, 10));
    AddPart(&week->plans[0], PART_TORAH, 2, Span(BIBLE_EXODUS, 35, 11, 35, 20));
    AddPart(&week->plans[0], PART_TORAH, 3, Span(BIBLE_EXODUS, 35, 21, 35, 29));
    ReadingPlan& sabbath = week->plans[1];
    Name(&sabbath, L"ויקהל-פקודי");
    // Each Sabbath part's first chapter and verse; every span ends at 40:38, but the entries show
    // only where a part starts.
    const int starts[7][2] = {{35, 1}, {35, 30}, {37, 17}, {38, 1}, {39, 2}, {39, 22}, {40, 1}};
    for (int k = 0; k < 7; ++k)
        AddPart(&sabbath, PART_TORAH, k + 1, Span(BIBLE_EXODUS, starts[k][0], starts[k][1], 40, 38));
    // After the seven Torah parts (indices 0 to 6), the maftir is index 7, the haftarah 8 and the
    // Sephardi haftarah 9, so the Sabbath has ten parts.
    AddPart(&sabbath, PART_MAFTIR, 1, Span(BIBLE_EXODUS, 40, 34, 40, 38));
    AddPart(&sabbath, PART_HAFTARAH, 1, Span(BIBLE_1KINGS, 7, 40, 7, 50));
    AddPart(&sabbath, PART_SEPHARDI, 1, Span(BIBLE_1KINGS, 7, 40, 7, 50));
    return week;
}

TEST(WeekChapter, ListsEachReadingWithItsPartsUnderTheWeeksFolder)
{
    WeekPlans* week = JoinedWeek();
    // Zeroed, so stream starts null and actionCount starts at 0.
    WeekChapter* chapter = (WeekChapter*)calloc(1, sizeof(WeekChapter));
    ASSERT_TRUE(BuildWeekChapter(*week, chapter));
    const std::vector<ChapterEntry> entries = ChapterEntries(chapter->stream, chapter->size);
    struct Expected {
        uint16_t key;
        BYTE attribute;
        BYTE level;
        const char16_t* text;
    };
    // The week's folder is at level 1 and each reading's folder at level 2, both with attribute
    // 0xC9 and keys counting up from 0x8878. Parts are at level 3 with 0x81, and their keys run
    // 0xC001 to 0xC00D across both readings. A part's text is its name, two spaces, then the verse
    // where its span starts.
    const Expected expected[] = {
        {0x8878, 0xC9, 1, u"השבוע: ויקהל-פקודי"},
        {0x8879, 0xC9, 2, u"יום חמישי: ויקהל-פקודי"},
        {0xC001, 0x81, 3, u"ראשון  שמות לה:א"},
        {0xC002, 0x81, 3, u"שני  שמות לה:יא"},
        {0xC003, 0x81, 3, u"שלישי  שמות לה:כא"},
        {0x887A, 0xC9, 2, u"שבת: ויקהל-פקודי"},
        {0xC004, 0x81, 3, u"ראשון  שמות לה:א"},
        {0xC005, 0x81, 3, u"שני  שמות לה:ל"},
        {0xC006, 0x81, 3, u"שלישי  שמות לז:יז"},
        {0xC007, 0x81, 3, u"רביעי  שמות לח:א"},
        {0xC008, 0x81, 3, u"חמישי  שמות לט:ב"},
        {0xC009, 0x81, 3, u"שישי  שמות לט:כב"},
        {0xC00A, 0x81, 3, u"שביעי  שמות מ:א"},
        {0xC00B, 0x81, 3, u"מפטיר  שמות מ:לד"},
        {0xC00C, 0x81, 3, u"הפטרה  מלכים א ז:מ"},
        {0xC00D, 0x81, 3, u"הפטרה לספרדים  מלכים א ז:מ"},
    };
    ASSERT_EQ(entries.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].key) << i;
        EXPECT_EQ(entries[i].attribute, expected[i].attribute) << i;
        EXPECT_EQ(entries[i].level, expected[i].level) << i;
        EXPECT_TRUE(entries[i].text == expected[i].text) << i << ": " << Utf8(entries[i].text);
    }
    // The stream holds the entries followed by INDEX_CLOSING_BYTES of closing bytes.
    EXPECT_EQ(IndexEntriesSize(chapter->stream, chapter->size) + INDEX_CLOSING_BYTES, chapter->size);
    // Each action names the plan and part its entry shows.
    const WeekAction want[] = {{0, 0}, {0, 2}, {1, 0}, {1, 7}, {1, 9}};
    const int numbers[] = {1, 3, 4, 11, 13};
    for (int i = 0; i < 5; ++i) {
        // Seeded with 99 so that a success which wrote nothing would still fail the checks.
        WeekAction got = {99, 99};
        ASSERT_TRUE(WeekActionOf(*chapter, numbers[i], &got)) << numbers[i];
        EXPECT_EQ(got.plan, want[i].plan) << numbers[i];
        EXPECT_EQ(got.part, want[i].part) << numbers[i];
    }
    WeekAction none = {};
    // Numbers 0 and 14 lie outside the parts' 1 to 13, so no action is found.
    EXPECT_FALSE(WeekActionOf(*chapter, 0, &none));
    EXPECT_FALSE(WeekActionOf(*chapter, 14, &none));
    free(chapter->stream);
    free(chapter);
    free(week);
}

TEST(WeekChapter, NoReadingsGiveNoFolder)
{
    WeekPlans* week = (WeekPlans*)calloc(1, sizeof(WeekPlans));
    WeekChapter* chapter = (WeekChapter*)calloc(1, sizeof(WeekChapter));
    // With count 0 there is no reading, so the build fails and leaves no stream and no actions.
    EXPECT_FALSE(BuildWeekChapter(*week, chapter));
    EXPECT_EQ(chapter->stream, nullptr);
    EXPECT_EQ(chapter->actionCount, 0);
    free(chapter);
    free(week);
}

// A part answers a tap with its action and is no folder: it neither opens
// nor closes, and it carries a page glyph; the readings' folders close and
// open what they hold.
TEST(WeekChapter, APartAnswersATapWithItsAction)
{
    WeekPlans* week = JoinedWeek();
    WeekChapter* chapter = (WeekChapter*)calloc(1, sizeof(WeekChapter));
    ASSERT_TRUE(BuildWeekChapter(*week, chapter));
    IndexFixture f(600, 800, RECT{0, 0, 500, 800});
    ASSERT_EQ(LayoutIndex(f.list, chapter->stream, chapter->size), 0);
    // The week's and the Thursday's folders are open, then three parts, then the open Sabbath
    // folder and its ten parts.
    EXPECT_EQ(Listing(f.list), "--ooo-oooooooooo");
    PaintIndexList(f.list, 1);
    // The box starts at y 0, so a line's top is the sum of the heights of the visible lines above
    // it. The tap lands one pixel inside the line's left edge, halfway down.
    auto tapLine = [&](int k) {
        const IndexLine& line = f.list->lines[k];
        int y = 0;
        for (int i = 0; i < k; ++i)
            y += (f.list->lines[i].flags & INDEX_VISIBLE) != 0 ? f.list->lines[i].height : 0;
        return HitTestIndex(f.list, line.x + 1, y + line.height / 2);
    };
    EXPECT_EQ(tapLine(8), INDEX_HIT_ACTION | 6) << "שלישי of the Sabbath";
    EXPECT_EQ(tapLine(15), INDEX_HIT_ACTION | 13) << "the Sephardi haftarah";
    EXPECT_EQ(Listing(f.list), "--ooo-oooooooooo") << "a part toggles nothing";
    // A folder's tap answers the negated number part of its key (0x8879 masked by
    // INDEX_KEY_NUMBER) and hides the Thursday's three parts.
    EXPECT_EQ(tapLine(1), -(0x879 & INDEX_KEY_NUMBER)) << "the Thursday's heading closes";
    EXPECT_EQ(Listing(f.list), "-+...-oooooooooo");
    // The line's index is unchanged, but tapLine now skips the three hidden lines, so its y is
    // smaller.
    EXPECT_EQ(tapLine(8), INDEX_HIT_ACTION | 6) << "the Sabbath's third part, listed higher now";
    free(chapter);
    free(week);
}

TEST(VerseNames, HebrewNumeralsAndVerses)
{
    struct Case {
        int number;
        const char16_t* expected;
    };
    // 15 and 16 expect טו and טז, and 115 and 116 end the same way. Both 0 and 1000 expect empty
    // text.
    const Case cases[] = {{1, u"א"},   {10, u"י"},    {15, u"טו"},   {16, u"טז"},   {37, u"לז"}, {99, u"צט"},
                          {115, u"קטו"}, {116, u"קטז"}, {176, u"קעו"}, {150, u"קנ"}, {0, u""},    {1000, u""}};
    for (const Case& c : cases) {
        BYTE bytes[16];
        CodeText text = StartCodeText(bytes, sizeof bytes);
        PutHebrewNumber(&text, c.number);
        // HebrewCodes turns the written bytes back into UTF-16 so they can be compared with the
        // expected string.
        EXPECT_TRUE(HebrewCodes(bytes, text.used) == c.expected) << c.number;
    }
    struct Verse {
        VerseRef verse;
        const char16_t* expected;
    };
    // Book name, a space, the chapter numeral, a colon, then the verse numeral. BIBLE_NONE and
    // BIBLE_BOOK_COUNT are not books and give empty text.
    const Verse verses[] = {
        {{BIBLE_ESTHER, 1, 1}, u"אסתר א:א"},
        {{BIBLE_2SAMUEL, 22, 51}, u"שמואל ב כב:נא"},
        {{BIBLE_SONG_OF_SONGS, 8, 14}, u"שיר השירים ח:יד"},
        {{BIBLE_NONE, 1, 1}, u""},
        {{BIBLE_BOOK_COUNT, 1, 1}, u""},
    };
    for (const Verse& v : verses) {
        BYTE bytes[40];
        CodeText text = StartCodeText(bytes, sizeof bytes);
        PutVerseName(&text, v.verse);
        EXPECT_TRUE(HebrewCodes(bytes, text.used) == v.expected) << (int)v.verse.book;
    }
}

TEST(VerseNames, AFullBufferKeepsItsTerminatorAndSaysSo)
{
    BYTE bytes[8];
    // Fill the buffer with 0x66 so any write past the given capacity of 6 shows up in bytes 6 and
    // 7.
    memset(bytes, 0x66, sizeof bytes);
    CodeText text = StartCodeText(bytes, 6);
    PutVerseName(&text, VerseRef{BIBLE_EXODUS, 37, 17});
    // The name does not fit in 6 bytes. Five bytes of text are kept (the book and its space), byte
    // 5 holds the terminator, and byte 6 is untouched.
    EXPECT_FALSE(text.fits);
    EXPECT_EQ(text.used, 5);
    EXPECT_EQ(bytes[5], 0);
    EXPECT_EQ(bytes[6], 0x66) << "nothing past the capacity";
    EXPECT_TRUE(HebrewCodes(bytes, text.used) == u"שמות ");
}

}  // namespace
