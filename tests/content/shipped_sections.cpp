/*
 * Checks the shipped book's sections against the TSV tables and texts they are built from.
 * ReadRows and LoadText turn a table into rows plus a (book, chapter, verse) index, ParseParts
 * turns a haftarah field into first/last Ref pairs, and Paragraphs decodes one loaded section into
 * Para records. A Reader then consumes those paragraphs strictly in order: Take checks the next
 * one's attribute, Expect also compares its text, and Row checks a verse line or a break.
 * ExpectHaftarah drives one Reader through a whole haftarah section and finally requires that
 * nothing is left over.
 */
#include "shipped_sections.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <sstream>

#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "support/book_text.h"

std::vector<std::vector<std::string>> ReadRows(const std::string& name)
{
    // The path starts from the compile-time QM_SOURCE_DIR, so the tables are read from the source
    // tree rather than from the built book.
    return ReadTsvRows(std::string(QM_SOURCE_DIR) + "/resources/book/" + name, 10);
}

Ref ParseRef(const std::string& book, const std::string& cv)
{
    // atoi stops at the colon, so "54:1" gives chapter 54; the verse is read from just past the
    // colon, giving 1.
    return Ref{book, atoi(cv.c_str()), atoi(cv.c_str() + cv.find(':') + 1)};
}

std::vector<std::pair<Ref, Ref>> ParseParts(const std::string& field)
{
    std::vector<std::pair<Ref, Ref>> parts;
    std::stringstream list(field);
    std::string part;
    while (std::getline(list, part, ';')) {
        // A part looks like "Isa 54:1-55:5": the book is the text before the first space, the
        // start lies between that space and the dash, and the end follows the dash, so the pair is
        // (Isa 54:1, Isa 55:5) with both ends sharing the book.
        const size_t space = part.find(' '), dash = part.find('-');
        const std::string book = part.substr(0, space);
        parts.push_back({ParseRef(book, part.substr(space + 1, dash - space - 1)), ParseRef(book, part.substr(dash + 1))});
    }
    return parts;
}

Text LoadText(const std::string& name)
{
    Text t;
    t.rows = ReadRows(name);
    for (size_t i = 0; i < t.rows.size(); i++)
        t.at[std::make_tuple(t.rows[i][0], atoi(t.rows[i][1].c_str()), atoi(t.rows[i][2].c_str()))] = i;
    return t;
}

size_t Find(const Text& t, const Ref& r)
{
    const auto found = t.at.find(std::make_tuple(r.book, r.chapter, r.verse));
    EXPECT_NE(found, t.at.end()) << r.book << " " << r.chapter << ":" << r.verse;
    // On a miss the failure is recorded and index 0 is returned, so the caller can keep walking
    // instead of stopping.
    return found == t.at.end() ? 0 : found->second;
}

bool IsBreak(const std::vector<std::string>& row)
{
    return row[2] == "pe" || row[2] == "samekh";
}

std::vector<Para> Paragraphs(int section)
{
    std::vector<Para> out;
    BYTE* text = LoadSection(section, nullptr);
    EXPECT_NE(text, nullptr) << section;
    if (text == nullptr)
        return out;
    ParagraphWalk walk = StartParagraphWalk(text);
    Paragraph p;
    while (NextParagraph(&walk, &p))
        out.push_back(Para{p.attribute, p.indent, ParagraphText(text + p.textOffset, p.textLength)});
    // The section buffer is owned here and freed once every paragraph has been decoded into its
    // own u32string.
    free(text);
    return out;
}

std::u32string CV(int chapter, int verse)
{
    return Numeral(chapter) + U":" + Numeral(verse);
}

const Para* Reader::Take(BYTE attribute, const std::string& what)
{
    EXPECT_LT(next, paras.size()) << where << ": " << what << " missing at the end";
    // Running out of paragraphs returns nullptr, so callers stop instead of reading past the
    // vector.
    if (next >= paras.size())
        return nullptr;
    const Para* p = &paras[next++];
    // next has already been advanced, so the message shows a 1-based paragraph number.
    EXPECT_EQ(p->attribute, attribute) << where << ": " << what << " (paragraph " << next << ")";
    return p;
}

