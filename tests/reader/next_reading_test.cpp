// Next Reading and this week's folder in the running reader with the
// shipped book: Ctrl+R on Purim and on the Ninth of Av opens the day's
// reading with its Megillah or haftarah below; Ctrl+D lists the week's
// readings first and Enter on a part opens it; Go To Verse reaches a
// Megillah.
#include <string>
#include <vector>

#include "calendar/civil_date.h"
#include "calendar/week_readings.h"
#include "content/verse_locator.h"
#include "index/index_dialog.h"
#include "index/week_chapter.h"
#include "index_driver.h"
#include "reader_fixture.h"
#include "resources/resource_ids.h"
#include "shell/shown_plan.h"
#include "shell/split_view.h"
#include "shell/week_reading.h"
#include "support/book_text.h"
#include "support/clipboard_contents.h"
#include "support/dialog_driver.h"

namespace {

SYSTEMTIME clockTime;
void Clock(SYSTEMTIME* now)
{
    *now = clockTime;
}

void SetClock(int year, int month, int day, int hour)
{
    clockTime = SYSTEMTIME{};
    clockTime.wYear = (WORD)year;
    clockTime.wMonth = (WORD)month;
    clockTime.wDay = (WORD)day;
    clockTime.wHour = (WORD)hour;
    readLocalTime = Clock;
}

// A verse of the book's sources, as Copy gives it.
std::u32string SourceVerse(const char* file, const char* book, int chapter, int verse)
{
    for (const auto& row : ReadTsvRows(std::string(QM_SOURCE_DIR) + "/resources/book/" + file, 4))
        if (row[0] == book && row[1] == std::to_string(chapter) && row[2] == std::to_string(verse))
            return SourceText(row[3]);
    return U"<no such verse>";
}

// Copy of a pane, in canonical order.
std::u32string CopyOf(TextPane* pane)
{
    SetFocusedPane(pane);
    SendMessageW(appState.mainWindow, WM_COMMAND, CMD_COPY, 0);
    return CanonicalText(ClipboardText());
}

bool Holds(const std::u32string& text, const std::u32string& verse)
{
    return !verse.empty() && text.find(verse) != std::u32string::npos;
}

using NextReadingTest = Reader;

TEST_F(NextReadingTest, CtrlROpensTheDaysReadingWithItsMegillahOrHaftarahBelow)
{
    // Purim, 14 Adar 5787: Exodus 17:8 above, Esther below.
    SetClock(2027, 3, 23, 9);
    window = StartTestReader();
    ASSERT_NE(window, nullptr);
    PressCtrl(window, 'R');
    PumpMessages(200);
    EXPECT_TRUE(Holds(CopyOf(appState.topPane), SourceVerse("torah.tsv", "Exod", 17, 8)));
    EXPECT_TRUE(Holds(CopyOf(splitView.bottomPane), SourceVerse("megillot.tsv", "Esth", 1, 1)));
    ExitTestReader();

    // The Ninth of Av 5786: Lamentations or Jeremiah 8:13 below, as the plan has it.
    SetClock(2026, 7, 23, 9);
    window = StartTestReader();
    PressCtrl(window, 'R');
    PumpMessages(200);
    const std::u32string below = CopyOf(splitView.bottomPane);
    EXPECT_TRUE(Holds(below, SourceVerse("megillot.tsv", "Lam", 1, 1))
                || Holds(below, SourceVerse("prophets.tsv", "Jer", 8, 13)));
    EXPECT_TRUE(Holds(CopyOf(appState.topPane), SourceVerse("torah.tsv", "Deut", 4, 25)));
}

// The week of Vayakhel-Pekudei 5786 from its Thursday: the folder first,
// open, on its first part; Down and Enter open the Thursday's second part.
TEST_F(NextReadingTest, CtrlDListsTheWeeksFolderAndEnterOpensAPart)
{
    SetClock(2026, 3, 12, 9);
    window = StartTestReader();
    ASSERT_NE(window, nullptr);
    std::vector<uint16_t> listed;
    uint16_t current = 0;
    const DialogRun run = RunDialogScript([] { return (INT_PTR)SendMessageW(appState.mainWindow, WM_COMMAND, CMD_INDEX, 0); },
                                          [&](HWND dialog) {
                                              listed = Keys(List());
                                              current = List()->lines[IndexEntryFirstLine(List(), List()->currentEntry)].key;
                                              SendMessageW(dialog, WM_KEYDOWN, VK_DOWN, 0);
                                              SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                                          },
                                          20000);
    ASSERT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    ASSERT_GT(listed.size(), 3u);
    EXPECT_EQ(listed[0], INDEX_KEY_FOLDER | WEEK_FOLDER_NUMBER) << "the week's folder first";
    EXPECT_EQ(listed[1], INDEX_KEY_FOLDER | (WEEK_FOLDER_NUMBER + 1)) << "open, with the Thursday's reading";
    EXPECT_EQ(listed[2], INDEX_KEY_ACTION | 1) << "and its parts";
    EXPECT_EQ(current, INDEX_KEY_ACTION | 1) << "the first part is current";
    VersePlace second = {};
    ASSERT_TRUE(LocateVerse(VerseRef{BIBLE_EXODUS, 35, 4}, &second));
    EXPECT_EQ(appState.currentSection, second.section);
    ASSERT_NE(ShownPlan(), nullptr) << "opened as a plan's part, with its marks";
    EXPECT_GT(appState.topPane->topLine, 0) << "at the part, not the portion's title";
}

}  // namespace
