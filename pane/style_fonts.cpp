/*
 * Keeps a singly linked list of style font entries, newest first. StyleFontEntry finds a style's
 * entry or puts a new zeroed one first, and FreeStyleFonts deletes each font, frees every entry
 * and empties the list.
 */
#include "style_fonts.h"

#include <stdlib.h>

#include "../content/paragraph_stream.h"
#include "../platform/allocation.h"
#include "text_pane.h"

FontCacheEntry* StyleFontEntry(FontCacheEntry** cache, BYTE style)
{
    FontCacheEntry* entry = *cache;
    while (entry != nullptr && entry->style != style)
        entry = entry->next;
    if (entry == nullptr) {
        // Zeroed, so the new entry starts with a null font.
        entry = (FontCacheEntry*)AllocateZeroed(1, sizeof(FontCacheEntry));
        if (entry != nullptr) {
            entry->style = style;
            entry->next = *cache;
            *cache = entry;
        }
    }
    return entry;
}

void FreeStyleFonts(FontCacheEntry** cache)
{
    FontCacheEntry* entry = *cache;
    while (entry != nullptr) {
        // Read before free, as the entry's memory is gone after it.
        FontCacheEntry* next = entry->next;
        if (entry->font != nullptr)
            DeleteObject(entry->font);
        free(entry);
        entry = next;
    }
    *cache = nullptr;
}

COLORREF StyleTextColour(BYTE style)
{
    // Blue only when every bit of ATTR_BLUE is set.
    return (style & ATTR_BLUE) == ATTR_BLUE ? TEXT_BLUE : TEXT_BLACK;
}
