// A ten-section book: each section a chapter of one text, as book.txt
// describes it.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "book_description.h"
#include "paragraph_writer.h"
#include "verse_table.h"

// The paragraph stream of one section; false with *error naming the file,
// line and column of a character without a code, of the section when its
// chapter has no verses or its stream would pass MAX_STREAM_BYTES.
bool BuildSectionStream(const BookSection& section, const std::vector<Verse>& verses, std::vector<uint8_t>* out,
                        StreamStats* stats, std::string* error);

// The index stream: one listed, level-1 section entry per description line,
// then the closing entry.
bool BuildIndexStream(const BookDescription& book, std::vector<uint8_t>* out, std::string* error);

// The book's line for the About box: its "description", or the chapters its
// sections hold ("Chapters 1 to 10, pointed").
std::string TenSectionAbout(const BookDescription& book);
