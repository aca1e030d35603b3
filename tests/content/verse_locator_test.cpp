// The verse locator on the shipped book: the section that holds a verse or
// a reading's spans, first in book order, and the offset of the verse's
// first line there, checked against the verse's own text in the sources.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/char_tables.h"
#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "content/verse_locator.h"
#include "program/app_state.h"
#include "support/book_text.h"

namespace {

// Indexed by VerseRef's book number, with 0 as the empty entry for no book; the order must follow
// the book numbers so that CODES[v.book] equals the code in the tables' first column.
const char* const CODES[] = {"",    "Gen",  "Exod", "Lev", "Num",  "Deut", "Josh", "Judg", "1Sam",
                             "2Sam", "1Kgs", "2Kgs", "Isa", "Jer",  "Ezek", "Hos",  "Joel", "Amos",
                             "Obad", "Jonah", "Mic", "Nah", "Hab",  "Zeph", "Hag",  "Zech", "Mal"};

// The sources' verse texts by book, chapter and verse.
const std::map<std::tuple<std::string, int, int>, std::string>& SourceVerses()
{
    // Filled on the first call and kept for every later test; the check on empty is what stops the
    // files from being read again.
    static std::map<std::tuple<std::string, int, int>, std::string> verses;
    if (verses.empty())
        for (const char* name : {"torah.tsv", "prophets.tsv"})
            for (const auto& row : ReadTsvRows(std::string(QM_SOURCE_DIR) + "/resources/book/" + name, 4))
                verses[std::make_tuple(row[0], atoi(row[1].c_str()), atoi(row[2].c_str()))] = row[3];
    return verses;
}

std::string Name(VerseRef v)
{
    // A book number past the table prints as "?" rather than indexing out of range, since the
    // failing cases pass books such as 255.
    return std::string(v.book < sizeof CODES / sizeof *CODES ? CODES[v.book] : "?") + " "
           + std::to_string(v.chapter) + ":" + std::to_string(v.verse);
}

// The paragraph whose first line place shows is verse v, and place is the
// offset of its last stored code.
void ExpectShows(VersePlace place, VerseRef v)
{
    // Only verses the locator reported as found come here, so the source text must exist for them.
    const auto source = SourceVerses().find(std::make_tuple(std::string(CODES[v.book]), (int)v.chapter, (int)v.verse));
    ASSERT_NE(source, SourceVerses().end()) << Name(v);
    BYTE* text = LoadSection(place.section, nullptr);
    ASSERT_NE(text, nullptr) << Name(v);
    ParagraphWalk walk = StartParagraphWalk(text);
    Paragraph p;
    bool found = false;
    // The loop stops at the first paragraph whose stored bytes cover place.offset, and p keeps
    // that paragraph for the checks below.
    while (!found && NextParagraph(&walk, &p))
        found = p.textOffset <= place.offset && place.offset < p.textOffset + p.textLength;
    EXPECT_TRUE(found) << Name(v) << ": no paragraph holds offset " << place.offset;
    if (found) {
        // The offset must be the paragraph's last stored byte: a paragraph at 200 with 40 bytes
        // needs offset 239.
        EXPECT_EQ(place.offset, p.textOffset + p.textLength - 1) << Name(v);
        // Decoded into reading order, the paragraph must be the verse numeral, one space, then the
        // source text.
        EXPECT_TRUE(ParagraphText(text + p.textOffset, p.textLength)
                    == Numeral(v.verse) + U" " + SourceText(source->second))
            << Name(v) << " in section " << place.section;
    }
    free(text);
}

// The texts decoded as a Unicode font shows them.
class VerseLocator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test decodes with the Unicode character base and no flags, so the expected text
        // matches what SourceText gives.
        appState.fontSpec.charBase = CHAR_BASE_UNICODE;
        appState.Flags = 0;
    }
    // Restores a default AppState so this setup does not leak into other tests.
    void TearDown() override { appState = AppState(); }
};

struct VerseCase {
    VerseRef verse;
    int section;  // 0 when no section holds it
    const char* why;
};

