// Go To Verse in the reader with the shipped book: Ctrl+G, a chapter and a
// verse typed as a user types them, Tab between the fields and Enter; the
// section that holds the verse opens with the verse's line at the top of
// the upper pane and stored as the place. A verse that no section holds, or
// that does not exist, is named in a message and nothing moves; Escape
// moves nothing either.
#include <string>

#include "content/paragraph_stream.h"
#include "content/verse_locator.h"
#include "goto/go_to_verse.h"
#include "reader_fixture.h"
#include "resources/resource_ids.h"
#include "program/registry_access.h"
#include "support/book_text.h"
#include "support/dialog_driver.h"
#include "support/message_box_log.h"

namespace {

// What the dialog got from the user, in the order a user gives it.
struct Typed {
    const WCHAR* book;
    const WCHAR* chapter;
    const WCHAR* verse;
};

// The focused field's text replaced by text, unit by unit as keys type it.
void TypeInto(HWND dialog, const WCHAR* text)
{
    HWND focused = GetFocus();
    EXPECT_TRUE(focused != nullptr && GetParent(focused) == dialog);
    SendMessageW(focused, EM_SETSEL, 0, -1);
    SendMessageW(focused, EM_REPLACESEL, TRUE, (LPARAM)L"");
    for (const WCHAR* c = text; *c != 0; c++)
        SendMessageW(focused, WM_CHAR, (WPARAM)*c, 1);
}

// A key as the dialog's message loop hands it over.
void PressKey(HWND dialog, UINT key)
{
    MSG message = {GetFocus(), WM_KEYDOWN, key, 1, 0, {0, 0}};
    IsDialogMessageW(dialog, &message);
}

// Opens the dialog with Ctrl+G and types; tells the dialog's state once
// Enter has been handled (the dialog may still be open) and the message
// boxes Enter brought.
struct GoRun {
    bool chapterFocusedAndSelected;
    bool tabReachedVerse;
    bool stillOpen;
    int boxes;
    LoggedMessageBox box;
    DialogRun run;
};

// escapeAfter: Escape when Enter left the dialog open.
GoRun GoTo(HWND window, const Typed& typed, bool escapeAfter = false)
{
    GoRun r = {};
    r.run = RunDialogScript(
        [&] {
            PressCtrl(window, 'G');
            return (INT_PTR)0;
        },
        [&](HWND dialog) {
            HWND chapter = GetDlgItem(dialog, GOTO_CHAPTER);
            DWORD from = 1, to = 0;
            SendMessageW(chapter, EM_GETSEL, (WPARAM)&from, (LPARAM)&to);
            r.chapterFocusedAndSelected = GetFocus() == chapter && from == 0
                                          && (int)to == GetWindowTextLengthW(chapter);
            HWND list = GetDlgItem(dialog, GOTO_BOOKS);
            const int entry = FindListItem(list, typed.book);
            EXPECT_GE(entry, 0);
            ClickListItem(list, entry);
            SetFocus(chapter);
            TypeInto(dialog, typed.chapter);
            PressKey(dialog, VK_TAB);
            r.tabReachedVerse = GetFocus() == GetDlgItem(dialog, GOTO_VERSE);
            TypeInto(dialog, typed.verse);
            // Watched from here on: the log answers every dialog, this one too.
            StartMessageBoxLog(IDOK);
            PressKey(dialog, VK_RETURN);
            r.boxes = MessageBoxLogCount();
            r.box = r.boxes > 0 ? MessageBoxLogAt(0) : LoggedMessageBox{};
            StopMessageBoxLog();
            r.stillOpen = IsWindow(dialog) && IsWindowVisible(dialog);
            if (escapeAfter && r.stillOpen)
                PressKey(dialog, VK_ESCAPE);
        });
    PumpMessages(100);
    return r;
}

// The paragraph that the pane's top line belongs to starts, in reading
// order, with the verse's number.
bool TopShowsVerseNumber(const TextPane* pane, int verse)
{
    const LineRecord* top = TopRecord(pane);
    if (top == nullptr)
        return false;
    ParagraphWalk walk = StartParagraphWalk(pane->text);
    Paragraph p;
    while (NextParagraph(&walk, &p)) {
        if (top->offset >= p.textOffset && top->offset <= p.textOffset + p.textLength) {
            const std::u32string text = ParagraphText(pane->text + p.textOffset, p.textLength);
            return text.compare(0, Numeral(verse).size() + 1, Numeral(verse) + U" ") == 0;
        }
    }
    return false;
}

class GoToVerseTest : public Reader {
protected:
    void SetUp() override
    {
        Reader::SetUp();
        window = StartTestReader();
        ASSERT_NE(window, nullptr);
    }
};

TEST_F(GoToVerseTest, OpensTheSectionHoldingTheVerseWithItsLineAtTheTop)
{
    const struct {
        Typed typed;
        VerseRef verse;
        int section;
    } cases[] = {
        {{L"שמות", L"37", L"17"}, {BIBLE_EXODUS, 37, 17}, 43},
        {{L"ישעיהו", L"נד", L"א"}, {BIBLE_ISAIAH, 54, 1}, 4},
        {{L"הושע", L"י\"ד", L"ב'"}, {BIBLE_HOSEA, 14, 2}, 14},
        {{L"במדבר", L"ז", L"מ״ח"}, {BIBLE_NUMBERS, 7, 48}, 69},
        {{L"בראשית", L"1", L""}, {BIBLE_GENESIS, 1, 1}, 1},
    };
    for (const auto& c : cases) {
        const GoRun r = GoTo(window, c.typed);
        EXPECT_TRUE(r.run.scriptRan);
        EXPECT_FALSE(r.run.timedOut);
        EXPECT_TRUE(r.chapterFocusedAndSelected);
        EXPECT_TRUE(r.tabReachedVerse);
        EXPECT_FALSE(r.stillOpen);
        EXPECT_EQ(r.boxes, 0);
        VersePlace place;
        ASSERT_TRUE(LocateVerse(c.verse, &place));
        EXPECT_EQ(appState.currentSection, c.section);
        EXPECT_TRUE(PaneShows(appState.topPane, c.section));
        const LineRecord* top = TopRecord(appState.topPane);
        ASSERT_NE(top, nullptr);
        EXPECT_LE(top->offset, place.offset);
        EXPECT_TRUE(TopShowsVerseNumber(appState.topPane, c.verse.verse)) << "section " << c.section;
        EXPECT_EQ(ReadDwordValue(PRODUCT_KEY, L"LastPosition", 0xFFFF), appState.topPane->topLine);
        EXPECT_GT(appState.topPane->topLine, 0) << "section " << c.section;
    }
}

TEST_F(GoToVerseTest, NamesAVerseItCannotOpenAndMovesNothing)
{
    const struct {
        Typed typed;
        const char16_t* message;
    } cases[] = {
        {{L"יהושע", L"10", L"1"}, u"No section of the book holds יהושע 10:1."},
        {{L"בראשית", L"50", L"27"}, u"בראשית 50:27 does not exist: its chapter has 26 verses."},
        {{L"בראשית", L"נא", L"א"}, u"בראשית 51:1 does not exist: בראשית has 50 chapters."},
        {{L"בראשית", L"0", L"1"}, u"The chapter must be a number from 1 up. Type digits (23) or Hebrew letters (כג, כ\"ג)."},
        {{L"בראשית", L"1", L"999"}, u"The verse is too large. Type digits (23) or Hebrew letters (כג, כ\"ג)."},
        {{L"בראשית", L"", L"1"}, u"The chapter must be a number from 1 up. Type digits (23) or Hebrew letters (כג, כ\"ג)."},
    };
    for (const auto& c : cases) {
        const int section = appState.currentSection;
        const int topLine = appState.topPane->topLine;
        const GoRun r = GoTo(window, c.typed, true);
        EXPECT_TRUE(r.run.scriptRan);
        EXPECT_FALSE(r.run.timedOut);
        EXPECT_TRUE(r.stillOpen);
        ASSERT_EQ(r.boxes, 1);
        EXPECT_TRUE(r.box.text == c.message) << "message " << (&c - cases);
        EXPECT_TRUE(r.box.caption == u"Go To Verse");
        EXPECT_EQ(appState.currentSection, section);
        EXPECT_EQ(appState.topPane->topLine, topLine);
        // The place is stored as it was (the dialog's opening may store it).
        EXPECT_EQ(ReadDwordValue(PRODUCT_KEY, L"LastPosition", 0xFFFF), (DWORD)topLine);
    }
}

TEST_F(GoToVerseTest, EscapeClosesWithoutMovingAndTheCurrentBookIsSelected)
{
    // On Noach the list opens on Genesis, the fields on the portion's first verse.
    SendMessageW(window, WM_COMMAND, CMD_NEXT, 0);
    ASSERT_EQ(appState.currentSection, 3);
    bool selected = false;
    std::u16string chapter, verse;
    const int topLine = appState.topPane->topLine;
    const DialogRun run = RunDialogScript(
        [&] {
            PressCtrl(window, 'G');
            return (INT_PTR)0;
        },
        [&](HWND dialog) {
            HWND list = GetDlgItem(dialog, GOTO_BOOKS);
            selected = SendMessageW(list, LB_GETCURSEL, 0, 0) == FindListItem(list, L"בראשית");
            WCHAR text[16] = {0};
            GetDlgItemTextW(dialog, GOTO_CHAPTER, text, 16);
            chapter = Units(text);
            GetDlgItemTextW(dialog, GOTO_VERSE, text, 16);
            verse = Units(text);
            TypeInto(dialog, L"30");
            PressKey(dialog, VK_ESCAPE);
        });
    EXPECT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    EXPECT_TRUE(selected);
    EXPECT_TRUE(chapter == u"6");
    EXPECT_TRUE(verse == u"9");
    EXPECT_EQ(appState.currentSection, 3);
    EXPECT_EQ(appState.topPane->topLine, topLine);
}

}  // namespace
