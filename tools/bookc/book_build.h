// The whole book from either form of source, in-process: the streams of
// its sections and of its index, before compression.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "book_writer.h"

// The source files: tsv and description for a ten-section book, or
// portions, torah and prophets (and optionally the special readings, the
// other reading days' haftarot and the Megillot) for the weekly portions,
// optionally with the reading plans (the others empty).
struct BookSources {
    std::string tsv, description;
    std::string portions, torah, prophets, special, haftarot, megillot, plans;
};

struct BuiltBook {
    std::vector<std::vector<uint8_t>> sections;  // section n at [n - 1]
    std::vector<uint8_t> index;
    std::vector<uint8_t> readings;  // a book of portions' table of readings
    std::vector<uint8_t> plans;     // its reading plans' data (content/book_plans.h), when it has plans
    std::vector<std::string> planRangesUnheld;  // the plans' haftarot and Megillot that no section holds
    std::vector<uint8_t> verseSpans;  // each section's verses (verse_spans.h); empty when none
    std::string about;              // the About box's line about the book, UTF-8
    StreamStats stats;
};

// False with *error ("file:line:column: what") for anything the sources
// cannot give.
bool BuildBook(const BookSources& sources, BuiltBook* out, std::string* error);
