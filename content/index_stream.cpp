/*
 * Reads the index's entries one at a time from a stream and its byte size. ReadIndexEntry bounds
 * every read by the smaller of the size and the 16-bit limit. IndexEntriesSize steps with
 * NextIndexEntry until an entry does not read, and LoadIndexStream decompresses the index section,
 * taking its size from the section header.
 */
#include "index_stream.h"

#include "../content/section_loader.h"

bool ReadIndexEntry(const BYTE* stream, uint32_t size, uint32_t pos, IndexEntry* entry)
{
    if (stream == nullptr)
        return false;
    const uint32_t limit = size < (uint32_t)INDEX_STREAM_LIMIT ? size : (uint32_t)INDEX_STREAM_LIMIT;
    // The header and at least one more byte must lie below limit; an attribute of 0 is the closing
    // entry.
    if (pos >= limit || limit - pos <= INDEX_ENTRY_HEADER || stream[pos + 2] == 0)
        return false;
    const uint32_t text = pos + INDEX_ENTRY_HEADER;
    uint32_t end = text;
    while (end < limit && stream[end] != 0)
        end++;
    if (end >= limit)
        return false;  // no terminator inside the stream
    // The key is little-endian: bytes 0x05 0x40 give 0x4005, a section key numbered 5.
    entry->key = (uint16_t)(stream[pos] | (stream[pos + 1] << 8));
    entry->attribute = stream[pos + 2];
    entry->level = stream[pos + 3];
    entry->text = (uint16_t)text;
    entry->length = (uint16_t)(end - text);
    return true;
}

uint32_t IndexEntriesSize(const BYTE* stream, uint32_t size)
{
    uint32_t pos = 0;
    IndexEntry entry;
    while (ReadIndexEntry(stream, size, pos, &entry))
        pos = NextIndexEntry(entry);
    // pos stops at the closing entry or the first entry that does not fit, so neither is counted.
    return pos;
}

BYTE* LoadIndexStream(uint32_t* size)
{
    *size = 0;
    BYTE* stream = LoadSection(INDEX_SECTION_NUMBER, nullptr);
    if (stream == nullptr)
        return nullptr;
    // LoadSection checked the header; its expanded length is the data's size.
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(SECTION_RESOURCE_BASE + INDEX_SECTION_NUMBER), RT_RCDATA);
    HGLOBAL loaded = found != nullptr ? LoadResource(nullptr, found) : nullptr;
    const BYTE* data = loaded != nullptr ? (const BYTE*)LockResource(loaded) : nullptr;
    // The size counts the expanded data and its zero guard; when the resource cannot be read,
    // *size stays 0.
    if (data != nullptr && SizeofResource(nullptr, found) >= SECTION_HEADER_BYTES)
        *size = (uint32_t)ReadSectionHeader(data).expandedLength + STREAM_GUARD_BYTES;
    return stream;
}
