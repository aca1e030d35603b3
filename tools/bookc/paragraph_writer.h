// The paragraph records of a section's stream (content/paragraph_stream.h)
// as the compiler writes them from the source's UTF-8.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "content/paragraph_stream.h"
#include "hebrew_mapping.h"
#include "source_lines.h"
#include "verse_table.h"

// The paragraphs only the compiler needs to tell apart, beside the ones the
// reader finds (TITLE_ATTRIBUTE and the rest).
enum : uint8_t {
    SEPHARDI_ATTRIBUTE = ATTR_BLANK_AFTER | ALIGN_CENTRE | ATTR_REVERSED | ATTR_SMALLER,
    CHAPTER_ATTRIBUTE = ATTR_BLANK_AFTER | ALIGN_CENTRE | ATTR_REVERSED | ATTR_LARGER,
    READING_MARK_ATTRIBUTE = ALIGN_CENTRE | ATTR_REVERSED | ATTR_BOLD | ATTR_SMALLER,
    PART_SEPARATOR_ATTRIBUTE = ATTR_BLANK_AFTER | ALIGN_CENTRE | RULE_BITS,  // a centred rule
    PART_SEPARATOR_LENGTH = 175,  // 30% of the pane's width
};

struct StreamStats {
    int paragraphs;
    int droppedMarks;
    CharacterTally tally;
};

// Maps text to codes; false with *error at the place of a character without
// a code, or of an empty text. Counts what was dropped or substituted
// (stats may be null).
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
// The centred heading "פרק א" of a chapter.
bool AppendChapterHeading(std::vector<uint8_t>* out, int chapter, const SourcePlace& place, StreamStats* stats,
                          std::string* error);
// The end marker and two more zero bytes; false with *error at place when
// the stream passes MAX_STREAM_BYTES.
bool CloseSectionStream(std::vector<uint8_t>* out, const SourcePlace& place, const std::string& what,
                        std::string* error);
