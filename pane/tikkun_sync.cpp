#include "tikkun_sync.h"

#include "../content/paragraph_stream.h"
#include "../content/scroll_text.h"
#include "text_pane.h"

// The first record drawn at the pane's top (after a blank line the top
// may stand on).
static const LineRecord* TopLineRecord(const TextPane* pane)
{
    if (pane == nullptr || pane->lines == nullptr || pane->text == nullptr)
        return nullptr;
    unsigned units = 0;
    const LineRecord* line = pane->lines;
    while (line->flags != 0 && units < pane->topLine) {
        units += (line->flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1;
        line++;
    }
    return line->flags != 0 ? line : nullptr;
}

int ChantedTopVerse(const TextPane* chanted, const ScrollText* text)
{
    const LineRecord* line = TopLineRecord(chanted);
    return line != nullptr ? VerseOfSourceOffset(text, line->offset) : -1;
}

int ScrollTopVerse(const TextPane* scroll, const ScrollText* text)
{
    const LineRecord* line = TopLineRecord(scroll);
    if (line == nullptr || scroll->text != text->stream || line->length == 0)
        return -1;
    // Stored last code first: the line's first word ends its span.
    return VerseOfScrollOffset(text, LineTextEnd(scroll->text, line) - 1);
}

static bool MoveTo(TextPane* pane, unsigned offset)
{
    const uint16_t before = pane->topLine;
    ScrollToOffset(pane, (uint16_t)offset);
    return pane->topLine != before;
}

bool AlignScrollPane(const TextPane* chanted, TextPane* scroll, const ScrollText* text)
{
    if (scroll == nullptr || scroll->text == nullptr || scroll->text != text->stream)
        return false;
    const int verse = ChantedTopVerse(chanted, text);
    return verse >= 0 && MoveTo(scroll, text->verses[verse].scroll);
}

bool AlignChantedPane(TextPane* chanted, const TextPane* scroll, const ScrollText* text)
{
    if (chanted == nullptr || chanted->text == nullptr)
        return false;
    const int verse = ScrollTopVerse(scroll, text);
    // The verse's number ends its stored text and is drawn on its first line.
    return verse >= 0 && MoveTo(chanted, text->verses[verse].sourceEnd - 1u);
}
