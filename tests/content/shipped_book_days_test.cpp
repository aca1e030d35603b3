// The shipped book's last sections against their sources: the haftarot of
// the reading days that haftarot.tsv names, one section each after the
// special readings', and the five Megillot of megillot.tsv; every verse
// decoded through the program's own conversion equals the source's, each
// is listed in the index under its name, and a Megillah copies and is found
// by the search as any section is.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/char_tables.h"
#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "content/index_stream.h"
#include "program/app_state.h"
#include "search/search_engine.h"
#include "search/typed_search.h"
#include "shipped_sections.h"
#include "support/book_text.h"
#include "support/clipboard_contents.h"

namespace {

class ShippedBookDays : public ::testing::Test {
protected:
    void SetUp() override
    {
        appState.fontSpec.charBase = CHAR_BASE_UNICODE;
        appState.Flags = 0;
    }
    void TearDown() override { appState = AppState(); }
};

// The name the index lists a section under; "" when it lists none.
std::u32string IndexName(int section)
{
    uint32_t size = 0;
    BYTE* index = LoadIndexStream(&size);
    EXPECT_NE(index, nullptr);
    std::u32string name;
    IndexEntry e;
    for (uint32_t pos = 0; index != nullptr && ReadIndexEntry(index, size, pos, &e); pos = NextIndexEntry(e))
        if (e.key == (INDEX_KEY_SECTION | section))
            name = ParagraphText(index + e.text, e.length);
    free(index);
    return name;
}

TEST_F(ShippedBookDays, EachReadingDaysHaftarahIsASectionOfItsPartsAfterTheSpecialOnes)
{
    const std::vector<std::vector<std::string>> rows = ReadRows("haftarot.tsv");
    const Text prophets = LoadText("prophets.tsv");
    ASSERT_FALSE(rows.empty());
    const int first = FirstDayHaftarahSection();
    ASSERT_GT(first, 109) << "after the special readings' sections";
    for (size_t i = 0; i < rows.size(); i++) {
        const int section = first + (int)i;
        SCOPED_TRACE(rows[i][0]);
        ExpectHaftarah(section, SourceText("הפטרת " + rows[i][1]), rows[i][2], false, prophets,
                       "section " + std::to_string(section));
        EXPECT_TRUE(IndexName(section) == SourceText(rows[i][1]));
    }
}

struct Megillah {
    const char* code;
    const char* title;
    const char* name;  // in the index
};

const Megillah MEGILLOT[MEGILLAH_COUNT] = {
    {"Esth", "מגילת אסתר", "אסתר"}, {"Song", "שיר השירים", "שיר השירים"}, {"Ruth", "מגילת רות", "רות"},
    {"Lam", "מגילת איכה", "איכה"},  {"Eccl", "קהלת", "קהלת"},
};

int MegillahSection(int n)
{
    return BookSectionCount() - MEGILLAH_COUNT + 1 + n;
}

// The rows of one book of the text.
std::vector<std::vector<std::string>> BookRows(const Text& text, const std::string& code)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::vector<std::string>& row : text.rows)
        if (row[0] == code)
            rows.push_back(row);
    return rows;
}

