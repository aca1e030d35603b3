// Copy and Append on the platform's clipboard: the host build's in-memory
// one, Wine's in the win build.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clipboard/copy_pane.h"
#include "clipboard/rtf_document.h"
#include "content/section_loader.h"
#include "pane/text_pane.h"
#include "program/app_state.h"
#include "program/flags.h"
#include "support/clipboard_contents.h"
#include "support/rtf_text.h"
#include "support/message_box_log.h"
#if !defined(_WIN32)
#include "host/host_test_hooks.h"
#endif

namespace {

class CopyPaneTest : public testing::Test {
protected:
    void SetUp() override
    {
#if defined(_WIN32)
        appState.mainWindow = CreateWindowExW(0, L"STATIC", L"owner", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                              nullptr);
#else
        appState.mainWindow = (HWND)(uintptr_t)0x1234;
#endif
        appState.fontSpec.charBase = 1488;
        for (int i = 0; i < 2; i++) {
            panes[i] = TextPane();
            panes[i].text = LoadSection(i + 1, nullptr);
            ASSERT_NE(panes[i].text, nullptr);
        }
        ClearClipboard();
    }
    void TearDown() override
    {
        ClearClipboard();
        for (TextPane& pane : panes)
            free(pane.text);
#if defined(_WIN32)
        DestroyWindow(appState.mainWindow);
#else
        HostSetClipboardBusy(false);
#endif
        appState = AppState();
    }
    TextPane panes[2];
};

TEST_F(CopyPaneTest, CopyWithAUnicodeFontPutsRichTextAndTheSameText)
{
    appState.Flags = FLAGS_DEFAULT & ~FLAG_REVERSE;
    CopyPane(&panes[0], 0);
    const std::u16string text = CopiedTextForm(panes[0].text, panes[0].view);
    EXPECT_EQ(ClipboardText(), text);
    const std::string rtf = ClipboardRtf();
    EXPECT_EQ(rtf.compare(0, strlen(RTF_HEADER), RTF_HEADER), 0);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
    EXPECT_EQ(rtf.find("*  *  *"), std::string::npos);
    // Reading order: the first line of the book's reversed title begins with
    // its first letter, bet with dagesh and sheva, decomposed in both forms
    // with the sheva before the dagesh, as Unicode orders them; in the Rich
    // Text after the title's look, centred, bold and larger.
    EXPECT_EQ(text.substr(0, 3), u"\u05D1\u05B0\u05BC");
    EXPECT_EQ(rtf.substr(strlen(RTF_HEADER), 38), "\\qc\\b\\ab\\fs25\\afs25 \\u1489\\u1456\\u1468");
    for (char16_t u : ClipboardText())
        ASSERT_FALSE(u >= 0xFB1D && u <= 0xFB4F) << std::hex << (unsigned)u << ": a presentation form";
    // The flip was temporary.
    EXPECT_EQ(appState.Flags, FLAGS_DEFAULT & ~FLAG_REVERSE);
}

TEST_F(CopyPaneTest, AppendAddsToBothFormsAndCopyReplacesAgain)
{
    CopyPane(&panes[0], 0);
    const std::string first = ClipboardRtf();
    CopyPane(&panes[1], 1);
    const std::string joined = ClipboardRtf();
    const std::u16string text = CopiedTextForm(panes[0].text, panes[0].view) + APPEND_SEPARATOR + CopiedTextForm(panes[1].text, panes[1].view);
    EXPECT_EQ(ClipboardText(), text);
    const size_t kept = first.size() - 3;  // less "}\r\n"
    EXPECT_EQ(joined.compare(0, kept, first, 0, kept), 0);
    EXPECT_EQ(joined.compare(kept, strlen(RTF_SEPARATOR), RTF_SEPARATOR), 0);
    EXPECT_EQ(joined.find(RTF_HEADER, 1), std::string::npos);  // one document

    CopyPane(&panes[1], 0);
    EXPECT_EQ(ClipboardText(), CopiedTextForm(panes[1].text, panes[1].view));
    EXPECT_EQ(ClipboardRtf().find(RTF_SEPARATOR), std::string::npos);
}

// What a word processor pastes is what a text editor pastes: the Rich Text
// read back paragraph by paragraph equals the text form's lines, for every
// section and for an appended pair.
TEST_F(CopyPaneTest, TheRichTextReadsBackAsTheText)
{
    for (const uint32_t flags : {FLAGS_DEFAULT & ~FLAG_REVERSE, FLAGS_DEFAULT | FLAG_REVERSE}) {
        appState.Flags = flags;
        for (int section = 1; section <= BookSectionCount(); section++) {
            TextPane pane = TextPane();
            pane.text = LoadSection(section, nullptr);
            ASSERT_NE(pane.text, nullptr);
            CopyPane(&pane, 0);
            free(pane.text);
            const std::u16string text = ClipboardText();
            ASSERT_GT(text.size(), 100u) << section;
            EXPECT_EQ(NonEmpty(RtfParagraphs(ClipboardRtf())), NonEmpty(TextLines(text)))
                << "section " << section << " flags " << flags;
        }
        CopyPane(&panes[0], 0);
        CopyPane(&panes[1], 1);
        const std::vector<std::u16string> lines = NonEmpty(TextLines(ClipboardText()));
        EXPECT_EQ(NonEmpty(RtfParagraphs(ClipboardRtf())), lines) << "the pair, flags " << flags;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), u"*  *  *  *  *"), 1) << "one separator";
    }
}

