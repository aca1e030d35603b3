/*
 * Tests the book compiler's stages: reading the description and verse files, mapping Hebrew text
 * to byte codes, and building the section, index, readings and About-line outputs for plain books,
 * books of weekly portions with their haftarot, special readings, reading days, Megillot and
 * reading plans. Each helper writes its source text to a fixed name in the scratch directory, then
 * runs the readers and builders in one fixed order and returns the first error or "". Most tests
 * compare the leading "FILE:LINE:COLUMN: " and message of that error with a place computed by
 * PlaceOf. Because the file names are shared, each compile overwrites the last one's inputs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "content/book_readings.h"
#include "content/char_tables.h"
#include "tools/bookc/book_about.h"
#include "tools/bookc/book_description.h"
#include "tools/bookc/day_haftarot.h"
#include "tools/bookc/hebrew_mapping.h"
#include "tools/bookc/megillot.h"
#include "tools/bookc/portion_book.h"
#include "tools/bookc/reading_plans.h"
#include "tools/bookc/special_readings.h"
#include "tools/bookc/ten_section_book.h"

namespace {

// mkdir's failure when the directory already exists is ignored. The temporary ofstream is flushed
// and closed at the end of its statement, before the path is returned and the file is read.
std::string Scratch(const std::string& name, const std::string& content)
{
    mkdir(QM_SCRATCH_DIR, 0755);
    const std::string path = std::string(QM_SCRATCH_DIR) + "/" + name;
    std::ofstream(path) << content;
    return path;
}

// A description of ten sections, chapters 1..10, with one line replaced or left out.
std::string Description(int replaceSection = 0, const std::string& replacement = "")
{
    std::string text = "# sections\n";
    for (int n = 1; n <= 10; n++) {
        if (n == replaceSection)
            text += replacement;
        else
            text += "section\t" + std::to_string(n) + "\t" + std::to_string(n) + "\tפֶּרֶק\n";
    }
    // Each section line holds its number, its chapter and a pointed title. The index line comes
    // last.
    return text + "index\t1\tפרק א\n";
}

// Everything up to where the reader got stuck: the first error, or "".
std::string Compile(const std::string& tsv, const std::string& description)
{
    // The steps run in order: the description, the verses, each section's stream, then the index.
    // The first step that fails returns its error, and the later steps are not run.
    const std::string tsvPath = Scratch("text.tsv", tsv);
    const std::string descriptionPath = Scratch("book.txt", description);
    BookDescription book;
    std::vector<Verse> verses;
    std::string error;
    if (!ReadBookDescription(descriptionPath, &book, &error) || !ReadVerses(tsvPath, &verses, &error))
        return error;
    for (const BookSection& section : book.sections) {
        std::vector<uint8_t> stream;
        StreamStats stats;
        if (!BuildSectionStream(section, verses, &stream, &stats, &error))
            return error;
    }
    std::vector<uint8_t> index;
    if (!BuildIndexStream(book, &index, &error))
        return error;
    return "";
}

std::string Verses()
{
    std::string text;
    for (int chapter = 1; chapter <= 10; chapter++)
        text += std::to_string(chapter) + "\t1\tבָּרָא\n";
    return text;
}

TEST(BookCompiler, NamesFileLineAndColumnOfWhatItCannotTake)
{
    const std::string dir = QM_SCRATCH_DIR;
    const std::string tsv = dir + "/text.tsv:", book = dir + "/book.txt:";
    std::string longChapter;
    for (int verse = 1; verse <= 499; verse++)
    {
        longChapter += "3\t" + std::to_string(verse) + "\t";
        for (int word = 0; word < 40; word++)
            longChapter += "בָּרָא ";
        longChapter += "\n";
    }
    // 330 more entries of 205 bytes each: the index passes its 16-bit positions.
    std::string longIndex;
    for (int entry = 0; entry < 330; entry++) {
        longIndex += "index\t1\t";
        for (int letter = 0; letter < 200; letter++)
            longIndex += "א";
        longIndex += "\n";
    }
    struct Case {
        const char* name;
        std::string tsv;
        std::string description;
        std::string error;  // what the message starts with
    };
    const Case cases[] = {
        {"a sound book", Verses(), Description(), ""},
        {"a line of two fields", Verses() + "4\t2\n", Description(), tsv + "11:1: expected chapter, verse and text"},
        {"a verse that is no number", "1\tx\tבָּרָא\n" + Verses(), Description(), tsv + "1:3: a verse is"},
        {"a character without a code", Verses() + "2\t2\tבָּ€רָא\n", Description(), tsv + "11:8: U+20AC has no code"},
        {"a title character without a code", Verses(), Description(4, "section\t4\t4\tפֶּ€\n"),
         book + "5:16: U+20AC has no code"},
        {"a section whose stream passes the limit", Verses() + longChapter, Description(),
         book + "4:1: section 3: its stream of"},
        {"an index that passes the limit", Verses(), Description() + longIndex,
         book + "342:9: the index passes 65535 bytes"},
        {"a missing section", Verses(), Description(7, ""), book + "12:1: section 7 is missing"},
        {"a section twice", Verses(), Description(7, "section\t3\t7\tפֶּרֶק\n"), book + "8:9: section 3 is described twice"},
        {"a section out of range", Verses(), Description(7, "section\t11\t7\tפֶּרֶק\n"), book + "8:9: a section number"},
        {"an unknown line", Verses(), Description(7, "chapter\t7\n"), book + "8:1: expected \"section\""},
        {"a chapter with no verses", Verses(), Description(7, "section\t7\t70\tפֶּרֶק\n"),
         book + "8:1: section 7: chapter 70 has no verses"},
        {"a description twice", Verses(), "description\tA\ndescription\tB\n" + Description(),
         book + "2:13: the description is given twice (first on line 1)"},
        {"an empty description", Verses(), "description\t\n" + Description(), book + "1:13: a description has text"},
        {"a description with a control character", Verses(), "description\tab\x01" "c\n" + Description(),
         book + "1:15: a description holds no control characters"},
        {"a description too long", Verses(), "description\t" + std::string(201, 'x') + "\n" + Description(),
         book + "1:213: a description has at most 200 characters"},
        {"a description that is not UTF-8", Verses(), "description\tab\xFF\n" + Description(),
         book + "1:13: a description is UTF-8"},
        {"a named book", Verses(), "book\tGen\n" + Description(), ""},
        {"a book twice", Verses(), "book\tGen\nbook\tExod\n" + Description(),
         book + "2:6: the book is given twice (first on line 1)"},
        {"an unknown book", Verses(), "book\tGenesis\n" + Description(), book + "1:6: unknown book \"Genesis\""},
    };
    // An empty expected prefix matches any error, so the second check also requires that a sound
    // case gives no error at all.
    for (const Case& c : cases) {
        const std::string error = Compile(c.tsv, c.description);
        // Only the prefix is compared, so the message may go on past the part under test.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.name << "\n  got: " << error;
        EXPECT_EQ(error.empty(), c.error.empty()) << c.name;
    }
}

// Each letter's codes in reading order: the letter, its points, meteg, then
// its accents, whatever order the source lists them in.
TEST(BookCompiler, WritesEachLettersPointsAndMarksInOneOrder)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<uint8_t> codes;
    };
    const Case cases[] = {
        {"a vowel and an accent below", "\u05D1\u05B7\u0596", {98, 23, 10}},
        {"the accent listed before the vowel", "\u05D1\u0596\u05B7", {98, 23, 10}},
        {"dagesh, vowel and meteg", "\u05D1\u05BD\u05B8\u05BC", {69, 22, 11}},
        {"meteg before the accents", "\u05D1\u0591\u05B8\u05BD", {98, 22, 11, 125}},
        {"an accent above and one below", "\u05D1\u0594\u05B8\u05A3", {98, 22, 12, 14}},
        {"two accents of one class keep their order", "\u05D1\u0599\u05A8 \u05D1\u05A8\u0599",
         {98, 15, 127, 32, 98, 127, 15}},
        {"a doubled pashta, on a pair code too", "\u05DE\u05B6\u0599\u05DC\u05B6\u05DA\u05B0\u0599",
         {111, 25, 15, 109, 25, 18, 15}},
        {"paseq after its word", "\u05D0\u05B4\u05A4 \u05C0 \u05D1", {97, 21, 126, 32, 8, 32, 98}},
        {"prepositive yetiv, dehi and telisha gedola", "\u05E9\u05C1\u059A\u05B8 \u05D4\u05AD\u05B2 \u05D4\u05A0",
         {65, 22, 128, 32, 101, 29, 143, 32, 101, 129}},
        {"postpositive segolta and zinor", "\u05E8\u0592 \u05D4\u05AE", {121, 131, 32, 101, 130}},
        {"maqaf and sof pasuq", "\u05E2\u05B7\u05DC\u05BE\u05E4\u05BC\u05B0\u05E0\u05B5\u05D9\u05C3",
         {115, 23, 109, 9, 83, 27, 113, 24, 106, 124}},
        {"rafe and the upper dot", "\u05D1\u05BF \u05D4\u05C4", {98, 144, 32, 101, 133}},
        {"holam haser and an accent", "\u05D5\u0595\u05BA", {102, 31, 7}},
    };
    // Beyond the codes, each case checks the tally. The codes for which MarkUnicode is nonzero
    // must equal the sum of the counts in r.tally.marks, and each counted mark must have a name.
    for (const Case& c : cases) {
        const MappingResult r = MapHebrew(c.text);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
        EXPECT_EQ(r.codes, c.codes) << c.name;
        EXPECT_EQ(r.droppedMarks, 0) << c.name;
        // Every mark's code is counted once, under its Unicode mark.
        long written = 0, counted = 0;
        for (uint8_t code : r.codes)
            written += MarkUnicode(code) != 0;
        for (const auto& m : r.tally.marks) {
            counted += m.second;
            EXPECT_NE(MarkName(m.first), nullptr) << c.name;
        }
        EXPECT_EQ(counted, written) << c.name;
    }
}

// Reads the second book's description and text and builds all ten section streams. It then checks
// the paragraph counts and that the title is stored from its last code.
TEST(BookCompiler, BuildsASecondBook)
{
    const std::string dir = QM_SECOND_BOOK;
    BookDescription book;
    std::vector<Verse> verses;
    std::string error;
    ASSERT_TRUE(ReadBookDescription(dir + "/book.txt", &book, &error)) << error;
    ASSERT_TRUE(ReadVerses(dir + "/text.tsv", &verses, &error)) << error;
    ASSERT_EQ(book.sections.size(), 10u);
    for (const BookSection& section : book.sections) {
        std::vector<uint8_t> stream;
        StreamStats stats;
        ASSERT_TRUE(BuildSectionStream(section, verses, &stream, &stats, &error)) << error;
        // The title, then two verses (and the mark in chapter 13).
        EXPECT_EQ(stats.paragraphs, section.chapter == 13 ? 4 : 3) << section.number;
        const MappingResult title = MapHebrew(section.title);
        ASSERT_TRUE(title.ok);
        // The stream must be longer than the title's codes plus the two leading bytes, so
        // stream[2] exists.
        ASSERT_GT(stream.size(), title.codes.size() + 2);
        // The title's text starts after two bytes, and its codes are stored reversed, so the first
        // stored code is the title's last one.
        EXPECT_EQ(stream[2], title.codes.back()) << "the title stored last code first";
    }
}

// The About box's line: book.txt's "description", or one made from the
// chapters the sections hold; for a book of portions, how many it holds.
// The resource is its UTF-16 units, little-endian, with no terminator.
TEST(BookCompiler, WritesTheLineAboutTheBook)
{
    // given has an explicit description holding a four-byte UTF-8 character. The second book's
    // description has none, so its line is made from its chapters.
    BookDescription given, second;
    std::string error;
    ASSERT_TRUE(ReadBookDescription(Scratch("book.txt", "description\tספר, Genesis 1 \xF0\x9D\x84\x9E\n" + Description()),
                                    &given, &error))
        << error;
    ASSERT_TRUE(ReadBookDescription(std::string(QM_SECOND_BOOK) + "/book.txt", &second, &error)) << error;
    const struct {
        const char* name;
        std::string line;
        std::string expected;
    } cases[] = {
        {"a description given", TenSectionAbout(given), "ספר, Genesis 1 \xF0\x9D\x84\x9E"},
        {"none: the chapters", TenSectionAbout(second), "Chapters 11 to 20, pointed"},
        {"the portions", PortionBookAbout(54), "The Torah's 54 weekly portions, each with its haftarah, pointed"},
        {"the portions and the Megillot", PortionBookAbout(54, true),
         "The Torah's 54 weekly portions, each with its haftarah, the five Megillot, pointed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, c.expected) << c.name;
    const std::vector<uint8_t> resource = AboutResource("\xD7\xA1" "a \xF0\x9D\x84\x9E");  // samekh, a, space, U+1D11E
    // Samekh U+05E1 gives E1 05, and 'a' and the space each get a zero high byte. U+1D11E becomes
    // the surrogates D834 and DD1E, written as 34 D8 1E DD. There is no terminator.
    EXPECT_EQ(resource, (std::vector<uint8_t>{0xE1, 0x05, 'a', 0, ' ', 0, 0x34, 0xD8, 0x1E, 0xDD}));
}

// A small book of weekly portions: two portions over Gen 1:1-1:16, each
// with a haftarah from Isaiah 1.
struct PortionSources {
    // The texts of the portions table, the Torah and the Prophets. CompilePortions always reads
    // these three.
    std::string portions, torah, prophets;
    std::string special, haftarot, megillot;  // none when empty
};

// Gen 1:1-16, with a "pe" row of empty text after verse 8, and Isa 1:1-9. Portion 1 covers 1:1-1:8
// and portion 2 covers 1:9-1:16, each with a list of six reading starts. Portion 2's haftarah is
// in two parts, joined by ';', and it has a further Isaiah range in its last column.
PortionSources SmallPortionBook()
{
    PortionSources s;
    for (int v = 1; v <= 16; v++)
        s.torah += "Gen\t1\t" + std::to_string(v) + "\tבָּרָא עַל־פְּנֵי׃\n" + (v == 8 ? "Gen\t1\tpe\t\n" : "");
    for (int v = 1; v <= 9; v++)
        s.prophets += "Isa\t1\t" + std::to_string(v) + "\tוַיֹּאמֶר\n";
    s.portions = "# the table\n"
                 "1\tOne\tאחד\tGen\t1:1\t1:8\t1:2,1:3,1:4,1:5,1:6,1:7\t1:8\tIsa 1:1-1:3\t\n"
                 "2\tTwo\tשנים\tGen\t1:9\t1:16\t1:10,1:11,1:12,1:13,1:14,1:15\t1:16\tIsa 1:4-1:5;Isa 1:8-1:9\tIsa 1:4-1:6\n";
    return s;
}

// Reads the optional tables only when their text is non-empty. The Megillot are passed as null
// when there are none. The chain stops at the first reader or builder that fails, and that
// function's error is returned.
std::string CompilePortions(const PortionSources& s, BuiltBook* book)
{
    std::vector<Portion> portions;
    std::vector<Verse> torah, prophets;
    std::string error;
    std::vector<Verse> megillot;
    std::vector<SpecialRow> specials;
    std::vector<DayHaftarah> haftarot;
    if (!ReadPortions(Scratch("portions.tsv", s.portions), &portions, &error)
        || !ReadBookVerses(Scratch("torah.tsv", s.torah), &torah, &error)
        || !ReadBookVerses(Scratch("prophets.tsv", s.prophets), &prophets, &error)
        || (!s.special.empty() && !ReadSpecialRows(Scratch("special.tsv", s.special), &specials, &error))
        || (!s.haftarot.empty() && !ReadDayHaftarot(Scratch("haftarot.tsv", s.haftarot), &haftarot, &error))
        || (!s.megillot.empty() && !ReadMegillot(Scratch("megillot.tsv", s.megillot), &megillot, &error))
        || !BuildPortionBook(portions, torah, prophets, book, &error, &specials, &haftarot,
                             s.megillot.empty() ? nullptr : &megillot))
        return error;
    return "";
}

// "FILE:LINE:COLUMN: " of the first occurrence of what in a file's text,
// the column counted in characters.
std::string PlaceOf(const std::string& name, const std::string& text, const std::string& what)
{
    // at is the byte offset of what in the text.
    const size_t at = text.find(what);
    // lineStart is the byte just after the last newline before at, or 0 on the first line.
    const size_t lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    int line = 1, column = 1;
    for (size_t i = 0; i < lineStart; i++)
        line += text[i] == '\n';
    for (size_t i = lineStart; i < at; i++)
        column += ((unsigned char)text[i] & 0xC0) != 0x80;
    return std::string(QM_SCRATCH_DIR) + "/" + name + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

// Takes the sources by value, replaces the first occurrence of from in the member chosen by the
// pointer-to-member, and returns the copy. This lets each case be built from one sound set without
// changing it.
PortionSources Replace(PortionSources s, std::string PortionSources::*file, const std::string& from,
                       const std::string& to)
{
    std::string& text = s.*file;
    text.replace(text.find(from), from.size(), to);
    return s;
}

TEST(BookCompiler, BuildsPortionsAndTheirHaftarotAndCountsWhatItSubstitutes)
{
    BuiltBook book;
    ASSERT_EQ(CompilePortions(SmallPortionBook(), &book), "");
    // Four sections: each portion's Torah text and each portion's haftarah.
    ASSERT_EQ(book.sections.size(), 4u);
    // Maqaf and sof pasuq in each of the sixteen verses; the Torah's only.
    EXPECT_EQ(book.stats.tally.marks[0x05BE], 16);
    EXPECT_EQ(book.stats.tally.marks[0x05C3], 16);
    EXPECT_TRUE(book.stats.tally.substituted.empty());
    EXPECT_TRUE(book.stats.tally.dropped.empty());
    // The second haftarah: title, source, the Sephardi reading, two verses, the
    // separator, a verse and the heading of each part.
    int paragraphs = 0;
    bool rule = false;
    // Walks the fourth section's paragraphs. Each starts with an attribute byte and one more byte,
    // then codes up to a zero; i moves onto that zero and the loop's i++ passes it. The walk ends
    // when a zero stands where a paragraph would begin.
    for (size_t i = 0; book.sections[3][i] != 0; i++) {
        rule = rule || book.sections[3][i] == PART_SEPARATOR_ATTRIBUTE;
        paragraphs++;
        i += 2;
        while (book.sections[3][i] != 0)
            i++;
    }
    // 3 + 1 + 2 + 1 + 1 + 2 = 10 paragraphs.
    EXPECT_EQ(paragraphs, 3 + 1 + 2 + 1 + 1 + 2);
    EXPECT_TRUE(rule);
}

TEST(BookCompiler, NamesTheTablesPlaceOfWhatThePortionsGetWrong)
{
    const PortionSources sound = SmallPortionBook();
    std::string longVerse;
    for (int word = 0; word < 12000; word++)
        longVerse += "בָּרָא ";
    struct Case {
        const char* name;
        PortionSources sources;
        std::string error;  // what the message starts with
    };
    // Portion 1's reading starts are edited so one names 1:17, which the Torah lacks.
    const PortionSources lacking = Replace(sound, &PortionSources::portions, "1:15\t", "1:17\t");
    const PortionSources lackingProphet = Replace(sound, &PortionSources::portions, "Isa 1:8-1:9", "Isa 1:8-1:90");
    const PortionSources noCode = Replace(sound, &PortionSources::torah, "Gen\t1\t5\tבָּרָא", "Gen\t1\t5\tבָּ€רָא");
    const PortionSources tooLong = Replace(sound, &PortionSources::torah, "Gen\t1\t3\tבָּרָא", "Gen\t1\t3\t" + longVerse);
    // Portion 2 is made to start at 1:10, which leaves 1:9 between the two portions.
    const PortionSources gap = Replace(sound, &PortionSources::portions, "Gen\t1:9\t", "Gen\t1:10\t");
    // Both 1:16 fields of portion 2 become 1:15, so nothing reads 1:16.
    const PortionSources unread = Replace(Replace(sound, &PortionSources::portions, "\t1:16\t1:10", "\t1:15\t1:10"),
                                          &PortionSources::portions, "1:16\tIsa", "1:15\tIsa");
    // Swapping two reading starts makes reading 5 start before reading 4.
    const PortionSources outOfOrder = Replace(sound, &PortionSources::portions, "1:4,1:5", "1:5,1:4");
    const PortionSources unknownBook = Replace(sound, &PortionSources::portions, "Isa 1:1", "Isaiah 1:1");
    const Case cases[] = {
        {"a reading that names a verse the Torah lacks", lacking,
         PlaceOf("portions.tsv", lacking.portions, "1:17") + "Gen 1:17 is not in the Torah"},
        {"a haftarah that names a verse the Prophets lack", lackingProphet,
         PlaceOf("portions.tsv", lackingProphet.portions, "1:90") + "Isa 1:90 is not in the Prophets"},
        {"a character without a code", noCode, PlaceOf("torah.tsv", noCode.torah, "€") + "U+20AC has no code"},
        {"a portion whose stream passes the limit", tooLong,
         PlaceOf("portions.tsv", tooLong.portions, "1\tOne") + "portion 1: its stream of"},
        {"a portion that leaves a gap", gap, PlaceOf("portions.tsv", gap.portions, "1:10\t1:16") + "portion 2 does not begin"},
        {"portions that leave the last verse unread", unread,
         PlaceOf("portions.tsv", unread.portions, "1:15\t1:10") + "the portions leave the Torah from Gen 1:16 on unread"},
        {"readings out of order", outOfOrder,
         PlaceOf("portions.tsv", outOfOrder.portions, "1:4,") + "reading 5 does not begin inside portion 1"},
        {"an unknown book", unknownBook, PlaceOf("portions.tsv", unknownBook.portions, "Isaiah") + "unknown book"},
    };
    for (const Case& c : cases) {
        BuiltBook book;
        const std::string error = CompilePortions(c.sources, &book);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.name << "\n  got: " << error;
    }
}

// The keys of an index stream's entries in order.
std::vector<unsigned> IndexKeys(const std::vector<uint8_t>& index)
{
    // Entries are a 2-byte little-endian key, two more bytes, then a zero-terminated name. The
    // walk stops at a zero key, or when fewer than five bytes remain from the entry's start.
    std::vector<unsigned> keys;
    size_t at = 0;
    while (at + 4 < index.size() && (index[at] | index[at + 1]) != 0) {
        keys.push_back(index[at] | (unsigned)index[at + 1] << 8);
        at += 4;
        while (at < index.size() && index[at] != 0)
            at++;
        at++;
    }
    return keys;
}

// The small book with special readings: two that share a haftarah of their
// own (one a festival reading in the second portion), one read from the
// first portion's haftarah, one from both portions' in turn.
PortionSources WithSpecials()
{
    // Day and Feast share Isa 1:6-1:7, which no portion's haftarah holds, so it gets a section of
    // its own. First's haftarah is portion 1's. Both's three parts are portion 1's haftarah
    // followed by portion 2's. Feast also has a Torah reading inside portion 2 and two maftir
    // ranges joined by '|'.
    PortionSources s = SmallPortionBook();
    s.special = "# key, name, kind, haftarah, Sephardi, Torah reading, readings 2-7, maftir, seventh\n"
                "Day\tשבת יום\thaftarah\tIsa 1:6-1:7\t\t\t\tGen 1:2-1:3\t\n"
                "First\tראשון\thaftarah\tIsa 1:1-1:3\tIsa 1:1-1:2\t\t\t\t\n"
                "Feast\tשבת חג\tfestival\tIsa 1:6-1:7\t\tGen 1:9-1:16\t1:10,1:11,1:12,1:13,1:14,1:15\t"
                "Gen 1:2-1:3|Gen 1:4-1:5\tGen 1:6-1:7\n"
                "Both\tשניהם\thaftarah\tIsa 1:1-1:3;Isa 1:4-1:5;Isa 1:8-1:9\t\t\t\t\t\n";
    return s;
}

TEST(BookCompiler, PlacesEachSpecialReadingsHaftarahOnceAndListsTheNewOnes)
{
    BuiltBook book;
    ASSERT_EQ(CompilePortions(WithSpecials(), &book), "");
    // The four sections of the two portions, plus one for Day's and Feast's shared haftarah.
    ASSERT_EQ(book.sections.size(), 5u) << "one section for the haftarah no portion has";
    // Its title names what the two readings share.
    const std::vector<uint8_t>& section = book.sections[4];
    ASSERT_EQ(section[0], TITLE_ATTRIBUTE);
    std::vector<uint8_t> title;
    ASSERT_TRUE(MapText("הפטרת שבת", SourcePlace{"", 1, 1}, &title, nullptr, nullptr));
    EXPECT_EQ(std::vector<uint8_t>(section.begin() + 2, section.begin() + 2 + (long)title.size()),
              std::vector<uint8_t>(title.rbegin(), title.rend()));
    // The table: 2 portions and 4 readings, each reading's haftarah section.
    const std::vector<uint8_t>& r = book.readings;
    // Reads the readings table as big-endian 16-bit words by word index. word(0) is the number of
    // portions and word(1) the number of special readings.
    auto word = [&](size_t at) { return (unsigned)(r[2 * at] << 8 | r[2 * at + 1]); };
    ASSERT_GE(r.size(), 2u * (READINGS_HEADER_WORDS + 2 * PORTION_RECORD_WORDS + 4 * SPECIAL_RECORD_WORDS));
    EXPECT_EQ(word(0), 2u);
    EXPECT_EQ(word(1), 4u);
    // Special record n, counting from 1, comes after the header and the two portion records.
    auto special = [&](int n, int field) {
        return word(READINGS_HEADER_WORDS + 2 * PORTION_RECORD_WORDS + (size_t)(n - 1) * SPECIAL_RECORD_WORDS
                    + (size_t)field);
    };
    // Sections are numbered from 1: 2 and 4 are the portions' haftarot, 3 is portion 2's Torah
    // text, and 5 is the new section. Both reads section 2, then section 4.
    const unsigned expected[][3] = {{5, 0, 0}, {2, 0, 0}, {5, 0, 3}, {2, 4, 0}};  // section, then, Torah section
    for (int n = 1; n <= 4; n++) {
        EXPECT_EQ(special(n, SPECIAL_HAFTARAH_SECTION), expected[n - 1][0]) << n;
        EXPECT_EQ(special(n, SPECIAL_HAFTARAH_THEN), expected[n - 1][1]) << n;
        EXPECT_EQ(special(n, SPECIAL_TORAH_SECTION), expected[n - 1][2]) << n;
    }
    // Feast's two maftir ranges.
    EXPECT_EQ(special(3, SPECIAL_MAFTIR_COUNT), 2u);
    EXPECT_EQ(special(3, SPECIAL_KIND), (unsigned)READING_KIND_FESTIVAL);
    EXPECT_NE(special(2, SPECIAL_SEPHARDI_SOURCE), 0u) << "its own Sephardi reading";
    // The index's second folder lists the new section.
    const std::vector<unsigned> keys = IndexKeys(book.index);
    // Keys with bit 15 set are counted as folders, and the last key carries bit 14 and section
    // number 5.
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](unsigned key) { return (key & 0x8000u) != 0; }), 2);
    EXPECT_EQ(keys.back(), 0x4000u | 5);
}

// The small book with its special readings, a reading day's haftarah whose
// parts no one section holds, and five short Megillot.
PortionSources WithDays()
{
    // Adds the reading day Eve, whose two parts, Isa 1:1-1:2 and 1:8-1:9, lie in different portion
    // sections. It also adds the five Megillot in their required order, each with 1:1, a "pe" mark
    // and 2:1.
    PortionSources s = WithSpecials();
    s.haftarot = "# key, name, haftarah\n"
                 "Eve\tערב\tIsa 1:1-1:2;Isa 1:8-1:9\n";
    const char* const books[] = {"Esth", "Song", "Ruth", "Lam", "Eccl"};
    for (const char* book : books)
        s.megillot += std::string(book) + "\t1\t1\tוַיְהִי\n" + book + "\t1\tpe\t\n" + book + "\t2\t1\tוַיְהִי\n";
    return s;
}

// Whether a section's stream opens with the title, mapped and stored.
bool HasTitle(const std::vector<uint8_t>& section, const std::string& title)
{
    std::vector<uint8_t> codes;
    if (section.size() < 2 || section[0] != TITLE_ATTRIBUTE || !MapText(title, SourcePlace{"", 1, 1}, &codes, nullptr, nullptr))
        return false;
    std::vector<uint8_t> stored;
    AppendStoredOrder(&stored, codes);
    stored.push_back(0);
    return section.size() >= 2 + stored.size() && std::equal(stored.begin(), stored.end(), section.begin() + 2);
}

TEST(BookCompiler, AddsTheReadingDaysHaftarotToTheSpecialFolderAndTheMegillotInAFolderOfTheirOwn)
{
    BuiltBook book;
    ASSERT_EQ(CompilePortions(WithDays(), &book), "");
    // 4 sections for the portions, 1 for the special readings, 1 for Eve and 5 for the Megillot.
    // Indices 5..10 are Eve and then the Megillot.
    ASSERT_EQ(book.sections.size(), 4u + 1 + 1 + 5);
    const char* const titles[] = {"הפטרת ערב", "מגילת אסתר", "שיר השירים", "מגילת רות", "מגילת איכה", "קהלת"};
    for (size_t n = 0; n < 6; n++)
        EXPECT_TRUE(HasTitle(book.sections[5 + n], titles[n])) << titles[n];
    // The day's haftarah: title, source, its two parts' verses with a rule
    // between them; each Megillah: title, range, a heading and verse for
    // each chapter and the section mark between them.
    EXPECT_EQ(std::count(book.sections[5].begin(), book.sections[5].end(), PART_SEPARATOR_ATTRIBUTE), 1);
    EXPECT_EQ(std::count(book.sections[6].begin(), book.sections[6].end(), CHAPTER_ATTRIBUTE), 2);
    EXPECT_EQ(std::count(book.sections[6].begin(), book.sections[6].end(), SECTION_MARK_ATTRIBUTE), 1);
    const std::vector<unsigned> keys = IndexKeys(book.index);
    // Folder 2 lists sections 5 and 6 (the special readings' and Eve's). Folder 3 lists sections 7
    // to 11, the Megillot.
    const std::vector<unsigned> after = {0x8002u, 0x4005u, 0x4006u, 0x8003u, 0x4007u, 0x4008u, 0x4009u, 0x400Au, 0x400Bu};
    ASSERT_GE(keys.size(), after.size());
    EXPECT_EQ(std::vector<unsigned>(keys.end() - (long)after.size(), keys.end()), after)
        << "the special folder with the day's haftarah, then the Megillot's";
    // What each section holds: the last Megillah its whole text.
    ASSERT_FALSE(book.held.empty());
    const HeldRange& last = book.held.back();
    EXPECT_EQ(last.section, 11);
    EXPECT_EQ(last.range.first.book + " " + std::to_string(last.range.first.chapter) + ":"
                  + std::to_string(last.range.first.verse) + "-" + std::to_string(last.range.last.chapter) + ":"
                  + std::to_string(last.range.last.verse),
              "Eccl 1:1-2:1");
}

TEST(BookCompiler, NamesTheTablesPlaceOfWhatTheDaysHaftarotAndTheMegillotGetWrong)
{
    const PortionSources sound = WithDays();
    struct Case {
        const char* name;
        PortionSources sources;
        const char* file;
        std::string at, error;  // the message starts with the place of at, then error
    };
    // Replaces the whole day table with the given text. The rest of WithDays stays as it is.
    auto haftarot = [&](const std::string& text) {
        PortionSources s = sound;
        s.haftarot = text;
        return s;
    };
    auto megillot = [&](const std::string& from, const std::string& to) {
        return Replace(sound, &PortionSources::megillot, from, to);
    };
    const Case cases[] = {
        {"a line of two fields", haftarot("Eve\tIsa 1:1-1:2\n"), "haftarot.tsv", "Eve", "expected 3 tab-separated fields"},
        {"a key twice", haftarot("Eve\tערב\tIsa 1:1-1:2;Isa 1:8-1:9\nEve\tבוקר\tIsa 1:6-1:9\n"), "haftarot.tsv",
         "Eve\tבוקר", "\"Eve\" is given twice (first on line 1)"},
        {"a verse the Prophets lack", haftarot("Eve\tערב\tIsa 1:1-1:20\n"), "haftarot.tsv", "1:20",
         "Isa 1:20 is not in the Prophets"},
        {"an unknown book", haftarot("Eve\tערב\tIsaiah 1:1-1:2\n"), "haftarot.tsv", "Isaiah", "unknown book"},
        {"a portion's haftarah", haftarot("Eve\tערב\tIsa 1:2-1:3\n"), "haftarot.tsv", "Isa 1:2",
         "section 2 already holds this haftarah"},
        {"a haftarah of a special reading's section", haftarot("Eve\tערב\tIsa 1:6-1:6\n"), "haftarot.tsv", "Isa 1:6",
         "section 5 already holds this haftarah"},
        {"one an earlier row holds",
         haftarot("Eve\tערב\tIsa 1:1-1:2;Isa 1:8-1:9\nMorning\tבוקר\tIsa 1:8-1:8;Isa 1:2-1:2\n"), "haftarot.tsv",
         "Isa 1:8-1:8;", "section 6 already holds this haftarah"},
        {"a Megillah out of order", megillot("Song\t", "Ruth\t"), "megillot.tsv", "Ruth\t1\t1",
         "expected Song, found \"Ruth\""},
        {"the last Megillah missing", megillot("Eccl\t1\t1\tוַיְהִי\nEccl\t1\tpe\t\nEccl\t2\t1\tוַיְהִי\n", ""),
         "megillot.tsv", "Lam\t2", "the text ends before Eccl"},
        {"a book after the five", megillot("Eccl\t2\t1\tוַיְהִי\n", "Eccl\t2\t1\tוַיְהִי\nJob\t1\t1\tוַיְהִי\n"),
         "megillot.tsv", "Job", "\"Job\" after the five Megillot"},
        {"a Megillah of marks alone",
         Replace(megillot("Ruth\t1\t1\tוַיְהִי\n", ""), &PortionSources::megillot, "Ruth\t2\t1\tוַיְהִי\n", ""),
         "megillot.tsv", "Ruth", "Ruth has no verses"},
        {"a character without a code", megillot("Lam\t2\t1\tוַיְהִי", "Lam\t2\t1\tוַיְ€הִי"), "megillot.tsv", "€",
         "U+20AC has no code"},
    };
    for (const Case& c : cases) {
        BuiltBook book;
        const std::string error = CompilePortions(c.sources, &book);
        // PlaceOf is run on the same edited text the compiler read, so the line and column match.
        const std::string& text = std::string(c.file) == "haftarot.tsv" ? c.sources.haftarot : c.sources.megillot;
        const std::string expected = PlaceOf(c.file, text, c.at) + c.error;
        EXPECT_EQ(error.substr(0, expected.size()), expected) << c.name << "\n  got: " << error;
    }
}

TEST(BookCompiler, NamesTheTablesPlaceOfWhatTheSpecialReadingsGetWrong)
{
    const PortionSources sound = WithSpecials();
    struct Case {
        const char* name;
        PortionSources sources;
        std::string at, error;  // the message starts with the place of at, then error
    };
    // Each case replaces the first occurrence of from in the special readings table of
    // WithSpecials.
    auto with = [&](const std::string& from, const std::string& to) {
        return Replace(sound, &PortionSources::special, from, to);
    };
    const Case cases[] = {
        {"a line of too few fields", with("\t\t\t\tGen 1:2-1:3\t\n", "\tGen 1:2-1:3\n"), "Day", "expected 9 tab-separated fields"},
        {"an unknown kind", with("\thaftarah\tIsa 1:6", "\tfeast\tIsa 1:6"), "feast", "expected \"haftarah\" or \"festival\""},
        {"a key twice", with("First\t", "Day\t"), "Day\tראשון", "\"Day\" is given twice"},
        {"a haftarah the Prophets lack", with("Isa 1:1-1:3\tIsa 1:1-1:2", "Isa 1:1-1:30\tIsa 1:1-1:2"), "1:30",
         "Isa 1:30 is not in the Prophets"},
        {"a festival without its reading", with("\tGen 1:9-1:16\t", "\t\t"), "\t1:10",
         "expected BOOK CHAPTER:VERSE-CHAPTER:VERSE"},
        {"a special Sabbath with a reading", with("\t\t\t\tGen 1:2-1:3\t\n", "\t\tGen 1:2-1:3\t\t\t\n"),
         "Gen 1:2-1:3\t\t\t\n", "only a festival has a Torah reading"},
        {"readings out of order", with("1:11,1:12", "1:12,1:11"), "1:11,1:13",
         "reading 4 does not begin inside the festival's reading"},
        {"a reading over two portions", with("Gen 1:9-1:16\t1:10", "Gen 1:8-1:16\t1:10"), "1:8-1:16",
         "the reading runs past the end of its portion"},
        {"a maftir outside the Torah", with("Gen 1:4-1:5", "Isa 1:4-1:5"), "Isa 1:4-1:5", "\"Isa\" is not a book of the Torah"},
        {"a maftir the Torah lacks", with("Gen 1:4-1:5", "Gen 1:4-1:50"), "1:50", "Gen 1:50 is not in the Torah"},
        {"a name without a code", with("שבת חג", "שבת €חג"), "€", "U+20AC has no code"},
    };
    for (const Case& c : cases) {
        BuiltBook book;
        const std::string error = CompilePortions(c.sources, &book);
        const std::string expected = PlaceOf("special.tsv", c.sources.special, c.at) + c.error;
        EXPECT_EQ(error.substr(0, expected.size()), expected) << c.name << "\n  got: " << error;
    }
}

// The reading plans over the small book: compiled with its ranges checked;
// "" and the ranges no section holds, or the first error.
std::string CompilePlans(const std::string& plansText, std::vector<std::string>* unheld)
{
    // Compiles the small book to get book.held, then rereads the Torah and Prophets so they can be
    // indexed by verse. After that it reads the plans, checks their ranges against what the
    // sections hold, and writes the plan data. Any error stops the chain.
    const PortionSources sources = SmallPortionBook();
    BuiltBook book;
    std::string error = CompilePortions(sources, &book);
    std::vector<Verse> torah, prophets;
    ReadingPlans plans;
    std::vector<uint8_t> data;
    if (!error.empty() || !ReadBookVerses(Scratch("torah.tsv", sources.torah), &torah, &error)
        || !ReadBookVerses(Scratch("prophets.tsv", sources.prophets), &prophets, &error))
        return error;
    const VerseIndex torahIndex = IndexVerses(torah), prophetsIndex = IndexVerses(prophets);
    // No Megillot index is given, so a Megillah range counts as not in the book's texts.
    const PlanCheckSources check = {&torahIndex, &prophetsIndex, nullptr, &book.held};
    if (!ReadReadingPlans(Scratch("plans.tsv", plansText), &plans, &error)
        || !CheckPlanRanges(plans, check, unheld, &error) || !WritePlansData(plans, &data, &error))
        return error;
    return "";
}

// Three plans, whose parts are ';'-joined ranges in the columns after the name, and two "days"
// lines that assign plans to days.
const char* const SOUND_PLANS =
    "# plans\n"
    "plan\t1\tmorning\tאחד\tGen 1:1-1:3;Gen 1:4-1:9\tGen 1:15-1:16\tIsa 1:1-1:3\tIsa 1:4-1:5\t\n"
    "plan\t2\tafternoon\tשנים (מנחה)\tGen 1:10-1:12\t\tIsa 1:4-1:6\t\t\n"
    "plan\t3\tevening\tשלשה\t\t\t\t\tEsth 1:1-1:22\n"
    "days\t0\t353\tDI\t0\t0=1 3=1+2 200=3\n"
    "days\t0\t353\tI\t5700\t3=-\n";

// A Torah reading may run on into the next portion; a haftarah or Megillah
// that no section holds, or from a text the book lacks, is listed once.
TEST(BookCompiler, ChecksThePlansRangesAndListsWhatNoSectionHolds)
{
    // Plan 1's Gen 1:4-1:9 runs from portion 1 into portion 2 and is accepted. Each listed range
    // is followed by its plan's name in parentheses.
    std::vector<std::string> unheld;
    ASSERT_EQ(CompilePlans(SOUND_PLANS, &unheld), "");
    const std::vector<std::string> expected = {"Isa 1:4-1:6 (שנים (מנחה))",
                                               "Esth 1:1-1:22 (not in the book's texts) (שלשה)"};
    EXPECT_EQ(unheld, expected);
}

TEST(BookCompiler, NamesThePlansPlaceOfWhatTheyGetWrong)
{
    const std::string sound = SOUND_PLANS;
    struct Case {
        const char* name;
        std::string from, to;  // sound with from replaced by to
        std::string at, error;  // the message starts with the place of at, then error
    };
    const Case cases[] = {
        {"a Torah verse the book lacks", "Gen 1:1-1:3", "Gen 1:1-1:30", "1:30", "Gen 1:30 is not in the Torah"},
        {"a haftarah verse the book lacks", "Isa 1:1-1:3", "Isa 1:1-1:30", "1:30", "Isa 1:30 is not in the Prophets"},
        {"a range that ends before it begins", "Gen 1:10-1:12", "Gen 1:12-1:10", "1:10\t\t", "the range ends before"},
        {"an unknown book", "Gen 1:10-1:12", "Bar 1:10-1:12", "Bar", "unknown book \"Bar\""},
        {"a plan out of turn", "plan\t2", "plan\t4", "4\t", "plans are numbered 1, 2, ... in order; expected 2"},
        {"an unknown time", "afternoon", "noon", "noon", "expected morning, afternoon or evening"},
        {"a day naming a plan not there", "200=3", "200=4", "4\n", "no plan \"4\" before this line"},
        {"days not rising", "0=1 3=1+2", "3=1 0=1+2", "0=1+2", "expected DAY=PLANS, days rising"},
        {"a day past the year's end", "200=3", "353=3", "353=", "expected DAY=PLANS, days rising"},
        {"too many ranges in one part", "Isa 1:4-1:5\t", "Isa 1:4-1:5,Isa 1:4-1:4,Isa 1:4-1:4,Isa 1:4-1:4,Isa 1:4-1:4,Isa 1:4-1:4,Isa 1:4-1:4\t",
         "Isa 1:4-1:5,", "a part has 1 to 6 ranges"},
        {"a line of too few fields", "\tGen 1:10-1:12\t\tIsa 1:4-1:6\t\t\n", "\tGen 1:10-1:12\n", "plan\t2",
         "a plan has 9 tab-separated fields"},
        {"a plan without parts", "\tGen 1:10-1:12\t\tIsa 1:4-1:6\t\t\n", "\t\t\t\t\t\n", "plan\t2",
         "a plan has 1 to 32 parts"},
        {"a name without a code", "שלשה", "של€שה", "€", "U+20AC has no code"},
    };
    for (const Case& c : cases) {
        std::string text = sound;
        // Replaces the first occurrence of from, and the expected place is then found in that
        // edited text.
        text.replace(text.find(c.from), c.from.size(), c.to);
        std::vector<std::string> unheld;
        const std::string error = CompilePlans(text, &unheld);
        const std::string expected = PlaceOf("plans.tsv", text, c.at) + c.error;
        EXPECT_EQ(error.substr(0, expected.size()), expected) << c.name << "\n  got: " << error;
    }
}

}  // namespace
