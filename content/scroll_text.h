// The section as a Torah scroll writes it, for the tikkun's scroll pane:
// the letters alone, words apart, the verses running on without numbers,
// headings or reading marks, a ketiv without its qere; an open section
// ends its paragraph and a closed one leaves a wide space within the line.
#pragma once

#include "../platform/platform.h"

enum : BYTE {
    // A closed section's space: drawn blank, as wide as nine letters with
    // the spaces on either side of it.
    SCROLL_GAP_CODE = 0xA0,
    // Each open section: plain, flush right, stored last code first.
    SCROLL_ATTRIBUTE = 0x31,
};

enum { NO_SCROLL_OFFSET = 0xFFFF };

// One verse in both texts. Offsets are into the streams' bytes.
struct ScrollVerse {
    uint16_t sourceStart;     // the verse's paragraph text in the section
    uint16_t sourceEnd;       // one past it; sourceEnd - 1 is on the verse's first line
    uint16_t scroll;          // the verse's first letter in the scroll text
    uint16_t paragraphStart;  // the scroll paragraph's text that holds it
    uint16_t paragraphEnd;    // one past it
};

struct ScrollText {
    const BYTE* stream;       // the scroll text it was built with (owned by whoever took it)
    ScrollVerse* verses;      // owned, in reading order
    int verseCount;
    uint16_t* fromSource;     // owned: for each section offset, the scroll offset of what it became
    int sourceLength;         // (a point or mark: its letter's; NO_SCROLL_OFFSET where nothing)
};

// The scroll text of a section's stream (which ends with STREAM_GUARD_BYTES
// zero bytes): a new stream, the caller's, followed by guard bytes too, and
// its verses and offsets in *text. Null (and *text empty) when no memory
// could be had or the section holds no verse.
BYTE* BuildScrollText(const BYTE* section, ScrollText* text);
// Releases the verses and offsets (not the stream) and empties *text.
void FreeScrollText(ScrollText* text);

// The verse that a section offset shows at its top: the one whose paragraph
// holds it, else the first after it; -1 past the last verse.
int VerseOfSourceOffset(const ScrollText* text, unsigned offset);
// The verse whose words hold a scroll offset (its code's verse); -1 when
// none does.
int VerseOfScrollOffset(const ScrollText* text, unsigned offset);
// The scroll text's span for a section's span start..end - 1 (a search
// hit): false when it holds nothing the scroll writes.
bool ScrollSpanOf(const ScrollText* text, unsigned start, unsigned end, uint16_t* scrollStart,
                  uint16_t* scrollEnd);
