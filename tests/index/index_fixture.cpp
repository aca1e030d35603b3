/*
 * Builds what the index tests work on. IndexBuilder lays entries out as raw bytes. Finish copies
 * them into a zero-filled block whose zero tail is the closing entry, and Lay hands each such
 * block to LayoutIndex. IndexFixture fills appState's font spec and tree bitmaps before it creates
 * the list, then tears them down in reverse. Lines, Describe and Listing read the laid-out lines
 * back for checks and failure messages, and JoinedIndex sets the bookmarks in appState only for as
 * long as the joined stream takes to build.
 */
#include "index_fixture.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "bookmarks/bookmarks.h"
#include "content/paragraph_stream.h"
#include "pane/text_runs.h"
#include "program/app_state.h"

const WCHAR* const INDEX_FACE = TEXT("Miriam Mono CLM");

const char* const GLYPH_ROWS[3][9] = {
    {"#########", "#.......#", "#...#...#", "#...#...#", "#.#####.#", "#...#...#", "#...#...#", "#.......#",
     "#########"},
    {"#########", "#.......#", "#.......#", "#.......#", "#.#####.#", "#.......#", "#.......#", "#.......#",
     "#########"},
    {".#####...", ".#...##..", ".#...#.#.", ".#...####", ".#......#", ".#.####.#", ".#......#", ".#.####.#",
     ".########"},
};

// Each entry is a 4-byte header (key low byte, key high byte, attribute, level), then the text
// last code first, then a 0; key 0x4001 with "ab" gives 01 40 attribute level 62 61 00.
IndexBuilder& IndexBuilder::Entry(uint16_t key, BYTE attribute, BYTE level, const char* reading)
{
    bytes.push_back((BYTE)(key & 0xFF));
    bytes.push_back((BYTE)(key >> 8));
    bytes.push_back(attribute);
    bytes.push_back(level);
    const size_t n = strlen(reading);
    for (size_t i = n; i > 0; i--) {
        const char c = reading[i - 1];
        bytes.push_back(c >= 'a' && c <= 'z' ? (BYTE)(97 + (c - 'a')) : (BYTE)c);
    }
    bytes.push_back(0);
    return *this;
}

// Returns null if malloc fails; otherwise the caller owns the block.
BYTE* IndexBuilder::Finish() const
{
    BYTE* block = (BYTE*)malloc(Size());
    if (block == nullptr)
        return nullptr;
    // Zeroing covers the INDEX_CLOSING_BYTES past the entries, so those bytes form the closing
    // entry without being written.
    memset(block, 0, Size());
    // The guard keeps memcpy from being called with the data pointer of an empty vector.
    if (!bytes.empty())
        memcpy(block, bytes.data(), bytes.size());
    return block;
}

// Pixel x of row y goes to byte y * 2 + x / 8 at bit 0x80 >> (x % 8), so x = 8 lands in the row's
// second byte as 0x80. Rows are two bytes because CreateBitmap expects word-aligned scan lines.
static HBITMAP MakeGlyph(const char* const* rows)
{
    // One-bit rows padded to 16 bits; a set bit is white paper.
    BYTE bits[9 * 2];
    memset(bits, 0, sizeof bits);
    for (int y = 0; y < 9; y++)
        for (int x = 0; x < 9; x++)
            if (rows[y][x] != '#')
                bits[y * 2 + x / 8] |= (BYTE)(0x80 >> (x % 8));
    return CreateBitmap(9, 9, 1, 1, bits);
}

