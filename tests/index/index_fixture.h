// What the index tests share: index streams built entry by entry, a list on
// a white test surface in a face whose letters share one advance, the tree
// glyphs as the program's bitmaps draw them, and readers of the lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index_list.h"
#include "support/test_surface.h"

// Letters of (nearly) one advance: b, c, d, f, the space and the letters
// of the book's index entries are all as wide as LetterWidth().
extern const WCHAR* const INDEX_FACE;

// Builds an IndexStream; texts are given in reading order ('a'..'z' for the
// codes 97..122, ' ' a space) and stored last code first, as the book does.
struct IndexBuilder {
    std::vector<BYTE> bytes;

    IndexBuilder& Entry(uint16_t key, BYTE attribute, BYTE level, const char* reading);
    // The entries, the closing entry, in a malloc'd block of exactly Size() bytes.
    BYTE* Finish() const;
    uint32_t Size() const { return (uint32_t)bytes.size() + INDEX_CLOSING_BYTES; }
};

// The 9 x 9 glyph pictures: rows of '#' ink and '.' paper.
extern const char* const GLYPH_ROWS[3][9];

struct IndexFixture {
    TestSurface surface;
    IndexList* list;

    // A surface of that size and a list over box, in INDEX_FACE at size;
    // the three glyph bitmaps go into appState.treeBitmaps.
    IndexFixture(int surfaceWidth, int surfaceHeight, RECT box, int size = -16, int capacity = 100);
    ~IndexFixture();
    IndexFixture(const IndexFixture&) = delete;
    IndexFixture& operator=(const IndexFixture&) = delete;

    int Lay(const IndexBuilder& stream);
    // The width of one letter and the line height in a style's font.
    int LetterWidth(BYTE style = 1);
    int LineHeight(BYTE style = 1);
};

// The book's index with the bookmarks chapter of marks (count of them)
// before it, as the dialog opens it; *size receives its bytes.
BYTE* JoinedIndex(uint16_t* marks, uint16_t count, uint32_t* size);

// The lines up to the closing record.
std::vector<IndexLine> Lines(const IndexList* list);
// "offset,length,x,width,height,key,flags", for failure messages.
std::string Describe(const IndexLine& line);
// One character per line: 'o' listed, '.' hidden; '+' or '-' for a listed
// closed or open folder.
std::string Listing(const IndexList* list);
