/*
 * Reads and writes the platform clipboard for tests, and drives Copy through a pane so its output
 * can be compared with the source text. ClipboardBytes is the one reader: it opens the clipboard
 * with appState.mainWindow as owner, copies one format's block and closes the clipboard again, so
 * each read leaves it closed. CopyWithUnicodeFont changes appState's character base and Reverse
 * flag, runs CopyPane and then restores both. It reads the plain text and Rich Text back through
 * rtf_text and puts them in book_text's canonical mark order. ExpectVerseCopied builds the
 * expected line from Numeral and SourceText and looks for it in both forms, with Reverse off and
 * on.
 */
#include "clipboard_contents.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "book_text.h"
#include "clipboard/copy_pane.h"
#include "clipboard/copy_text.h"
#include "content/char_tables.h"
#include "content/section_loader.h"
#include "message_box_log.h"
#include "pane/text_pane.h"
#include "program/app_state.h"
#include "rtf_text.h"
#include "program/flags.h"

UINT RtfClipboardFormat()
{
    // Registering a name that is already registered returns the same id, so each call gives the
    // format id that the program's own Copy used.
    return RegisterClipboardFormatW(TEXT("Rich Text Format"));
}

// The clipboard's data of a format as bytes, up to the block's size.
static bool ClipboardBytes(UINT format, std::string* out)
{
    // This fails while another window holds the clipboard open, and the format then reads as
    // absent.
    if (!OpenClipboard(appState.mainWindow))
        return false;
    HGLOBAL block = GetClipboardData(format);
    const char* data = block != nullptr ? (const char*)GlobalLock(block) : nullptr;
    if (data != nullptr) {
        // GlobalSize can be larger than the data that was written, which is why both readers cut
        // the text at its first zero.
        out->assign(data, GlobalSize(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    // A null here covers both a format that is not on the clipboard and a block that could not be
    // locked.
    return data != nullptr;
}

std::string ClipboardRtf()
{
    std::string bytes;
    if (!ClipboardBytes(RtfClipboardFormat(), &bytes))
        return "<none>";
    // If the block has no zero, find returns npos and substr keeps every byte.
    return bytes.substr(0, bytes.find('\0'));
}

std::u16string ClipboardText()
{
    std::string bytes;
    if (!ClipboardBytes(CF_UNICODETEXT, &bytes))
        return u"<none>";
    // An odd trailing byte is dropped by the division by two. The memcpy below needs a string that
    // is not empty, because it writes through &units[0].
    std::u16string units(bytes.size() / 2, 0);
    if (!units.empty())
        memcpy(&units[0], bytes.data(), units.size() * 2);
    return units.substr(0, units.find(u'\0'));
}

void SetClipboardBytes(UINT format, const void* bytes, size_t size, bool keepOthers)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    // ASSERT_* in a void helper returns only from this helper, so the test goes on but the
    // clipboard is left unchanged.
    ASSERT_NE(block, nullptr);
    memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(appState.mainWindow));
    if (!keepOthers)
        EmptyClipboard();
    // Once set, the block belongs to the system, so it is not freed here.
    EXPECT_NE(SetClipboardData(format, block), nullptr);
    CloseClipboard();
}

void ClearClipboard()
{
    // If the clipboard cannot be opened, it is silently left as it is.
    if (OpenClipboard(appState.mainWindow)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

std::u16string CopiedTextForm(const BYTE* stream, int view)
{
    // A character base above 256 counts as a Unicode font. Its text is written in reading order
    // and then decomposed; any other font goes through WriteCopyText as it is.
    const bool unicode = appState.fontSpec.charBase > 256;
    size_t size = 0;
    WCHAR* block = SizeCopyText(stream, &size, view);
    // A null block from SizeCopyText or a nonzero return from either writer gives "<failed>".
    const int failed = block == nullptr ? 1
                       : unicode        ? WriteReadingOrderText(stream, block, size, view)
                                        : WriteCopyText(stream, block, size, view);
    std::u16string text = failed == 0 ? Units(block) : u"<failed>";
    if (unicode && failed == 0) {
        // Decomposing makes a second allocation, which is freed here. The first block is freed
        // after it.
        WCHAR* decomposed = DecomposedUnits(block, false);
        text = decomposed != nullptr ? Units(decomposed) : u"<failed>";
        free(decomposed);
    }
    free(block);
    return text;
}

const std::u16string APPEND_SEPARATOR = u"*  *  *  *  *\r\n\r\n";

CopiedLines CopyWithUnicodeFont(BYTE* stream, bool reverse, int copiedView)
{
    // Both settings are restored right after CopyPane, so later tests see appState unchanged. The
    // clipboard keeps Copy's output for the reads below.
    const int charBase = appState.fontSpec.charBase;
    const uint32_t flags = appState.Flags;
    appState.fontSpec.charBase = CHAR_BASE_UNICODE;
    appState.Flags = reverse ? flags | FLAG_REVERSE : flags & ~FLAG_REVERSE;
    TextPane pane = TextPane();
    pane.text = stream;
    pane.view = copiedView;
    CopyPane(&pane, 0);
    appState.fontSpec.charBase = charBase;
    appState.Flags = flags;
    CopiedLines lines;
    // Lines are split on CR LF and empty ones are dropped. Each line is put in canonical order so
    // that the order of marks does not affect the comparison.
    for (const std::u16string& line : NonEmpty(TextLines(ClipboardText())))
        lines.text.push_back(CanonicalText(line));
    for (const std::u16string& paragraph : NonEmpty(RtfParagraphs(ClipboardRtf())))
        lines.rtf.push_back(CanonicalText(paragraph));
    return lines;
}

// The line of lines that begins as expected does, up to its first space,
// as UTF-8 for a failure's message.
static std::string LineLike(const std::vector<std::u32string>& lines, const std::u32string& expected)
{
    // head is expected up to and including its first space, which is the numeral and the space. If
    // expected has no space, npos + 1 wraps to 0, head is empty and the first line matches.
    const std::u32string head = expected.substr(0, expected.find(U' ') + 1);
    for (const std::u32string& line : lines)
        if (line.compare(0, head.size(), head) == 0) {
            std::string utf8;
            // The two-byte form covers the Hebrew block. For example, 0x05D0 gives 0xC0|0x17 =
            // 0xD7 and 0x80|0x10 = 0x90.
            for (char32_t c : line) {
                if (c < 0x80) {
                    utf8 += (char)c;
                } else {
                    utf8 += (char)(0xC0 | (c >> 6));
                    utf8 += (char)(0x80 | (c & 0x3F));
                }
            }
            return utf8;
        }
    return "(none)";
}

void ExpectVerseCopied(int section, int verse, const std::string& sourceUtf8)
{
    BYTE* stream = LoadSection(section, nullptr);
    ASSERT_NE(stream, nullptr) << "section " << section;
    // Verse 12, for example, gives tens[1] = 0x05D9 and then 0x05D0 + 2 - 1 = 0x05D1, followed by
    // a space.
    const std::u32string expected = Numeral(verse) + U" " + SourceText(sourceUtf8);
    // The same line must appear with Reverse off and with Reverse on.
    for (const bool reverse : {false, true}) {
        const CopiedLines lines = CopyWithUnicodeFont(stream, reverse);
        const char* const how = reverse ? " with Reverse" : " without Reverse";
        EXPECT_NE(std::find(lines.text.begin(), lines.text.end(), expected), lines.text.end())
            << "section " << section << " verse " << verse << how << ": plain text " << LineLike(lines.text, expected);
        EXPECT_NE(std::find(lines.rtf.begin(), lines.rtf.end(), expected), lines.rtf.end())
            << "section " << section << " verse " << verse << how << ": Rich Text " << LineLike(lines.rtf, expected);
    }
    // Clearing the clipboard keeps a later test from reading this copy; the stream from
    // LoadSection is freed after it.
    ClearClipboard();
    free(stream);
}
