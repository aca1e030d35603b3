// The Choose Font dialog's window-free decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fontdlg/font_choice.h"
#include "support/message_box_log.h"

namespace {

struct PlacementCase {
    int width;
    int height;
    ControlPlace expected[FONT_CONTROL_SLOTS];  // faces, sizes, preview, 97, 224, 1488, the bases' label
};

// 240 x 268: W 226, H 254, d 150, f 169. 320 x 240: W 306, H 226, d 204, f 150.
// 100 x 90: W 86, H 76, d 57, f 50; the sizes list gets a negative height,
// which MoveWindow takes as empty.
const PlacementCase placementCases[] = {
    {240, 268, {{7, 7, 143, 162}, {157, 59, 76, 110}, {7, 169, 226, 85}, {157, 7, 76, 10}, {157, 35, 76, 10}, {157, 48, 76, 10}, {157, 7, 76, 26}}},
    {320, 240, {{7, 7, 197, 143}, {211, 59, 102, 91}, {7, 150, 306, 76}, {211, 7, 102, 10}, {211, 35, 102, 10}, {211, 48, 102, 10}, {211, 7, 102, 26}}},
    {100, 90, {{7, 7, 50, 43}, {64, 59, 29, -9}, {7, 50, 86, 26}, {64, 7, 29, 10}, {64, 35, 29, 10}, {64, 48, 29, 10}, {64, 7, 29, 26}}},
};

TEST(FontControlPlaces, FollowTheClientSize)
{
    static const char* const slots[] = {"faces", "sizes", "preview", "base 97", "base 224", "base 1488", "label"};
    for (const PlacementCase& c : placementCases) {
        ControlPlace got[FONT_CONTROL_SLOTS];
        PlaceFontControls(c.width, c.height, got);
        for (int i = 0; i < FONT_CONTROL_SLOTS; i++) {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << slots[i]);
            EXPECT_EQ(got[i].x, c.expected[i].x);
            EXPECT_EQ(got[i].y, c.expected[i].y);
            EXPECT_EQ(got[i].width, c.expected[i].width);
            EXPECT_EQ(got[i].height, c.expected[i].height);
        }
    }
}

TEST(PreviewPhrase, IsTheBooksOpeningWordsAsEachBaseDrawsThem)
{
    struct Case {
        int base;
        bool withMarks;
        std::u16string expected;
    };
    const Case cases[] = {
        {1488, true, u"\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u0596\u05D9\u05EA "
                     u"\u05D1\u05B8\u05BC\u05E8\u05B8\u05A3\u05D0 \u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u0591\u05D9\u05DD"},
        {1488, false, u"\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u05D9\u05EA "
                      u"\u05D1\u05B8\u05BC\u05E8\u05B8\u05D0 \u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u05D9\u05DD"},
        // The letters alone at the base's places, last letter first: םיהלא ארב תישארב.
        {224, true, u"\u00ED\u00E9\u00E4\u00EC\u00E0 \u00E0\u00F8\u00E1 \u00FA\u00E9\u00F9\u00E0\u00F8\u00E1"},
        {97, false, u"nje\u006Da ayb {jzayb"},
        {1255, true, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << (c.withMarks ? " with marks" : ""));
        WCHAR units[PREVIEW_UNITS + 1];
        for (WCHAR& unit : units)
            unit = 0x6666;
        const int n = MakePreviewPhrase(units, c.base, c.withMarks);
        EXPECT_EQ(Units(units), c.expected);
        EXPECT_EQ(n, (int)c.expected.size());
        EXPECT_EQ(units[PREVIEW_UNITS], 0x6666) << "wrote past its room";
    }
}

