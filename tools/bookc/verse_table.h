// A text's verses as its table gives them: a line of chapter, verse and
// text, after the book's code in a text of several books.
#pragma once

#include <string>
#include <vector>

#include "source_lines.h"

struct Verse {
    std::string book;   // the book's code in a text of several books, else empty
    int chapter;
    std::string verse;  // a number, or "pe" / "samekh" for a section break
    std::string text;
    SourcePlace textPlace;
};

// The letter (UTF-8) of an open ("pe") or closed ("samekh") section break,
// null for a verse's number.
const char* SectionBreakLetter(const std::string& verse);
// An open or closed section break rather than a verse.
bool IsSectionBreak(const Verse& v);

// Each reader returns false and fills *error ("file:line:column: what") on
// a malformed line.
bool ReadVerseTable(const std::string& path, bool withBook, std::vector<Verse>* out, std::string* error);
// A text of one book: chapter, verse, text.
bool ReadVerses(const std::string& path, std::vector<Verse>* out, std::string* error);
// A text of several books: book, chapter, verse, text.
bool ReadBookVerses(const std::string& path, std::vector<Verse>* out, std::string* error);

// Hebrew numeral letters for 1..499 in reading order, as UTF-8 (15 and 16
// as tet-vav and tet-zayin): a verse's or chapter's number; "" outside.
std::string HebrewNumeral(int n);
