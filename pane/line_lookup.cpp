// Finding lines: the last top line that still fills the pane, the height
// all lines take, where a line's text ends, and the line that holds a text
// offset.
#include <limits.h>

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

int AllLinesHeight(const TextPane* pane)
{
    if (pane == nullptr || pane->lines == nullptr)
        return 0;
    long long height = 0;
    const LineRecord* last = nullptr;
    for (const LineRecord* line = pane->lines; line->flags != 0; line++) {
        height += line->height + ((line->flags & ATTR_BLANK_AFTER) != 0 ? BlankHeight(line) : 0);
        last = line;
    }
    if (last != nullptr)
        height += last->overhang;
    return height < INT_MAX ? (int)height : INT_MAX;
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