void Reader::Expect(BYTE attribute, const std::u32string& text, const std::string& what)
{
    const Para* p = Take(attribute, what);
    if (p != nullptr) {
        EXPECT_TRUE(p->text == text) << where << ": " << what << " (paragraph " << next << ")";
    }
}

void Reader::Row(const std::vector<std::string>& row)
{
    const std::string place = row[0] + " " + row[1] + ":" + row[2];
    if (IsBreak(row)) {
        // A break is a single paragraph of attribute 0x59 holding only the letter pe (U+05E4) or
        // samekh (U+05E1).
        Expect(0x59, std::u32string(1, row[2] == "pe" ? 0x05E4 : 0x05E1), place);
        return;
    }
    const int verse = atoi(row[2].c_str());
    Expect(0xB1, Numeral(verse) + U" " + SourceText(row[3]), place);
    // The verse paragraph just taken must hang by as many units as its numeral has characters,
    // capped at 3: a two-character numeral expects 2, and a four-character numeral expects 3.
    if (next > 0 && next <= paras.size()) {
        EXPECT_EQ((size_t)HangFactor(paras[next - 1].indent), std::min<size_t>(Numeral(verse).size(), 3)) << place;
    }
}

void ExpectHaftarah(int section, const std::u32string& title, const std::string& haftarah, bool sephardi,
                    const Text& prophets, const std::string& where)
{
    Reader r{Paragraphs(section), 0, where};
    r.Expect(0xDC, title, "title");
    const std::vector<std::pair<Ref, Ref>> parts = ParseParts(haftarah);
    const Para* source = r.Take(0xD1, "source");
    ASSERT_NE(source, nullptr);
    size_t from = 0;
    for (const auto& pr : parts)
        for (const Ref& ref : {pr.first, pr.second}) {
            // Each search starts where the previous reference was found, so the source must name
            // the parts' ends in order; once a search misses, from becomes npos and every later
            // search misses too.
            from = source->text.find(CV(ref.chapter, ref.verse), from);
            EXPECT_NE(from, std::u32string::npos) << r.where << ": " << ref.chapter << ":" << ref.verse;
        }
    if (sephardi) {
        const Para* line = r.Take(0xD2, "the Sephardi reading");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text.find(SourceText("לספרדים")), 0u) << r.where;
    }
    for (size_t k = 0; k < parts.size(); k++) {
        if (k > 0) {
            const Para* rule = r.Take(0xC7, "separator");
            ASSERT_NE(rule, nullptr);
            EXPECT_TRUE(IsRuleParagraph(rule->attribute)) << r.where;
        }
        int chapter = 0;
        // Every row between the part's first and last verse is walked, breaks included; a chapter
        // heading is expected before the first verse and whenever the chapter changes, and break
        // rows never trigger one.
        for (size_t i = Find(prophets, parts[k].first); i <= Find(prophets, parts[k].second); i++) {
            const std::vector<std::string>& row = prophets.rows[i];
            if (!IsBreak(row) && atoi(row[1].c_str()) != chapter) {
                chapter = atoi(row[1].c_str());
                r.Expect(0xD4, SourceText("פרק ") + Numeral(chapter), "heading of chapter " + row[1]);
            }
            r.Row(row);
        }
    }
    EXPECT_EQ(r.next, r.paras.size()) << r.where << " has paragraphs past its last verse";
}

int FirstDayHaftarahSection()
{
    // The haftarot sit just before the Megillot at the book's end, so the first one is counted
    // back from the last section: 130 sections and 20 rows would give 130 − 5 − 20 + 1 = 106.
    return BookSectionCount() - MEGILLAH_COUNT - (int)ReadRows("haftarot.tsv").size() + 1;
}
