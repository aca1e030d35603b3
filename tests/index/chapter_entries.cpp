/*
 * Reads an index stream back into ChapterEntry records for the tests. Each entry's stored text is
 * copied, reversed into reading order with round brackets swapped back, and mapped to UTF-16
 * Hebrew by HebrewCodes. Utf8 then turns such text into bytes that failure messages can print.
 */
#include "chapter_entries.h"

#include "content/char_tables.h"

std::u16string HebrewCodes(const BYTE* codes, int count)
{
    std::u16string s;
    for (int i = 0; i < count; ++i) {
        const BYTE c = codes[i];
        // The 27 codes from ALEF_CODE to ALEF_CODE + 26 map in order onto U+05D0..U+05EA, so
        // ALEF_CODE + 3 becomes U+05D3.
        if (c >= ALEF_CODE && c <= ALEF_CODE + 26)
            s.push_back((char16_t)(0x05D0 + c - ALEF_CODE));
        else
            s.push_back(c == MAQAF_CODE ? (char16_t)0x05BE : (char16_t)c);
    }
    return s;
}

std::vector<ChapterEntry> ChapterEntries(const BYTE* stream, uint32_t size)
{
    std::vector<ChapterEntry> out;
    IndexEntry e;
    // The loop ends at the first entry ReadIndexEntry refuses, and NextIndexEntry gives the
    // position of the entry after e.
    for (uint32_t pos = 0; ReadIndexEntry(stream, size, pos, &e); pos = NextIndexEntry(e)) {
        // Stored last code first, brackets mirrored: turned back to reading order.
        std::vector<BYTE> reading(stream + e.text, stream + e.text + e.length);
        std::vector<BYTE> turned(reading.rbegin(), reading.rend());
        for (BYTE& c : turned)
            c = c == '(' ? ')' : c == ')' ? '(' : c;
        out.push_back(ChapterEntry{e.key, e.attribute, e.level, HebrewCodes(turned.data(), (int)turned.size())});
    }
    return out;
}

std::string Utf8(const std::u16string& text)
{
    std::string s;
    for (char16_t c : text) {
        // Each UTF-16 unit is encoded on its own as one to three bytes; U+05D0 gives 0xC0|0x17 =
        // 0xD7, then 0x80|0x10 = 0x90.
        if (c < 0x80) {
            s += (char)c;
        } else if (c < 0x800) {
            s += (char)(0xC0 | (c >> 6));
            s += (char)(0x80 | (c & 0x3F));
        } else {
            s += (char)(0xE0 | (c >> 12));
            s += (char)(0x80 | ((c >> 6) & 0x3F));
            s += (char)(0x80 | (c & 0x3F));
        }
    }
    return s;
}
