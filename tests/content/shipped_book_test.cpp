// The shipped book against the table and texts it is made from: every
// section, decoded back through the program's own conversion, holds the
// verses that portions.tsv names, in order, with the titles, chapter
// headings and reading marks where the table puts them; every verse of the
// Torah stands in exactly one portion; each special reading's haftarah is a
// portion's or a section after theirs, as special.tsv names it; the index
// holds the five books, the special haftarot and the Megillot. The sections
// after the special readings' are read in shipped_book_days_test.cpp.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "content/book_readings.h"
#include "content/char_tables.h"
#include "content/conversion.h"
#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "content/index_stream.h"
#include "program/app_state.h"
#include "support/book_text.h"
#include "support/clipboard_contents.h"
#include "shipped_sections.h"

namespace {

const char* const MARKS[8] = {"ראשון", "שני", "שלישי", "רביעי", "חמישי", "שישי", "שביעי", "מפטיר"};
const char* const TORAH_BOOKS[5][2] = {
    {"Gen", "בראשית"}, {"Exod", "שמות"}, {"Lev", "ויקרא"}, {"Num", "במדבר"}, {"Deut", "דברים"}};

std::u32string TorahBookName(const std::string& code)
{
    for (const auto& b : TORAH_BOOKS)
        if (code == b[0])
            return SourceText(b[1]);
    return U"?";
}

class ShippedBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        appState.fontSpec.charBase = CHAR_BASE_UNICODE;
        appState.Flags = 0;
    }
    void TearDown() override { appState = AppState(); }
};

TEST_F(ShippedBook, EachPortionHoldsItsVersesMarksAndHeadingsAndEveryTorahVerseOnce)
{
    const std::vector<std::vector<std::string>> portions = ReadRows("portions.tsv");
    const Text torah = LoadText("torah.tsv");
    ASSERT_EQ(portions.size(), 54u);
    ASSERT_GT(BookSectionCount(), 108) << "the book records its sections";
    std::vector<int> seen(torah.rows.size(), 0);

    for (size_t n = 0; n < portions.size(); n++) {
        const std::vector<std::string>& p = portions[n];
        const std::string book = p[3];
        Reader r{Paragraphs((int)(2 * n + 1)), 0, "portion " + p[0]};
        r.Expect(0xDC, SourceText("פרשת " + p[2]), "title");
        const Ref first = ParseRef(book, p[4]), last = ParseRef(book, p[5]);
        r.Expect(0xD1, TorahBookName(book) + U" " + CV(first.chapter, first.verse) + U" - " + CV(last.chapter, last.verse),
                 "range");

        // Where each reading begins: the first verse, readings 2..7, the maftir.
        std::vector<size_t> marks = {Find(torah, first)};
        std::stringstream readings(p[6]);
        std::string cv;
        while (std::getline(readings, cv, ','))
            marks.push_back(Find(torah, ParseRef(book, cv)));
        ASSERT_EQ(marks.size(), 7u) << r.where;
        marks.push_back(p[7].empty() ? torah.rows.size() : Find(torah, ParseRef(book, p[7])));

        size_t end = Find(torah, last) + 1;
        while (end < torah.rows.size() && IsBreak(torah.rows[end]))
            end++;
        for (size_t i = marks[0]; i < end; i++) {
            const std::vector<std::string>& row = torah.rows[i];
            if (!IsBreak(row) && row[2] == "1")
                r.Expect(0xD4, SourceText("פרק ") + Numeral(atoi(row[1].c_str())), "heading of chapter " + row[1]);
            for (int m = 0; m < 8; m++)
                if (marks[(size_t)m] == i)
                    r.Expect(0x5A, SourceText(MARKS[m]), std::string("mark ") + MARKS[m]);
            r.Row(row);
            seen[i]++;
        }
        EXPECT_EQ(r.next, r.paras.size()) << r.where << " has paragraphs past its last verse";
    }
    for (size_t i = 0; i < torah.rows.size(); i++)
        EXPECT_EQ(seen[i], 1) << torah.rows[i][0] << " " << torah.rows[i][1] << ":" << torah.rows[i][2];
}

TEST_F(ShippedBook, EachHaftarahHoldsItsPartsInReadingOrder)
{
    const std::vector<std::vector<std::string>> portions = ReadRows("portions.tsv");
    const Text prophets = LoadText("prophets.tsv");
    for (size_t n = 0; n < portions.size(); n++) {
        const std::vector<std::string>& p = portions[n];
        ExpectHaftarah((int)(2 * n + 2), SourceText("הפטרת " + p[2]), p[8], !p[9].empty(), prophets,
                       "haftarah of portion " + p[0]);
    }
}

// The text of a table of readings' field, in reading order.
std::u32string TableText(const BookReadings& readings, unsigned offset)
{
    int length = 0;
    const BYTE* text = ReadingText(readings, offset, &length);
    if (text == nullptr)
        return U"";
    std::vector<BYTE> stored(text, text + length);  // as a paragraph keeps it, last code first
    std::reverse(stored.begin(), stored.end());
    for (BYTE& code : stored)
        code = MirroredBracketCode(code);
    return ParagraphText(stored.data(), length);
}

