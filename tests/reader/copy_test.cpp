// Copy (Ctrl+C) and Append to ClipBoard (Ctrl+E) in the real main window,
// on Wine's clipboard.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "clipboard/rtf_document.h"
#include "reader_fixture.h"
#include "resources/resource_ids.h"
#include "support/clipboard_contents.h"

namespace {

// Restarting each search at at + 1 counts overlapping occurrences as well; for example, "aaa"
// holds "aa" twice.
size_t Count(const std::string& s, const std::string& what)
{
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1))
        n++;
    return n;
}

// Empties the clipboard before each test and again after it. Without that, a copy left by an
// earlier test or run could satisfy the checks on ClipboardRtf and ClipboardText.
class ReaderCopy : public Reader {
protected:
    void SetUp() override
    {
        Reader::SetUp();
        ClearClipboard();
    }
    void TearDown() override
    {
        ClearClipboard();
        Reader::TearDown();
    }
};

TEST_F(ReaderCopy, CopyAndAppendFollowTheFocusedPane)
{
    window = StartTestReader();
    ASSERT_EQ(appState.fontSpec.charBase, 1488);
    TextPane* top = appState.topPane;
    TextPane* bottom = splitView.bottomPane;
    ASSERT_TRUE(PaneShows(top, 1));
    ASSERT_TRUE(PaneShows(bottom, 2));
    // The expected plain text comes from each pane's own text and view before any key is pressed,
    // so it shows what the Copy command should produce.
    const std::u16string first = CopiedTextForm(top->text, top->view);
    const std::u16string second = CopiedTextForm(bottom->text, bottom->view);

    PressCtrl(window, 'C');
    const std::string copied = ClipboardRtf();
    EXPECT_EQ(copied.compare(0, strlen(RTF_HEADER), RTF_HEADER), 0);
    // Exactly one header and no separator means Copy wrote a single standalone document.
    EXPECT_EQ(Count(copied, "\\rtf1"), 1u);
    EXPECT_EQ(Count(copied, RTF_SEPARATOR), 0u);
    EXPECT_EQ(ClipboardText(), first);

    // The bottom pane takes the focus from its scroll bar; Ctrl+E adds its chapter.
    SendMessageW(window, WM_VSCROLL, SB_TOP, (LPARAM)splitView.bottomScrollBar);
    ASSERT_EQ(splitView.focusedPane, bottom);
    PressCtrl(window, 'E');
    const std::string appended = ClipboardRtf();
    // Apart from its last three characters, the appended RTF must begin with the whole first copy.
    // Those three characters are the closing "}\r\n" checked below, so Append reopens the document
    // rather than joining two documents together.
    EXPECT_EQ(appended.compare(0, copied.size() - 3, copied, 0, copied.size() - 3), 0);
    EXPECT_EQ(Count(appended, "\\rtf1"), 1u);
    EXPECT_EQ(Count(appended, RTF_SEPARATOR), 1u);
    EXPECT_EQ(appended.substr(appended.size() - 3), "}\r\n");
    // The plain-text form joins the two chapters with APPEND_SEPARATOR, so its layout matches the
    // single separator counted in the RTF.
    EXPECT_EQ(ClipboardText(), first + APPEND_SEPARATOR + second);

    // Copy after Append replaces, with the bottom chapter alone.
    PressCtrl(window, 'C');
    // Copy discards the appended result and holds only the focused bottom pane's chapter.
    EXPECT_EQ(ClipboardText(), second);
    EXPECT_EQ(Count(ClipboardRtf(), RTF_SEPARATOR), 0u);
}

TEST_F(ReaderCopy, AnEightBitFontCopiesLatinLettersOnly)
{
    StoreDword(L"Software\\Harvelin\\Quillmere", L"FontAsciiBase", 224);
    window = StartTestReader();
    ASSERT_EQ(appState.fontSpec.charBase, 224);
    PressCtrl(window, 'C');
    // With this character base, the Copy command offers no RTF at all, only plain text.
    EXPECT_EQ(ClipboardRtf(), "<none>");
    const std::u16string text = ClipboardText();
    EXPECT_EQ(text, CopiedTextForm(appState.topPane->text, appState.topPane->view));
    size_t letters = 0;
    for (char16_t u : text) {
        // Every unit must fit in one byte, and the units from 0xE0 to 0xFA are counted as letters;
        // more than a thousand of them shows that a real chapter was copied.
        ASSERT_LT((unsigned)u, 0x100u);
        letters += u >= 0xE0 && u <= 0xFA;
    }
    EXPECT_GT(letters, 1000u);
}

TEST_F(ReaderCopy, CopyCommandTime)
{
    window = StartTestReader();
    std::vector<double> times;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    for (int i = 0; i < 15; i++) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        SendMessageW(window, WM_COMMAND, CMD_COPY, 0);
        QueryPerformanceCounter(&end);
        // Tick differences are turned into milliseconds; for example, 30000 ticks at a frequency
        // of 10,000,000 per second gives 3.0 ms.
        times.push_back((double)(end.QuadPart - start.QuadPart) * 1000.0 / (double)frequency.QuadPart);
    }
    std::sort(times.begin(), times.end());
    // After sorting, index size/2 (7 of 15) is the median, which is less affected by one slow
    // first run.
    printf("Copy of the top chapter to the clipboard: median %.2f ms over %zu runs\n", times[times.size() / 2],
           times.size());
    EXPECT_NE(ClipboardRtf(), "<none>");
}

}  // namespace
