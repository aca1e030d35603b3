// The book of weekly portions: a table of the Torah's portions, each with
// its haftarah, over the texts of the Torah and of the Prophets. Portion n
// becomes section 2n - 1, its haftarah section 2n.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "book_writer.h"

// A verse named in the table: a book's code, chapter and verse.
struct VerseRef {
    std::string book;
    int chapter;
    int verse;
    SourcePlace place;  // where the table names it
};

struct VerseRange {
    VerseRef first;
    VerseRef last;
};

enum { READINGS_AFTER_FIRST = 6 };  // readings 2 to 7 begin inside a portion

struct Portion {
    int number;                            // 1.. in reading order
    std::string hebrewName;                // UTF-8, unpointed
    SourcePlace line;                      // the table's line
    SourcePlace hebrewNamePlace;
    VerseRange range;                      // in the Torah
    VerseRef readings[READINGS_AFTER_FIRST];  // first verses of readings 2..7
    bool hasMaftir;                        // false when it is read from elsewhere
    VerseRef maftir;
    std::vector<VerseRange> haftarah;      // parts in reading order
    SourcePlace haftarahPlace;
    std::vector<VerseRange> sephardi;      // empty when it is the same
};

// Reads the table; false with *error ("file:line:column: what") for a
// malformed line or verse, or an unknown book.
bool ReadPortions(const std::string& path, std::vector<Portion>* out, std::string* error);
// Reads a text of several books: book, chapter, verse, text.
bool ReadBookVerses(const std::string& path, std::vector<Verse>* out, std::string* error);

// The Hebrew name of a book's code ("Gen" -> "בראשית"); "" when unknown.
std::string HebrewBookName(const std::string& code);

// Paragraph attributes of the portions form beside the ten-section ones.
enum : uint8_t {
    RANGE_ATTRIBUTE = 0xD1,          // centred, reversed, blank after
    SEPHARDI_ATTRIBUTE = 0xD2,       // smaller, centred, reversed, blank after
    CHAPTER_ATTRIBUTE = 0xD4,        // larger, centred, reversed, blank after
    READING_MARK_ATTRIBUTE = 0x5A,   // smaller, bold, centred, reversed
    PART_SEPARATOR_ATTRIBUTE = 0xC7, // a centred rule, blank after
    PART_SEPARATOR_LENGTH = 175,     // 30% of the pane's width
};

// The names of the reading marks: readings 1..7 and the maftir (index 7).
extern const char* const READING_MARK_NAMES[8];

struct SpecialRow;
struct DayHaftarah;

// A range of verses that a section holds whole.
struct HeldRange {
    int section;
    VerseRange range;
};

struct PortionBook {
    std::vector<std::vector<uint8_t>> sections;  // section n at [n - 1]
    std::vector<uint8_t> index;
    std::vector<uint8_t> readings;  // resource BOOK_READINGS_RESOURCE (book_readings.h)
    std::vector<HeldRange> held;    // every section's verses, in section order
    StreamStats stats;
};

// Records that section holds each of parts.
void NoteHeld(PortionBook* book, int section, const std::vector<VerseRange>& parts);

// Builds every section and the index: five folders of the Torah's books,
// each holding its portions. Checks that the portions take every verse of
// the Torah once, in order, that each reading begins inside its portion,
// and that every range names verses the texts hold; false with *error
// naming the table's place of what is wrong, or of a section whose stream
// passes 65535 bytes.
// The special readings (may be null) add their haftarot that no portion's
// haftarah is after the portions' sections, a sixth folder of the index
// listing them, and what the reader needs to find each reading (see
// special_readings.h). The haftarot of other reading days (may be null)
// follow as sections of that folder, and the Megillot's text (may be null)
// gives a section for each Megillah in a folder of its own (megillot.h).
bool BuildPortionBook(const std::vector<Portion>& portions, const std::vector<Verse>& torah,
                      const std::vector<Verse>& prophets, PortionBook* out, std::string* error,
                      const std::vector<SpecialRow>* specials = nullptr,
                      const std::vector<DayHaftarah>* dayHaftarot = nullptr,
                      const std::vector<Verse>* megillot = nullptr);

// ---- Shared with the special readings ----------------------------------

// "C:V" at place; false with *error there.
bool ParseChapterVerse(const std::string& text, const std::string& book, const SourcePlace& place, VerseRef* out,
                       std::string* error);
// "Book C:V-C:V" parts joined by ";"; false with *error at the part's place.
bool ParseParts(const std::string& field, const SourcePlace& place, std::vector<VerseRange>* out,
                std::string* error);
// "C:V,C:V,..." the first verses of readings 2 to 7 in book.
bool ParseReadingStarts(const std::string& field, const std::string& book, const SourcePlace& place,
                        VerseRef out[READINGS_AFTER_FIRST], std::string* error);
// false with *error at place for a book code HebrewBookName does not know.
bool KnownBook(const std::string& code, const SourcePlace& place, std::string* error);
SourcePlace Offset(SourcePlace place, size_t characters);
// "ישעיהו מב:ה - מג:י"; one verse alone as "ירמיהו ג:ד"; parts joined by "; ".
std::string RangeText(const VerseRange& r);
std::string PartsText(const std::vector<VerseRange>& parts);

// Positions of the numbered verses of a text by (book, chapter, verse).
typedef std::map<std::tuple<std::string, int, int>, size_t> VerseIndex;
VerseIndex IndexVerses(const std::vector<Verse>& verses);
// The position of ref in a text; false with *error at ref's place naming
// text ("the Torah") when it lacks the verse.
bool FindVerse(const VerseIndex& index, const VerseRef& ref, const char* text, size_t* at, std::string* error);

// An open or closed section mark ("pe", "samekh") rather than a verse.
bool IsMark(const Verse& v);
// The centred heading "פרק א" of a chapter.
bool AppendChapterHeading(std::vector<uint8_t>* out, int chapter, const SourcePlace& place, StreamStats* stats,
                          std::string* error);

// Where the portions' sections hold what a special reading points into.
struct BookPlaces {
    std::vector<int> torahSection;       // by the Torah's verse position: the portion's section
    std::vector<uint16_t> torahLine;     // the stream offset that shows its first line
    std::vector<uint16_t> haftarahLine;  // by portion, from 0: the first verse of its haftarah
};

// A haftarah's section: its title, source, the Sephardi line where there is
// one, each part's verses with their chapter headings, a rule between parts.
struct HaftarahSource {
    std::string title;
    SourcePlace titlePlace;
    const std::vector<VerseRange>* parts;
    const std::vector<VerseRange>* sephardi;  // empty when the same
    SourcePlace place;                        // the table's haftarah field
    std::string what;                         // for a message: "the haftarah of portion 3"
};
// *firstVerseLine gets the stream offset that shows the first verse's first line.
bool BuildHaftarahSection(const HaftarahSource& h, const std::vector<Verse>& prophets, const VerseIndex& index,
                          std::vector<uint8_t>* out, uint16_t* firstVerseLine, StreamStats* stats, std::string* error);

// Whether outer holds every verse of inner (both in one book).
bool RangeHolds(const VerseRange& outer, const VerseRange& inner);
// The first section that holds every part whole, 0 for none.
int SectionHolding(const std::vector<HeldRange>& held, const std::vector<VerseRange>& parts);

// An entry of the index inside a folder: the section and its name.
struct IndexEntry {
    int section;
    std::string name;
    SourcePlace place;
};
