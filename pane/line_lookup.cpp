// Finding lines: the last top line that still fills the pane, where a
// line's text ends, and the line that holds a text offset.
#include "../content/char_tables.h"
#include "../content/paragraph_stream.h"
#include "text_pane.h"

int ComputeMaxTopLine(TextPane* pane)
{
    if (pane == nullptr || pane->lines == nullptr || pane->totalLines == 0 || pane->lineCount == 0)
        return -1;
    int left = pane->height > 0 ? pane->height : 0;
    int n = 0;
    for (int i = pane->lineCount - 1; i >= 0; i--) {
        const LineRecord& line = pane->lines[i];
        // The last line's marks below must show too.
        if (left < (i == pane->lineCount - 1 ? LineReach(&line) : line.height))
            break;
        left -= line.height;
        if ((line.flags & ATTR_BLANK_AFTER) != 0) {
            left -= BlankHeight(&line);
            n++;
        }
        n++;
    }
    if (left < 0)
        n--;  // the blank line after the first record counted did not fit
    pane->maxTopLine = (uint16_t)(pane->totalLines - n);
    return pane->maxTopLine;
}

unsigned LineTextEnd(const BYTE* text, const LineRecord* line)
{
    const unsigned spanEnd = (unsigned)line->offset + line->length;
    if (text == nullptr || line->hangWidth == 0 || IsRuleParagraph(line->flags))
        return spanEnd;
    const BYTE* at = text + line->offset;
    if ((line->flags & ATTR_REVERSED) != 0) {
        // The spaces after the body, then the word up to the paragraph's end.
        at = text + spanEnd;
        while (*at != 0)
            at++;
        return (unsigned)(at - text);
    }
    // The word, its spaces, then the body.
    while (*at != 0 && *at != SPACE_CODE)
        at++;
    while (*at == SPACE_CODE)
        at++;
    return (unsigned)(at - text) + line->length;
}

int ScrollToOffset(TextPane* pane, uint16_t offset)
{
    if (pane == nullptr || pane->lines == nullptr)
        return 0;
    int units = 0;
    for (const LineRecord* line = pane->lines; line->flags != 0; line++) {
        if (line->offset <= offset && offset <= LineTextEnd(pane->text, line)) {
            pane->topLine = (uint16_t)(units <= pane->maxTopLine ? units : pane->maxTopLine);
            return 1;
        }
        units += (line->flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1;
    }
    return 0;
}
