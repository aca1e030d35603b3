// The book's table of readings (a book of weekly portions only): for each
// portion its name and haftarah's source, and for each special reading
// (a special Sabbath's haftarah, a festival on a Sabbath) the sections and
// verses that hold it, with the names and sources a notice tells. The book
// compiler writes it; the reader looks a reading up in it.
#pragma once

#include "../platform/platform.h"

enum {
    BOOK_READINGS_RESOURCE = 999,
    // Big-endian u16 throughout. A header of READINGS_HEADER_WORDS:
    // the portions' count and the special readings' count; then a record of
    // PORTION_RECORD_WORDS per portion and SPECIAL_RECORD_WORDS per special
    // reading; then the texts, each in the book's codes in reading order
    // (first letter first) with a terminating zero. A text field holds its
    // byte offset from the resource's start, 0 for none.
    READINGS_MAX_BYTES = 0xFFFF,  // what the text fields' offsets reach
    READINGS_HEADER_WORDS = 2,
    PORTION_RECORD_WORDS = 4,
    SPECIAL_RECORD_WORDS = 13,
};

// The words of a portion's record.
enum {
    PORTION_NAME = 0,         // text: "בראשית"
    PORTION_HAFTARAH_SOURCE,  // text
    PORTION_SEPHARDI_SOURCE,  // text, 0 when the Sephardim read the same
    PORTION_HAFTARAH_LINE,    // the stream offset showing its haftarah's first verse
};

// The words of a special reading's record.
enum {
    SPECIAL_KIND = 0,          // READING_KIND_*
    SPECIAL_NAME,              // text: "שבת שקלים"
    SPECIAL_HAFTARAH_SECTION,  // the section holding the haftarah
    SPECIAL_HAFTARAH_LINE,     // the stream offset showing its first verse
    SPECIAL_HAFTARAH_THEN,     // a second section whose haftarah follows, else 0
    SPECIAL_HAFTARAH_SOURCE,   // text
    SPECIAL_SEPHARDI_SOURCE,   // text, 0 when the Sephardim read the same
    SPECIAL_MAFTIR,            // text of the first maftir, 0 for none
    SPECIAL_MAFTIR_COUNT,      // maftirs in turn, one text after another, by the festival's day
    SPECIAL_TORAH_SECTION,     // a festival's: the section holding its Torah reading, else 0
    SPECIAL_TORAH_LINE,        // the stream offset showing its first verse
    SPECIAL_TORAH_SOURCE,      // text
    SPECIAL_SEVENTH,           // text of what replaces the seventh reading, 0 for none
};

enum { READING_KIND_HAFTARAH = 1, READING_KIND_FESTIVAL = 2 };

// The resource as loaded: valid while the program runs.
struct BookReadings {
    const BYTE* data;  // null when the book has no table
    DWORD size;
    int portionCount;
    int specialCount;
};

// Finds and checks the book's table: every record inside the resource.
// An absent or malformed one gives data null and both counts 0.
BookReadings LoadBookReadings();
// Word `field` of portion n (1..portionCount) or special reading n
// (1..specialCount); 0 for any index out of range.
unsigned PortionField(const BookReadings& readings, int portion, int field);
unsigned SpecialField(const BookReadings& readings, int special, int field);
// The text at offset (a text field's value) and its length in codes,
// bounded by the resource's end; null and 0 for offset 0 or outside.
const BYTE* ReadingText(const BookReadings& readings, unsigned offset, int* length);
