// A section's stream as a reading plan reads it: the week's marks in place
// of the portion's own, so that "take רביעי" finds the verse the reader
// will be called to, and the reading's end marked where it falls.
#pragma once

#include "../content/verse_locator.h"
#include "reading_plan.h"

enum : BYTE {
    // The book's reading marks: smaller, bold, centred, reversed.
    PLAN_MARK_ATTRIBUTE = 0x5A,
};

enum {
    // More than any section of the book has (a portion's chapters, a
    // haftarah's parts, a Megillah's chapters).
    SECTION_MAX_PIECES = 64,
};

// Where the parts of a plan begin in a marked stream: for each part
// (indexed as plan.parts) the offset of its first line (the last stored
// code of its mark, or of its first verse when it has no mark); 0 when the
// part does not begin in the stream.
struct PlanLines {
    uint16_t line[PLAN_MAX_PARTS];
};

// The stream (a section as loaded, its guard bytes after it; pieces its
// verse pieces, verseAttribute the verse paragraphs') with every paragraph
// of PLAN_MARK_ATTRIBUTE dropped, a mark of that form naming each Torah
// part and the maftir before the verse where it begins, and "סוף הקריאה"
// after the verse where the Torah reading ends and after the maftir's last
// verse. Returns a new stream (Allocate'd, STREAM_GUARD_BYTES zeros after
// it); null when memory runs out or the stream would pass
// MAX_STREAM_BYTES. *lines (when given) is filled whole.
BYTE* MarkPlanStream(const BYTE* stream, const VersePiece* pieces, int pieceCount, BYTE verseAttribute,
                     const ReadingPlan& plan, PlanLines* lines);
