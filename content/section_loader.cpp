/*
 * Reads the book's sections out of the running module's RCDATA resources. A count resource gives
 * the number of sections, and each section resource starts with a ten-byte big-endian header.
 * LoadSection maps a section number onto its resource id. LoadCompressedResource finds the
 * resource, checks its header against the resource's size, then passes the data that follows to
 * UnCompress, with each failure reported through Refuse.
 */
#include "section_loader.h"

#include "uncompress.h"

static uint16_t ReadBigEndian16(const BYTE* p)
{
    return (uint16_t)((p[0] << 8) | p[1]);
}

SectionResourceHeader ReadSectionHeader(const BYTE* data)
{
    SectionResourceHeader header;
    header.blockLength = ReadBigEndian16(data);
    header.reserved1 = ReadBigEndian16(data + 2);
    header.reserved2 = ReadBigEndian16(data + 4);
    header.compressedLength = ReadBigEndian16(data + 6);
    header.expandedLength = ReadBigEndian16(data + 8);
    return header;
}

int BookSectionCount()
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(BOOK_COUNT_RESOURCE), RT_RCDATA);
    if (found == nullptr)
        return 0;
    const DWORD size = SizeofResource(nullptr, found);
    // A resource of fewer than two bytes cannot hold the count, so it is never loaded.
    HGLOBAL loaded = size >= 2 ? LoadResource(nullptr, found) : nullptr;
    const BYTE* data = loaded != nullptr ? (const BYTE*)LockResource(loaded) : nullptr;
    if (data == nullptr)
        return 0;
    const int count = ReadBigEndian16(data);
    // A count above MAX_SECTION_COUNT would run into ids past the section range, so it reads as a
    // book of no sections.
    return count <= MAX_SECTION_COUNT ? count : 0;
}

int LastPairSection(int sectionCount)
{
    // An even count ends on a full pair whose upper section is count - 1 (6 gives 5), and an odd
    // count ends on itself (7 gives 7).
    return sectionCount % 2 == 0 ? sectionCount - 1 : sectionCount;
}

static BYTE* Refuse(int* error, int code)
{
    if (error)
        *error = code;
    return nullptr;
}

BYTE* LoadSection(int section, int* error)
{
    if (section < 1)
        return nullptr;
    // Section 1 is resource 1001, and the id is cut to 16 bits.
    return LoadCompressedResource((WORD)((SECTION_RESOURCE_BASE + section) & 0xFFFF), nullptr, error);
}

BYTE* LoadCompressedResource(WORD id, unsigned* expandedLength, int* error)
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
    if (found == nullptr)
        return Refuse(error, SECTION_NOT_FOUND);
    const DWORD size = SizeofResource(nullptr, found);
    HGLOBAL loaded = size != 0 ? LoadResource(nullptr, found) : nullptr;
    const BYTE* data = loaded != nullptr ? (const BYTE*)LockResource(loaded) : nullptr;
    if (data == nullptr)
        return Refuse(error, SECTION_LOAD_FAILED);

    // The lengths must describe bytes that the resource really holds.
    if (size < SECTION_HEADER_BYTES)
        return Refuse(error, SECTION_BAD_HEADER);
    const SectionResourceHeader header = ReadSectionHeader(data);
    // Subtracting the header from size cannot underflow, since size was checked just above. A zero
    // expandedLength is left for UnCompress to reject.
    if (header.blockLength < 5 || header.compressedLength == 0
        || header.compressedLength > size - SECTION_HEADER_BYTES)
        return Refuse(error, SECTION_BAD_HEADER);

    if (expandedLength != nullptr)
        *expandedLength = header.expandedLength;
    return UnCompress(data + SECTION_HEADER_BYTES, header.compressedLength, header.expandedLength, error);
}
