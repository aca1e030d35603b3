// Reading the shipped book's sections back against the tables and texts
// they are made from: a section's paragraphs decoded through the program's
// own conversion, walked one by one against what the source says.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/platform.h"

// The rows of a table of resources/book/.
std::vector<std::vector<std::string>> ReadRows(const std::string& name);

struct Ref {
    std::string book;
    int chapter, verse;
};
Ref ParseRef(const std::string& book, const std::string& cv);
// "Book C:V-C:V" parts joined by ";".
std::vector<std::pair<Ref, Ref>> ParseParts(const std::string& field);

// A text's rows, and where each numbered verse stands among them.
struct Text {
    std::vector<std::vector<std::string>> rows;  // book, chapter, verse, text
    std::map<std::tuple<std::string, int, int>, size_t> at;
};
Text LoadText(const std::string& name);
// Where a verse stands in the text; a failure when it does not.
size_t Find(const Text& t, const Ref& r);
bool IsBreak(const std::vector<std::string>& row);

// A section's paragraphs, each as (attribute, indent, text in reading order).
struct Para {
    BYTE attribute, indent;
    std::u32string text;
};
std::vector<Para> Paragraphs(int section);

// "C:V" in Hebrew numerals.
std::u32string CV(int chapter, int verse);

// Walks one section's paragraphs against what the table expects.
struct Reader {
    std::vector<Para> paras;
    size_t next;
    std::string where;

    const Para* Take(BYTE attribute, const std::string& what);
    void Expect(BYTE attribute, const std::u32string& text, const std::string& what);
    // A verse line: its number hanging, then its text; or a section break.
    void Row(const std::vector<std::string>& row);
};

// A haftarah's section: its title, a source naming every part's first and
// last verse in order, the Sephardi line when there is one, then each part's
// verses with their chapter headings and a rule between parts.
void ExpectHaftarah(int section, const std::u32string& title, const std::string& haftarah, bool sephardi,
                    const Text& prophets, const std::string& where);

// The book's last sections: the haftarot of haftarot.tsv, then the
// Megillot, one section each.
enum { MEGILLAH_COUNT = 5 };
int FirstDayHaftarahSection();
