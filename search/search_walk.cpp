// The walk over the book's sections that Search Again makes, and where the
// hit it finds is shown.
#include <stdlib.h>

#include "../content/paragraph_stream.h"
#include "../content/section_loader.h"
#include "../program/checked_alloc.h"
#include "search_engine.h"

// Whether SearchSection from start already covers the whole stream: so it
// does when start lies before the first paragraph's text or on its last byte
// or terminator (the view at the top of a section).
static bool StartCoversStream(const BYTE* stream, uint16_t start)
{
    ParagraphWalk w = StartParagraphWalk(stream);
    Paragraph first;
    if (!NextParagraph(&w, &first))
        return true;
    const unsigned end = first.textOffset + first.textLength;
    return start < first.textOffset || (start + 1u >= end && start <= end);
}

SearchHit FindNextHit(const SearchWalk* walk)
{
    SearchHit result = {};
    if (walk == nullptr || walk->pattern == nullptr || walk->pattern[0] == 0)
        return result;
    int length = 0;
    if (walk->paneText != nullptr) {
        result.offset = SearchSection(walk->paneText, walk->startOffset, walk->pattern, &length, &result.noMemory);
        if (result.noMemory)
            return result;
        if (result.offset != NO_HIT) {
            result.section = walk->startSection;
            result.samePane = true;
            result.length = length;
            return result;
        }
    }
    // One full cycle at most: a start section that the walk skips (an even
    // one while the bottom pane is closed) is never met again.
    const unsigned count = (unsigned)BookSectionCount();
    unsigned s = walk->startSection;
    for (unsigned step = 0; step < count; step++) {
        s = s < count ? s + 1 : 1;
        if (s == walk->startSection)
            break;
        const bool paired = walk->singleFrom == 0 || s < walk->singleFrom;
        if ((!walk->bottomOpen && paired && s % 2 == 0) || walk->load == nullptr)
            continue;
        int error = 0;
        BYTE* text = walk->load((int)s, &error);
        // A section without memory to decompress it into ends the walk, and
        // says so: skipping it would show a later hit as the next one, or
        // "Not Found!" for a word that is there.
        if (text == nullptr && error == SECTION_LOAD_FAILED) {
            ReportOutOfMemory();
            result.noMemory = true;
            return result;
        }
        if (text == nullptr)
            continue;
        result.offset = SearchSection(text, 0, walk->pattern, &length, &result.noMemory);
        if (result.offset != NO_HIT) {
            result.section = s;
            result.text = text;
            result.length = length;
            return result;
        }
        free(text);
        if (result.noMemory)
            return result;
    }
    // Last, what lies above the start in the focused pane's own section,
    // when the first search left anything above it.
    if (walk->paneText != nullptr && !StartCoversStream(walk->paneText, walk->startOffset)) {
        result.offset = SearchSection(walk->paneText, 0, walk->pattern, &length, &result.noMemory);
        if (result.offset != NO_HIT) {
            result.section = walk->startSection;
            result.samePane = true;
            result.length = length;
        }
    }
    return result;
}

HitFocus PlanHitFocus(unsigned shownTop, unsigned hitSection, bool bottomOpen, bool focusOnBottom, bool samePane,
                      unsigned singleFrom)
{
    HitFocus focus = {shownTop, focusOnBottom, false, false};
    // A hit in the focused pane's own text stays where it is.
    if (samePane)
        return focus;
    focus.focusBottom = false;
    if (hitSection == shownTop)
        return focus;
    // A section that shows alone comes above, with what goes with it below.
    if (singleFrom != 0 && hitSection >= singleFrom) {
        focus.currentSection = hitSection;
        focus.loadBottom = true;
        return focus;
    }
    if (bottomOpen && hitSection == shownTop + 1) {
        focus.focusBottom = true;
        return focus;
    }
    // Another pair: the book's pairs start at odd sections, and a closed
    // bottom pane leaves the hit above, over the section after it.
    if (!bottomOpen || hitSection % 2 == 1) {
        focus.currentSection = hitSection;
        focus.loadBottom = true;
    } else {
        focus.currentSection = hitSection - 1;
        focus.focusBottom = true;
        focus.loadTop = true;
    }
    return focus;
}
