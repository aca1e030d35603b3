// The shipped book in the running reader, built with the resources that
// quillmere.exe carries: the portions and their haftarot in pairs, then the
// special haftarot and the Megillot one at a time, the wrap round each, the index of the five books, a search across the
// whole book and Copy of each pane. Prints the time of F3 to the last
// haftarah and of the start against a trivial window's.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "calendar/section_partner.h"
#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "index/index_dialog.h"
#include "index_driver.h"
#include "reader_fixture.h"
#include "resources/resource_ids.h"
#include "program/registry_access.h"
#include "shell/navigation.h"
#include "shell/reader_main.h"
#include "shell/search_again.h"
#include "support/book_text.h"
#include "support/clipboard_contents.h"
#include "support/dialog_driver.h"
#include "support/message_box_log.h"
#include "support/timing.h"

namespace {

void Command(UINT id)
{
    SendMessageW(appState.mainWindow, WM_COMMAND, id, 0);
}

// The first paragraph of a pane's text, in reading order.
std::u32string Title(const TextPane* pane)
{
    if (pane == nullptr || pane->text == nullptr)
        return U"";
    ParagraphWalk walk = StartParagraphWalk(pane->text);
    Paragraph p;
    if (!NextParagraph(&walk, &p))
        return U"";
    return ParagraphText(pane->text + p.textOffset, p.textLength);
}

bool ShowsPortion(int section, const char* name)
{
    return appState.currentSection == section && PaneShows(appState.topPane, section)
           && PaneShows(splitView.bottomPane, section + 1)
           && Title(appState.topPane) == SourceText(std::string("פרשת ") + name)
           && Title(splitView.bottomPane) == SourceText(std::string("הפטרת ") + name);
}

// What the lower pane shows under the current section after the pairs:
// the section and line SectionPartner names, else nothing.
void ExpectPartnerBelow(int section)
{
    VersePlace place = {};
    if (!SectionPartner(section, &place)) {
        EXPECT_EQ(splitView.bottomPane->text, nullptr) << "nothing under " << section;
        return;
    }
    EXPECT_TRUE(PaneShows(splitView.bottomPane, place.section)) << place.section << " under " << section;
    TextPane* bottom = splitView.bottomPane;
    const int shown = bottom->topLine;
    if (place.offset == 0) {
        EXPECT_EQ(shown, 0) << "under " << section;
        return;
    }
    // The line that holds the reading's first verse, where Go To Verse puts it.
    ScrollToOffset(bottom, place.offset);
    EXPECT_GT(bottom->topLine, 0);
    EXPECT_EQ(shown, bottom->topLine) << "the reading's first verse at the top under " << section;
}

TEST_F(Reader, ShippedBookStepsRoundThePortionsAndRoundTheSectionsAfterThem)
{
    window = StartTestReader();
    ASSERT_NE(window, nullptr);
    const int count = BookSectionCount();
    ASSERT_GT(count, PAIRED_SECTIONS + 2);
    EXPECT_TRUE(ShowsPortion(1, "בראשית"));
    struct Step {
        UINT command;
        int top;
        const char* portion;  // the pair shown, else null: the section and its partner
    };
    const Step steps[] = {
        {CMD_PREVIOUS, 107, "וזאת הברכה"}, {CMD_NEXT, 1, "בראשית"}, {CMD_NEXT, 3, "נח"},
        {CMD_PREVIOUS, 1, "בראשית"},       {0, 109, nullptr},        {CMD_PREVIOUS, count, nullptr},
        {CMD_NEXT, 109, nullptr},           {CMD_NEXT, 110, nullptr},
    };
    for (const Step& s : steps) {
        if (s.command != 0)
            Command(s.command);
        else
            ShowSection(window, (unsigned)s.top);
        EXPECT_EQ(appState.currentSection, s.top);
        EXPECT_TRUE(PaneShows(appState.topPane, s.top)) << s.top;
        if (s.portion != nullptr)
            EXPECT_TRUE(ShowsPortion(s.top, s.portion)) << s.portion;
        else
            ExpectPartnerBelow(s.top);
    }
    EXPECT_TRUE(Title(appState.topPane) == SourceText("הפטרת שבת מחר חודש"));
    // One at a time through every section after the pairs, round to the first of them.
    for (int section = 111; section <= count + 1; section++) {
        Command(CMD_NEXT);
        const int expected = section <= count ? section : PAIRED_SECTIONS + 1;
        ASSERT_EQ(appState.currentSection, expected);
        EXPECT_TRUE(PaneShows(appState.topPane, expected));
        ExpectPartnerBelow(expected);
    }
}

TEST_F(Reader, ShippedBookKeepsAStoredLessonWithinItsSections)
{
    StoreDword(PRODUCT_KEY, L"Lesson", 107);
    window = StartTestReader();
    EXPECT_TRUE(ShowsPortion(107, "וזאת הברכה"));
    ExitTestReader();
    StoreDword(PRODUCT_KEY, L"Lesson", (DWORD)BookSectionCount() + 1);
    window = StartTestReader();
    EXPECT_TRUE(ShowsPortion(1, "בראשית")) << "past the last section: this week's (the tests' clock's Bereshit)";
}

// The About box names the book the program carries, in the words the
// compiler wrote for it, on as many rows as they take, above the link.
TEST_F(Reader, ShippedAboutBoxDescribesTheBookOfPortions)
{
    window = StartTestReader();
    WCHAR text[256] = {0};
    RECT line = {}, link = {}, client = {};
    int needed = 0;
    const DialogRun run = RunDialogScript([] { Command(CMD_ABOUT); return (INT_PTR)0; }, [&](HWND dialog) {
        HWND lineWindow = GetDlgItem(dialog, 1027);
        ASSERT_NE(lineWindow, nullptr);
        GetWindowTextW(lineWindow, text, 256);
        GetWindowRect(lineWindow, &line);
        GetWindowRect(GetDlgItem(dialog, 1025), &link);
        GetClientRect(dialog, &client);
        MapWindowPoints(dialog, nullptr, (POINT*)&client, 2);
        HDC dc = GetDC(lineWindow);
        HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageW(lineWindow, WM_GETFONT, 0, 0));
        RECT r = {0, 0, line.right - line.left, 0};
        DrawTextW(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        needed = r.bottom;
        SelectObject(dc, old);
        ReleaseDC(lineWindow, dc);
        SaveWindowPicture(dialog, QM_SCREENSHOT_DIR "/about_box_shipped.png");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    ASSERT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(std::wstring(text), L"The Torah's 54 weekly portions, each with its haftarah, the five Megillot, pointed");
    EXPECT_GE(line.bottom - line.top, needed) << "every row of the line shows";
    EXPECT_GT(needed, 0);
    EXPECT_LE(line.bottom, link.top) << "the link stays below the line";
    EXPECT_LE(link.bottom, client.bottom) << "and inside the box";
}

TEST_F(Reader, ShippedIndexOpensOnTheCurrentBooksFolderAndChoosesFromAClosedOne)
{
    // Small enough that Naso shows below Genesis's portions without scrolling.
    StoreDword(PRODUCT_KEY, L"FontSize", 16);
    window = StartTestReader();
    Command(CMD_NEXT);
    Command(CMD_BOOKMARK);  // נח, in the bookmarks chapter above the books
    Command(CMD_PREVIOUS);
    std::vector<uint16_t> listed;
    const DialogRun run = RunDialogScript([] { return (INT_PTR)SendMessageW(appState.mainWindow, WM_COMMAND, CMD_INDEX, 0); },
                                          [&](HWND dialog) {
                                              listed = Keys(List());
                                              // Numbers, closed: open it, then choose Naso (portion 35).
                                              TapKey(dialog, 0x8004);
                                              DoubleClickKey(dialog, INDEX_KEY_SECTION | 69);
                                          },
                                          20000);
    EXPECT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    // The bookmarks, then Genesis open with its twelve portions, the other
    // four books, the special haftarot and the Megillot closed.
    std::vector<uint16_t> expected = {0x8877, INDEX_KEY_SECTION | 3, 0x8001};
    for (int portion = 1; portion <= 12; portion++)
        expected.push_back((uint16_t)(INDEX_KEY_SECTION | (2 * portion - 1)));
    for (uint16_t folder : {0x8002, 0x8003, 0x8004, 0x8005, 0x8006, 0x8007})
        expected.push_back(folder);
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(ShowsPortion(69, "נשא"));
}

// Ecclesiastes, the book's last section, chosen in the index's last folder:
// it opens above with the Torah reading of Sukkot's Sabbath below, at its
// first verse, and no "Resource not found" for a section past the last.
TEST_F(Reader, ShippedIndexChoosesTheLastMegillahWithItsFestivalsReadingBelow)
{
    // A size at which the last folder's entries show without scrolling.
    StoreDword(PRODUCT_KEY, L"FontSize", 16);
    window = StartTestReader();
    const int count = BookSectionCount();
    const DialogRun run = RunDialogScript([] { return (INT_PTR)SendMessageW(appState.mainWindow, WM_COMMAND, CMD_INDEX, 0); },
                                          [&](HWND dialog) {
                                              TapKey(dialog, 0x8007);
                                              StartMessageBoxLog();  // the dialog itself is no message box
                                              DoubleClickKey(dialog, (uint16_t)(INDEX_KEY_SECTION | count));
                                          },
                                          20000);
    EXPECT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(MessageBoxLogCount(), 0);
    StopMessageBoxLog();
    EXPECT_EQ(appState.currentSection, count);
    EXPECT_TRUE(Title(appState.topPane) == SourceText("קהלת"));
    EXPECT_TRUE(Title(splitView.bottomPane) == SourceText("פרשת כי תשא"));
    ExpectPartnerBelow(count);
}

TEST_F(Reader, ShippedBookSearchFromTheFirstSectionFindsAWordOfTheLastHaftarah)
{
    window = StartTestReader();
    // "והגית" (Joshua 1:8), in no other section; stored last letter first.
    const BYTE word[] = {123, 106, 99, 101, 102, 0};
    memcpy(appState.searchString, word, sizeof word);
    std::vector<double> times;
    for (int i = 0; i < 5; i++) {
        ASSERT_EQ(appState.currentSection, 1);
        ASSERT_EQ(appState.topPane->topLine, 0);
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        Command(CMD_SEARCH_AGAIN);
        QueryPerformanceCounter(&end);
        times.push_back(Milliseconds(start, end));
        EXPECT_EQ(appState.currentSection, 107);
        EXPECT_EQ(FocusedPane(), splitView.bottomPane);
        EXPECT_NE(splitView.bottomPane->highlightEnd, 0) << "the hit is marked";
        while (appState.currentSection != 1)
            Command(CMD_NEXT);  // on through the special haftarot, round to the first pair again
    }
    printf("F3 from section 1 to the last portion's haftarah's hit (%d sections): median %.1f ms over %zu runs\n",
           BookSectionCount(), Median(times), times.size());
}

TEST_F(Reader, ShippedBookCopyOfEachPaneGivesItsText)
{
    window = StartTestReader();
    ClearClipboard();
    Command(CMD_COPY);
    const std::u16string top = ClipboardText();
    EXPECT_EQ(top, CopiedTextForm(appState.topPane->text, appState.topPane->view));
    const std::u16string portionTitle = u"פרשת בראשית", haftarahTitle = u"הפטרת בראשית";
    EXPECT_EQ(top.compare(0, portionTitle.size(), portionTitle), 0) << "the portion's title first";
    // The bottom pane takes the focus from its scroll bar.
    SendMessageW(window, WM_VSCROLL, SB_TOP, (LPARAM)splitView.bottomScrollBar);
    ASSERT_EQ(splitView.focusedPane, splitView.bottomPane);
    Command(CMD_COPY);
    const std::u16string bottom = ClipboardText();
    EXPECT_EQ(bottom, CopiedTextForm(splitView.bottomPane->text, splitView.bottomPane->view));
    EXPECT_EQ(bottom.compare(0, haftarahTitle.size(), haftarahTitle), 0) << "the haftarah's title first";
    EXPECT_NE(bottom.find(u"ישעיהו"), std::u16string::npos) << "its source";
    ClearClipboard();
}

// Genesis 1:1 as each view copies it: every point and mark of each letter in
// canonical order; the points alone; the letters alone, without sof pasuq.
const std::u16string GENESIS_1_1[3] = {
    u"\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u0596\u05D9\u05EA "
    u"\u05D1\u05B8\u05BC\u05E8\u05B8\u05A3\u05D0 "
    u"\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u0591\u05D9\u05DD "
    u"\u05D0\u05B5\u05A5\u05EA "
    u"\u05D4\u05B7\u05E9\u05B8\u05BC\u05C1\u05DE\u05B7\u0596\u05D9\u05B4\u05DD "
    u"\u05D5\u05B0\u05D0\u05B5\u05A5\u05EA "
    u"\u05D4\u05B8\u05D0\u05B8\u05BD\u05E8\u05B6\u05E5\u05C3",
    u"\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u05D9\u05EA "
    u"\u05D1\u05B8\u05BC\u05E8\u05B8\u05D0 "
    u"\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u05D9\u05DD "
    u"\u05D0\u05B5\u05EA "
    u"\u05D4\u05B7\u05E9\u05B8\u05BC\u05C1\u05DE\u05B7\u05D9\u05B4\u05DD "
    u"\u05D5\u05B0\u05D0\u05B5\u05EA "
    u"\u05D4\u05B8\u05D0\u05B8\u05E8\u05B6\u05E5\u05C3",
    u"\u05D1\u05E8\u05D0\u05E9\u05D9\u05EA \u05D1\u05E8\u05D0 \u05D0\u05DC\u05D4\u05D9\u05DD \u05D0\u05EA "
    u"\u05D4\u05E9\u05DE\u05D9\u05DD \u05D5\u05D0\u05EA \u05D4\u05D0\u05E8\u05E5",
};

bool IsCantillation(char16_t u)
{
    return (u >= 0x0591 && u <= 0x05AF) || u == 0x05BD || u == 0x05C0 || u == 0x05C4;
}

TEST_F(Reader, ShippedBookCopiesGenesisOneOneAsEachViewShowsIt)
{
    window = StartTestReader();
    ASSERT_TRUE(PaneShows(appState.topPane, 1));
    for (int view = VIEW_CANTILLATION; view <= VIEW_LETTERS; view++) {
        SCOPED_TRACE(view);
        PressCtrl(window, (UINT)('1' + view));
        ASSERT_EQ(appState.topPane->view, view);
        ClearClipboard();
        Command(CMD_COPY);
        const std::u16string text = ClipboardText();
        EXPECT_NE(text.find(GENESIS_1_1[view]), std::u16string::npos);
        int cantillation = 0, points = 0;
        for (char16_t u : text) {
            cantillation += IsCantillation(u) ? 1 : 0;
            points += u >= 0x05B0 && u <= 0x05C7 && !IsCantillation(u) ? 1 : 0;
        }
        EXPECT_EQ(cantillation > 0, view == VIEW_CANTILLATION) << cantillation << " marks";
        EXPECT_EQ(points > 0, view != VIEW_LETTERS) << points << " points";
    }
    ClearClipboard();
}

// Noach (Genesis 6:9 - 11:32) in the tikkun: Copy from the scroll pane
// gives the scroll's text, Genesis 8:17's ketiv alone; a search hit shows
// in both panes, and either pane scrolled brings the other to its verse.
TEST_F(Reader, ShippedBookTikkunCopiesTheScrollsText)
{
    StoreDword(PRODUCT_KEY, L"Lesson", 3);
    window = StartTestReader();
    ASSERT_TRUE(PaneShows(appState.topPane, 3));
    PressCtrl(window, '4');
    ASSERT_EQ(splitView.bottomPane->view, VIEW_SCROLL);
    SendMessageW(window, WM_VSCROLL, SB_TOP, (LPARAM)splitView.bottomScrollBar);
    ASSERT_EQ(splitView.focusedPane, splitView.bottomPane);
    ClearClipboard();
    Command(CMD_COPY);
    const std::u16string text = ClipboardText();
    EXPECT_NE(text.find(u" \u05D4\u05D5\u05E6\u05D0 \u05D0\u05EA\u05DA "), std::u16string::npos) << "הוצא אתך";
    // The qere's word; 9:18's היצאים holds its letters and stays.
    EXPECT_EQ(text.find(u" \u05D4\u05D9\u05E6\u05D0 "), std::u16string::npos) << "no היצא";
    EXPECT_NE(text.find(u" \u05D4\u05D9\u05E6\u05D0\u05D9\u05DD "), std::u16string::npos) << "היצאים";
    EXPECT_EQ(text.rfind(u"\u05D0\u05DC\u05D4 \u05EA\u05D5\u05DC\u05D3\u05EA \u05E0\u05D7", 0), 0u)
        << "אלה תולדת נח first: no title, range or verse number";
    for (char16_t u : text) {
        const bool letter = u >= 0x05D0 && u <= 0x05EA;
        if (!letter && u != u' ' && u != 0x00A0 && u != u'\r' && u != u'\n') {
            ADD_FAILURE() << "not a letter of the scroll: " << std::hex << (int)u;
            break;
        }
    }

    // Scrolled either way, the panes keep one verse at their tops.
    for (int i = 0; i < 6; i++)
        SendMessageW(window, WM_KEYDOWN, VK_NEXT, 0);
    const uint16_t scrollTop = splitView.bottomPane->topLine;
    EXPECT_GT(scrollTop, 0);
    EXPECT_GT(appState.topPane->topLine, 20) << "the chanted pane followed the scroll pane";
    SendMessageW(window, WM_VSCROLL, SB_TOP, (LPARAM)splitView.topScrollBar);
    EXPECT_EQ(splitView.bottomPane->topLine, 0) << "and the scroll pane the chanted one";
    ClearClipboard();
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(Reader, ShippedBookStartsAsQuicklyAsBefore)
{
    // The floor: a trivial window of the same size, created, shown and painted.
    WNDCLASSW plain = {};
    plain.lpfnWndProc = PlainWindowProc;
    plain.hInstance = GetModuleHandleW(nullptr);
    plain.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    plain.lpszClassName = L"QuillmerePlainWindow";
    RegisterClassW(&plain);
    std::vector<double> reader, trivial;
    for (int i = 0; i < 5; i++) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        window = StartReader(GetModuleHandleW(nullptr), L"", SW_SHOW);
        QueryPerformanceCounter(&end);
        ASSERT_NE(window, nullptr);
        reader.push_back(Milliseconds(start, end));
        RECT box;
        GetWindowRect(window, &box);
        ExitTestReader();

        QueryPerformanceCounter(&start);
        HWND w = CreateWindowExW(0, plain.lpszClassName, L"Plain", WS_OVERLAPPEDWINDOW, box.left, box.top,
                                 box.right - box.left, box.bottom - box.top, nullptr, nullptr, plain.hInstance,
                                 nullptr);
        ShowWindow(w, SW_SHOW);
        UpdateWindow(w);
        QueryPerformanceCounter(&end);
        trivial.push_back(Milliseconds(start, end));
        DestroyWindow(w);
        PumpMessages(50);
    }
    const double r = Median(reader), t = Median(trivial);
    printf("Start to the first painted page with the shipped book: median %.1f ms; a trivial window %.1f ms; "
           "ratio %.2f\n",
           r, t, t > 0 ? r / t : 0.0);
    EXPECT_LT(r, 3000.0);
    window = nullptr;
}

}  // namespace
