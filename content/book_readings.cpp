/*
 * Reads the readings table in place from the program's RCDATA resource; the locked resource memory
 * is never freed. LoadBookReadings checks that the header and every fixed record fit inside the
 * resource. The field accessors then turn an index into a byte offset, and ReadingText follows a
 * text field's offset up to its zero.
 */
#include "book_readings.h"

static unsigned Word(const BYTE* data, DWORD at)
{
    return ((unsigned)data[at] << 8) | data[at + 1];
}

BookReadings LoadBookReadings()
{
    BookReadings none = {nullptr, 0, 0, 0};
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(BOOK_READINGS_RESOURCE), RT_RCDATA);
    if (found == nullptr)
        return none;
    const DWORD size = SizeofResource(nullptr, found);
    // The header's two words must be present before the counts are read from it.
    HGLOBAL loaded = size >= 2 * READINGS_HEADER_WORDS ? LoadResource(nullptr, found) : nullptr;
    const BYTE* data = loaded != nullptr ? (const BYTE*)LockResource(loaded) : nullptr;
    if (data == nullptr)
        return none;
    const unsigned portions = Word(data, 0), specials = Word(data, 2);
    // The counts are u16, so the byte total fits in an unsigned long.
    const unsigned long records = 2ul * (READINGS_HEADER_WORDS + portions * PORTION_RECORD_WORDS
                                         + specials * SPECIAL_RECORD_WORDS);
    if (records > size)
        return none;
    return BookReadings{data, size, (int)portions, (int)specials};
}

unsigned PortionField(const BookReadings& r, int portion, int field)
{
    if (r.data == nullptr || portion < 1 || portion > r.portionCount || field < 0 || field >= PORTION_RECORD_WORDS)
        return 0;
    // For example, portion 2, field 1 sits at byte 2 * (2 + 4 + 1) = 14.
    const DWORD at = 2 * (READINGS_HEADER_WORDS + (DWORD)(portion - 1) * PORTION_RECORD_WORDS + (DWORD)field);
    return Word(r.data, at);
}

unsigned SpecialField(const BookReadings& r, int special, int field)
{
    if (r.data == nullptr || special < 1 || special > r.specialCount || field < 0 || field >= SPECIAL_RECORD_WORDS)
        return 0;
    const DWORD at = 2 * (READINGS_HEADER_WORDS + (DWORD)r.portionCount * PORTION_RECORD_WORDS
                          + (DWORD)(special - 1) * SPECIAL_RECORD_WORDS + (DWORD)field);
    return Word(r.data, at);
}

const BYTE* ReadingText(const BookReadings& r, unsigned offset, int* length)
{
    *length = 0;
    if (r.data == nullptr || offset == 0 || offset >= r.size)
        return nullptr;
    DWORD end = offset;
    // If there is no zero before the resource's end, the text stops at that end.
    while (end < r.size && r.data[end] != 0)
        end++;
    *length = (int)(end - offset);
    return r.data + offset;
}
