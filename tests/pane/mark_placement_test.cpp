// Placing a mark from measured ink: inks meet row by row where their shapes
// are known, and an accent below goes beside its vowel wherever the rows
// leave room, though the boxes would not; under a narrow letter between two
// vowels, a row lower beside its vowel rather than under it.
#include <gtest/gtest.h>

#include "pane/mark_placement.h"

namespace {

// An L: a stroke down the left column and a bar along the bottom row.
const InkSpan L_SHAPE[4] = {{0, 1}, {0, 1}, {0, 1}, {0, 4}};
const InkSpan DOT[1] = {{0, 1}};
// A dot, a blank row, a dot: a sheva; and one drawn tall.
const InkSpan SHEVA[3] = {{0, 1}, {0, 0}, {0, 1}};
const InkSpan TALL_SHEVA[5] = {{0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 1}};
// A stroke from the top left down to the bottom right.
const InkSpan FALLING[3] = {{0, 1}, {1, 2}, {2, 3}};

TEST(MarkPlacement, InksMeetRowByRowWhereTheirShapesAreKnown)
{
    const InkRect l = {0, 0, 4, 4};
    const struct {
        const char* name;
        InkRect a;
        const InkSpan* aShape;
        InkRect b;
        const InkSpan* bShape;
        int gap;
        bool meet;
    } cases[] = {
        {"a dot in the L's open corner", l, L_SHAPE, {3, 0, 5, 2}, nullptr, 1, false},
        {"the same dot two rows over the bar, gap 2", l, L_SHAPE, {3, 0, 5, 2}, nullptr, 2, true},
        {"the same dot, boxes only", l, nullptr, {3, 0, 5, 2}, nullptr, 1, true},
        {"a dot right under another", {0, 0, 1, 1}, nullptr, {0, 1, 1, 2}, DOT, 1, true},
        {"a dot a blank row under another", {0, 0, 1, 1}, nullptr, {0, 2, 1, 3}, DOT, 1, false},
        {"a dot a blank row under another, gap 2", {0, 0, 1, 1}, nullptr, {0, 2, 1, 3}, DOT, 2, true},
        {"a dot amid a tall sheva's blank rows", {0, 0, 1, 5}, TALL_SHEVA, {0, 2, 1, 3}, nullptr, 1, false},
        {"a dot diagonally beside a sheva's dot", {0, 0, 1, 3}, SHEVA, {1, 1, 2, 2}, nullptr, 1, true},
        {"boxes a gap apart", {0, 0, 2, 2}, nullptr, {3, 0, 5, 2}, nullptr, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapesMeet(c.a, c.aShape, c.b, c.bShape, c.gap), c.meet);
        EXPECT_EQ(ShapesMeet(c.b, c.bShape, c.a, c.aShape, c.gap), c.meet) << "the other way round";
    }
}

// A letter with its vowel among count inks as boxes (letters[i]: a letter's
// ink), a gap of a pixel.
template <int N>
MarkSetting SettingOf(InkRect letter, InkRect vowel, const InkRect (&inks)[N], const bool (&letters)[N])
{
    MarkSetting s = {};
    s.letter = letter;
    s.vowel = vowel;
    s.hasVowel = true;
    s.gap = 1;
    s.bounds = InkRect{-100, -100, 100, 100};
    for (int i = 0; i < N; i++) {
        s.obstacles[i] = inks[i];
        s.shapes[i] = nullptr;
        s.letterLike[i] = letters[i];
    }
    s.obstacleCount = N;
    return s;
}

// A letter with a patah; the next letter's point under the patah's left,
// the last letter's patah hard against its right.
MarkSetting Crowded()
{
    const InkRect letter = {8, 0, 16, 9}, vowel = {10, 10, 14, 11};
    const InkRect inks[4] = {letter, vowel, {4, 12, 6, 14}, {15, 10, 17, 11}};
    const bool letters[4] = {true, false, false, false};
    return SettingOf(letter, vowel, inks, letters);
}

TEST(MarkPlacement, AnAccentBelowGoesBesideItsVowelWhereTheRowsLeaveRoom)
{
    const MarkSetting s = Crowded();
    const InkRect beside = PlaceMark(s, 3, 3, FALLING, true, MARK_BESIDE);
    EXPECT_EQ(beside.right, s.vowel.left - s.gap) << "to the vowel's left";
    EXPECT_LT(beside.top, s.vowel.bottom) << "in the vowel's row";
    EXPECT_GT(beside.bottom, s.vowel.top) << "in the vowel's row";
    for (int i = 0; i < s.obstacleCount; i++)
        EXPECT_FALSE(ShapesMeet(beside, FALLING, s.obstacles[i], s.shapes[i], s.letterLike[i] ? 1 : s.gap)) << i;

    // The same ink taken as its box has no room on either side: under the
    // vowel, a gap below it.
    const InkRect under = PlaceMark(s, 3, 3, nullptr, true, MARK_BESIDE);
    EXPECT_EQ(under.top, s.vowel.bottom + s.gap);
    EXPECT_LT(under.left, s.vowel.right);
    EXPECT_GT(under.right, s.vowel.left);
}

// A narrow letter with a patah between two letters with theirs: the row
// leaves two free columns on the left, one on the right.
MarkSetting NarrowBetweenVowels()
{
    const InkRect letter = {10, 0, 13, 9}, vowel = {10, 10, 12, 11};
    // The left letter and its vowel, this one, the right letter and its vowel.
    const InkRect inks[6] = {{4, 0, 10, 9}, {5, 10, 8, 11}, letter, vowel, {14, 0, 18, 9}, {13, 10, 16, 11}};
    const bool letters[6] = {true, false, true, false, true, false};
    return SettingOf(letter, vowel, inks, letters);
}

TEST(MarkPlacement, UnderANarrowLetterBetweenVowelsAnAccentGoesARowLowerBesideItsVowel)
{
    const MarkSetting s = NarrowBetweenVowels();
    const InkRect mark = PlaceMark(s, 2, 3, nullptr, true, MARK_BESIDE);
    EXPECT_EQ(mark.top, s.vowel.bottom + s.gap) << "a row lower, as close as the gap allows";
    EXPECT_LE(mark.right, s.vowel.left) << "not under its vowel";
    EXPECT_GE(mark.left, s.obstacles[1].right) << "not under the neighbour's vowel";
    for (int i = 0; i < s.obstacleCount; i++)
        EXPECT_FALSE(ShapesMeet(mark, nullptr, s.obstacles[i], nullptr, s.gap)) << i;

    // A point of the neighbour reaching down into those rows leaves the
    // accent nowhere but under its vowel: it would read as the neighbour's.
    MarkSetting low = s;
    low.obstacles[1] = InkRect{5, 10, 7, 14};
    const InkRect under = PlaceMark(low, 2, 3, nullptr, true, MARK_BESIDE);
    EXPECT_EQ(under.top, s.vowel.bottom + s.gap);
    EXPECT_LT(under.left, s.vowel.right);
    EXPECT_GT(under.right, s.vowel.left);
}

}  // namespace
