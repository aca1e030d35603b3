// book.txt: what a ten-section book holds (each section a chapter of one
// text), its index entries and the optional lines about it.
#pragma once

#include <string>
#include <vector>

#include "source_lines.h"

enum { TEN_SECTIONS = 10 };

struct BookSection {
    int number;         // 1..TEN_SECTIONS
    int chapter;        // the chapter of the source it holds
    std::string title;  // pointed Hebrew, UTF-8
    SourcePlace line;   // the description line
    SourcePlace titlePlace;
};

struct BookIndexEntry {
    int section;
    std::string text;
    SourcePlace textPlace;
};

struct BookDescription {
    std::vector<BookSection> sections;
    std::vector<BookIndexEntry> index;
    std::string about;  // the optional "description" line's text, UTF-8
    SourcePlace aboutPlace;
    std::string book;   // the optional "book" line: the text's book code ("Gen"), so its verses can be found
    SourcePlace bookPlace;
};

// False with *error ("file:line:column: what") on bad input: a malformed
// line, a section out of range, twice or missing, an empty index, a
// "description" twice or not fit for the About box, an unknown book.
bool ReadBookDescription(const std::string& path, BookDescription* out, std::string* error);
