// Making the index list and breaking its entries into display lines.
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "../content/char_tables.h"
#include "../content/paragraph_stream.h"
#include "../pane/line_growth.h"
#include "../pane/long_runs.h"
#include "../pane/style_fonts.h"
#include "../pane/text_pane.h"
#include "../pane/text_runs.h"
#include "../program/app_state.h"
#include "../program/checked_alloc.h"
#include "index_list.h"

// Returns a zeroed list with no current entry (-1), or nullptr without a dc. The lines array gets
// one slot more than its capacity, for the zeroed slot whose flags of 0 end IndexLineCount. If
// that array cannot be had, the list is still returned, and LayoutIndex allocates it later.
IndexList* CreateIndexList(HDC dc, const RECT* box, const FontSpec* fontSpec, int initialCapacity)
{
    if (dc == nullptr)
        return nullptr;
    IndexList* list = (IndexList*)CheckedAlloc(sizeof(IndexList));
    if (list == nullptr)
        return nullptr;
    memset(list, 0, sizeof *list);
    list->currentEntry = -1;
    list->dc = dc;
    if (box != nullptr) {
        list->x = box->left;
        list->y = box->top;
        list->width = box->right - box->left;
        list->height = box->bottom - box->top;
    }
    if (fontSpec != nullptr)
        list->fontSpec = *fontSpec;
    if (initialCapacity > 0) {
        const int capacity = initialCapacity < INDEX_MAX_LINES ? initialCapacity : INDEX_MAX_LINES;
        list->lines = (IndexLine*)CheckedAlloc(((size_t)capacity + 1) * sizeof(IndexLine));
        if (list->lines != nullptr) {
            memset(&list->lines[0], 0, sizeof(IndexLine));
            list->lineCapacity = (uint16_t)capacity;
        }
    }
    return list;
}

// Makes each style's font on first use and keeps it in the cache. The text colour is set only with
// INDEX_WITH_COLOUR. Returns the font this replaced in the dc, or nullptr when no font could be
// selected and the dc is left as it was.
HFONT SelectIndexStyle(IndexList* list, unsigned style)
{
    if (list == nullptr)
        return nullptr;
    const BYTE key = (BYTE)(style & ATTR_STYLE_MASK);
    FontCacheEntry* entry = StyleFontEntry(&list->fontCache, key);
    if (entry == nullptr)
        ReportOutOfMemory();
    // A font that could not be made is tried again in the same entry, so the
    // cache never holds more than one entry per style.
    if (entry != nullptr && entry->font == nullptr)
        entry->font = MakeStyleFont(&list->fontSpec, key);
    if ((style & INDEX_WITH_COLOUR) != 0)
        SetTextColor(list->dc, StyleTextColour(key));
    if (entry == nullptr || entry->font == nullptr)
        return nullptr;
    return (HFONT)SelectObject(list->dc, entry->font);
}

void ComputeIndexMaxTopLine(IndexList* list)
{
    if (list == nullptr || list->lines == nullptr || list->visibleCount == 0 || list->lineCount == 0)
        return;
    int room = list->height;
    int fitting = 0;
    for (int k = list->lineCount - 1; k >= 0; k--) {
        const IndexLine& line = list->lines[k];
        if (line.height > room)
            break;
        if ((line.flags & INDEX_VISIBLE) != 0) {
            room -= line.height;
            fitting++;
        }
    }
    list->maxTopLine = (uint16_t)(list->visibleCount - fitting);
}

static int ReadLineHeight(HDC dc)
{
    TEXTMETRICW metrics;
    memset(&metrics, 0, sizeof metrics);
    GetTextMetricsW(dc, &metrics);
    // Clamped to 0..0xFFFF because each line stores its height in 16 bits.
    return metrics.tmHeight < 0 ? 0 : metrics.tmHeight > 0xFFFF ? 0xFFFF : metrics.tmHeight;
}

// Where a layout stands between entries and lines.
struct IndexLayout {
    IndexList* list;
    int lineHeight;
    int line;       // next slot
    // Kept from one entry to the next and only grown, then freed when LayoutIndex ends.
    BYTE* copy;     // the entry's text in reading order
    size_t copyCapacity;
};

