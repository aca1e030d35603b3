// Arbitrary index streams in arbitrary boxes and fonts: layout, paint,
// scrolling, taps across the box (which open and close folders), reveal,
// and the state saved and restored across a new layout. The first
// INDEX_PARAMETER_BYTES bytes choose the box, the font and the taps; the
// rest is the stream, in a block of exactly its size, so that any read past
// its end is caught. The lines must stay inside the stream and their array
// and keep their counts; ASan and UBSan watch the rest.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "content/char_tables.h"
#include "index/index_list.h"
#include "pane/text_pane.h"
#include "platform/host/host_surface.h"
#include "program/app_state.h"
#include "program/flags.h"
#include "fuzz_state.h"

enum {
    INDEX_PARAMETER_BYTES = 8,
    SURFACE_SIDE = 256,  // the box may be any size; drawing is clipped to this
    TAPS = 24,
};

static void CheckLines(const IndexList* list)
{
    if (list->lines == nullptr)
        return;
    Check(list->lineCount <= list->lineCapacity, "line count beyond the array");
    Check(list->lines[list->lineCount].flags == 0, "the lines are not closed");
    int listed = 0;
    for (int k = 0; k < list->lineCount; k++) {
        const IndexLine& line = list->lines[k];
        Check(line.flags != 0, "a zero record before the end");
        Check(line.length > 0 && (uint32_t)line.offset + line.length <= list->streamSize, "a line outside the stream");
        listed += (line.flags & INDEX_VISIBLE) != 0 ? 1 : 0;
    }
    Check(listed == list->visibleCount, "visibleCount does not count the listed lines");
    Check(list->maxTopLine <= list->visibleCount, "maxTopLine beyond the list");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < INDEX_PARAMETER_BYTES)
        return 0;
    const int width = 240 + Read16(data) / 64;
    const int height = 320 + Read16(data + 2) / 64;
    const int fontSize = -16 + (int8_t)data[4] / 2;
    const uint8_t choice = data[5];
    const uint16_t seed = (uint16_t)Read16(data + 6);

    const size_t streamBytes = size - INDEX_PARAMETER_BYTES;
    BYTE* stream = (BYTE*)malloc(streamBytes > 0 ? streamBytes : 1);
    Check(stream != nullptr, "out of memory");
    if (streamBytes > 0)
        memcpy(stream, data + INDEX_PARAMETER_BYTES, streamBytes);

    FuzzFontState(TEXT("Miriam Mono CLM"), fontSize, choice);
    static const BYTE glyph[18] = {0xFF, 0x80, 0x80, 0x80};
    for (HBITMAP& bitmap : appState.treeBitmaps)
        bitmap = (choice & 8) != 0 ? nullptr : CreateBitmap(9, 9, 1, 1, glyph);

    HDC dc = FuzzSurface(SURFACE_SIDE);
    const int x = (choice >> 4) - 8;
    const RECT box = {x, x, x + width, x + height};
    IndexList* list = CreateIndexList(dc, &box, &appState.fontSpec, (choice & 16) != 0 ? 0 : 100);
    Check(list != nullptr, "no list");

    const int laid = LayoutIndex(list, stream, (uint32_t)streamBytes);
    Check(laid == 0 || laid == LAYOUT_BAD_STREAM, "a layout failed other than for a bad stream");
    CheckLines(list);
    RevealIndexSection(list, seed & INDEX_KEY_NUMBER);
    CheckLines(list);
    PaintIndexList(list, 1);
    ScrollIndexList(list, (int8_t)data[4]);
    CheckLines(list);

    // Taps spread over the box and a little around it.
    uint32_t r = seed * 2654435761u + 1;
    for (int t = 0; t < TAPS; t++) {
        r = r * 1103515245u + 12345u;
        const int tapX = x - 4 + (int)((r >> 8) % (uint32_t)(width > 0 ? width + 8 : 8));
        const int tapY = x - 4 + (int)((r >> 20) % (uint32_t)(height > 0 ? height + 8 : 8));
        const int hit = HitTestIndex(list, tapX, tapY);
        const bool action = (hit & ~INDEX_KEY_NUMBER) == INDEX_HIT_ACTION;
        Check(hit == INDEX_HIT_BELOW || hit <= INDEX_KEY_NUMBER || action, "a hit beyond the section numbers");
        CheckLines(list);
    }

    // What is listed survives a new layout in another box.
    IndexStateRecord* records = SaveIndexState(list);
    const int resized = ResizeIndexList(list, width / 2 + 1, height);
    Check(resized == laid, "the same stream laid out differently");
    if (records != nullptr) {
        Check(RestoreIndexState(list, records) == 0, "restore refused");
        free(records);
    }
    CheckLines(list);
    Check(PaintIndexList(list, 0) == (list->lines != nullptr ? 0 : -1), "paint failed");

    DestroyIndexList(list, 1);
    for (HBITMAP bitmap : appState.treeBitmaps)
        if (bitmap != nullptr)
            DeleteObject(bitmap);
    HostDestroySurface(dc);
    appState = AppState();
    return 0;
}
