/*
 * Tests how copied text becomes Rich Text. BuildRtfBody escapes the units of a text form into
 * paragraphs, and its reported length must match RtfBodyLength. FindDecomposition gives the table
 * row that splits a presentation form into a letter and its points. RtfDocumentSize and
 * WriteRtfDocument wrap a body in the header and trailer, or join it to earlier data with the
 * separator. The expected header and separator strings are spelled out here and must equal the
 * library's constants.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "clipboard/rtf_body.h"
#include "clipboard/rtf_document.h"
#include "content/char_tables.h"
#include "support/case_name.h"

namespace {

// Every body ends a paragraph with two \par and a CR LF, even for empty text.
const std::string END = "\\par\\par\r\n";

std::string Body(const std::u16string& text)
{
    std::vector<WCHAR> units(text.begin(), text.end());
    units.push_back(0);
    size_t length = 0;
    char* body = BuildRtfBody(units.data(), &length);
    if (body == nullptr)
        return "<no body>";
    std::string out(body);
    free(body);
    // The string's length, the length BuildRtfBody reports and RtfBodyLength's count must all
    // agree, since a document is sized from the count before the body is written.
    if (out.size() != length || length != RtfBodyLength(units.data()))
        out += "<length differs>";
    return out;
}

struct BodyCase {
    const char* name;
    std::u16string units;
    std::string expected;
};

const BodyCase bodyCases[] = {
    {"alef and tav", u"\u05D0\u05EA", "\\u1488\\u1514" + END},
    {"presentation form as three escapes", u"\uFB2C", "\\u1513\\u1468\\u1473" + END},
    {"vav with holam", u"\uFB4B", "\\u1493\\u1465" + END},
    {"form without a row stays whole", u"\uFB1D\uFB2E", "\\u64285\\u64302" + END},
    {"points and small units", u"\u05B8\t", "\\u1464\\u9" + END},
    {"digit after an escape is set apart", u"\u05D012", "\\u1488 12" + END},
    {"digit after a letter is not", u"a1", "a1" + END},
    {"one space becomes two", u"\u05D0 \u05D1", "\\u1488  \\u1489" + END},
    {"spaces after a letter stay as they are", u"a  b", "a  b" + END},
    {"a leading space stays one", u" a", " a" + END},
    {"braces and backslash escaped", u"{\\}", "\\{\\\\\\}" + END},
    {"a run of line ends is one paragraph end", u"a\r\n\r\nb\r\n", "a" + END + "b" + END + END},
    {"empty text", u"", END},
};

class RtfBody : public testing::TestWithParam<BodyCase> {};

TEST_P(RtfBody, EscapesAndCounts)
{
    EXPECT_EQ(Body(GetParam().units), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RtfBody, testing::ValuesIn(bodyCases),
                         [](const testing::TestParamInfo<BodyCase>& info) { return CaseName(info.param.name); });

TEST(FindDecomposition, FindsOnlyListedFormsAboveTheLetters)
{
    // A row is the form's unit followed by up to three components, with unused components zero.
    const struct {
        WCHAR unit;
        WCHAR expected[3];
    } cases[] = {
        {0x05EA, {0, 0, 0}},  // never looked up
        {0x0000, {0, 0, 0}},
        {0xFB2A, {0x05E9, 0x05C1, 0}},
        {0xFB2C, {0x05E9, 0x05BC, 0x05C1}},
        {0xFB31, {0x05D1, 0x05BC, 0}},
        {0xFB4B, {0x05D5, 0x05B9, 0}},
        {0xFB2E, {0, 0, 0}},
        {0xFB4C, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const WCHAR* row = FindDecomposition(c.unit);
        if (c.expected[0] == 0) {
            EXPECT_EQ(row, nullptr) << std::hex << c.unit;
            continue;
        }
        ASSERT_NE(row, nullptr) << std::hex << c.unit;
        EXPECT_EQ(row[0], c.unit);
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(row[k + 1], c.expected[k]) << std::hex << c.unit << " component " << k;
    }
}

const std::string HEADER =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset177\\cpg1255 David;}}{\\colortbl\\red0\\green0\\blue0;"
    "\\red255\\green255\\blue255;\\red255\\green0\\blue0;}\\rtldoc\\pard\\rtlpar\\qr"
    "\\rtlch\\lang1037\\alang1037\\f0\\af0\\fs20\\afs20\\uc0\r\n";
// The separator resets the paragraph, sets colour 2 (red in the colour table) at 72 half-points in
// bold stars, then restores a right-aligned paragraph in colour 0 for the appended body.
const std::string SEPARATOR =
    "\\pard\\plain\\rtlpar\\qc\\rtlch\\lang1037\\alang1037\\f0\\af0\\fs20\\afs20\\uc0"
    "\\cf2\\fs72\\afs72\\b\\ab*  *  *  *  *\\b0\\ab0\\par\\par"
    "\\pard\\rtlpar\\qr\\rtlch\\lang1037\\alang1037\\f0\\af0\\fs20\\afs20\\uc0\\cf0\r\n";

std::string Document(const std::string& earlier, const std::string& body)
{
    // The size counts the terminator, so a correct write returns size - 1 and leaves a zero at
    // that index.
    const size_t size = RtfDocumentSize(earlier.data(), earlier.size(), body.size());
    // Exactly sized, so that a write past it shows under the sanitizers.
    std::vector<char> out(size);
    const size_t length = WriteRtfDocument(out.data(), earlier.data(), earlier.size(), body.data(), body.size());
    if (length + 1 != size || out[length] != 0)
        return "<length differs>";
    return std::string(out.data(), length);
}

TEST(RtfDocument, NewDocumentIsHeaderBodyTrailer)
{
    ASSERT_EQ(HEADER.size(), 206u);
    ASSERT_EQ(SEPARATOR.size(), 184u);
    EXPECT_EQ(std::string(RTF_SEPARATOR), SEPARATOR);
    EXPECT_EQ(std::string(RTF_HEADER), HEADER);
    EXPECT_EQ(Document("", "B" + END), HEADER + "B" + END + "}\r\n");
}

TEST(RtfDocument, AppendJoinsOneDocument)
{
    const std::string body = "\\u1489" + END;
    const struct {
        const char* name;
        std::string earlier;
        std::string kept;  // what stays in front of the separator; empty for a new document
    } cases[] = {
        {"closing brace and CR LF", HEADER + "A" + END + "}\r\n", HEADER + "A" + END},
        {"no closing brace", HEADER + "A", HEADER + "A"},
        {"blanks after the brace", "{\\rtf1 A}} \t\r\n\n", "{\\rtf1 A}"},
        {"blanks before the brace stay", "{\\rtf1 A }", "{\\rtf1 A "},
        {"nothing but a brace", "}\r\n", ""},
        {"nothing but blanks", " \r\n", ""},
    };
    for (const auto& c : cases) {
        // Kept data takes the separator in place of a header, so the result is a single document
        // with a single closing brace.
        const std::string front = c.kept.empty() ? HEADER : c.kept + SEPARATOR;
        EXPECT_EQ(Document(c.earlier, body), front + body + "}\r\n") << c.name;
    }
}

// Earlier data from another program may end anywhere: the join reads it
// only within the size it is given.
TEST(RtfDocument, EarlierDataIsReadOnlyWithinItsSize)
{
    const size_t size = 3;
    // A block of exactly three bytes with no terminator, so reading even one byte past it is out
    // of bounds.
    char* earlier = (char*)malloc(size);
    ASSERT_NE(earlier, nullptr);
    memcpy(earlier, "{x}", size);
    std::vector<char> out(RtfDocumentSize(earlier, size, 1));
    WriteRtfDocument(out.data(), earlier, size, "b", 1);
    // The earlier data's closing brace is dropped and the new body is closed with its own brace.
    EXPECT_EQ(std::string(out.data()), "{x" + SEPARATOR + "b}\r\n");
    free(earlier);
}

}  // namespace
