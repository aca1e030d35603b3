// Verses and ranges of verses as the tables name them ("Isa 1:1-1:9"), and
// where a text holds them.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "source_lines.h"
#include "verse_table.h"

// A verse named in a table: a book's code, chapter and verse.
struct TableVerse {
    std::string book;
    int chapter;
    int verse;
    SourcePlace place;  // where the table names it
};

struct VerseRange {
    TableVerse first;
    TableVerse last;
};

enum { READINGS_AFTER_FIRST = 6 };  // readings 2 to 7 begin inside a portion

// "C:V" at place; false with *error there.
bool ParseChapterVerse(const std::string& text, const std::string& book, const SourcePlace& place, TableVerse* out,
                       std::string* error);
// "Book C:V-C:V" parts joined by ";"; false with *error at the part's place.
bool ParseParts(const std::string& field, const SourcePlace& place, std::vector<VerseRange>* out,
                std::string* error);
// "C:V,C:V,..." the first verses of readings 2 to 7 in book.
bool ParseReadingStarts(const std::string& field, const std::string& book, const SourcePlace& place,
                        TableVerse out[READINGS_AFTER_FIRST], std::string* error);
// false with *error at place for a book code the tables do not use.
bool KnownBook(const std::string& code, const SourcePlace& place, std::string* error);

// "ישעיהו מב:ה - מג:י"; one verse alone as "ירמיהו ג:ד"; parts joined by "; ".
std::string RangeText(const VerseRange& r);
std::string PartsText(const std::vector<VerseRange>& parts);

// Positions of the numbered verses of a text by (book, chapter, verse).
typedef std::map<std::tuple<std::string, int, int>, size_t> VerseIndex;
VerseIndex IndexVerses(const std::vector<Verse>& verses);
// The position of ref in a text; false with *error at ref's place naming
// text ("the Torah") when it lacks the verse.
bool FindVerse(const VerseIndex& index, const TableVerse& ref, const char* text, size_t* at, std::string* error);

// Whether outer holds every verse of inner (both in one book).
bool RangeHolds(const VerseRange& outer, const VerseRange& inner);
