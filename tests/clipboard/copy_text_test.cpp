/*
 * Tests the plain-text form a pane copies. SizeCopyText measures a block in bytes and
 * WriteCopyText fills it, and the helper below calls them in that order, compares the measured
 * size with what was written and frees the block. Table cases build small paragraph streams from
 * raw records and set the font base and flags in the shared appState, which each fixture resets in
 * TearDown. DecomposedUnits is tested on its own for its ordering of points and marks. The block
 * fixture logs message boxes, so a block that is too small can be counted.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "clipboard/copy_text.h"
#include "content/section_loader.h"
#include "content/shown_view.h"
#include "program/app_state.h"
#include "program/flags.h"
#include "support/case_name.h"
#include "support/message_box_log.h"

namespace {

// A stream from its records, with the end marker and the guard bytes.
std::vector<BYTE> Stream(const std::vector<std::vector<BYTE>>& records)
{
    std::vector<BYTE> s;
    for (const std::vector<BYTE>& r : records) {
        s.insert(s.end(), r.begin(), r.end());
        // Each record ends with a zero byte, so a record's bytes never run into the next record.
        s.push_back(0);
    }
    // These five zeros follow the last record's own zero; "no paragraphs" is a stream made of them
    // alone.
    s.insert(s.end(), 5, 0);
    return s;
}

std::u16string CopyText(const BYTE* stream, int view)
{
    size_t size = 0;
    // SizeCopyText reports the block's size in bytes through size. A null return is shown as a
    // sentinel string, so the failure appears in the expectation's message.
    WCHAR* block = SizeCopyText(stream, &size, view);
    if (block == nullptr)
        return u"<no block>";
    // WriteCopyText returns 0 on success and 1 when the block is too small, as the block tests
    // check.
    std::u16string text = WriteCopyText(stream, block, size, view) == 0 ? Units(block) : u"<failed>";
    // The block is measured exactly.
    if (text != u"<failed>" && (text.size() + 1) * sizeof(WCHAR) != size)
        text += u"<size differs>";
    free(block);
    return text;
}

struct TextFormCase {
    const char* name;
    int charBase;
    uint32_t flags;
    std::vector<std::vector<BYTE>> records;
    std::u16string expected;
    // Cases that give no view use the full cantillation view; only the last four cases choose
    // another.
    int view = VIEW_CANTILLATION;  // a TextView
};

// A text record is a kind byte (0x01, with 0x80 adding a blank line), an indent byte and the
// codes. Code 97 comes out as alef at base 1488 and as U+00E0 at bases 224 and 97. A rule record
// (0x07) carries its length instead.
const TextFormCase textFormCases[] = {
    {"letters and a line end", 1488, 0, {{0x01, 0, 97, 98}}, u"\u05D0\u05D1\r\n"},
    {"paragraphs in stream order", 1488, 0, {{0x01, 0, 97}, {0x01, 0, 98}}, u"\u05D0\r\n\u05D1\r\n"},
    {"indent 0x45 gives five spaces", 1488, 0, {{0x01, 0x45, 97}}, u"\u05D0     \r\n"},
    {"hanging-word bits add nothing", 1488, 0, {{0x01, 0xC0, 97}}, u"\u05D0\r\n"},
    {"blank after gives a second line end", 1488, 0, {{0x81, 0, 97}, {0x01, 0, 98}},
     u"\u05D0\r\n\r\n\u05D1\r\n"},
    {"rule of 40", 1488, 0, {{0x07, 40}}, std::u16string(40, u'-') + u"\r\n"},
    {"rule of 210 is 100 hyphens", 1488, 0, {{0x07, 210}}, std::u16string(100, u'-') + u"\r\n"},
    {"rule of 0 is an empty line", 1488, 0, {{0x07, 0}}, u"\r\n"},
    {"rule with blank after and alignment", 224, 0, {{0xA7, 3}}, u"---\r\n\r\n"},
    {"empty text paragraph", 1488, 0, {{0x01, 2}, {0x01, 0, 97}}, u"  \r\n\u05D0\r\n"},
    {"pair code and presentation form", 1488, 0, {{0x01, 0, 16, 67}}, u"\u05B8\u05DA\uFB2C\r\n"},
    {"reversed with brackets mirrored", 1488, FLAG_REVERSE, {{0x01, 0, 40, 97, 98}}, u"\u05D1\u05D0)\r\n"},
    {"8 bits drop the points", 224, 0, {{0x01, 0, 97, 21, 98, 123}}, u"\u00E0\u00E1\u00FA\r\n"},
    {"8 bits follow Reverse", 224, FLAG_REVERSE, {{0x01, 0, 97, 98}}, u"\u00E1\u00E0\r\n"},
    {"base 97 never reverses", 97, FLAG_REVERSE, {{0x01, 0, 97, 98}}, u"\u00E0\u00E1\r\n"},
    {"no paragraphs", 1488, 0, {}, u""},
    {"every mark in the cantillation view", 1488, 0, {{0x01, 0, 124, 10, 23, 98, 32, 8, 32, 99}},
     u"\u05C3\u0596\u05B7\u05D1 \u05C0 \u05D2\r\n", VIEW_CANTILLATION},
    {"the points view leaves out the cantillation", 1488, 0, {{0x01, 0, 124, 10, 23, 98, 32, 8, 32, 99}},
     u"\u05C3\u05B7\u05D1 \u05D2\r\n", VIEW_POINTS},
    {"letters only", 1488, 0, {{0x01, 0, 124, 10, 23, 69, 9, 17, 32, 8, 32, 99}}, u"\u05D1 \u05DA \u05D2\r\n",
     VIEW_LETTERS},
    {"letters only in 8 bits", 224, 0, {{0x01, 0, 124, 10, 23, 69, 9, 97}}, u"\u00E1 \u00E0\r\n", VIEW_LETTERS},
};

class TextForm : public testing::TestWithParam<TextFormCase> {
protected:
    // Each case writes charBase and Flags into the global appState, so they are reset here before
    // the next case reads them.
    void TearDown() override { appState = AppState(); }
};

TEST_P(TextForm, WritesEachParagraphAsALine)
{
    const TextFormCase& c = GetParam();
    appState.fontSpec.charBase = c.charBase;
    appState.Flags = c.flags;
    EXPECT_EQ(CopyText(Stream(c.records).data(), c.view), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextForm, testing::ValuesIn(textFormCases),
                         [](const testing::TestParamInfo<TextFormCase>& info) { return CaseName(info.param.name); });

// What the clipboard gets of one letter as the conversion gives it in
// reading order: presentation forms decomposed, every point and mark in
// canonical order.
TEST(DecomposedUnits, PutsEachLettersMarksInCanonicalOrder)
{
    // Units are given in the order the conversion yields them; with backwards set that order is
    // reversed, so the letter comes after its marks.
    const struct {
        const char* name;
        std::u16string units;
        bool backwards;
        std::u16string expected;
    } cases[] = {
        {"dagesh after the vowel", u"\uFB31\u05B7\u0596", false, u"\u05D1\u05B7\u05BC\u0596"},
        {"dagesh and sin dot after the vowel", u"\uFB2D\u05B8\u05A3", false, u"\u05E9\u05B8\u05BC\u05C2\u05A3"},
        {"a pair code's dagesh", u"\uFB3A\u05B8", false, u"\u05DA\u05B8\u05BC"},
        {"rafe after meteg", u"\u05D1\u05BF\u05BD", false, u"\u05D1\u05BD\u05BF"},
        {"vav with holam and an accent", u"\uFB4B\u0599", false, u"\u05D5\u05B9\u0599"},
        {"an accent below before one above", u"\u05D1\u0599\u05A5", false, u"\u05D1\u05A5\u0599"},
        {"accents of one class keep their order", u"\u05D1\u0599\u05A8\u05D2\u05A8\u0599", false,
         u"\u05D1\u0599\u05A8\u05D2\u05A8\u0599"},
        {"yetiv and zinor between the classes", u"\u05D1\u05AE\u059A\u0596", false, u"\u05D1\u0596\u059A\u05AE"},
        {"marks apart by a letter stay apart", u"\u05D1\u0599\u05D2\u05B7", false, u"\u05D1\u0599\u05D2\u05B7"},
        {"backwards, the letter after its marks", u"\u0596\u05B7\uFB31", true, u"\u0596\u05BC\u05B7\u05D1"},
    };
    for (const auto& c : cases) {
        std::vector<WCHAR> units(c.units.begin(), c.units.end());
        units.push_back(0);
        // DecomposedUnits reads up to the pushed zero and returns a new block, which is freed
        // after the comparison.
        WCHAR* out = DecomposedUnits(units.data(), c.backwards);
        ASSERT_NE(out, nullptr) << c.name;
        EXPECT_EQ(Units(out), c.expected) << c.name;
        free(out);
    }
}

class TextFormBlock : public testing::Test {
protected:
    // The message-box log records each message the copy code shows, so a test can count them.
    void SetUp() override
    {
        appState.fontSpec.charBase = 1488;
        StartMessageBoxLog();
    }
    void TearDown() override
    {
        StopMessageBoxLog();
        appState = AppState();
    }
};

// A paragraph of pair codes converts to twice as many units as it has
// codes, more than an estimate from the stream's length allows for.
TEST_F(TextFormBlock, FitsAParagraphOfPairCodes)
{
    // The kind byte 0x81 adds a blank line, the indent byte 0x3F is 63, and 3000 copies of pair
    // code 16 follow.
    std::vector<BYTE> record = {0x81, 0x3F};
    record.insert(record.end(), 3000, 16);
    const std::u16string text = CopyText(Stream({record, {0x07, 255}}).data(), VIEW_CANTILLATION);
    // 6000 units for the 3000 pair codes, 63 indent spaces, 4 for the two line ends of a paragraph
    // with a blank after it, and 190 units plus a line end for the rule of 255.
    ASSERT_EQ(text.size(), 6000u + 63 + 4 + 190 + 2);
    EXPECT_EQ(text.substr(0, 2), u"\u05B8\u05DA");
    // No message means the measured block held the whole paragraph.
    EXPECT_EQ(MessageBoxLogCount(), 0);
}

TEST_F(TextFormBlock, TooSmallABlockShowsTheMessageAndWritesNothingPastIt)
{
    const std::vector<BYTE> stream = Stream({{0x01, 0, 97, 98}, {0x01, 0, 99}});
    // Room for the first line but not the second: 4 units + terminator.
    std::vector<WCHAR> block(8, 0x6666);
    EXPECT_EQ(WriteCopyText(stream.data(), block.data(), 5 * sizeof(WCHAR), VIEW_CANTILLATION), 1);
    ASSERT_EQ(MessageBoxLogCount(), 1);
    EXPECT_EQ(MessageBoxLogAt(0).text, u"(obuf > (start + size))");
    // Only the five units of the given size may change; units 5 to 7 must keep the fill.
    for (size_t i = 5; i < block.size(); i++)
        EXPECT_EQ(block[i], 0x6666) << "unit " << i;

    // One byte is smaller than a single WCHAR, so the write fails again and shows a second
    // message.
    EXPECT_EQ(WriteCopyText(stream.data(), block.data(), 1, VIEW_CANTILLATION), 1);  // not even the terminator
    EXPECT_EQ(MessageBoxLogCount(), 2);
}

TEST_F(TextFormBlock, EverySectionFitsItsMeasuredBlock)
{
    for (int charBase : {1488, 224}) {
        appState.fontSpec.charBase = charBase;
        for (int section = 1; section <= 10; section++) {
            BYTE* stream = LoadSection(section, nullptr);
            ASSERT_NE(stream, nullptr);
            // Each section is copied with the view its upper pane would show.
            const std::u16string text = CopyText(stream, PaneView(ViewFacts{VIEW_CANTILLATION, true, charBase}, PART_UPPER));
            free(stream);
            EXPECT_GT(text.size(), 100u) << "section " << section << " base " << charBase;
            // The helper's sentinels all contain '<', so this catches a missing block, a failed
            // write or a size mismatch.
            EXPECT_EQ(text.find(u'<'), std::u16string::npos) << "section " << section << " base " << charBase;
        }
    }
    EXPECT_EQ(MessageBoxLogCount(), 0);
}

}  // namespace
