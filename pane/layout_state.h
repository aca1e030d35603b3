// What the files of line layout share: where a layout stands, and the
// steps one paragraph's lines take.
#pragma once

#include "../content/paragraph_stream.h"
#include "text_pane.h"

// Where a layout stands between paragraphs and lines.
struct LayoutState {
    TextPane* pane;
    const BYTE* stream;
    uint16_t lineIndex;  // next record to write
    int lineHeight;      // tmHeight of the font in effect
    int maxCharWidth;    // tmMaxCharWidth of the font in effect
    uint16_t runX;       // running indent of the current paragraph's lines
    int result;          // 0, or the code of a failed growth
    int clearBelow;      // rows the last line laid leaves free of ink at its bottom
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
// (pitch): letters and points inside the line, marks a gap from its
// bottom, and from its top less the rows clearAbove that the line above
// leaves free of ink at its bottom, so that no mark comes within the gap
// of another line's ink. word (or null) is the hanging word of wordLength
// codes drawn beside the body. Returns the rows this line leaves free of
// ink at its bottom (0 where its ink is not measured).
int FitLineToInk(TextPane* pane, int pitch, LineRecord* line, const BYTE* body, const BYTE* word, int wordLength,
                 int clearAbove);
