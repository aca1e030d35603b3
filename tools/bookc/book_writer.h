// Turns the book's source text and description into paragraph streams, the
// index stream and the compressed resources.
#pragma once

#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include "hebrew_mapping.h"

// Where a piece of the source stands, for messages: "file:line:column: ".
// The column counts characters (code points) from 1.
struct SourcePlace {
    std::string path;
    int line;
    int column;
};
std::string Where(const SourcePlace& place, size_t characterOffset = 0);

struct BookSection {
    int number;         // 1..10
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

struct Verse {
    std::string book;   // the book's code in a text of several books, else empty
    int chapter;
    std::string verse;  // a number, or "pe" / "samekh" for a section break
    std::string text;
    SourcePlace textPlace;
};

// In-process callers (the fuzz target) hand a source's text in place of a
// file: the readers take the text given for a path instead of opening it,
// and the path still names it in messages.
void SetSourceText(const std::string& path, const std::string& text);
void ClearSourceTexts();

// Each reader returns false and fills *error ("file:line:column: what") on
// bad input: a malformed line, a section out of range, twice or missing,
// an empty index, a "description" twice or not fit for the About box.
bool ReadBookDescription(const std::string& path, BookDescription* out, std::string* error);
bool ReadVerses(const std::string& path, std::vector<Verse>* out, std::string* error);
// Verse lines of a text: chapter, verse and text, after the book's code
// when withBook.
bool ReadVerseTable(const std::string& path, bool withBook, std::vector<Verse>* out, std::string* error);
// Calls take for each line of a file that is neither empty nor a comment
// (#); false when the file cannot be opened (*error says so) or take returns
// false. *lines (when given) gets the number of lines read.
bool ForEachSourceLine(const std::string& path, std::string* error,
                       const std::function<bool(const std::string& line, int lineNumber)>& take,
                       int* lines = nullptr);

// ForEachSourceLine over a table that must hold a line: false with *error
// after its last line ("the table has no " + what) when it holds none.
bool ForEachTableLine(const std::string& path, const char* what, std::string* error,
                      const std::function<bool(const std::string& line, int lineNumber)>& take);

// Hebrew numeral letters for 1..499 in reading order, as UTF-8 (15 and 16
// as tet-vav and tet-zayin).
std::string HebrewNumeral(int n);

// Attribute and indent bytes of the paragraphs that the book uses.
enum : uint8_t {
    TITLE_ATTRIBUTE = 0xDC,        // larger, bold, blue, centred, reversed, blank after
    SECTION_MARK_ATTRIBUTE = 0x59, // bold, centred, reversed
    VERSE_ATTRIBUTE = 0xB1,        // flush right, reversed, blank after
};

struct StreamStats {
    int paragraphs;
    int droppedMarks;
    CharacterTally tally;
};

// Helpers that the ten-section form and the portions form share.
std::vector<std::string> SplitTabs(const std::string& line);
bool ParseNumber(const std::string& s, int* out);
// The place of field n of a tab-separated line.
SourcePlace FieldPlace(const std::string& path, int lineNumber, const std::string& line, size_t field);
// Maps text to codes; false with *error at the place of a character without
// a code, or of an empty text. Counts what was dropped or substituted.
bool MapText(const std::string& text, const SourcePlace& place, std::vector<uint8_t>* codes, StreamStats* stats,
             std::string* error);
// Appends codes of reading order as the book stores them: last code first,
// each bracket mirrored, so that drawn code by code in stored order from
// left to right every bracket faces its word.
void AppendStoredOrder(std::vector<uint8_t>* out, const std::vector<uint8_t>& readingOrder);
// A paragraph record with its text in stored order.
void AppendReversed(std::vector<uint8_t>* out, uint8_t attribute, uint8_t indent,
                    const std::vector<uint8_t>& readingOrder);
// A text paragraph of attribute, mapped from UTF-8.
bool AppendParagraph(std::vector<uint8_t>* out, uint8_t attribute, const std::string& text, const SourcePlace& place,
                     StreamStats* stats, std::string* error);
// One line of a text: an open or closed section mark, or a verse with its
// number hanging at the right.
bool AppendVerse(std::vector<uint8_t>* out, const Verse& verse, StreamStats* stats, std::string* error);
// The end marker and two more zero bytes; false with *error at place when
// the stream passes 65535 bytes.
bool CloseSectionStream(std::vector<uint8_t>* out, const SourcePlace& place, const std::string& what,
                        std::string* error);

// The paragraph stream of one section; false with *error naming the file,
// line and column of a character without a code, of the section when its
// chapter has no verses or its stream would pass 65535 bytes.
bool BuildSectionStream(const BookSection& section, const std::vector<Verse>& verses, std::vector<uint8_t>* out,
                        StreamStats* stats, std::string* error);

// The index stream: one listed, level-1 section entry per description line,
// then the five closing zero bytes.
bool BuildIndexStream(const BookDescription& book, std::vector<uint8_t>* out, std::string* error);
