// Opening the index as the Choose Section dialog does: load and decompress
// the book's index, join the bookmarks chapter in front, make the list, lay
// it out and paint it, then release everything. The baseline in the same
// run is laying out and painting the first page of section 1 in a reading
// pane of the same size, the work of one section step. A long index with
// many bookmarks shows how the cost grows.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "bookmarks/bookmarks.h"
#include "content/char_tables.h"
#include "content/section_loader.h"
#include "index/index_list.h"
#include "pane/text_pane.h"
#include "platform/host/host_surface.h"
#include "program/app_state.h"

enum {
    BOX_WIDTH = 240,  // the device's screen
    BOX_HEIGHT = 320,
    FONT_SIZE = -17,
};

static void UseReaderFont()
{
    appState = AppState();
    UnitCopy(appState.fontSpec.faceName, FACE_NAME_UNITS, TEXT("Frank Ruehl CLM"));
    appState.fontSpec.size = FONT_SIZE;
    appState.fontSpec.charBase = CHAR_BASE_UNICODE;
    static const BYTE glyph[18] = {0xFF, 0x80, 0x80, 0x80};
    for (HBITMAP& bitmap : appState.treeBitmaps)
        bitmap = CreateBitmap(9, 9, 1, 1, glyph);
}

static void ReleaseGlyphs()
{
    for (HBITMAP bitmap : appState.treeBitmaps)
        if (bitmap != nullptr)
            DeleteObject(bitmap);
    appState = AppState();
}

// Lays stream out and paints it in a new list, as one opening of the dialog.
static bool ShowIndex(HDC dc, BYTE* stream, uint32_t size, int* lines)
{
    const RECT box = {0, 0, BOX_WIDTH, BOX_HEIGHT};
    IndexList* list = CreateIndexList(dc, &box, &appState.fontSpec, 100);
    if (list == nullptr) {
        free(stream);
        return false;
    }
    bool ok = LayoutIndex(list, stream, size) == 0;
    OpenSectionFolder(list, 1);
    RevealIndexSection(list, 1);
    ok = ok && PaintIndexList(list, 1) == 0;
    *lines = list->lineCount;
    DestroyIndexList(list, 1);
    return ok;
}

// Opens the index with these bookmarks, from the book's index or from a copy of index.
static void OpenWith(benchmark::State& state, std::vector<uint16_t> marks, const std::vector<BYTE>* index)
{
    UseReaderFont();
    appState.bookmarkCount = (int)marks.size();
    marks.push_back(0);
    appState.bookmarks = marks.data();
    HDC dc = HostCreateSurface(BOX_WIDTH, BOX_HEIGHT);
    int lines = 0;
    for (auto _ : state) {
        uint32_t size = 0;
        BYTE* stream = nullptr;
        if (index == nullptr) {
            stream = LoadIndexStream(&size);
        } else {
            size = (uint32_t)index->size();
            stream = (BYTE*)malloc(size);
            if (stream != nullptr)
                memcpy(stream, index->data(), size);
        }
        stream = PrependBookmarks(stream, size, &size);
        if (!ShowIndex(dc, stream, size, &lines)) {
            state.SkipWithError("the index does not show");
            break;
        }
    }
    state.counters["lines"] = lines;
    HostDestroySurface(dc);
    appState.bookmarks = nullptr;
    ReleaseGlyphs();
}

static void OpenIndex(benchmark::State& state)
{
    OpenWith(state, {5, 1, 9}, nullptr);
}
BENCHMARK(OpenIndex)->Unit(benchmark::kMicrosecond);

// An index of 2000 section entries and 1000 bookmarks, the chapter joined in front.
static void OpenLongIndex(benchmark::State& state)
{
    std::vector<BYTE> index;
    for (int e = 1; e <= 2000; e++) {
        const BYTE entry[] = {(BYTE)e, (BYTE)(0x40 | (e >> 8)), 0x81, 1, 'a', ' ', 'x', 'y', 'u', 0};
        index.insert(index.end(), entry, entry + sizeof entry);
    }
    index.insert(index.end(), INDEX_CLOSING_BYTES, 0);
    std::vector<uint16_t> marks;
    for (int b = 0; b < 1000; b++)
        marks.push_back((uint16_t)(1 + (b * 7) % 2000));
    OpenWith(state, marks, &index);
}
BENCHMARK(OpenLongIndex)->Unit(benchmark::kMicrosecond);

// The baseline: section 1 laid out and its first page painted in a new pane.
static void SectionPage(benchmark::State& state)
{
    UseReaderFont();
    HDC dc = HostCreateSurface(BOX_WIDTH, BOX_HEIGHT);
    const RECT box = {0, 0, BOX_WIDTH, BOX_HEIGHT};
    for (auto _ : state) {
        BYTE* text = LoadSection(1, nullptr);
        TextPane* pane = CreateTextPane(dc, &box, &appState.fontSpec, 128);
        if (text == nullptr || pane == nullptr || LayoutText(pane, text, 1) != 0 || PaintPane(pane, 1) != 0) {
            state.SkipWithError("section 1 does not show");
            break;
        }
        DestroyTextPane(pane, 1);
    }
    HostDestroySurface(dc);
    ReleaseGlyphs();
}
BENCHMARK(SectionPage)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
