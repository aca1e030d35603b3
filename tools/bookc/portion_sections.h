// The weekly portions' table, and the sections it gives: each portion of
// the Torah with its reading marks, then its haftarah. Portion n becomes
// section 2n - 1, its haftarah section 2n.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "built_book.h"
#include "paragraph_writer.h"
#include "verse_range.h"

struct Portion {
    int number;                            // 1.. in reading order
    std::string hebrewName;                // UTF-8, unpointed
    SourcePlace line;                      // the table's line
    SourcePlace hebrewNamePlace;
    VerseRange range;                      // in the Torah
    TableVerse readings[READINGS_AFTER_FIRST];  // first verses of readings 2..7
    bool hasMaftir;                        // false when it is read from elsewhere
    TableVerse maftir;
    std::vector<VerseRange> haftarah;      // parts in reading order
    SourcePlace haftarahPlace;
    std::vector<VerseRange> sephardi;      // empty when it is the same
};

// Reads the table; false with *error ("file:line:column: what") for a
// malformed line or verse, or an unknown book.
bool ReadPortions(const std::string& path, std::vector<Portion>* out, std::string* error);

// The names of the reading marks: readings 1..7 and the maftir (index 7).
extern const char* const READING_MARK_NAMES[8];

// Where the portions' sections hold what a special reading points into.
struct BookPlaces {
    std::vector<int> torahSection;       // by the Torah's verse position: the portion's section
    std::vector<uint16_t> torahLine;     // the stream offset that shows its first line
    std::vector<uint16_t> haftarahLine;  // by portion, from 0: the first verse of its haftarah
};

// Appends the sections of every portion and its haftarah to out->sections
// (their verses to out->held) and fills *places. Checks that the portions
// take every verse of the Torah once, in order, that each reading begins
// inside its portion, and that every range names verses the texts hold;
// false with *error naming the table's place of what is wrong, or of a
// section whose stream passes MAX_STREAM_BYTES.
bool BuildPortionSections(const std::vector<Portion>& portions, const std::vector<Verse>& torah,
                          const std::vector<Verse>& prophets, const VerseIndex& prophetsIndex, BuiltBook* out,
                          BookPlaces* places, std::string* error);