TEST_F(VerseLocator, FindsTheFirstSectionThatHoldsAVerseAndItsLine)
{
    const VerseCase cases[] = {
        {{BIBLE_GENESIS, 1, 1}, 1, "the book's first verse"},
        {{BIBLE_GENESIS, 6, 9}, 3, "a portion that begins inside a chapter"},
        {{BIBLE_EXODUS, 37, 17}, 43, "a verse deep in a portion"},
        {{BIBLE_DEUTERONOMY, 34, 12}, 107, "the Torah's last verse"},
        {{BIBLE_ISAIAH, 54, 1}, 4, "two haftarot hold it: Noach's before Ki Teitzei's"},
        {{BIBLE_HOSEA, 14, 2}, 14, "a portion's haftarah before two of Shabbat Shuva"},
        {{BIBLE_ISAIAH, 29, 23}, 26, "the last verse of a haftarah's second part"},
        {{BIBLE_JOEL, 2, 15}, 117, "only a special haftarah holds it"},
        {{BIBLE_JOSHUA, 10, 1}, 0, "a verse that no section holds"},
        {{BIBLE_MALACHI, 2, 10}, 0, "between two haftarot of one book"},
        {{BIBLE_GENESIS, 50, 27}, 0, "past the chapter's last verse"},
        {{BIBLE_GENESIS, 51, 1}, 0, "past the book's last chapter"},
        {{BIBLE_MALACHI, 4, 1}, 0, "a chapter the Hebrew text does not have"},
        {{BIBLE_GENESIS, 0, 1}, 0, "chapter 0"},
        {{BIBLE_GENESIS, 1, 0}, 0, "verse 0"},
        {{BIBLE_GENESIS, 255, 1}, 0, "chapter 255"},
        {{BIBLE_GENESIS, 1, 255}, 0, "verse 255"},
        {{BIBLE_NONE, 1, 1}, 0, "no book"},
        {{BIBLE_BOOK_COUNT, 1, 1}, 0, "a book past the last"},
        {{255, 1, 1}, 0, "book 255"},
    };
    for (const VerseCase& c : cases) {
        // The 0x6666 sentinels show whether LocateVerse writes both fields; a miss must leave
        // section 0 and offset 0.
        VersePlace place = {0x6666, 0x6666};
        const bool found = LocateVerse(c.verse, &place);
        EXPECT_EQ(found, c.section != 0) << c.why;
        EXPECT_EQ(place.section, c.section) << c.why;
        if (found)
            ExpectShows(place, c.verse);
        else
            EXPECT_EQ(place.offset, 0) << c.why;
    }
}

// Every verse of one portion, across its chapters and reading marks.
TEST_F(VerseLocator, FindsEveryVerseOfAPortionAtItsOwnLine)
{
    for (int chapter = 35; chapter <= 38; chapter++) {
        // The portion in section 43 runs from Exodus 35:1 to 38:20, so chapter 38 stops at verse
        // 20 and the other chapters at their full verse count.
        const int last = chapter == 38 ? 20 : VerseCount(BIBLE_EXODUS, chapter);
        for (int verse = chapter == 35 ? 1 : 1; verse <= last; verse++) {
            const VerseRef v = {BIBLE_EXODUS, (uint8_t)chapter, (uint8_t)verse};
            VersePlace place;
            ASSERT_TRUE(LocateVerse(v, &place)) << Name(v);
            EXPECT_EQ(place.section, 43) << Name(v);
            ExpectShows(place, v);
        }
    }
}

struct SpansCase {
    std::vector<VerseSpan> spans;
    int section;
    const char* why;
};

VerseSpan Span(int book, int c1, int v1, int c2, int v2)
{
    // The casts narrow to uint8_t, so test values must stay below 256; both ends share one book.
    return VerseSpan{{(uint8_t)book, (uint8_t)c1, (uint8_t)v1}, {(uint8_t)book, (uint8_t)c2, (uint8_t)v2}};
}

