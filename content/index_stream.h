// The index's entry format, shared by the book's index resource and the
// bookmarks chapter: u16 key, attribute byte, level byte, text, 0. Streams
// travel with their size in bytes, and every walk stops at an entry that
// does not lie whole inside it, so no stream content reads past its end.
#pragma once

#include "../platform/platform.h"

enum {
    INDEX_KEY_FOLDER = 0x8000,
    INDEX_KEY_SECTION = 0x4000,
    INDEX_KEY_NUMBER = 0x3FFF,
    // Both bits: an entry that carries an action of the caller's, by its
    // number, rather than a section (this week's parts, say).
    INDEX_KEY_ACTION = INDEX_KEY_FOLDER | INDEX_KEY_SECTION,
    INDEX_UNREAD_BIT = 0x20,  // in an attribute, means nothing
    INDEX_OPEN = 0x40,
    INDEX_VISIBLE = 0x80,
    INDEX_ENTRY_HEADER = 4,   // key, attribute, level
    INDEX_CLOSING_BYTES = 5,  // key 0, attribute 0, level 0, empty text
    // Positions within a stream are 16 bits.
    INDEX_STREAM_LIMIT = 0xFFFF,
};

// What a tap on an entry does, by its key's two upper bits.
inline bool IndexKeyIsSection(uint16_t key)
{
    return (key & INDEX_KEY_ACTION) == INDEX_KEY_SECTION;
}
inline bool IndexKeyIsFolder(uint16_t key)
{
    return (key & INDEX_KEY_ACTION) == INDEX_KEY_FOLDER;
}
inline bool IndexKeyIsAction(uint16_t key)
{
    return (key & INDEX_KEY_ACTION) == INDEX_KEY_ACTION;
}

struct IndexEntry {
    uint16_t key;
    BYTE attribute;
    BYTE level;
    uint16_t text;    // position of the first text code
    uint16_t length;  // text codes before the terminating 0
};

// The entry at pos of a stream of size bytes. False at the stream's end:
// pos outside it, an attribute of 0, or an entry whose text and terminator
// do not lie whole within size and the 16-bit positions.
bool ReadIndexEntry(const BYTE* stream, uint32_t size, uint32_t pos, IndexEntry* entry);
// The position after an entry read by ReadIndexEntry.
inline uint32_t NextIndexEntry(const IndexEntry& entry)
{
    return (uint32_t)entry.text + entry.length + 1;
}
// Bytes of a stream's entries, the closing entry not counted.
uint32_t IndexEntriesSize(const BYTE* stream, uint32_t size);
// Decompresses the book's index; *size receives its bytes (the data and its
// zero guard), 0 when there is none.
BYTE* LoadIndexStream(uint32_t* size);
