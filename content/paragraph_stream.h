// The paragraph records of a decompressed section and the one walk over
// them that layout, search and copying share.
//
// A stream is a run of records (attribute byte, indent byte, text, 0) ended
// by a 0 attribute byte, and its buffer is followed by at least
// STREAM_GUARD_BYTES zero bytes (as LoadSection leaves it), so that the walk
// below never reads past the buffer whatever the records hold.
#pragma once

#include "../platform/platform.h"

enum : BYTE {
    ATTR_SMALLER = 0x02,
    ATTR_LARGER = 0x04,
    ATTR_BOLD = 0x08,
    ATTR_BLUE = ATTR_LARGER | ATTR_BOLD,  // both together paint blue
    ATTR_REVERSED = 0x10,
    ATTR_STYLE_MASK = 0x1F,
    ATTR_ALIGN_MASK = 0x60,
    ALIGN_LEFT = 0x00,
    ALIGN_RIGHT = 0x20,
    ALIGN_CENTRE = 0x40,
    ATTR_BLANK_AFTER = 0x80,
    RULE_BITS = 0x07,  // all three set: a horizontal rule
    STYLE_PLAIN = 1,
    INDENT_MASK = 0x3F,
    HANG_SHIFT = 6,
};

// The paragraphs of the book that the reader finds by their attribute.
enum : BYTE {
    // A section's first: larger, bold and blue, centred.
    TITLE_ATTRIBUTE = ATTR_BLANK_AFTER | ALIGN_CENTRE | ATTR_REVERSED | ATTR_BLUE,
    // Under the title, what the section holds ("Genesis 1:1 - 6:8").
    RANGE_ATTRIBUTE = ATTR_BLANK_AFTER | ALIGN_CENTRE | ATTR_REVERSED | STYLE_PLAIN,
    // The letter of an open or closed section break.
    SECTION_MARK_ATTRIBUTE = ALIGN_CENTRE | ATTR_REVERSED | ATTR_BOLD | STYLE_PLAIN,
    // A verse, its number hanging at the right.
    VERSE_ATTRIBUTE = ATTR_BLANK_AFTER | ALIGN_RIGHT | ATTR_REVERSED | STYLE_PLAIN,
};

// Offsets into a stream are 16 bits wherever they are stored.
enum { MAX_STREAM_BYTES = 0xFFFF };

inline bool IsRuleParagraph(BYTE attribute)
{
    return (attribute & RULE_BITS) == RULE_BITS;
}

inline int HangFactor(BYTE indent)
{
    return indent >> HANG_SHIFT;
}

struct Paragraph {
    uint16_t offset;      // of the attribute byte
    BYTE attribute;       // never 0
    BYTE indent;          // indent byte, or a rule's length byte
    uint16_t textOffset;  // offset + 2
    uint16_t textLength;  // codes before the terminating 0
};

// Where a walk stands: the offset of the next record.
struct ParagraphWalk {
    const BYTE* stream;
    size_t next;
};

inline ParagraphWalk StartParagraphWalk(const BYTE* stream)
{
    ParagraphWalk walk = {stream, 0};
    return walk;
}

// Fills *paragraph with the next record and moves past it. Returns false at
// the end marker, and also at a record that would not fit in 16-bit offsets,
// which ends the stream there.
bool NextParagraph(ParagraphWalk* walk, Paragraph* paragraph);

// Bytes of the stream's whole records, up to its end marker.
size_t ParagraphRecordsLength(const BYTE* stream);
