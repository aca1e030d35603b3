/*
 * Checks how the reader moves between sections. Two commands and the arrow keys step the upper
 * pane by two, with the following section below. It also covers a dated first start of this book,
 * a stored even section, and a menu item whose check follows a flag bit. Each test starts the real
 * reader through the fixture and sends commands synchronously, so state can be read straight
 * after.
 */
#include "reader_fixture.h"
#include "program/registry_access.h"
#include "shell/menus.h"
#include "shell/week_reading.h"

namespace {

void Command(UINT id)
{
    SendMessageW(appState.mainWindow, WM_COMMAND, id, 0);
}

TEST_F(Reader, NextAndPreviousStepByPairsAndWrap)
{
    window = StartTestReader();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(appState.currentSection, 1);
    EXPECT_TRUE(PaneShows(appState.topPane, 1));
    EXPECT_TRUE(PaneShows(splitView.bottomPane, 2));

    struct Step {
        UINT command;
        int top;
    };
    // Traced from section 1: 109 gives 3, 5, 7, 9, then wraps to 1; 110 from 1 wraps to 9, then 7
    // and 5. Each step also puts both panes back at their first line.
    const Step steps[] = {{109, 3}, {109, 5}, {109, 7}, {109, 9}, {109, 1}, {110, 9}, {110, 7}, {110, 5}};
    for (const Step& s : steps) {
        Command(s.command);
        EXPECT_EQ(appState.currentSection, s.top) << "command " << s.command;
        EXPECT_TRUE(PaneShows(appState.topPane, s.top)) << s.top;
        EXPECT_TRUE(PaneShows(splitView.bottomPane, s.top + 1)) << s.top + 1;
        EXPECT_EQ(appState.topPane->topLine, 0);
        EXPECT_EQ(splitView.bottomPane->topLine, 0);
    }
    // The arrow keys step the same way.
    SendMessageW(window, WM_KEYDOWN, VK_RIGHT, 0);
    // After the table the current section is 5, so Right acts as 109 does and Left as 110.
    EXPECT_EQ(appState.currentSection, 7);
    SendMessageW(window, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(appState.currentSection, 5);
}

// The Sabbath of Noach 5787: in a book of the portions, section 3.
void OnNoachsSabbath(SYSTEMTIME* now)
{
    *now = SYSTEMTIME{};
    // Only the year, month and day are set; the weekday and the hour stay zero.
    now->wYear = 2026;
    now->wMonth = 10;
    now->wDay = 17;
}

// A book of ten sections holds no weekly portions: its first start opens
// its first section whatever the week, though its section 3 is there.
TEST_F(Reader, FirstStartOfABookOfOtherSectionsOpensItsFirst)
{
    readLocalTime = OnNoachsSabbath;
    window = StartTestReader();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(appState.currentSection, 1);
    EXPECT_TRUE(PaneShows(appState.topPane, 1));
}

TEST_F(Reader, EvenSectionShiftsThePairs)
{
    // Stored before the start. Pairs follow the current section rather than fixed odd places, so 4
    // shows 5 below, and 109 then gives 6 with 7.
    StoreDword(PRODUCT_KEY, L"Lesson", 4);
    window = StartTestReader();
    EXPECT_TRUE(PaneShows(appState.topPane, 4));
    EXPECT_TRUE(PaneShows(splitView.bottomPane, 5));
    Command(109);
    EXPECT_EQ(appState.currentSection, 6);
    EXPECT_TRUE(PaneShows(splitView.bottomPane, 7));
}

TEST_F(Reader, ReverseTogglesItsCheckAndTheFlag)
{
    window = StartTestReader();
    EXPECT_FALSE(MenuItemChecked(40001, 122));
    Command(122);
    EXPECT_TRUE(MenuItemChecked(40001, 122));
    // Bit 0x800 of Flags is set and cleared together with the menu check.
    EXPECT_NE(appState.Flags & 0x800, 0u);
    Command(122);
    EXPECT_FALSE(MenuItemChecked(40001, 122));
    EXPECT_EQ(appState.Flags & 0x800, 0u);
}

}  // namespace