// The entry's text in reading order, zero-terminated; false when memory ran out.
static bool ReverseText(IndexLayout* layout, const BYTE* text, int length)
{
    // The stream holds each entry's codes last first; copying them back to front gives reading
    // order.
    if ((size_t)length + 1 > layout->copyCapacity) {
        BYTE* copy = (BYTE*)CheckedAlloc((size_t)length + 1);
        if (copy == nullptr)
            return false;
        free(layout->copy);
        layout->copy = copy;
        layout->copyCapacity = (size_t)length + 1;
    }
    for (int i = 0; i < length; i++)
        layout->copy[i] = text[length - 1 - i];
    layout->copy[length] = 0;
    return true;
}

// Breaks one entry into lines. 0, LAYOUT_NO_MEMORY, or 1 when the line
// array is at its 16-bit limit.
static int LayEntry(IndexLayout* layout, const IndexEntry& entry)
{
    IndexList* list = layout->list;
    int indent = entry.level * ScaleForDpi(INDEX_LEVEL_INDENT, appState.dpi);
    // An indent that would leave no width falls back to 0.
    if (indent >= list->width)
        indent = 0;
    if (!ReverseText(layout, list->stream + entry.text, entry.length))
        return LAYOUT_NO_MEMORY;
    const BYTE* copy = layout->copy;
    int p = 0;
    int remaining = entry.length;
    for (;;) {
        // The 0 that ReverseText writes at the end stops both this loop and the entry.
        while (copy[p] == SPACE_CODE) {
            p++;
            remaining--;
        }
        if (copy[p] == 0)
            return 0;
        if (layout->line >= INDEX_MAX_LINES)
            return 1;
        if (layout->line >= list->lineCapacity
            && GrowLineArray(&list->lines, &list->lineCapacity, INDEX_LINE_STEP, INDEX_MAX_LINES, layout->line) != 0) {
            ReportOutOfMemory();
            return LAYOUT_NO_MEMORY;
        }
        const int avail = list->width - indent;
        int extent = avail;
        int fit = remaining;
        MeasureLongRun(list->dc, copy + p, &extent, &fit, INDEX_VIEW);
        // If no space is found at k of 1 or more, the break stays inside the word where
        // MeasureLongRun put it. Otherwise the shorter run is measured again.
        if (fit < remaining && copy[p + fit] != SPACE_CODE) {
            // The break falls inside a word: go back to the space before it.
            for (int k = fit - 1; k >= 1; k--) {
                if (copy[p + k] == SPACE_CODE) {
                    fit = k;
                    extent = avail;
                    MeasureRun(list->dc, copy + p, &extent, &fit, INDEX_VIEW);
                    break;
                }
            }
        }
        if (fit == 0) {
            // Not even one code fits: the line takes one all the same.
            fit = 1;
            // INT_MAX lets the single code be measured whatever its width; fit is forced back to 1
            // afterwards.
            extent = INT_MAX;
            MeasureRun(list->dc, copy + p, &extent, &fit, INDEX_VIEW);
            fit = 1;
        }
        IndexLine& line = list->lines[layout->line];
        line.offset = (uint16_t)(entry.text + entry.length - p - fit);
        line.length = (uint16_t)fit;
        line.width = (uint16_t)(extent < 0 ? 0 : extent > 0xFFFF ? 0xFFFF : extent);
        // Lines are right-aligned, ending at the right edge less the indent. With x 0, width 240,
        // indent 16 and a line width of 100, x is 124.
        line.x = (uint16_t)(list->x + list->width - indent - line.width);
        line.height = (uint16_t)layout->lineHeight;
        line.key = entry.key;
        line.flags = entry.attribute;
        // A line whose attribute is only the listed and open bits keeps the
        // unread bit 0x20 too, so that hiding and closing it can never make
        // it a closing record.
        if ((line.flags & ~(INDEX_VISIBLE | INDEX_OPEN)) == 0)
            line.flags |= INDEX_UNREAD_BIT;
        // visibleCount counts listed lines, not entries; ComputeIndexMaxTopLine subtracts from it.
        if ((entry.attribute & INDEX_VISIBLE) != 0)
            list->visibleCount++;
        p += fit;
        remaining -= fit;
        layout->line++;
    }
}

