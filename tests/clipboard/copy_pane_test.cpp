// Copy and Append on the platform's clipboard: the host build's in-memory
// one, Wine's in the win build.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "clipboard/copy_pane.h"
#include "clipboard/rtf_document.h"
#include "content/section_loader.h"
#include "pane/text_pane.h"
#include "program/app_state.h"
#include "settings/flags.h"
#include "support/clipboard_contents.h"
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
    const std::u16string text = CopiedTextForm(panes[0].text);
    EXPECT_EQ(ClipboardText(), text);
    const std::string rtf = ClipboardRtf();
    EXPECT_EQ(rtf.compare(0, strlen(RTF_HEADER), RTF_HEADER), 0);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
    EXPECT_EQ(rtf.find("*  *  *"), std::string::npos);
    // Reading order: the first line of the book's reversed title begins with
    // its first letter, bet with dagesh, decomposed.
    EXPECT_EQ(text.substr(0, 1), u"\uFB31");
    EXPECT_EQ(rtf.compare(strlen(RTF_HEADER), 12, "\\u1489\\u1468"), 0);
    // The flip was temporary.
    EXPECT_EQ(appState.Flags, FLAGS_DEFAULT & ~FLAG_REVERSE);
}

TEST_F(CopyPaneTest, AppendAddsToBothFormsAndCopyReplacesAgain)
{
    CopyPane(&panes[0], 0);
    const std::string first = ClipboardRtf();
    CopyPane(&panes[1], 1);
    const std::string joined = ClipboardRtf();
    const std::u16string text = CopiedTextForm(panes[0].text) + CopiedTextForm(panes[1].text);
    EXPECT_EQ(ClipboardText(), text);
    const size_t kept = first.size() - 3;  // less "}\r\n"
    EXPECT_EQ(joined.compare(0, kept, first, 0, kept), 0);
    EXPECT_EQ(joined.compare(kept, strlen(RTF_SEPARATOR), RTF_SEPARATOR), 0);
    EXPECT_EQ(joined.find(RTF_HEADER, 1), std::string::npos);  // one document

    CopyPane(&panes[1], 0);
    EXPECT_EQ(ClipboardText(), CopiedTextForm(panes[1].text));
    EXPECT_EQ(ClipboardRtf().find(RTF_SEPARATOR), std::string::npos);
}

TEST_F(CopyPaneTest, AnEightBitFontPutsOnlyTextAndAppendsDirectly)
{
    appState.fontSpec.charBase = 224;
    CopyPane(&panes[0], 0);
    CopyPane(&panes[1], 1);
    EXPECT_EQ(ClipboardRtf(), "<none>");
    const std::u16string text = ClipboardText();
    EXPECT_EQ(text, CopiedTextForm(panes[0].text) + CopiedTextForm(panes[1].text));
    for (char16_t u : text)
        ASSERT_TRUE(u < 0x100) << std::hex << (unsigned)u;
}

TEST_F(CopyPaneTest, AppendWithNothingOfTheFormatIsAPlainCopy)
{
    CopyPane(&panes[0], 1);
    EXPECT_EQ(ClipboardRtf().compare(0, strlen(RTF_HEADER), RTF_HEADER), 0);
    EXPECT_EQ(ClipboardText(), CopiedTextForm(panes[0].text));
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
    EXPECT_EQ(ClipboardText(), u"abc" + CopiedTextForm(panes[0].text));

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