TEST_F(VerseLocator, FindsTheFirstSectionThatHoldsEverySpan)
{
    const SpansCase cases[] = {
        {{Span(BIBLE_HOSEA, 14, 2, 14, 10), Span(BIBLE_JOEL, 2, 15, 2, 27)}, 117,
         "Shabbat Shuva with Joel, not the portion whose haftarah holds Hosea alone"},
        {{Span(BIBLE_HOSEA, 14, 2, 14, 10), Span(BIBLE_MICAH, 7, 18, 7, 20)}, 116, "Shabbat Shuva with Micah"},
        {{Span(BIBLE_HOSEA, 14, 2, 14, 10)}, 14, "the first holder of one span"},
        {{Span(BIBLE_ISAIAH, 54, 11, 55, 5)}, 4, "across a chapter, inside a longer haftarah"},
        {{Span(BIBLE_ISAIAH, 27, 6, 28, 13), Span(BIBLE_ISAIAH, 29, 22, 29, 23)}, 26, "a haftarah of two parts"},
        {{Span(BIBLE_GENESIS, 6, 9, 11, 32)}, 3, "a whole portion"},
        {{Span(BIBLE_EXODUS, 38, 1, 39, 1)}, 0, "across two portions"},
        {{Span(BIBLE_ISAIAH, 28, 13, 29, 22)}, 0, "through the verses a haftarah leaves out"},
        {{Span(BIBLE_GENESIS, 2, 3, 1, 1)}, 0, "a span that ends before it begins"},
        {{VerseSpan{{BIBLE_GENESIS, 1, 1}, {BIBLE_EXODUS, 1, 1}}}, 0, "a span over two books"},
        {{Span(BIBLE_GENESIS, 50, 20, 50, 40)}, 0, "a span past its chapter's end"},
        {{Span(BIBLE_GENESIS, 1, 1, 1, 5), Span(BIBLE_JOSHUA, 10, 1, 10, 2)}, 0, "a span no section holds"},
    };
    for (const SpansCase& c : cases) {
        VersePlace place = {0x6666, 0x6666};
        const bool found = LocateSpans(c.spans.data(), (int)c.spans.size(), &place);
        EXPECT_EQ(found, c.section != 0) << c.why;
        EXPECT_EQ(place.section, c.section) << c.why;
        if (found)
            ExpectShows(place, c.spans[0].first);
    }
    VersePlace place = {0x6666, 0x6666};
    // A null span array or a zero count is not found, and after the zero-count call the section
    // must read 0.
    EXPECT_FALSE(LocateSpans(nullptr, 1, &place));
    const VerseSpan one = Span(BIBLE_GENESIS, 1, 1, 1, 1);
    EXPECT_FALSE(LocateSpans(&one, 0, &place));
    EXPECT_EQ(place.section, 0);
}

TEST_F(VerseLocator, CountsChaptersAndVersesOfTheBooksItHolds)
{
    // Each case gives the book's chapter count and one chapter's verse count; a chapter out of
    // range (0, 255, or Malachi 4, which the Hebrew text lacks) gives 0 verses, and a book out of
    // range gives 0 chapters as well.
    const struct {
        int book, chapter, chapters, verses;
    } cases[] = {
        {BIBLE_GENESIS, 50, 50, 26},  {BIBLE_EXODUS, 40, 40, 38}, {BIBLE_NUMBERS, 7, 36, 89},
        {BIBLE_ISAIAH, 66, 66, 24},   {BIBLE_MALACHI, 3, 3, 24},  {BIBLE_MALACHI, 4, 3, 0},
        {BIBLE_JOEL, 4, 4, 21},       {BIBLE_GENESIS, 0, 50, 0},  {BIBLE_GENESIS, 255, 50, 0},
        {BIBLE_NONE, 1, 0, 0},        {BIBLE_BOOK_COUNT, 1, 0, 0}, {-1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChapterCount(c.book), c.chapters) << "book " << c.book;
        EXPECT_EQ(VerseCount(c.book, c.chapter), c.verses) << "book " << c.book << " chapter " << c.chapter;
    }
}

}  // namespace

namespace {

TEST_F(VerseLocator, KnowsTheFirstVerseOfEachSection)
{
    const struct {
        int section;
        bool held;
        VerseRef first;
    } cases[] = {
        {1, true, {BIBLE_GENESIS, 1, 1}}, {3, true, {BIBLE_GENESIS, 6, 9}}, {4, true, {BIBLE_ISAIAH, 54, 1}},
        {117, true, {BIBLE_HOSEA, 14, 2}}, {0, false, {}},                  {-1, false, {}},
        {BookSectionCount() + 1, false, {}}, {INDEX_SECTION_NUMBER, false, {}},
    };
    for (const auto& c : cases) {
        // Prefilled with 7s so that stray writes would show, though the fields are only compared
        // for sections that hold a verse.
        VerseRef first = {7, 7, 7};
        EXPECT_EQ(SectionFirstVerse(c.section, &first), c.held) << "section " << c.section;
        if (c.held) {
            EXPECT_EQ(first.book, c.first.book) << "section " << c.section;
            EXPECT_EQ(first.chapter, c.first.chapter) << "section " << c.section;
            EXPECT_EQ(first.verse, c.first.verse) << "section " << c.section;
        }
    }
}

}  // namespace
