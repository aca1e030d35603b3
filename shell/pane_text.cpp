/*
 * Turns a section into the text a pane shows and installs it. LoadPaneText loads the section with
 * the shown plan's marks and, for a scroll pane, replaces it with scroll text whose verse map is
 * kept. LaySectionOut lays text out and frees whichever buffer the pane no longer holds.
 * ScrollTextOfHit moves a search hit's offset and length into scroll text. The buffers these
 * functions return belong to the caller, who lays them out or frees them.
 */
#include "pane_text.h"

#include <stdlib.h>

#include "../content/scroll_text.h"
#include "../content/section_loader.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "scroll_verses.h"
#include "shown_plan.h"
#include "verse_box.h"

BYTE* LoadPaneText(const TextPane* pane, unsigned section)
{
    // The verse box is closed before the top pane's text changes.
    if (pane == appState.topPane)
        CloseVerseBox();
    BYTE* text = MarkForShownPlan(section, LoadSection((int)section, nullptr));
    // A null pane or a pane that is not in scroll view gets the section exactly as loaded.
    if (text == nullptr || pane == nullptr || pane->view != VIEW_SCROLL)
        return text;
    ScrollText built;
    BYTE* scroll = BuildScrollText(text, &built);
    free(text);
    if (scroll != nullptr)
        KeepScrollText(built);
    return scroll;
}

int LaySectionOut(TextPane* pane, BYTE* text)
{
    BYTE* old = pane->text;
    const uint16_t oldTopLine = pane->topLine;
    if (LayoutText(pane, text, 0) == 0) {
        // If the pane already held this same buffer, it is not freed.
        if (old != text)
            free(old);
        pane->topLine = 0;
        FrameShownNotice(pane);
        return 0;
    }
    // Refused, or out of memory part way: the lines now describe neither
    // text, so the old one is laid out again where it stood.
    free(text);
    if (old != nullptr)
        LayoutText(pane, old, 0);
    pane->topLine = oldTopLine;
    return 1;
}

BYTE* ScrollTextOfHit(const TextPane* pane, BYTE* section, uint16_t* offset, int* length)
{
    if (pane == nullptr || pane->view != VIEW_SCROLL)
        return section;
    ScrollText built;
    BYTE* scroll = BuildScrollText(section, &built);
    // The offset marks the hit's last code, so the span is start to end, end excluded: offset 40
    // with length 5 gives 36 to 41. A length longer than the offset clamps start to 0.
    const unsigned end = (unsigned)*offset + 1;
    const unsigned start = end > (unsigned)*length ? end - (unsigned)*length : 0;
    uint16_t from = 0, to = 0;
    // The section is freed before the result is checked, so the caller gets back only scroll text
    // or null.
    free(section);
    if (scroll == nullptr || !ScrollSpanOf(&built, start, end, &from, &to)) {
        free(scroll);
        FreeScrollText(&built);
        return nullptr;
    }
    // The verse map is kept only when a span was found; on failure it is freed along with the
    // scroll text.
    KeepScrollText(built);
    *offset = (uint16_t)(to - 1);
    *length = to - from;
    return scroll;
}