IndexFixture::IndexFixture(int surfaceWidth, int surfaceHeight, RECT box, int size, int capacity)
{
    surface = CreateTestSurface(surfaceWidth, surfaceHeight);
    // Starting from a default AppState keeps earlier tests' bookmarks, fonts or bitmaps out of
    // this fixture.
    appState = AppState();
    UnitCopy(appState.fontSpec.faceName, FACE_NAME_UNITS, INDEX_FACE);
    appState.fontSpec.size = size;
    appState.fontSpec.charBase = 1488;
    for (int i = 0; i < 3; i++)
        appState.treeBitmaps[i] = MakeGlyph(GLYPH_ROWS[i]);
    // The font spec must be complete before this call, which receives its address; with no device
    // context the list stays null.
    list = surface.dc != nullptr ? CreateIndexList(surface.dc, &box, &appState.fontSpec, capacity) : nullptr;
}

IndexFixture::~IndexFixture()
{
    // The list goes first, while the surface's device context it was made on still exists.
    DestroyIndexList(list, 1);
    DestroyTestSurface(&surface);
    for (HBITMAP bitmap : appState.treeBitmaps)
        if (bitmap != nullptr)
            DeleteObject(bitmap);
    // Resetting after the bitmaps are deleted leaves no freed handles in appState for later tests.
    appState = AppState();
}

int IndexFixture::Lay(const IndexBuilder& stream)
{
    // A new block is made on every call and handed to the list, which keeps it as its stream; it
    // is not freed here.
    return LayoutIndex(list, stream.Finish(), stream.Size());
}

// The style's font is selected only while the metrics are read, and the previous font is put back
// so the device context is left as found.
static TEXTMETRICW MetricsOf(IndexList* list, BYTE style)
{
    TEXTMETRICW metrics;
    memset(&metrics, 0, sizeof metrics);
    HFONT previous = SelectIndexStyle(list, style);
    GetTextMetricsW(list->dc, &metrics);
    if (previous != nullptr)
        SelectObject(list->dc, previous);
    return metrics;
}

int IndexFixture::LetterWidth(BYTE style)
{
    // Width and count go in as the room and the number of codes, and width holds the measured
    // advance afterwards.
    const BYTE bet = 98;  // as wide as most letters and the space
    int width = 1000;
    int count = 1;
    HFONT previous = SelectIndexStyle(list, style);
    MeasureRun(list->dc, &bet, &width, &count);
    if (previous != nullptr)
        SelectObject(list->dc, previous);
    return width;
}

int IndexFixture::LineHeight(BYTE style)
{
    return MetricsOf(list, style).tmHeight;
}

std::vector<IndexLine> Lines(const IndexList* list)
{
    std::vector<IndexLine> out;
    // Reading stops at the first record whose flags are 0, the closing record; a null list or line
    // array gives an empty vector.
    for (int k = 0; list != nullptr && list->lines != nullptr && list->lines[k].flags != 0; k++)
        out.push_back(list->lines[k]);
    return out;
}

std::string Describe(const IndexLine& line)
{
    char text[96];
    snprintf(text, sizeof text, "%u,%u,%u,%u,%u,%04X,%02X", line.offset, line.length, line.x, line.width,
             line.height, line.key, line.flags);
    return text;
}

std::string Listing(const IndexList* list)
{
    std::string s;
    for (const IndexLine& line : Lines(list)) {
        // A hidden line, an open folder, two hidden lines and a listed leaf would read ".-..o".
        if ((line.flags & INDEX_VISIBLE) == 0)
            s.push_back('.');
        else if (IndexKeyIsFolder(line.key))
            s.push_back((line.flags & INDEX_OPEN) != 0 ? '-' : '+');
        else
            s.push_back('o');
    }
    return s;
}

// *size carries the book index's size into PrependBookmarks and receives the joined size from it.
BYTE* JoinedIndex(uint16_t* marks, uint16_t count, uint32_t* size)
{
    appState.bookmarks = marks;
    appState.bookmarkCount = count;
    BYTE* index = LoadIndexStream(size);
    BYTE* joined = PrependBookmarks(index, *size, size);
    // The bookmarks are cleared straight away so that later tests load the index without them.
    appState.bookmarks = nullptr;
    appState.bookmarkCount = 0;
    return joined;
}