TEST(ListedSizes, ListAStoredSizeTheTableLacksInItsPlace)
{
    const std::vector<int> table = {10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 52, 72};
    struct Case {
        int stored;
        int listedAt;  // -1: the table alone
    };
    const Case cases[] = {{5, 0}, {1, 0}, {9, 0}, {13, 3}, {60, 13}, {0, -1}, {10, -1},
                          {72, -1}, {100, -1}, {-5, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        int sizes[FONT_SIZE_COUNT + 1];
        const int n = ListedSizes(c.stored, sizes, FONT_SIZE_COUNT + 1);
        std::vector<int> expected = table;
        if (c.listedAt >= 0)
            expected.insert(expected.begin() + c.listedAt, c.stored);
        EXPECT_EQ(std::vector<int>(sizes, sizes + n), expected);
    }
    // A short room is filled and not overrun.
    int room[4] = {0, 0, 0, 0x6666};
    EXPECT_EQ(ListedSizes(5, room, 3), 3);
    EXPECT_EQ(room[0], 5);
    EXPECT_EQ(room[2], 11);
    EXPECT_EQ(room[3], 0x6666);
}

TEST(SizeText, IsWrittenAndReadInDecimal)
{
    struct Case {
        int value;
        int capacity;
        std::u16string text;  // empty: did not fit
    };
    const Case cases[] = {
        {72, 8, u"72"}, {5, 8, u"5"}, {0, 8, u"0"}, {-13, 8, u"-13"},
        {-2147483647 - 1, 12, u"-2147483648"}, {72, 3, u"72"}, {72, 2, u""}, {100, 3, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.capacity);
        WCHAR text[16];
        for (WCHAR& u : text)
            u = 0x6666;
        const int n = FormatSize(text, c.capacity, c.value);
        EXPECT_EQ(Units(text), c.text);
        EXPECT_EQ(n, (int)c.text.size());
        EXPECT_EQ(text[c.capacity], 0x6666) << "wrote past the room";
    }

    struct ReadCase {
        const WCHAR* text;
        int value;
    };
    const ReadCase reads[] = {
        {TEXT("72"), 72}, {TEXT(""), 0}, {TEXT("5"), 5}, {TEXT("12x"), 12}, {TEXT("x12"), 0},
        {TEXT("123456789"), 12345678},  // the list gives eight units of room
    };
    for (const ReadCase& r : reads)
        EXPECT_EQ(ReadSizeText(r.text), r.value) << "reading entry " << (&r - reads);
}

}  // namespace

namespace {

// Ctrl+Plus from the smallest size to the largest: about 10% a step, never
// more than 13% or less than whole pixels allow, through every size the
// dialog offers; Ctrl+Minus takes each step back.
TEST(NextFontSize, StepsOfAboutATenthThroughTheDialogsSizes)
{
    std::vector<int> steps = {FONT_SIZES[0]};
    for (int next = NextFontSize(steps.back(), 1); next != steps.back(); next = NextFontSize(steps.back(), 1)) {
        ASSERT_GT(next, steps.back()) << "up from " << steps.back();
        ASSERT_LT(steps.size(), 100u) << "the steps end";
        steps.push_back(next);
    }
    EXPECT_EQ(steps.back(), FONT_SIZES[FONT_SIZE_COUNT - 1]);
    for (size_t i = 1; i < steps.size(); i++) {
        const double ratio = (double)steps[i] / steps[i - 1];
        EXPECT_GE(ratio, 1.065) << steps[i - 1] << " to " << steps[i];
        EXPECT_LE(ratio, 1.13) << steps[i - 1] << " to " << steps[i];
        EXPECT_EQ(NextFontSize(steps[i], -1), steps[i - 1]) << "back from " << steps[i];
    }
    for (int i = 0; FONT_SIZES[i] != 0; i++)
        EXPECT_NE(std::find(steps.begin(), steps.end(), FONT_SIZES[i]), steps.end()) << FONT_SIZES[i];

    // Sizes off the steps (a stored 17, say) go to the nearest step either
    // way; past either end the size stays.
    struct Case {
        int current, direction, next;
    };
    const Case cases[] = {
        {17, 1, 18}, {17, -1, 16}, {72, 1, 72}, {10, -1, 10}, {8, 1, 10}, {8, -1, 8}, {100, -1, 72}, {100, 1, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextFontSize(c.current, c.direction), c.next) << c.current << " by " << c.direction;
}

}  // namespace
