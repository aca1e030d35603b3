// The book of weekly portions: a table of the Torah's portions, each with
// its haftarah, over the texts of the Torah and of the Prophets. Portion n
// becomes section 2n - 1, its haftarah section 2n.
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

struct SpecialRow;
struct DayHaftarah;

// Builds every section and the index: five folders of the Torah's books,
// each holding its portions. Checks that the portions take every verse of
// the Torah once, in order, that each reading begins inside its portion,
// and that every range names verses the texts hold; false with *error
// naming the table's place of what is wrong, or of a section whose stream
// passes MAX_STREAM_BYTES.
// The special readings (may be null) add their haftarot that no portion's
// haftarah is after the portions' sections, a sixth folder of the index
// listing them, and what the reader needs to find each reading (see
// special_readings.h). The haftarot of other reading days (may be null)
// follow as sections of that folder, and the Megillot's text (may be null)
// gives a section for each Megillah in a folder of its own (megillot.h).
bool BuildPortionBook(const std::vector<Portion>& portions, const std::vector<Verse>& torah,
                      const std::vector<Verse>& prophets, BuiltBook* out, std::string* error,
                      const std::vector<SpecialRow>* specials = nullptr,
                      const std::vector<DayHaftarah>* dayHaftarot = nullptr,
                      const std::vector<Verse>* megillot = nullptr);

// Where the portions' sections hold what a special reading points into.
struct BookPlaces {
    std::vector<int> torahSection;       // by the Torah's verse position: the portion's section
    std::vector<uint16_t> torahLine;     // the stream offset that shows its first line
    std::vector<uint16_t> haftarahLine;  // by portion, from 0: the first verse of its haftarah
};
