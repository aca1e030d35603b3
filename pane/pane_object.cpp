// Making, resizing, re-fonting and destroying a pane.
#include <stdlib.h>

#include "../platform/allocation.h"
#include "style_fonts.h"
#include "text_pane.h"

// Returns null only when dc is null or the pane record can't be allocated; a failed line
// allocation still yields a pane, with zero line capacity.
TextPane* CreateTextPane(HDC dc, const RECT* rect, const FontSpec* spec, int capacity)
{
    if (dc == nullptr)
        return nullptr;
    TextPane* pane = (TextPane*)AllocateZeroed(1, sizeof(TextPane));
    if (pane == nullptr)
        return nullptr;
    pane->dc = dc;
    pane->leftMargin = PANE_LEFT_MARGIN;
    if (spec != nullptr)
        pane->fontSpec = *spec;
    if (rect != nullptr) {
        pane->x = rect->left;
        pane->y = rect->top;
        pane->width = rect->right - rect->left;
        pane->height = rect->bottom - rect->top;
    }
    if (capacity > 0) {
        if (capacity > MAX_LINE_CAPACITY)
            capacity = MAX_LINE_CAPACITY;
        // One spare record for the closing zero record.
        pane->lines = (LineRecord*)AllocateZeroed((size_t)capacity + 1, sizeof(LineRecord));
        // lineCapacity is set only on success, so it never counts records that were not allocated.
        if (pane->lines != nullptr)
            pane->lineCapacity = (uint16_t)capacity;
    }
    return pane;
}

int ResizeTextPane(TextPane* pane, int width, int height)
{
    if (pane == nullptr)
        return -1;
    // Bad sizes are rejected before anything changes, with PANE_BAD_SIZE rather than the -1 used
    // for a null pane.
    if (width <= 0 || height <= 0)
        return PANE_BAD_SIZE;
    pane->width = width;
    pane->height = height;
    return LayoutText(pane, pane->text, 0);
}

int SetPaneFont(TextPane* pane, const FontSpec* spec)
{
    if (pane == nullptr)
        return -1;
    // A null spec only deletes each cached font and nulls it; entries and fontSpec stay, and
    // nothing is laid out or painted.
    if (spec == nullptr) {
        for (FontCacheEntry* entry = pane->fontCache; entry != nullptr; entry = entry->next) {
            if (entry->font != nullptr)
                DeleteObject(entry->font);
            entry->font = nullptr;
        }
        return 0;
    }
    // fontSpec must change before the loop, since each entry is rebuilt in its own style from the
    // pane.
    pane->fontSpec = *spec;
    for (FontCacheEntry* entry = pane->fontCache; entry != nullptr; entry = entry->next) {
        if (entry->font != nullptr)
            DeleteObject(entry->font);
        CreateStyleFont(pane, entry, entry->style);
    }
    // A layout failure returns 1 without painting; otherwise the paint result is returned.
    if (LayoutText(pane, pane->text, 0) != 0)
        return 1;
    return PaintPane(pane, 1);
}

void DestroyTextPane(TextPane* pane, int freeRecord)
{
    if (pane == nullptr)
        return;
    // Pointers and counts are cleared so a pane kept with freeRecord zero holds no dangling
    // buffers; widthTable is only dropped here.
    free(pane->text);
    pane->text = nullptr;
    free(pane->lines);
    pane->lines = nullptr;
    pane->lineCapacity = 0;
    pane->lineCount = 0;
    pane->totalLines = 0;
    pane->maxTopLine = 0;
    FreeStyleFonts(&pane->fontCache);
    pane->widthTable = nullptr;
    if (freeRecord)
        free(pane);
}
