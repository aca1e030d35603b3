// The About box's line about the book, read from resource bytes of any size
// and content.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "about/book_line.h"
#include "support/message_box_log.h"

namespace {

// Turns UTF-16 units into little-endian bytes, low byte first, the way the resource stores them.
// For example, u"a" becomes {0x61, 0x00}.
std::vector<BYTE> Le(const std::u16string& units)
{
    std::vector<BYTE> bytes;
    for (char16_t u : units) {
        bytes.push_back((BYTE)u);
        bytes.push_back((BYTE)(u >> 8));
    }
    return bytes;
}

// The output is first filled with 0x6666 units, so a missing terminator or a stray write shows up
// in Units(out). The cases cover these rules: an odd last byte is dropped, reading stops at the
// first zero unit, the ends are trimmed, inner control characters become spaces ("\r\n" gives
// two), lone surrogates become U+FFFD, and a whole pair is kept.
TEST(BookLine, ReadsAnyResourceWithinItsBounds)
{
    std::vector<BYTE> odd = Le(u"Genesis");
    odd.push_back('!');  // half a unit
    std::vector<BYTE> afterZero = Le(u"Torah");
    afterZero.push_back(0);
    afterZero.push_back(0);
    const std::vector<BYTE> tail = Le(u"hidden");
    afterZero.insert(afterZero.end(), tail.begin(), tail.end());
    const struct {
        const char* name;
        std::vector<BYTE> data;
        std::u16string expected;
    } cases[] = {
        {"no terminator", Le(u"Genesis 1-10, pointed"), u"Genesis 1-10, pointed"},
        {"an odd last byte", odd, u"Genesis"},
        {"up to the first 0", afterZero, u"Torah"},
        {"control characters and spaces at the ends", Le(u"\t a\r\nb\x7F  "), u"a  b"},
        {"a lone surrogate", Le(u"a\xD800" u"b\xDC00"), u"a\xFFFD" u"b\xFFFD"},
        {"a pair", Le(u"\xD834\xDD1E"), u"\xD834\xDD1E"},
        {"nothing readable", Le(u" \x01 "), u""},
        {"empty", {}, u""},
        {"one byte", {'a'}, u""},
    };
    for (const auto& c : cases) {
        WCHAR out[ABOUT_LINE_UNITS];
        memset(out, 0x66, sizeof out);
        const int n = BookLineFromResource(c.data.data(), c.data.size(), out, ABOUT_LINE_UNITS);
        EXPECT_EQ(Units(out), c.expected) << c.name;
        EXPECT_EQ(n, (int)c.expected.size()) << c.name;
    }
}

// The capacity counts the terminator. Capacity 4 holds "abc". Capacity 5 still gives "abc",
// because the pair's two units plus the terminator need 6. Capacity 1 gives "". The unit just past
// the capacity must stay 0x6666. Null data gives 0 and an empty string.
TEST(BookLine, IsCutToItsBufferNeverBetweenAPairsHalves)
{
    const std::vector<BYTE> data = Le(u"abc\xD834\xDD1E");
    WCHAR out[8];
    for (int capacity : {1, 3, 4, 5, 6, 7}) {
        memset(out, 0x66, sizeof out);
        const int n = BookLineFromResource(data.data(), data.size(), out, capacity);
        const std::u16string expected = capacity >= 6 ? u"abc\xD834\xDD1E" : std::u16string(u"abc").substr(0, capacity - 1);
        EXPECT_EQ(Units(out), expected) << capacity;
        EXPECT_EQ(n, (int)expected.size()) << capacity;
        EXPECT_EQ(out[capacity < 8 ? capacity : 7], (WCHAR)0x6666) << "nothing past the buffer, " << capacity;
    }
    EXPECT_EQ(BookLineFromResource(nullptr, 4, out, 8), 0);
    EXPECT_EQ(out[0], 0);
}

}  // namespace
