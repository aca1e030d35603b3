// The book's sections and index as decompressed paragraph streams.
#pragma once

#include "../platform/platform.h"
#include "section_results.h"

enum {
    SECTION_RESOURCE_BASE = 1000,
    // Resource 1000 (the place of a section 0) records how many sections the
    // book has: a big-endian u16 written by the book compiler.
    BOOK_COUNT_RESOURCE = SECTION_RESOURCE_BASE,
    // Resource 998: the line about the book that the About box shows, as
    // UTF-16 units (little-endian, not necessarily ended by a 0).
    BOOK_ABOUT_RESOURCE = SECTION_RESOURCE_BASE - 2,
    // Section resources lie below the index's: 1001..32766.
    MAX_SECTION_COUNT = 31766,
    INDEX_SECTION_NUMBER = 31767,  // 1000 + this is resource 32767
    SECTION_HEADER_BYTES = 10,
};

// Big-endian header at the start of every section resource.
struct SectionResourceHeader {
    uint16_t blockLength;       // compressedLength + 8; only required to be >= 5
    uint16_t reserved1;
    uint16_t reserved2;
    uint16_t compressedLength;  // bytes of data from offset 10; never 0
    uint16_t expandedLength;    // exact decompressed size; never 0
};

// Reads the header from the first SECTION_HEADER_BYTES of data.
SectionResourceHeader ReadSectionHeader(const BYTE* data);

// The number of sections the book holds, from its count resource; 0 when
// the resource is missing, shorter than two bytes or out of range.
int BookSectionCount();
// The last odd section: where a step back from the first pair lands.
int LastPairSection(int sectionCount);

// Finds resource 1000 + section, checks its header and decompresses it.
// Returns a malloc'd buffer of expandedLength + STREAM_GUARD_BYTES bytes, the
// data followed by zeros, or null; *error (when given) gets the code. A
// section below 1 returns null and leaves *error untouched.
BYTE* LoadSection(int section, int* error);
// The same for any resource in a section's form (header and PalmDoc data);
// *expandedLength (when given) gets the data's length.
BYTE* LoadCompressedResource(WORD id, unsigned* expandedLength, int* error);