// Another program's clipboard: its Rich Text may set \uc1 (or leave the
// default), its own paragraph and run settings, or there is plain text
// only. Either way both forms read the earlier text, the separator and
// the chapter.
TEST_F(CopyPaneTest, AppendOntoAnotherProgramsTextKeepsBothFormsAlike)
{
    const std::u16string chapter = CopiedTextForm(panes[0].text, panes[0].view);
    std::vector<std::u16string> expected = {u"hello", u"*  *  *  *  *"};
    for (const std::u16string& line : NonEmpty(TextLines(chapter)))
        expected.push_back(line);
    const std::string foreign[] = {"{\\rtf1\\ansi\\uc1 hello\\par}", "{\\rtf1\\ansi\\ltrpar\\ql\\f1\\fs40 hello\\par}",
                                   ""};
    for (const std::string& earlier : foreign) {
#if defined(_WIN32)
        const WCHAR hello[] = L"hello\r\n";
#else
        const WCHAR hello[] = u"hello\r\n";
#endif
        // Both formats at once, as a word processor leaves them, or text alone.
        if (!earlier.empty())
            SetClipboardBytes(RtfClipboardFormat(), earlier.c_str(), earlier.size() + 1);
        SetClipboardBytes(CF_UNICODETEXT, hello, sizeof hello, !earlier.empty());
        CopyPane(&panes[0], 1);
        EXPECT_EQ(NonEmpty(RtfParagraphs(ClipboardRtf())), expected) << earlier;
        EXPECT_EQ(ClipboardText(), u"hello\r\n" + APPEND_SEPARATOR + chapter) << earlier;
    }
}

// Copy with each character base and Reverse, to literal units: "(" alef
// bet, then a qamats with final kaf (a pair code) and shin with dagesh and
// its dot (a presentation form), stored as the book stores them.
TEST_F(CopyPaneTest, EachBaseWithAndWithoutReverse)
{
    const BYTE stream[] = {0x01, 0, 40, 97, 98, 0, 0x01, 0, 16, 67, 0, 0, 0, 0, 0, 0};
    const struct {
        int base;
        bool reverse;
        std::u16string text;
    } cases[] = {
        // A Unicode font copies in reading order, whatever Reverse says: the
        // panes draw its codes one by one in stored order either way. The
        // stored order turned round, brackets mirrored; each point follows
        // its letter.
        {1488, false, u"\u05D1\u05D0)\r\n\u05E9\u05BC\u05C1\u05DA\u05B8\r\n"},
        {1488, true, u"\u05D1\u05D0)\r\n\u05E9\u05BC\u05C1\u05DA\u05B8\r\n"},
        // An 8-bit font copies as the panes draw: its Latin-1 letters, no points.
        {224, false, u"(\u00E0\u00E1\r\n\u00EA\u00F9\r\n"},
        {224, true, u"\u00E1\u00E0)\r\n\u00F9\u00EA\r\n"},
        {97, false, u"(\u00E0\u00E1\r\n\u00EA\u00F9\r\n"},
        {97, true, u"(\u00E0\u00E1\r\n\u00EA\u00F9\r\n"},
    };
    for (const auto& c : cases) {
        appState.fontSpec.charBase = c.base;
        appState.Flags = c.reverse ? FLAGS_DEFAULT | FLAG_REVERSE : FLAGS_DEFAULT & ~FLAG_REVERSE;
        TextPane pane = TextPane();
        pane.text = (BYTE*)stream;
        ClearClipboard();
        CopyPane(&pane, 0);
        EXPECT_EQ(ClipboardText(), c.text) << "base " << c.base << (c.reverse ? " with" : " without") << " Reverse";
    }
}