// Each Megillah: its title, its range, then every verse and section mark of
// the text in order, with a heading where a chapter begins; every row of
// the text is in one of them.
TEST_F(ShippedBookDays, EachMegillahIsASectionOfAllItsVersesWithItsChapters)
{
    const Text megillot = LoadText("megillot.tsv");
    size_t taken = 0;
    for (int n = 0; n < MEGILLAH_COUNT; n++) {
        const Megillah& m = MEGILLOT[n];
        const std::vector<std::vector<std::string>> rows = BookRows(megillot, m.code);
        ASSERT_FALSE(rows.empty()) << m.code;
        Reader r{Paragraphs(MegillahSection(n)), 0, m.code};
        r.Expect(0xDC, SourceText(m.title), "title");
        const std::vector<std::string>& last = *std::find_if(rows.rbegin(), rows.rend(), [](const auto& row) {
            return !IsBreak(row);
        });
        r.Expect(0xD1, SourceText(m.name) + U" " + CV(1, 1) + U" - " + CV(atoi(last[1].c_str()), atoi(last[2].c_str())),
                 "range");
        int chapter = 0;
        for (const std::vector<std::string>& row : rows) {
            if (!IsBreak(row) && atoi(row[1].c_str()) != chapter) {
                chapter = atoi(row[1].c_str());
                r.Expect(0xD4, SourceText("פרק ") + Numeral(chapter), "heading of chapter " + row[1]);
            }
            r.Row(row);
        }
        EXPECT_EQ(r.next, r.paras.size()) << m.code << " has paragraphs past its last verse";
        EXPECT_TRUE(IndexName(MegillahSection(n)) == SourceText(m.name)) << m.code;
        taken += rows.size();
    }
    EXPECT_EQ(taken, megillot.rows.size()) << "rows of a book that is no Megillah";
}

// Copy in "Points and Cantillation", Reverse off and on: each verse of each
// Megillah is a line of the plain text and a paragraph of the Rich Text,
// with every mark, paseq and maqaf of the source.
TEST_F(ShippedBookDays, EachMegillahCopiesVerseByVerseWithItsMarks)
{
    appState.mainWindow = (HWND)(uintptr_t)0x1234;
    const Text megillot = LoadText("megillot.tsv");
    for (int n = 0; n < MEGILLAH_COUNT; n++) {
        BYTE* stream = LoadSection(MegillahSection(n), nullptr);
        ASSERT_NE(stream, nullptr);
        for (const bool reverse : {false, true}) {
            const CopiedLines lines = CopyWithUnicodeFont(stream, reverse, VIEW_CANTILLATION);
            for (const std::vector<std::string>& row : BookRows(megillot, MEGILLOT[n].code)) {
                if (IsBreak(row))
                    continue;
                const std::u32string verse = Numeral(atoi(row[2].c_str())) + U" " + SourceText(row[3]);
                EXPECT_NE(std::find(lines.text.begin(), lines.text.end(), verse), lines.text.end())
                    << row[0] << " " << row[1] << ":" << row[2] << (reverse ? " with Reverse" : "");
                EXPECT_NE(std::find(lines.rtf.begin(), lines.rtf.end(), verse), lines.rtf.end())
                    << row[0] << " " << row[1] << ":" << row[2] << (reverse ? " with Reverse" : "");
            }
        }
        free(stream);
    }
    ClearClipboard();
}

// A word only Esther 9:7 has, typed as the search box takes it (the paseq
// after it in the text is skipped), is found by the walk from the first
// section in Esther's section, on that verse.
TEST_F(ShippedBookDays, TheSearchFromTheFirstSectionFindsAWordOfEsther)
{
    const WCHAR typed[] = {0x05E4, 0x05E8, 0x05E9, 0x05E0, 0x05D3, 0x05EA, 0x05D0, 0};  // פרשנדתא
    BYTE pattern[SEARCH_STRING_BYTES];
    StoreTypedSearch(pattern, typed, CHAR_BASE_UNICODE, true);
    const SearchWalk walk = {pattern, 1, true, nullptr, 0, LoadSection};
    const SearchHit hit = FindNextHit(&walk);
    ASSERT_EQ(hit.section, (unsigned)MegillahSection(0));
    ASSERT_NE(hit.text, nullptr);
    ParagraphWalk w = StartParagraphWalk(hit.text);
    Paragraph p;
    std::u32string verse;
    while (NextParagraph(&w, &p))
        if (p.textOffset <= hit.offset && hit.offset < (unsigned)(p.textOffset + p.textLength))
            verse = ParagraphText(hit.text + p.textOffset, p.textLength);
    EXPECT_EQ(verse.find(Numeral(7) + U" "), 0u);
    free(hit.text);
}

}  // namespace
