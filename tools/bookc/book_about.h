// The line about the book that the About box shows, written by the
// compiler as a resource of its own (BOOK_ABOUT_RESOURCE) from the book's
// source: book.txt's "description" line, or a line made from what the book
// holds (a ten-section book's in ten_section_book.h).
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "source_lines.h"

enum { ABOUT_TEXT_CHARACTERS = 200 };  // at most, in a "description" line

// Whether text can be the line: UTF-8, 1 to ABOUT_TEXT_CHARACTERS
// characters, none of them a control character; false with *error at place
// (the column of the character at fault) when not.
bool CheckAboutText(const std::string& text, const SourcePlace& place, std::string* error);
// A book of portions: how many portions, each with its haftarah, and the
// Megillot when it holds them.
std::string PortionBookAbout(size_t portions, bool megillot = false);
// The resource: the line's UTF-16 units, little-endian, without a
// terminator (the reader takes the resource's size as the bound).
std::vector<uint8_t> AboutResource(const std::string& utf8);
