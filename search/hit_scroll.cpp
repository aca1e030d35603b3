#include "hit_scroll.h"

#include "../content/paragraph_stream.h"
#include "../pane/text_pane.h"
#include "search_banner.h"

// The line unit of the line that holds offset, and that line; -1 for none.
static int HitUnit(const TextPane* pane, uint16_t offset, const LineRecord** hitLine)
{
    int units = 0;
    for (const LineRecord* line = pane->lines; line->flags != 0; line++) {
        if (line->offset <= offset && offset <= LineTextEnd(pane->text, line)) {
            *hitLine = line;
            return units;
        }
        units += (line->flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1;
    }
    return -1;
}

// Pixels the line units from the top line up to (not including) unit take:
// a record's height, and its cell's for the blank line after it.
static int HeightAbove(const TextPane* pane, int unit)
{
    int units = 0, height = 0;
    for (const LineRecord* line = pane->lines; line->flags != 0 && units < unit; line++) {
        const int span = (line->flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1;
        for (int u = units; u < units + span && u < unit; u++)
            if (u >= pane->topLine)
                height += u == units ? line->height : BlankHeight(line);
        units += span;
    }
    return height;
}

int ScrollToHit(TextPane* pane, uint16_t offset)
{
    if (pane == nullptr || pane->lines == nullptr || !ScrollToOffset(pane, offset))
        return 0;
    const LineRecord* hitLine = nullptr;
    const int hitUnit = HitUnit(pane, offset, &hitLine);
    if (hitUnit < 0)
        return 1;
    const int bannerTop = SearchBannerTop(pane);
    while (pane->topLine < hitUnit && pane->y + HeightAbove(pane, hitUnit) + LineReach(hitLine) > bannerTop)
        pane->topLine++;
    return 1;
}
