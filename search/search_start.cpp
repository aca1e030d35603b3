// Where Search Again starts in the focused pane.
#include "../content/paragraph_stream.h"
#include "../pane/text_pane.h"
#include "search_engine.h"

uint16_t SearchStartOffset(const TextPane* pane)
{
    if (pane == nullptr || pane->lines == nullptr)
        return START_NOTHING_LEFT;
    // The first shown line: the first before which the line units reach the
    // top line, or the closing record.
    const LineRecord* line = pane->lines;
    int units = 0;
    while (line->flags != 0 && units < pane->topLine) {
        units += (line->flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1;
        line++;
    }
    const unsigned lineStart = line->offset;
    const unsigned lineEnd = LineTextEnd(pane->text, line);
    if ((pane->highlightEnd < lineStart || pane->highlightEnd > lineEnd) && pane->topLine < pane->maxTopLine)
        return (uint16_t)(lineEnd - 1);
    if (pane->highlightStart == lineStart) {
        if (line->flags == 0 || line[1].flags == 0)
            return 0;
        return (uint16_t)LineTextEnd(pane->text, line + 1);
    }
    return (uint16_t)(pane->highlightStart - 1);
}
