/*
 * Tests ConvertToUnicode, which turns a run of byte codes into UTF-16 units for a pane according
 * to the base, the reverse flag and the view. It also reports how many units it wrote beyond or
 * short of the codes it read. Base and flags reach it through the global appState, so every case
 * sets them first and resets the state afterwards. Further tests cover reuse of a conversion
 * buffer, bracket mirroring by ReverseUnits, and how PaneView picks the view a pane shows and
 * whether it shows the current section.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "content/char_tables.h"
#include "content/conversion.h"
#include "content/shown_view.h"
#include "program/app_state.h"
#include "program/flags.h"
#include "support/message_box_log.h"

namespace {

// extra is the number of units written minus the number of codes read before any 0 code. For {97,
// 0, 98} with count 3, one code and one unit give 0. A pair code gives 1, and a dropped point
// gives -1.
struct ConversionCase {
    const char* name;
    int charBase;
    uint32_t flags;
    std::vector<BYTE> codes;
    int count;
    std::u16string expected;
    int extra;
    // Cases that name no view are converted as VIEW_CANTILLATION.
    int view = VIEW_CANTILLATION;  // a pane's view
};

// Bases 1488 give Hebrew units here, while 224 and 97 give 8-bit ones. In the points-view case, 11
// codes give 7 units: meteg (11) and tipeha (10) are dropped, as are the paseq (8) and one of the
// two spaces around it, so extra is 7 - 11 = -4.
const ConversionCase conversionCases[] = {
    {"count 0 gives an empty string", 1488, FLAG_REVERSE, {97, 98}, 0, u"", 0},
    {"a 0 code ends the run early", 1488, 0, {97, 0, 98}, 3, u"\u05D0", 0},
    {"pair code gives point then letter", 1488, 0, {16}, 1, u"\u05B8\u05DA", 1},
    {"letter", 1488, 0, {97}, 1, u"\u05D0", 0},
    {"presentation form", 1488, 0, {65, 88}, 2, u"\uFB2A\uFB4B", 0},
    {"holam with lamed", 1488, 0, {90}, 1, u"\u05B9\u05DC", 1},
    {"points have no 8-bit form", 224, 0, {21, 97, 31}, 3, u"\u00E0", -2},
    {"8-bit letters", 224, 0, {97, 65, 123}, 3, u"\u00E0\u00F9\u00FA", 0},
    {"base 97 uses the same 8-bit table", 97, 0, {97, 16}, 2, u"\u00E0\u00EA", 0},
    {"codes outside the table pass through", 1488, 0, {145, 200}, 2, u"\u0091\u00C8", 0},
    {"codes outside the table pass through in 8 bits", 224, 0, {145, 200}, 2, u"\u0091\u00C8", 0},
    {"marks follow their letter", 1488, 0, {98, 23, 11, 10, 32, 8, 9, 124}, 8,
     u"\u05D1\u05B7\u05BD\u0596 \u05C0\u05BE\u05C3", 0, VIEW_CANTILLATION},
    {"marks have no 8-bit form", 224, 0, {98, 10, 11, 9, 124}, 5, u"\u00E1-:", -2, VIEW_CANTILLATION},
    {"points view drops the cantillation and a paseq's space", 1488, 0,
     {98, 23, 11, 10, 32, 8, 32, 99, 9, 144, 124}, 11, u"\u05D1\u05B7 \u05D2\u05BE\u05BF\u05C3", -4, VIEW_POINTS},
    {"letters view: one space where a paseq stood", 1488, 0, {97, 32, 8, 32, 98}, 5, u"\u05D0 \u05D1", -2,
     VIEW_LETTERS},
    {"a space at the run's end stays", 1488, 0, {97, 32, 8}, 2, u"\u05D0 ", 0, VIEW_POINTS},
    {"letters view keeps plain letters, a maqaf as a space", 1488, 0, {69, 22, 11, 10, 9, 16, 124, 65, 90, 88, 144, 133},
     12, u"\u05D1 \u05DA\u05E9\u05DC\u05D5", -6, VIEW_LETTERS},
    {"letters view in 8 bits", 224, 0, {69, 22, 9, 16, 124, 40}, 6, u"\u00E1 \u00EA(", -2, VIEW_LETTERS},
    {"letters view reversed", 1488, FLAG_REVERSE, {97, 28, 9, 98, 124}, 5, u"\u05D1 \u05D0", -2, VIEW_LETTERS},
    {"reverse mirrors brackets", 1488, FLAG_REVERSE, {40, 97, 98}, 3, u"\u05D1\u05D0\u0029", 0},
    {"reverse covers both units of a pair", 1488, FLAG_REVERSE, {16}, 1, u"\u05DA\u05B8", 1},
    {"reverse in 8 bits", 224, FLAG_REVERSE, {91, 97, 93, 21}, 4, u"[\u00E0]", -1},
    {"base 97 is never reversed", 97, FLAG_REVERSE, {40, 97, 98}, 3, u"(\u00E0\u00E1", 0},
};

class Conversion : public testing::TestWithParam<ConversionCase> {
protected:
    // Without this reset, one case's base or FLAG_REVERSE would carry into the next case.
    void TearDown() override { appState = AppState(); }
};

TEST_P(Conversion, GivesUnitsAndExtra)
{
    const ConversionCase& c = GetParam();
    appState.fontSpec.charBase = c.charBase;
    appState.Flags = c.flags;
    // Seeded with a value no case expects, so a case passes only if ConvertToUnicode actually
    // writes extra, even where 0 is expected.
    int extra = 0x66;
    // With the shared buffer the units live in that buffer and are not freed here.
    WCHAR* units = ConvertToUnicode(c.codes.data(), &sharedConversionBuffer, c.count, &extra, c.view);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(Units(units), c.expected);
    EXPECT_EQ(extra, c.extra);

    // Without a buffer the result is the caller's to free, and the same.
    WCHAR* own = ConvertToUnicode(c.codes.data(), nullptr, c.count, nullptr, c.view);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(Units(own), c.expected);
    free(own);
}

// gtest takes only letters, digits and underscores in parameter names, so every other character
// becomes '_': "letters view: one space..." becomes "letters_view__one_space...".
INSTANTIATE_TEST_SUITE_P(Cases, Conversion, testing::ValuesIn(conversionCases),
                         [](const testing::TestParamInfo<ConversionCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; p++)
                                 name += isalnum((unsigned char)*p) ? *p : '_';
                             return name;
                         });

// Capacity counts codes, not units. Six codes set it to 6, and six pair codes, giving 12 units,
// still fit in that buffer. A count of 7 grows it to 7 even though the seventh code is the 0 that
// ends the run.
TEST(ConversionBufferReuse, GrowsOnlyForLongerRuns)
{
    appState.fontSpec.charBase = 1488;
    // This buffer belongs to the test, so it is freed with free at the end. appState is reset by
    // hand because no fixture does it here.
    ConversionBuffer buffer = {nullptr, 0};
    const BYTE codes[] = {97, 98, 99, 100, 101, 102, 0};
    WCHAR* first = ConvertToUnicode(codes, &buffer, 6, nullptr, VIEW_CANTILLATION);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(buffer.capacity, 6);
    EXPECT_EQ(ConvertToUnicode(codes, &buffer, 3, nullptr, VIEW_CANTILLATION), first) << "a shorter run reuses the buffer";
    EXPECT_EQ(buffer.capacity, 6);
    // The worst case, every code a pair, still fits a buffer of that capacity.
    const BYTE pairs[] = {16, 17, 18, 19, 89, 90, 0};
    WCHAR* units = ConvertToUnicode(pairs, &buffer, 6, nullptr, VIEW_CANTILLATION);
    EXPECT_EQ(units, first);
    EXPECT_EQ(UnitLength(units), 12u);
    units = ConvertToUnicode(codes, &buffer, 7, nullptr, VIEW_CANTILLATION);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(buffer.capacity, 7);
    free(buffer.units);
    appState = AppState();
}

// ReverseUnits reverses the first n units in place and swaps only ( ) [ ] { }. Reversing
// "([{<a}])" gives ")]}a<{[(", and mirroring that gives "([{a<}])", because '<' is left as it is.
// It returns 0 in every case shown, including n of 0 and 1.
TEST(ReverseUnits, MirrorsOnlyTheSixBrackets)
{
    WCHAR units[] = {'(', '[', '{', '<', 'a', '}', ']', ')', 0};
    EXPECT_EQ(ReverseUnits(units, 8), 0);
    EXPECT_EQ(Units(units), u"([{a<}])");
    WCHAR one[] = {'x', 'y', 0};
    EXPECT_EQ(ReverseUnits(one, 1), 0);
    EXPECT_EQ(Units(one), u"xy") << "only the first n units move";
    EXPECT_EQ(ReverseUnits(one, 0), 0);
}

}  // namespace

// One choice of view, face, base and part, with the view PaneView should show and whether that
// view shows the current section.
struct PaneViewCase {
    int chosen;
    bool faceHasMarks;
    int charBase;
    int part;
    int shown;
    bool currentSection;  // the pane shows the current section, not the next
};

// Every view a pane can be given, from the one place that decides it.
TEST(PaneView, FollowsTheChoiceTheFaceTheBaseAndThePart)
{
    // Only VIEW_TIKKUN differs between parts. With marks under CHAR_BASE_UNICODE it shows
    // cantillation above and the scroll below or alone. Without marks, or under CHAR_BASE_WINDOWS,
    // the upper part drops to points while the lower part keeps the scroll. The next section is
    // shown only by the lower part of a view that is not tikkun.
    const PaneViewCase cases[] = {
        {VIEW_CANTILLATION, true, CHAR_BASE_UNICODE, PART_UPPER, VIEW_CANTILLATION, true},
        {VIEW_CANTILLATION, true, CHAR_BASE_UNICODE, PART_LOWER, VIEW_CANTILLATION, false},
        {VIEW_CANTILLATION, false, CHAR_BASE_UNICODE, PART_UPPER, VIEW_POINTS, true},  // a face without accents
        {VIEW_CANTILLATION, true, CHAR_BASE_WINDOWS, PART_LOWER, VIEW_POINTS, false},  // an 8-bit base has no marks
        {VIEW_CANTILLATION, true, CHAR_BASE_LATIN, PART_ALONE, VIEW_POINTS, true},
        {VIEW_POINTS, true, CHAR_BASE_UNICODE, PART_LOWER, VIEW_POINTS, false},
        {VIEW_LETTERS, false, CHAR_BASE_WINDOWS, PART_UPPER, VIEW_LETTERS, true},
        {VIEW_TIKKUN, true, CHAR_BASE_UNICODE, PART_UPPER, VIEW_CANTILLATION, true},
        {VIEW_TIKKUN, true, CHAR_BASE_UNICODE, PART_LOWER, VIEW_SCROLL, true},  // the same section, as the scroll
        {VIEW_TIKKUN, true, CHAR_BASE_UNICODE, PART_ALONE, VIEW_SCROLL, true},  // the scroll alone, to practise
        {VIEW_TIKKUN, false, CHAR_BASE_UNICODE, PART_UPPER, VIEW_POINTS, true},
        {VIEW_TIKKUN, true, CHAR_BASE_WINDOWS, PART_UPPER, VIEW_POINTS, true},
        {VIEW_TIKKUN, true, CHAR_BASE_WINDOWS, PART_LOWER, VIEW_SCROLL, true},
    };
    for (const PaneViewCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "chosen " << c.chosen << ", marks " << c.faceHasMarks << ", base "
                                        << c.charBase << ", part " << c.part);
        // ShowsCurrentSection is given the view actually shown, not the one chosen.
        const int shown = PaneView(ViewFacts{c.chosen, c.faceHasMarks, c.charBase}, c.part);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(ShowsCurrentSection(shown, c.part), c.currentSection);
    }
}
