// What the files of line layout share: where a layout stands, and the
// steps one paragraph's lines take.
#pragma once

#include "../content/paragraph_stream.h"
#include "mark_placement.h"
#include "text_pane.h"

enum {
    LINE_INKS = 256,          // inks of one line kept for the next; a longer line counts as unknown
    LINE_INKS_UNKNOWN = -1,   // nothing laid above, a rule, or too many inks to keep
};

// The ink of a laid line, for the next line's marks to keep their gap from
// it column by column: each unit's box with its rows from the line's cell
// top and its columns on the DC.
struct LineInks {
    int count;        // or LINE_INKS_UNKNOWN
    int cellToNext;   // rows from the cell's top to the next line's top
    int inkBottom;    // the lowest row of its ink, and of its marks' (INT_MIN for none)
    int marksBottom;
    InkRect inks[LINE_INKS];
    bool marks[LINE_INKS];  // the ink is a mark's, which keeps the gap
};

// Where a layout stands between paragraphs and lines.
struct LayoutState {
    TextPane* pane;
    const BYTE* stream;
    uint16_t lineIndex;  // next record to write
    int lineHeight;      // tmHeight of the font in effect
    int maxCharWidth;    // tmMaxCharWidth of the font in effect
    uint16_t runX;       // running indent of the current paragraph's lines
    int result;          // 0, or the code of a failed growth
    LineInks inks[2];    // the last line laid and the one being laid, in turn
    LineInks* above;     // the last line laid
};

inline uint16_t Clamp16(long long v)
{
    return (uint16_t)(v < 0 ? 0 : v > 0xFFFF ? 0xFFFF : v);
}

// A free record at lineIndex, growing the array when it is full; null (and
// the state's result set) when it cannot grow.
LineRecord* NextRecord(LayoutState* state);
// Breaks one text paragraph, whose codes in reading order start at start
// (the stream itself, or a reversed copy), into lines; hang is the width of
// its hanging-word column, 0 for none.
void BreakParagraph(LayoutState* state, const Paragraph& p, const BYTE* start, int hang);
// Makes the line as tall as its own ink needs, never shorter than its cell
// (pitch): its letters, points and marks above inside it, and its top far
// enough down that no mark of its own or of the line above (above: null on
// the first line and after a rule) comes within the gap of the other's ink
// in the same columns. Its marks below may hang over the next line's top,
// whose lead keeps that line's ink clear of them. word (or null) is the
// hanging word of wordLength codes drawn beside the body. Writes the line's
// ink to out.
void FitLineToInk(TextPane* pane, int pitch, LineRecord* line, const BYTE* body, const BYTE* word, int wordLength,
                  const LineInks* above, LineInks* out);
