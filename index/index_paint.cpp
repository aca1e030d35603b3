// Painting the listed lines of the index and scrolling by listed lines.
#include <stdlib.h>

#include "../content/char_tables.h"
#include "../content/conversion.h"
#include "../content/paragraph_stream.h"
#include "../pane/text_pane.h"
#include "../pane/text_runs.h"
#include "../platform/allocation.h"
#include "../program/app_state.h"
#include "index_list.h"

void DrawIndexGlyph(IndexList* list, const IndexLine* line, int y)
{
    int which = 2;  // a page
    if (IndexKeyIsFolder(line->key))
        which = (line->flags & INDEX_OPEN) != 0 ? 1 : 0;
    HBITMAP bitmap = appState.treeBitmaps[which];
    if (bitmap == nullptr)
        return;
    HDC memory = CreateCompatibleDC(list->dc);
    if (memory == nullptr)
        return;
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // Scaled by whole source pixels (no blending), so the glyph stays sharp.
    const int side = ScaleForDpi(INDEX_GLYPH_SIZE, appState.dpi);
    const int lift = (line->height - side) / 2;
    StretchBlt(list->dc, (int16_t)line->x + line->width + ScaleForDpi(INDEX_GLYPH_GAP, appState.dpi),
               lift > 0 ? y + lift : y, side, side, memory, 0, 0, INDEX_GLYPH_SIZE, INDEX_GLYPH_SIZE, SRCCOPY);
    if (previous != nullptr)
        SelectObject(memory, previous);
    DeleteDC(memory);
}

// The span is stored last code first, which a platform that lays Hebrew
// out itself would turn round: it gets the codes in reading order (each
// point after its letter, as Unicode has it, brackets facing as the source
// has them) and draws them right to left, mirroring brackets itself.
static void DrawIndexRun(IndexList* list, const IndexLine* line, int y, bool current)
{
    const BYTE* codes = list->stream + line->offset;
    const int count = line->length;
    BYTE onStack[256];
    BYTE* reading = nullptr;
    if (PLATFORM_ORDERS_RTL_TEXT && appState.fontSpec.charBase == CHAR_BASE_UNICODE)
        reading = count <= (int)sizeof onStack ? onStack : (BYTE*)Allocate((size_t)count);
    if (reading != nullptr) {
        for (int i = 0; i < count; i++)
            reading[i] = MirroredBracketCode(codes[count - 1 - i]);
        codes = reading;
    }
    // Unclipped: a letter whose ink reaches past its advance (the ש and ו of
    // some faces) keeps its strokes, and the current entry's blue takes in
    // all of its ink.
    const int x = (int16_t)line->x;
    if (current) {
        const RECT limits = {list->x, list->y, list->x + list->width, list->y + list->height};
        DrawRunHighlighted(list->dc, codes, count, RECT{x, y, x + line->width, y + line->height}, INDEX_CURRENT_TEXT,
                           INDEX_CURRENT_BACK, &limits, INDEX_VIEW);
    } else {
        DrawRunUnclipped(list->dc, codes, count, x, y, line->width, line->height, INDEX_VIEW);
    }
    if (reading != nullptr && reading != onStack)
        free(reading);
}

int PaintIndexList(IndexList* list, int clearFirst)
{
    if (list == nullptr || list->stream == nullptr || list->lines == nullptr)
        return -1;
    list->linesShown = 0;
    if (list->topLine > list->visibleCount)
        list->topLine = list->maxTopLine;
    const int start = IndexStartLine(list);
    const COLORREF colour = GetTextColor(list->dc);
    BYTE style = list->lines[start].flags & ATTR_STYLE_MASK;
    HFONT previous = SelectIndexStyle(list, style | INDEX_WITH_COLOUR);
    if (clearFirst)
        FillBox(list->dc, list->x, list->y, list->width, list->height, WHITE_BRUSH);
    int y = list->y;
    int room = list->height;
    int lastDrawn = -1;
    const int current = IndexEntryFirstLine(list, list->currentEntry);
    const int currentLast = IndexEntryLastLine(list, current);
    for (int k = start; k < list->lineCount && list->lines[k].flags != 0; k++) {
        const IndexLine* line = &list->lines[k];
        if (line->height > room)
            break;
        if ((line->flags & INDEX_VISIBLE) == 0)
            continue;
        if ((line->flags & ATTR_STYLE_MASK) != style) {
            style = line->flags & ATTR_STYLE_MASK;
            SelectIndexStyle(list, style | INDEX_WITH_COLOUR);
        }
        DrawIndexRun(list, line, y, current >= 0 && k >= current && k <= currentLast);
        // Each entry's glyph on its first drawn line, after the text, whose
        // highlight may reach into the gap before it.
        if (lastDrawn < 0 || !SameIndexEntry(list, lastDrawn, k))
            DrawIndexGlyph(list, line, y);
        lastDrawn = k;
        y += line->height;
        room -= line->height;
        list->linesShown++;
    }
    if (previous != nullptr)
        SelectObject(list->dc, previous);
    SetTextColor(list->dc, colour);
    return 0;
}

int ScrollIndexList(IndexList* list, int delta)
{
    if (list == nullptr)
        return -1;
    long long top = (long long)list->topLine + delta;
    if (top < 0)
        top = 0;
    if (top > list->maxTopLine)
        top = list->maxTopLine;
    if (top == list->topLine)
        return 1;
    list->topLine = (uint16_t)top;
    return PaintIndexList(list, 1);
}