// A ketiv and its qere, "(ketiv) [qere]" in the source, come out with the
// source's brackets in reading order: the book stores them mirrored so
// that the panes draw them facing their words.
TEST_F(CopyPaneTest, AKetivAndQereKeepTheSourcesBrackets)
{
    ExpectVerseCopied(8, 17,
                      "כָּל־הַחַיָּה אֲשֶׁר־אִתְּךָ מִכָּל־בָּשָׂר בָּעוֹף וּבַבְּהֵמָה וּבְכָל־הָרֶמֶשׂ הָרֹמֵשׂ "
                      "עַל־הָאָרֶץ (הוצא) [הַיְצֵא] אִתָּךְ וְשָׁרְצוּ בָאָרֶץ וּפָרוּ וְרָבוּ עַל־הָאָרֶץ׃");
}

// The Rich Text keeps the look of each paragraph as the panes draw it: the
// title centred, bold and larger, the verses flush right and plain, a
// section mark centred and bold; the plain text is the same either way.
TEST_F(CopyPaneTest, TheRichTextKeepsTheParagraphsLook)
{
    CopyPane(&panes[0], 0);
    const std::vector<RtfParagraph> paragraphs = RtfParagraphLooks(ClipboardRtf());
    const std::vector<std::u16string> lines = NonEmpty(TextLines(ClipboardText()));
    std::vector<RtfParagraph> shown;
    for (const RtfParagraph& p : paragraphs)
        if (!p.text.empty())
            shown.push_back(p);
    ASSERT_EQ(shown.size(), lines.size());
    const struct {
        const char* what;
        std::u16string text;
        char align;
        bool bold;
        int halfPoints;
    } cases[] = {
        {"the title", lines[0], 'c', true, 25},
        {"the first verse", lines[1], 'r', false, 20},
        {"an open section mark", u"\u05E4", 'c', true, 20},
        {"the second verse", lines[2], 'r', false, 20},
    };
    for (const auto& c : cases) {
        const auto found = std::find_if(shown.begin(), shown.end(),
                                        [&](const RtfParagraph& p) { return p.text == c.text; });
        ASSERT_NE(found, shown.end()) << c.what;
        EXPECT_EQ(found->align, c.align) << c.what;
        EXPECT_EQ(found->bold, c.bold) << c.what;
        EXPECT_EQ(found->halfPoints, c.halfPoints) << c.what;
    }
    // After an append the separator's row, then the next chapter's title
    // centred again and its verses flush right.
    CopyPane(&panes[1], 1);
    const std::vector<RtfParagraph> joined = RtfParagraphLooks(ClipboardRtf());
    const auto title = std::find_if(joined.begin(), joined.end(), [](const RtfParagraph& p) {
        return p.text.find(u"*  *") != std::u16string::npos;
    });
    ASSERT_NE(title, joined.end());
    auto next = std::find_if(title + 1, joined.end(), [](const RtfParagraph& p) { return !p.text.empty(); });
    ASSERT_NE(next, joined.end());
    EXPECT_EQ(next->align, 'c');
    EXPECT_TRUE(next->bold);
    next = std::find_if(next + 1, joined.end(), [](const RtfParagraph& p) { return !p.text.empty(); });
    ASSERT_NE(next, joined.end());
    EXPECT_EQ(next->align, 'r');
    EXPECT_FALSE(next->bold);
    EXPECT_EQ(next->halfPoints, 20);
}

TEST_F(CopyPaneTest, AnEightBitFontPutsOnlyTextAndAppendsDirectly)
{
    appState.fontSpec.charBase = 224;
    CopyPane(&panes[0], 0);
    CopyPane(&panes[1], 1);
    EXPECT_EQ(ClipboardRtf(), "<none>");
    const std::u16string text = ClipboardText();
    EXPECT_EQ(text, CopiedTextForm(panes[0].text, panes[0].view) + CopiedTextForm(panes[1].text, panes[1].view));
    for (char16_t u : text)
        ASSERT_TRUE(u < 0x100) << std::hex << (unsigned)u;
}

TEST_F(CopyPaneTest, AppendWithNothingOfTheFormatIsAPlainCopy)
{
    CopyPane(&panes[0], 1);
    EXPECT_EQ(ClipboardRtf().compare(0, strlen(RTF_HEADER), RTF_HEADER), 0);
    EXPECT_EQ(ClipboardText(), CopiedTextForm(panes[0].text, panes[0].view));
}

