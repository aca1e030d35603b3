// The bookmarks as a chapter of the index, joined in front of the book's own.
#include <stdlib.h>
#include <string.h>

#include "../content/index_stream.h"
#include "../platform/allocation.h"
#include "../program/app_state.h"
#include "bookmarks.h"

// The heading: a listed, open folder (number 2167) at level 1.
static const BYTE CHAPTER_HEADING[] = {0x77, 0x88, 0xC1, 0x01, 0x6A, 0x69, 0x79, 0x75, 0x00};
enum {
    BOOKMARK_ATTRIBUTE = 0x81,  // listed, plain
    BOOKMARK_LEVEL = 2,         // one deeper than the book's entries
    SECTION_NUMBERS = INDEX_KEY_NUMBER + 1,
    TABLE_USED = 0x80000000u,   // the section already has its line in this pass
};

// For each section number, 1 + the position of its first entry in index, or 0.
static uint32_t* MakeEntryTable(const BYTE* index, uint32_t indexSize)
{
    uint32_t* table = (uint32_t*)AllocateZeroed(SECTION_NUMBERS, sizeof(uint32_t));
    if (table == nullptr)
        return nullptr;
    IndexEntry entry;
    for (uint32_t pos = 0; ReadIndexEntry(index, indexSize, pos, &entry); pos = NextIndexEntry(entry)) {
        // The chapter's lines carry exactly a section key; other keys have no copy.
        if ((entry.key & ~INDEX_KEY_NUMBER) == INDEX_KEY_SECTION && table[entry.key & INDEX_KEY_NUMBER] == 0)
            table[entry.key & INDEX_KEY_NUMBER] = pos + 1;
    }
    return table;
}

// One pass over the bookmarks: the chapter's size without its closing
// entry; with out, its bytes too. Each section gets one line, however often
// the list holds it.
static uint32_t ChapterPass(const BYTE* index, uint32_t* table, BYTE* out)
{
    uint32_t size = sizeof CHAPTER_HEADING;
    if (out != nullptr)
        memcpy(out, CHAPTER_HEADING, sizeof CHAPTER_HEADING);
    const uint16_t* list = appState.bookmarks;
    for (int i = 0; list != nullptr && i < appState.bookmarkCount && list[i] != 0; i++) {
        const uint16_t b = list[i];
        if (b > INDEX_KEY_NUMBER || table[b] == 0 || (table[b] & TABLE_USED) != 0)
            continue;
        const uint32_t pos = (table[b] & ~TABLE_USED) - 1;
        const BYTE* text = index + pos + INDEX_ENTRY_HEADER;
        const uint32_t length = (uint32_t)strlen((const char*)text);
        const uint32_t entrySize = INDEX_ENTRY_HEADER + length + 1;
        if (size + entrySize + INDEX_CLOSING_BYTES > INDEX_STREAM_LIMIT)
            continue;  // what does not fit in the 16-bit positions is left out
        table[b] |= TABLE_USED;
        if (out != nullptr) {
            BYTE* e = out + size;
            e[0] = (BYTE)(b & 0xFF);
            e[1] = (BYTE)((b >> 8) | 0x40);
            e[2] = BOOKMARK_ATTRIBUTE;
            e[3] = BOOKMARK_LEVEL;
            memcpy(e + INDEX_ENTRY_HEADER, text, length + 1);
        }
        size += entrySize;
    }
    for (uint32_t k = 0; k < SECTION_NUMBERS; k++)
        table[k] &= ~TABLE_USED;
    return size;
}

BYTE* BuildBookmarksChapter(const BYTE* index, uint32_t indexSize, uint32_t* chapterSize)
{
    *chapterSize = 0;
    uint32_t* table = MakeEntryTable(index, indexSize);
    if (table == nullptr)
        return nullptr;
    const uint32_t size = ChapterPass(index, table, nullptr);
    BYTE* chapter = (BYTE*)Allocate(size + INDEX_CLOSING_BYTES);
    if (chapter != nullptr) {
        ChapterPass(index, table, chapter);
        memset(chapter + size, 0, INDEX_CLOSING_BYTES);
        *chapterSize = size + INDEX_CLOSING_BYTES;
    }
    free(table);
    return chapter;
}

BYTE* JoinIndexStreams(BYTE* front, uint32_t frontSize, BYTE* back, uint32_t backSize, uint32_t* size)
{
    if (back == nullptr) {
        *size = front != nullptr ? frontSize : 0;
        return front;
    }
    if (front == nullptr) {
        *size = backSize;
        return back;
    }
    const uint32_t backBytes = IndexEntriesSize(back, backSize);
    // The book's entries all go in; the front's only while the whole keeps
    // to the 16-bit positions.
    uint32_t frontBytes = 0;
    IndexEntry entry;
    while (ReadIndexEntry(front, frontSize, frontBytes, &entry)
           && NextIndexEntry(entry) + backBytes + INDEX_CLOSING_BYTES <= INDEX_STREAM_LIMIT)
        frontBytes = NextIndexEntry(entry);
    const uint32_t total = frontBytes + backBytes + INDEX_CLOSING_BYTES;
    BYTE* joined = (BYTE*)Allocate(total);
    if (joined == nullptr) {
        free(front);
        *size = backSize;
        return back;
    }
    memcpy(joined, front, frontBytes);
    memcpy(joined + frontBytes, back, backBytes);
    memset(joined + frontBytes + backBytes, 0, INDEX_CLOSING_BYTES);
    free(front);
    free(back);
    *size = total;
    return joined;
}

BYTE* PrependBookmarks(BYTE* index, uint32_t indexSize, uint32_t* size)
{
    *size = index != nullptr ? indexSize : 0;
    if (appState.bookmarks == nullptr || appState.bookmarkCount == 0)
        return index;
    uint32_t chapterSize = 0;
    BYTE* chapter = BuildBookmarksChapter(index, indexSize, &chapterSize);
    if (chapter == nullptr)
        return index;
    return JoinIndexStreams(chapter, chapterSize, index, indexSize, size);
}
