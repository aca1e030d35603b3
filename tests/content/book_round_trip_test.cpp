// The compiled book against its source: every resource decompresses to the
// exact stream the compiler wrote, and every paragraph converts back to the
// source's letters and points.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/char_tables.h"
#include "content/conversion.h"
#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "program/app_state.h"
#include "support/book_text.h"

namespace {

// An unopened file gives an empty vector, and the caller's ASSERT_FALSE reports this with the
// resource id.
std::vector<BYTE> ReadFile(const std::string& path)
{
    std::vector<BYTE> bytes;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr)
        return bytes;
    int c;
    while ((c = fgetc(f)) != EOF)
        bytes.push_back((BYTE)c);
    fclose(f);
    return bytes;
}

TEST(BookRoundTrip, EveryResourceDecompressesToTheCompilersStream)
{
    // The ten book sections and the index. Each section's resource id is SECTION_RESOURCE_BASE
    // plus its number, and that id names the file.
    for (int section : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, (int)INDEX_SECTION_NUMBER}) {
        const int id = SECTION_RESOURCE_BASE + section;
        const std::vector<BYTE> expected = ReadFile(std::string(QM_BOOK_DIR) + "/" + std::to_string(id) + ".stream");
        ASSERT_FALSE(expected.empty()) << id;
        BYTE* text = LoadSection(section, nullptr);
        ASSERT_NE(text, nullptr) << id;
        EXPECT_EQ(memcmp(text, expected.data(), expected.size()), 0) << id;
        // The loaded text must also end with a zero right after the stream's bytes.
        EXPECT_EQ(text[expected.size()], 0) << id;
        free(text);
    }
}

TEST(BookRoundTrip, ParagraphsConvertBackToTheSourceText)
{
    appState.fontSpec.charBase = CHAR_BASE_UNICODE;
    appState.Flags = 0;
    // Each row has three columns: the section, a verse number or the word "pe" or "samekh", and
    // the verse's source text.
    const std::vector<std::vector<std::string>> rows =
        ReadTsvRows(std::string(QM_SOURCE_DIR) + "/resources/book/genesis-1-10.tsv", 3);
    ASSERT_FALSE(rows.empty());

    int checked = 0;
    ASSERT_EQ(BookSectionCount(), 10) << "the fixture book records its ten sections";
    for (int section = 1; section <= BookSectionCount(); section++) {
        BYTE* text = LoadSection(section, nullptr);
        ASSERT_NE(text, nullptr);
        ParagraphWalk walk = StartParagraphWalk(text);
        Paragraph p;
        // The title paragraph comes first and is checked only by its attribute, not against a row.
        ASSERT_TRUE(NextParagraph(&walk, &p));
        EXPECT_EQ(p.attribute, 0xDC) << "every section opens with its title";
        for (const std::vector<std::string>& row : rows) {
            if (atoi(row[0].c_str()) != section)
                continue;
            const std::string where = row[0] + ":" + row[1];
            ASSERT_TRUE(NextParagraph(&walk, &p)) << where;
            const std::u32string got = ParagraphText(text + p.textOffset, p.textLength);
            // A pe or samekh row is a section mark: a paragraph holding that single letter.
            if (row[1] == "pe" || row[1] == "samekh") {
                EXPECT_EQ(p.attribute, 0x59) << where;
                EXPECT_EQ(got, std::u32string(1, row[1] == "pe" ? 0x05E4 : 0x05E1)) << where;
            } else {
                EXPECT_EQ(p.attribute, 0xB1) << where;
                const size_t space = got.find(' ');
                ASSERT_NE(space, std::u32string::npos) << where;
                EXPECT_EQ(got.substr(0, space), Numeral(atoi(row[1].c_str()))) << where;
                // The hang factor matches the verse numeral's length, capped at 3. A numeral of
                // two letters gives 2.
                EXPECT_EQ((size_t)HangFactor(p.indent), std::min<size_t>(space, 3)) << where;
                EXPECT_EQ(got.substr(space + 1), SourceText(row[2])) << where;
                checked++;
            }
        }
        EXPECT_FALSE(NextParagraph(&walk, &p)) << "section " << section << " has extra paragraphs";
        free(text);
    }
    // Only verse rows are counted, so the 33 mark rows are subtracted from the 300 rows in total.
    EXPECT_EQ(checked, 300 - 33);
    // Flags and charBase were changed for this test, so the shared state is reset before the next
    // test.
    appState = AppState();
}

}  // namespace