// Data from other programs: no terminator, no closing brace, binary, large.
TEST_F(CopyPaneTest, AppendsToAnyEarlierDataWithinItsBlock)
{
    const char unterminated[] = {'{', '\\', 'r', 't', 'f', '1', ' ', 'x'};
    SetClipboardBytes(RtfClipboardFormat(), unterminated, sizeof unterminated);
    CopyPane(&panes[0], 1);
    const std::string rtf = ClipboardRtf();
    EXPECT_EQ(rtf.compare(0, sizeof unterminated + strlen(RTF_SEPARATOR),
                          std::string(unterminated, sizeof unterminated) + RTF_SEPARATOR),
              0);

#if defined(_WIN32)
    // A desktop ends text data with a zero of its own in place of the last unit.
    const WCHAR text[] = {'a', 'b', 'c', 0};
#else
    const WCHAR text[] = {'a', 'b', 'c'};
#endif
    SetClipboardBytes(CF_UNICODETEXT, text, sizeof text);
    appState.fontSpec.charBase = 224;
    CopyPane(&panes[0], 1);
    EXPECT_EQ(ClipboardText(), u"abc" + CopiedTextForm(panes[0].text, panes[0].view));

    // Bytes up to the first zero count; the rest of a large block is not read.
    std::string big(3 << 20, '\x01');
    big[1000] = 0;
    SetClipboardBytes(RtfClipboardFormat(), big.data(), big.size());
    appState.fontSpec.charBase = 1488;
    CopyPane(&panes[0], 1);
    EXPECT_EQ(ClipboardRtf().compare(0, 1000 + strlen(RTF_SEPARATOR), big.substr(0, 1000) + RTF_SEPARATOR), 0);
}

TEST_F(CopyPaneTest, ReadClipboardDataStopsAtTheTerminatorOrTheBlock)
{
    const struct {
        const char* name;
        UINT format;
        std::string data;
        size_t expected;
    } cases[] = {
        {"text with terminator", CF_UNICODETEXT, std::string("a\0b\0\0\0c\0", 8), 4},
#if !defined(_WIN32)
        // A desktop ends text data itself.
        {"text without terminator", CF_UNICODETEXT, std::string("a\0b\0", 4), 4},
        {"text of an odd size", CF_UNICODETEXT, std::string("a\0b", 3), 2},
#endif
        {"rich text stops at zero", RtfClipboardFormat(), std::string("{\\rtf1}\0junk", 12), 7},
        {"rich text without terminator", RtfClipboardFormat(), std::string("{\\rtf1}"), 7},
    };
    for (const auto& c : cases) {
        SetClipboardBytes(c.format, c.data.data(), c.data.size());
        size_t size = 0x6666;
        void* data = ReadClipboardData(c.format == CF_UNICODETEXT ? (UINT)CLIPBOARD_UNICODE_TEXT : c.format, &size);
        ASSERT_NE(data, nullptr) << c.name;
        // A desktop may round a block up with zeros; never more data than given.
        EXPECT_EQ(size, c.expected) << c.name;
        EXPECT_EQ(memcmp(data, c.data.data(), size), 0) << c.name;
        free(data);
    }
    ClearClipboard();
    size_t size = 0x6666;
    EXPECT_EQ(ReadClipboardData(RtfClipboardFormat(), &size), nullptr);
    EXPECT_EQ(size, 0x6666u);
}

TEST_F(CopyPaneTest, APaneWithoutTextLeavesTheClipboardAlone)
{
    SetClipboardBytes(CF_UNICODETEXT, u"keep", 10);
    TextPane empty = TextPane();
    CopyPane(&empty, 0);
    CopyPane(nullptr, 1);
    EXPECT_EQ(ClipboardText(), u"keep");
}

#if !defined(_WIN32)
// Another program holding the clipboard: nothing is placed, nothing leaks,
// and what the clipboard held stays.
TEST_F(CopyPaneTest, ABusyClipboardKeepsItsContents)
{
    SetClipboardBytes(CF_UNICODETEXT, u"keep", 10);
    HostSetClipboardBusy(true);
    CopyPane(&panes[0], 1);
    EXPECT_FALSE(PutUnicodeText(u"x", 0));
    HostSetClipboardBusy(false);
    EXPECT_EQ(ClipboardText(), u"keep");
}

// Without an owner window, emptying leaves the clipboard ownerless and the
// data is refused, as on a desktop: the copy must name the main window.
TEST_F(CopyPaneTest, TheClipboardIsOpenedWithTheMainWindow)
{
    EXPECT_TRUE(PutUnicodeText(u"x", 0));
    appState.mainWindow = nullptr;
    EXPECT_FALSE(PutUnicodeText(u"y", 0));
}
#endif

}  // namespace