// The paragraph of a section that the line at offset begins, in reading order.
std::u32string ParagraphAt(int section, unsigned offset)
{
    std::u32string found;
    BYTE* text = LoadSection(section, nullptr);
    if (text == nullptr)
        return found;
    ParagraphWalk walk = StartParagraphWalk(text);
    Paragraph p;
    while (NextParagraph(&walk, &p))
        if (p.textOffset <= offset && offset < (unsigned)(p.textOffset + p.textLength))
            found = ParagraphText(text + p.textOffset, p.textLength);
    free(text);
    return found;
}

// Every special reading's haftarah is in the book: a portion's haftarah (or
// two read in turn), or a section of its own after the portions', each of
// those named by it; a festival's Torah reading opens at its first verse.
TEST_F(ShippedBook, EachSpecialReadingsHaftarahAndTorahReadingLieWhereTheTableOfReadingsSays)
{
    const std::vector<std::vector<std::string>> portions = ReadRows("portions.tsv");
    const std::vector<std::vector<std::string>> special = ReadTsvRows(std::string(QM_SOURCE_DIR) + "/resources/book/special.tsv", 9);
    const Text prophets = LoadText("prophets.tsv");
    const BookReadings readings = LoadBookReadings();
    ASSERT_EQ(readings.portionCount, 54);
    ASSERT_EQ(readings.specialCount, (int)special.size());
    const int count = BookSectionCount();
    ASSERT_GT(count, 108) << "the special haftarot follow the portions";
    std::vector<int> named(count + 1, 0);
    for (int n = 1; n <= 54; n++)
        EXPECT_TRUE(TableText(readings, PortionField(readings, n, PORTION_NAME)) == SourceText(portions[n - 1][2]));
    for (size_t i = 0; i < special.size(); i++) {
        const std::vector<std::string>& row = special[i];
        const int n = (int)i + 1;
        SCOPED_TRACE(row[0]);
        EXPECT_TRUE(TableText(readings, SpecialField(readings, n, SPECIAL_NAME)) == SourceText(row[1]));
        EXPECT_EQ(SpecialField(readings, n, SPECIAL_KIND),
                  row[2] == "festival" ? (unsigned)READING_KIND_FESTIVAL : (unsigned)READING_KIND_HAFTARAH);
        const int section = (int)SpecialField(readings, n, SPECIAL_HAFTARAH_SECTION);
        const int then = (int)SpecialField(readings, n, SPECIAL_HAFTARAH_THEN);
        ASSERT_TRUE(section >= 2 && section <= count);
        // The first verse's line shows the haftarah's first verse.
        const Ref first = ParseParts(row[3])[0].first;
        EXPECT_EQ(ParagraphAt(section, SpecialField(readings, n, SPECIAL_HAFTARAH_LINE)).find(Numeral(first.verse) + U" "), 0u);
        if (section > 108) {
            named[section]++;
            // The title names the occasion, or what the readings sharing the section share.
            const std::vector<Para> paras = Paragraphs(section);
            ASSERT_FALSE(paras.empty());
            const std::u32string title = SourceText("הפטרת ");
            ASSERT_EQ(paras[0].text.find(title), 0u);
            EXPECT_EQ(SourceText(row[1]).find(paras[0].text.substr(title.size())), 0u);
            ExpectHaftarah(section, paras[0].text, row[3], !row[4].empty() && named[section] == 1, prophets,
                           "special haftarah " + row[0]);
        } else if (then == 0) {
            ASSERT_EQ(section % 2, 0) << "a portion's haftarah";
            EXPECT_EQ(portions[(size_t)section / 2 - 1][8], row[3]);
        } else {
            EXPECT_EQ(portions[(size_t)section / 2 - 1][8] + ";" + portions[(size_t)then / 2 - 1][8], row[3]);
        }
        EXPECT_TRUE(TableText(readings, SpecialField(readings, n, SPECIAL_SEPHARDI_SOURCE)).empty() == row[4].empty());
        if (row[2] == "festival") {
            const int torah = (int)SpecialField(readings, n, SPECIAL_TORAH_SECTION);
            ASSERT_EQ(torah % 2, 1) << "a portion's section";
            const size_t space = row[5].find(' ');
            const Ref start = ParseRef(row[5].substr(0, space), row[5].substr(space + 1));
            EXPECT_EQ(portions[(size_t)torah / 2][3], start.book);
            const std::u32string verse = ParagraphAt(torah, SpecialField(readings, n, SPECIAL_TORAH_LINE));
            EXPECT_EQ(verse.find(Numeral(start.verse) + U" "), 0u);
        }
    }
    const int last = FirstDayHaftarahSection() - 1;
    ASSERT_GT(last, 108);
    for (int section = 109; section <= last; section++)
        EXPECT_GE(named[section], 1) << "section " << section << " is some reading's haftarah";
}

