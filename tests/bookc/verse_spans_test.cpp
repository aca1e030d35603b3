// The places of the verses as the compiler notes them while the sections
// are written: pieces of verses one after another, the books' chapters,
// and a refusal when a section holds verses that were not noted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/verse_locator.h"
#include "tools/bookc/paragraph_writer.h"
#include "tools/bookc/verse_spans.h"

namespace {

Verse V(const char* book, int chapter, const char* verse)
{
    return Verse{book, chapter, verse, "בָּרָא", SourcePlace{"text.tsv", 1, 1}};
}

std::vector<uint8_t> Section(const std::vector<Verse>& verses)
{
    std::vector<uint8_t> stream;
    StreamStats stats = {};
    std::string error;
    EXPECT_TRUE(AppendParagraph(&stream, TITLE_ATTRIBUTE, "פֶּרֶק", SourcePlace{"t", 1, 1}, &stats, &error));
    for (const Verse& v : verses)
        EXPECT_TRUE(AppendVerse(&stream, v, &stats, &error)) << error;
    EXPECT_TRUE(CloseSectionStream(&stream, SourcePlace{"t", 1, 1}, "a section", &error)) << error;
    return stream;
}

unsigned Word(const std::vector<uint8_t>& r, size_t at)
{
    return (unsigned)r[at] << 8 | r[at + 1];
}

TEST(VerseSpans, NotesPiecesOfConsecutiveVersesAndEachBooksChapters)
{
    ForgetWrittenVerses();
    // Genesis 1 has 3 verses, 2 has 2; a section break and a gap inside.
    NoteChapters({V("Gen", 1, "1"), V("Gen", 1, "2"), V("Gen", 1, "3"), V("Gen", 2, "1"), V("Gen", 2, "2")});
    const std::vector<std::vector<uint8_t>> sections = {
        Section({V("Gen", 1, "1"), V("Gen", 1, "2"), V("Gen", 1, "pe"), V("Gen", 2, "1"), V("Gen", 2, "2")}),
        Section({V("Gen", 1, "1"), V("Gen", 1, "3"), V("Unknown", 4, "1")}),
    };
    std::vector<uint8_t> r;
    std::string error;
    ASSERT_TRUE(BuildVerseSpans(sections, &r, &error)) << error;
    ASSERT_GE(r.size(), (size_t)VERSE_SPANS_HEADER_BYTES);
    EXPECT_EQ(Word(r, 2), 2u);  // sections
    ASSERT_EQ(Word(r, 4), 4u);  // pieces: 1:1-2, 2:1-2 | 1:1, 1:3
    EXPECT_EQ(Word(r, 6), 0u);
    EXPECT_EQ(Word(r, 8), 2u);
    EXPECT_EQ(Word(r, 10), 4u);
    const size_t pieces = 12;
    const int expected[4][4] = {{1, 1, 1, 2}, {1, 2, 1, 2}, {1, 1, 1, 1}, {1, 1, 3, 3}};
    for (int i = 0; i < 4; i++)
        for (int k = 0; k < 4; k++)
            EXPECT_EQ(r[pieces + VERSE_PIECE_BYTES * i + k], expected[i][k]) << "piece " << i << " byte " << k;
    // Each piece's verses are found from its offset by the reader's own walk.
    uint16_t line = 0;
    EXPECT_TRUE(FindVerseLine(sections[0].data(), (uint16_t)Word(r, pieces + 4), 1, VERSE_ATTRIBUTE, &line));
    EXPECT_FALSE(FindVerseLine(sections[0].data(), (uint16_t)Word(r, pieces + 4), 4, VERSE_ATTRIBUTE, &line));
    // Genesis: 2 chapters of 3 and 2 verses; no other book.
    const size_t chapters = pieces + 4 * VERSE_PIECE_BYTES;
    ASSERT_EQ(r.size(), chapters + (BIBLE_BOOK_COUNT - 1) + 2);
    EXPECT_EQ(r[chapters], 2);
    EXPECT_EQ(r[chapters + 1], 0);
    EXPECT_EQ(r[r.size() - 2], 3);
    EXPECT_EQ(r[r.size() - 1], 2);
}

TEST(VerseSpans, RefusesASectionWhoseVersesWereNotNoted)
{
    ForgetWrittenVerses();
    std::vector<uint8_t> unnoted;
    AppendReversed(&unnoted, VERSE_ATTRIBUTE, 0x40, {0xE0, ' ', 0xE1});
    unnoted.insert(unnoted.end(), 3, 0);
    std::vector<uint8_t> r;
    std::string error;
    EXPECT_FALSE(BuildVerseSpans({Section({V("Gen", 1, "1")}), unnoted}, &r, &error));
    EXPECT_NE(error.find("section 2"), std::string::npos) << error;
}

TEST(VerseSpans, WritesNothingForABookOfNoKnownBooks)
{
    ForgetWrittenVerses();
    std::vector<uint8_t> r = {1};
    std::string error;
    ASSERT_TRUE(BuildVerseSpans({Section({V("", 1, "1"), V("", 1, "2")})}, &r, &error)) << error;
    EXPECT_TRUE(r.empty());
}

}  // namespace