static void EmptyLines(IndexList* list)
{
    // Zeroing slot 0 makes IndexLineCount see no lines, even before lineCount is read.
    list->lineCount = 0;
    if (list->lines != nullptr)
        memset(&list->lines[0], 0, sizeof(IndexLine));
}

// Takes ownership of the stream and empties the lines, then checks the first entry. It then lays
// out each entry, changing the font only when the style bits change. Afterwards it writes the
// zeroed end slot, sets lineCount and maxTopLine, and restores the dc's font. Returns 0,
// LAYOUT_NO_TEXT, LAYOUT_BAD_STREAM or LAYOUT_NO_MEMORY.
int LayoutIndex(IndexList* list, BYTE* stream, uint32_t size)
{
    if (list == nullptr)
        return -1;
    list->visibleCount = 0;
    list->maxTopLine = 0;
    // The list owns what it is given, whatever comes of the layout.
    if (stream != list->stream)
        free(list->stream);
    list->stream = stream;
    list->streamSize = stream != nullptr ? size : 0;
    EmptyLines(list);
    if (stream == nullptr)
        return LAYOUT_NO_TEXT;
    IndexEntry entry;
    if (!ReadIndexEntry(stream, size, 0, &entry) || entry.length == 0)
        return LAYOUT_BAD_STREAM;
    if (list->lines == nullptr || list->lineCapacity == 0) {
        free(list->lines);
        list->lineCapacity = 0;
        // INDEX_LINE_STEP slots plus one for the zeroed end slot.
        list->lines = (IndexLine*)CheckedAlloc((INDEX_LINE_STEP + 1) * sizeof(IndexLine));
        if (list->lines == nullptr)
            return LAYOUT_NO_MEMORY;
        list->lineCapacity = INDEX_LINE_STEP;
    }

    IndexLayout layout = {list, 0, 0, nullptr, 0};
    HFONT previous = SelectIndexStyle(list, STYLE_PLAIN);
    layout.lineHeight = ReadLineHeight(list->dc);
    BYTE previousStyle = STYLE_PLAIN;
    int result = 0;
    for (uint32_t pos = 0; result == 0 && ReadIndexEntry(stream, size, pos, &entry); pos = NextIndexEntry(entry)) {
        if (((entry.attribute ^ previousStyle) & ATTR_STYLE_MASK) != 0) {
            SelectIndexStyle(list, entry.attribute);
            layout.lineHeight = ReadLineHeight(list->dc);
        }
        previousStyle = entry.attribute;
        result = LayEntry(&layout, entry);
    }
    free(layout.copy);
    // Lines past the 16-bit limit are left out; what was laid out stands.
    if (result == 1)
        result = 0;
    // The zeroed slot after the last line ends the list for IndexLineCount.
    memset(&list->lines[layout.line], 0, sizeof(IndexLine));
    list->lineCount = (uint16_t)layout.line;
    ComputeIndexMaxTopLine(list);
    if (previous != nullptr)
        SelectObject(list->dc, previous);
    return result;
}

// Lays out the list's own stream again at the new size. currentEntry and topLine are not adjusted
// here; the dialog saves and restores the index's state around this call.
int ResizeIndexList(IndexList* list, int width, int height)
{
    if (list == nullptr)
        return -1;
    list->width = width;
    list->height = height;
    return LayoutIndex(list, list->stream, list->streamSize);
}

// Frees the stream, the lines and the cached fonts. The list record itself is freed only when
// releaseRecord is set. The dc is not released here; the dialog releases it on WM_DESTROY.
void DestroyIndexList(IndexList* list, int releaseRecord)
{
    if (list == nullptr)
        return;
    free(list->stream);
    list->stream = nullptr;
    list->streamSize = 0;
    free(list->lines);
    list->lines = nullptr;
    list->lineCount = 0;
    list->lineCapacity = 0;
    list->visibleCount = 0;
    FreeStyleFonts(&list->fontCache);
    if (releaseRecord)
        free(list);
}