TEST_F(ShippedBook, TheIndexHoldsTheFiveBooksAsFoldersOfTheirPortionsThenTheSpecialHaftarotThenTheMegillot)
{
    const std::vector<std::vector<std::string>> portions = ReadRows("portions.tsv");
    uint32_t size = 0;
    BYTE* index = LoadIndexStream(&size);
    ASSERT_NE(index, nullptr);
    IndexEntry e;
    uint32_t pos = 0;
    std::string book;
    int folders = 0;
    for (const std::vector<std::string>& p : portions) {
        if (p[3] != book) {
            book = p[3];
            ASSERT_TRUE(ReadIndexEntry(index, size, pos, &e));
            EXPECT_EQ(e.key & INDEX_KEY_FOLDER, INDEX_KEY_FOLDER) << book;
            EXPECT_EQ(e.attribute & (INDEX_VISIBLE | INDEX_OPEN), INDEX_VISIBLE) << "a listed, closed folder";
            EXPECT_EQ(e.level, 1);
            EXPECT_TRUE(ParagraphText(index + e.text, e.length) == TorahBookName(book)) << book;
            folders++;
            pos = NextIndexEntry(e);
        }
        ASSERT_TRUE(ReadIndexEntry(index, size, pos, &e));
        EXPECT_EQ(e.key, INDEX_KEY_SECTION | (2 * atoi(p[0].c_str()) - 1)) << p[1];
        EXPECT_EQ(e.attribute & INDEX_VISIBLE, 0) << "inside its closed folder";
        EXPECT_EQ(e.level, 2);
        EXPECT_TRUE(ParagraphText(index + e.text, e.length) == SourceText(p[2])) << p[1];
        pos = NextIndexEntry(e);
    }
    EXPECT_EQ(folders, 5);
    // The sixth folder lists the special haftarot, one entry for each section
    // after the portions' and before the Megillot; the seventh the Megillot.
    const int megillot = BookSectionCount() - MEGILLAH_COUNT + 1;
    const struct {
        const char* name;
        int first, last;
    } after[] = {{"הפטרות מיוחדות", 109, megillot - 1}, {"מגילות", megillot, BookSectionCount()}};
    for (const auto& folder : after) {
        ASSERT_TRUE(ReadIndexEntry(index, size, pos, &e));
        EXPECT_EQ(e.key & INDEX_KEY_FOLDER, INDEX_KEY_FOLDER);
        EXPECT_EQ(e.attribute & (INDEX_VISIBLE | INDEX_OPEN), INDEX_VISIBLE) << "a listed, closed folder";
        EXPECT_TRUE(ParagraphText(index + e.text, e.length) == SourceText(folder.name)) << folder.name;
        pos = NextIndexEntry(e);
        for (int section = folder.first; section <= folder.last; section++) {
            ASSERT_TRUE(ReadIndexEntry(index, size, pos, &e));
            EXPECT_EQ(e.key, INDEX_KEY_SECTION | section);
            EXPECT_EQ(e.level, 2);
            pos = NextIndexEntry(e);
        }
    }
    EXPECT_FALSE(ReadIndexEntry(index, size, pos, &e)) << "nothing after the last Megillah";
    free(index);
}

// Ketiv and qere, "(ketiv) [qere]" in the source, copied out of the haftarot
// of Vayigash and Tazria: the plain text and the Rich Text hold the source's
// brackets in reading order, with Reverse off and on.
TEST_F(ShippedBook, AKetivAndQereCopyWithTheSourcesBrackets)
{
    appState.mainWindow = (HWND)(uintptr_t)0x1234;
    ExpectVerseCopied(22, 16, "וְאַתָּה בֶן־אָדָם קַח־לְךָ עֵץ אֶחָד וּכְתֹב עָלָיו לִיהוּדָה וְלִבְנֵי יִשְׂרָאֵל (חברו) [חֲבֵרָיו] "
                      "וּלְקַח עֵץ אֶחָד וּכְתוֹב עָלָיו לְיוֹסֵף עֵץ אֶפְרַיִם וְכָל־בֵּית יִשְׂרָאֵל (חברו) [חֲבֵרָיו]׃");
    ExpectVerseCopied(54, 18, "לַדָּבָר הַזֶּה יִסְלַח יְהוָה לְעַבְדֶּךָ בְּבוֹא אֲדֹנִי בֵית־רִמּוֹן לְהִשְׁתַּחֲוֺת שָׁמָּה וְהוּא נִשְׁעָן עַל־יָדִי "
                      "וְהִשְׁתַּחֲוֵיתִי בֵּית רִמֹּן בְּהִשְׁתַּחֲוָיָתִי בֵּית רִמֹּן יִסְלַח־(נא) יְהוָה לְעַבְדְּךָ בַּדָּבָר הַזֶּה׃");
}

}  // namespace
