// The four reading views in the real main window: the "Go" menu's items
// and Ctrl+1 to Ctrl+4, the panes at their place, the stored choice, and
// the fall back to "Points" where the font has no accents.
#include "reader_fixture.h"
#include "resources/resource_ids.h"
#include "program/registry_access.h"
#include "shell/menus.h"
#include "support/message_box_log.h"

namespace {

const WCHAR PRODUCT[] = L"Software\\Harvelin\\Quillmere";

bool Greyed(UINT item)
{
    return (GetMenuState(MenuPopup(CMD_GO_MENU), item, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// The one view item checked, as a view; -1 for none or several.
int CheckedView()
{
    int found = -1;
    for (int view = 0; view < CHOSEN_VIEW_COUNT; view++) {
        if (!MenuItemChecked(CMD_GO_MENU, CMD_VIEW_CANTILLATION + view))
            continue;
        if (found != -1)
            return -1;
        found = view;
    }
    return found;
}

// The view the upper pane shows.
int TopView()
{
    return appState.topPane->view;
}

// Pixels of the top pane that are not white: points and marks add ink.
int InkInTopPane(HWND window)
{
    const TextPane* pane = appState.topPane;
    const RECT r = {pane->x + 4, pane->y, pane->x + pane->width, pane->y + pane->height};
    int n = 0;
    for (uint32_t pixel : WindowPixels(window, r))
        n += (pixel & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return n;
}

// Whether the pane's top line holds the text offset.
bool TopLineHolds(const TextPane* pane, int offset)
{
    const LineRecord* line = TopRecord(pane);
    return line != nullptr && line->offset <= offset && offset <= (int)LineTextEnd(pane->text, line);
}

TEST_F(Reader, TheViewsComeFromTheMenuAndTheKeysAndKeepThePlace)
{
    window = StartTestReader();
    EXPECT_EQ(TopView(), VIEW_CANTILLATION) << "the default";
    EXPECT_EQ(CheckedView(), VIEW_CANTILLATION);
    EXPECT_FALSE(Greyed(CMD_VIEW_CANTILLATION));
    for (int i = 0; i < 5; i++)
        SendMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageW(window, WM_VSCROLL, SB_LINEDOWN, (LPARAM)splitView.bottomScrollBar);
    const int top = TopRecord(appState.topPane)->offset;
    const int bottom = TopRecord(splitView.bottomPane)->offset;
    const int marked = InkInTopPane(window);

    const struct {
        UINT key;
        int view;
    } steps[] = {{'3', VIEW_LETTERS}, {'2', VIEW_POINTS}, {'1', VIEW_CANTILLATION}, {'3', VIEW_LETTERS}};
    int ink[3] = {marked, -1, -1};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.view);
        PressCtrl(window, step.key);
        EXPECT_EQ(TopView(), step.view);
        EXPECT_EQ(CheckedView(), step.view);
        EXPECT_EQ(ReadSettingDword(L"TextView", 99), (DWORD)step.view) << "written as it changes";
        EXPECT_TRUE(TopLineHolds(appState.topPane, top)) << "the top pane keeps its text";
        EXPECT_TRUE(TopLineHolds(splitView.bottomPane, bottom)) << "and the bottom pane its";
        ink[step.view] = InkInTopPane(window);
    }
    EXPECT_LT(ink[VIEW_LETTERS], ink[VIEW_POINTS]) << "letters alone draw less than letters with points";
    EXPECT_LE(ink[VIEW_POINTS], ink[VIEW_CANTILLATION]);

    // The tikkun: the chanted text above, the same section as the scroll
    // writes it below, from the verse at the top of the upper pane.
    const BYTE* companion = splitView.bottomPane->text;
    PressCtrl(window, '4');
    EXPECT_EQ(CheckedView(), VIEW_TIKKUN);
    EXPECT_EQ(ReadSettingDword(L"TextView", 99), (DWORD)VIEW_TIKKUN);
    EXPECT_EQ(TopView(), VIEW_CANTILLATION);
    EXPECT_EQ(splitView.bottomPane->view, VIEW_SCROLL);
    EXPECT_TRUE(TopLineHolds(appState.topPane, top)) << "the upper pane keeps its text";
    EXPECT_NE(splitView.bottomPane->text, companion);
    PressCtrl(window, '2');
    EXPECT_EQ(splitView.bottomPane->view, VIEW_POINTS);
    EXPECT_EQ(splitView.bottomPane->topLine, 0) << "the next section below again, from its start";

    // The menu item does what its shortcut does.
    SendMessageW(window, WM_COMMAND, CMD_VIEW_POINTS, 0);
    EXPECT_EQ(TopView(), VIEW_POINTS);
    EXPECT_EQ(CheckedView(), VIEW_POINTS);
}

TEST_F(Reader, TheChosenViewSurvivesARestartAndNonsenseIsTheDefault)
{
    for (int view : {VIEW_LETTERS, VIEW_TIKKUN, VIEW_POINTS}) {
        SCOPED_TRACE(view);
        window = StartTestReader();
        PressCtrl(window, (UINT)('1' + view));
        EXPECT_EQ(ExitTestReader(), 0);
        EXPECT_EQ(ReadSettingDword(L"TextView", 99), (DWORD)view);
        window = StartTestReader();
        EXPECT_EQ(CheckedView(), view);
        EXPECT_EQ(TopView(), view == VIEW_TIKKUN ? VIEW_CANTILLATION : view);
        EXPECT_EQ(splitView.bottomPane->view, view == VIEW_TIKKUN ? VIEW_SCROLL : view);
        EXPECT_EQ(ExitTestReader(), 0);
    }

    StoreDword(PRODUCT, L"TextView", 7);
    window = StartTestReader();
    EXPECT_EQ(TopView(), VIEW_CANTILLATION);
    EXPECT_EQ(ExitTestReader(), 0);
    EXPECT_EQ(ReadSettingDword(L"TextView", 99), (DWORD)VIEW_CANTILLATION) << "the exit writes a sound value";

    WriteSettingString(L"TextView", L"2");
    window = StartTestReader();
    EXPECT_EQ(TopView(), VIEW_CANTILLATION) << "text is not a DWORD";
}

TEST_F(Reader, AFaceWithoutTheAccentsFallsBackToPointsOnce)
{
    StoreFace(L"David CLM");  // Culmus: the letters and points, no accents
    StoreDword(PRODUCT, L"TextView", VIEW_CANTILLATION);
    StartMessageBoxLog();
    window = StartTestReader();
    PumpMessages();
    EXPECT_EQ(TopView(), VIEW_POINTS);
    EXPECT_EQ(CheckedView(), VIEW_POINTS);
    EXPECT_TRUE(Greyed(CMD_VIEW_CANTILLATION));
    ASSERT_EQ(MessageBoxLogCount(), 1);
    EXPECT_NE(MessageBoxLogAt(0).text.find(u"cantillation"), std::u16string::npos);

    PressCtrl(window, '1');
    EXPECT_EQ(TopView(), VIEW_POINTS) << "the greyed view is not taken";
    PressCtrl(window, '3');
    PressCtrl(window, '2');
    EXPECT_EQ(TopView(), VIEW_POINTS);
    EXPECT_EQ(MessageBoxLogCount(), 1) << "said once";
    StopMessageBoxLog();
}

TEST_F(Reader, AnEightBitBaseShowsPoints)
{
    StoreDword(PRODUCT, L"FontAsciiBase", 224);
    StartMessageBoxLog();
    window = StartTestReader();
    PumpMessages();
    EXPECT_EQ(TopView(), VIEW_POINTS);
    EXPECT_TRUE(Greyed(CMD_VIEW_CANTILLATION));
    EXPECT_EQ(MessageBoxLogCount(), 0) << "nothing to say: an 8-bit font never has marks";
    StopMessageBoxLog();
    PressCtrl(window, '3');
    EXPECT_EQ(TopView(), VIEW_LETTERS);
}

}  // namespace
