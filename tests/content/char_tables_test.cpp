/*
 * Checks the per-code tables row by row: what a code gives under a Unicode base and under an 8-bit
 * base, its class, whether it sits below, whether it counts as cantillation, and its single mark
 * unit. A second test sweeps codes 1 to 255 to extend those rows to whole ranges. It checks that
 * mark codes map to distinct units in 0x0591..0x05C4, and that codes past 144 without a mark pass
 * through as themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/char_tables.h"
#include "support/case_name.h"

namespace {

// One row. An empty form means the code gives no unit in that base, and a form can hold two units,
// as "qamats and final kaf" gives a point and then a letter.
struct CodeCase {
    const char* name;
    unsigned code;
    std::u16string unicode;  // what a Unicode base gives
    CodeClass codeClass;
    bool below;
    std::u16string eightBit;  // what an 8-bit base gives
};

const CodeCase codeCases[] = {
    {"revia", 1, u"\u0597", CODE_MARK_ABOVE, false, u""},
    {"tevir", 2, u"\u059B", CODE_MARK_BELOW, true, u""},
    {"geresh", 3, u"\u059C", CODE_MARK_ABOVE, false, u""},
    {"darga", 4, u"\u05A7", CODE_MARK_BELOW, true, u""},
    {"telisha qetana", 5, u"\u05A9", CODE_MARK_POSTPOSITIVE, false, u""},
    {"gershayim", 6, u"\u059E", CODE_MARK_ABOVE, false, u""},
    {"zaqef gadol", 7, u"\u0595", CODE_MARK_ABOVE, false, u""},
    {"paseq", 8, u"\u05C0", CODE_PASEQ, false, u""},
    {"maqaf", 9, u"\u05BE", CODE_MAQAF, false, u"-"},
    {"tipeha", 10, u"\u0596", CODE_MARK_BELOW, true, u""},
    {"meteg", 11, u"\u05BD", CODE_METEG, true, u""},
    {"munah", 12, u"\u05A3", CODE_MARK_BELOW, true, u""},
    {"merkha", 13, u"\u05A5", CODE_MARK_BELOW, true, u""},
    {"zaqef qatan", 14, u"\u0594", CODE_MARK_ABOVE, false, u""},
    {"pashta", 15, u"\u0599", CODE_MARK_POSTPOSITIVE, false, u""},
    {"sof pasuq", 124, u"\u05C3", CODE_SOF_PASUQ, false, u":"},
    {"etnahta", 125, u"\u0591", CODE_MARK_BELOW, true, u""},
    {"mahapakh", 126, u"\u05A4", CODE_MARK_BELOW, true, u""},
    {"qadma", 127, u"\u05A8", CODE_MARK_ABOVE, false, u""},
    {"yetiv", 128, u"\u059A", CODE_MARK_PREPOSITIVE, true, u""},
    {"telisha gedola", 129, u"\u05A0", CODE_MARK_PREPOSITIVE, false, u""},
    {"zinor", 130, u"\u05AE", CODE_MARK_POSTPOSITIVE, false, u""},
    {"segolta", 131, u"\u0592", CODE_MARK_POSTPOSITIVE, false, u""},
    {"pazer", 132, u"\u05A1", CODE_MARK_ABOVE, false, u""},
    {"upper dot", 133, u"\u05C4", CODE_MARK_ABOVE, false, u""},
    {"zarqa", 134, u"\u0598", CODE_MARK_ABOVE, false, u""},
    {"merkha kefula", 135, u"\u05A6", CODE_MARK_BELOW, true, u""},
    {"yerah ben yomo", 136, u"\u05AA", CODE_MARK_BELOW, true, u""},
    {"qarney para", 137, u"\u059F", CODE_MARK_ABOVE, false, u""},
    {"shalshelet", 138, u"\u0593", CODE_MARK_ABOVE, false, u""},
    {"geresh muqdam", 139, u"\u059D", CODE_MARK_ABOVE, false, u""},
    {"atnah hafukh", 140, u"\u05A2", CODE_MARK_BELOW, true, u""},
    {"ole", 141, u"\u05AB", CODE_MARK_ABOVE, false, u""},
    {"iluy", 142, u"\u05AC", CODE_MARK_ABOVE, false, u""},
    {"dehi", 143, u"\u05AD", CODE_MARK_PREPOSITIVE, true, u""},
    {"rafe", 144, u"\u05BF", CODE_POINT, false, u""},
    {"qamats and final kaf", 16, u"\u05B8\u05DA", CODE_LETTER, false, u"\u00EA"},
    {"resh with dagesh", 20, u"\uFB48", CODE_LETTER, false, u"\u00F8"},
    {"hiriq", 21, u"\u05B4", CODE_POINT, false, u""},
    {"holam", 31, u"\u05B9", CODE_POINT, false, u""},
    {"space", 32, u" ", CODE_OTHER, false, u" "},
    {"hyphen", 45, u"-", CODE_OTHER, false, u"-"},
    {"colon", 58, u":", CODE_OTHER, false, u":"},
    {"digit", 48, u"0", CODE_OTHER, false, u"0"},
    {"shin with shin dot", 65, u"\uFB2A", CODE_LETTER, false, u"\u00F9"},
    {"holam and lamed", 90, u"\u05B9\u05DC", CODE_LETTER, false, u"\u00EC"},
    {"bracket", 91, u"[", CODE_OTHER, false, u"["},
    {"alef", 97, u"\u05D0", CODE_LETTER, false, u"\u00E0"},
    {"tav", 123, u"\u05EA", CODE_LETTER, false, u"\u00FA"},
    {"first code without entry", 145, u"\u0091", CODE_OTHER, false, u"\u0091"},
    {"last code", 255, u"\u00FF", CODE_OTHER, false, u"\u00FF"},
};

// The classes for which the test expects IsCantillationCode to be true. Sof pasuq, maqaf, points,
// letters and CODE_OTHER are left out, so code 124 must give false even though MarkUnicode gives
// it a unit.
bool IsMarkClass(CodeClass c)
{
    return c == CODE_MARK_ABOVE || c == CODE_MARK_BELOW || c == CODE_MARK_POSTPOSITIVE ||
           c == CODE_MARK_PREPOSITIVE || c == CODE_METEG || c == CODE_PASEQ;
}

std::u16string Units(unsigned code, bool unicode)
{
    // Both slots are filled with 0x6666 so that nothing UnitsOfCode leaves unwritten can count.
    // The string takes only the n units it reports, so a code with no form gives an empty string.
    // Two slots hold the largest form the rows expect.
    WCHAR out[2] = {0x6666, 0x6666};
    const int n = UnitsOfCode(code, unicode, out);
    // The cast relies on WCHAR being a 16-bit unit, as char16_t is.
    return std::u16string(reinterpret_cast<const char16_t*>(out), n);
}

class Code : public testing::TestWithParam<CodeCase> {};

TEST_P(Code, GivesUnicodeClassAndEightBitForm)
{
    const CodeCase& c = GetParam();
    EXPECT_EQ(Units(c.code, true), c.unicode);
    EXPECT_EQ(Units(c.code, false), c.eightBit);
    EXPECT_EQ(ClassOfCode(c.code), c.codeClass);
    EXPECT_EQ(IsMarkBelow(c.code), c.below);
    EXPECT_EQ(IsCantillationCode(c.code), IsMarkClass(c.codeClass));
    // Codes 1..15 and 124..144 are the mark codes, whose MarkUnicode is the first unit of their
    // Unicode form: maqaf, code 9, gives U+05BE. Any other code must give 0, as hiriq (21) does
    // even though it is a point.
    const bool markCode = (c.code >= 1 && c.code <= 15) || (c.code >= 124 && c.code <= 144);
    EXPECT_EQ(MarkUnicode(c.code), markCode ? c.unicode[0] : 0);
}

// Each case's test name comes from its name field through CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, Code, testing::ValuesIn(codeCases),
                         [](const testing::TestParamInfo<CodeCase>& info) {
                             return CaseName(info.param.name);
                         });

// The rows above stand for their ranges: every mark code is a distinct
// Hebrew mark, and every code past the marks is still its own UTF-16 unit.
TEST(Codes, MarksAreDistinctAndTheRestPassesThrough)
{
    // Indexed by mark - 0x0500. The ASSERTs just above the store keep that within 0x91..0xC4 and
    // stop the test before any index outside the array.
    bool seen[0x100] = {};
    // Code 0 is left out of the sweep.
    for (unsigned code = 1; code < 256; code++) {
        SCOPED_TRACE(code);
        const WCHAR mark = MarkUnicode(code);
        if (mark != 0) {
            ASSERT_GE(mark, 0x0591);
            ASSERT_LE(mark, 0x05C4);
            EXPECT_FALSE(seen[mark - 0x0500]);
            seen[mark - 0x0500] = true;
            // A code that has a mark unit must never fall into the catch-all class.
            EXPECT_NE(ClassOfCode(code), CODE_OTHER);
        } else if (code > 144) {
            // Past 144 a code without a mark gives exactly one unit equal to itself in both bases:
            // 200 gives U+00C8. Codes 16..144 without a mark are covered only by the rows.
            EXPECT_EQ(Units(code, true), std::u16string(1, (char16_t)code));
            EXPECT_EQ(Units(code, false), std::u16string(1, (char16_t)code));
            EXPECT_EQ(ClassOfCode(code), CODE_OTHER);
        }
    }
}

}  // namespace
