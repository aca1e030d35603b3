#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "tools/bookc/book_writer.h"
#include "tools/bookc/hebrew_mapping.h"

namespace {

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
    return text + "index\t1\tפרק א\n";
}

// Everything up to where the reader got stuck: the first error, or "".
std::string Compile(const std::string& tsv, const std::string& description)
{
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
        {"a missing section", Verses(), Description(7, ""), book + "12:1: section 7 is missing"},
        {"a section twice", Verses(), Description(7, "section\t3\t7\tפֶּרֶק\n"), book + "8:9: section 3 is described twice"},
        {"a section out of range", Verses(), Description(7, "section\t11\t7\tפֶּרֶק\n"), book + "8:9: a section number"},
        {"an unknown line", Verses(), Description(7, "chapter\t7\n"), book + "8:1: expected \"section\""},
        {"a chapter with no verses", Verses(), Description(7, "section\t7\t70\tפֶּרֶק\n"),
         book + "8:1: section 7: chapter 70 has no verses"},
    };
    for (const Case& c : cases) {
        const std::string error = Compile(c.tsv, c.description);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.name << "\n  got: " << error;
        EXPECT_EQ(error.empty(), c.error.empty()) << c.name;
    }
}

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
        ASSERT_GT(stream.size(), title.codes.size() + 2);
        EXPECT_EQ(stream[2], title.codes.back()) << "the title stored last code first";
    }
}

}  // namespace
