// The whole book as the compiler builds it from either form of source,
// before compression.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "paragraph_writer.h"
#include "verse_range.h"

// A range of verses that a section holds whole.
struct HeldRange {
    int section;
    VerseRange range;
};

struct BuiltBook {
    std::vector<std::vector<uint8_t>> sections;  // section n at [n - 1]
    std::vector<uint8_t> index;
    std::vector<uint8_t> readings;  // a book of portions' table of readings (content/book_readings.h)
    std::vector<HeldRange> held;    // a book of portions': every section's verses, in section order
    std::vector<uint8_t> plans;     // its reading plans' data (content/book_plans.h), when it has plans
    std::vector<std::string> planRangesUnheld;  // the plans' haftarot and Megillot that no section holds
    std::vector<uint8_t> verseSpans;  // each section's verses (verse_spans.h); empty when none
    std::string about;              // the About box's line about the book, UTF-8
    StreamStats stats;
};

// Records that section holds each of parts.
void NoteHeld(BuiltBook* book, int section, const std::vector<VerseRange>& parts);
// The first section that holds every part whole, 0 for none.
int SectionHolding(const std::vector<HeldRange>& held, const std::vector<VerseRange>& parts);

// An entry of the index inside a folder: the section and its name.
struct FolderEntry {
    int section;
    std::string name;
    SourcePlace place;
};
