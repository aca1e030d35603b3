// An IndexStream's entries read back for the tests: key, attribute, level
// and the text in reading order as Hebrew (book codes from ALEF_CODE as
// letters, the maqaf as U+05BE, everything else as it is).
#pragma once

#include <string>
#include <vector>

#include "content/index_stream.h"

struct ChapterEntry {
    uint16_t key;
    BYTE attribute;
    BYTE level;
    std::u16string text;
};

std::u16string HebrewCodes(const BYTE* codes, int count);
std::vector<ChapterEntry> ChapterEntries(const BYTE* stream, uint32_t size);
// UTF-8, for failure messages.
std::string Utf8(const std::u16string& text);
