#include "navigation.h"

#include <stdlib.h>

#include "../content/section_loader.h"
#include "../pane/panes_place.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../settings/settings_store.h"
#include "menus.h"
#include "split_view.h"
#include "this_week.h"
#include "tikkun.h"

void SetCurrentSection(unsigned section, int today)
{
    // Only the start passes 0; with "/today" it opens this week's portion,
    // at the saved lines when that portion was open at exit.
    if (section == 0 && today) {
        section = PrepareThisWeek();
        if (section != appState.currentSection)
            splitView.bottomLastPosition = 0;
    }
    if (section == 0) {
        if (appState.currentSection == 0) {
            appState.currentSection = 1;
            appState.lastPosition = 0;
        }
        return;
    }
    // Stepping or choosing another section leaves the week's notice behind;
    // coming back to the section shows it no more.
    if (!IsThisWeeksSection(section))
        appState.weekSection = 0;
    if (section == appState.currentSection)
        return;
    appState.currentSection = (uint16_t)section;
    appState.lastPosition = 0;
}

int LaySectionOut(TextPane* pane, BYTE* text)
{
    BYTE* old = pane->text;
    const uint16_t oldTopLine = pane->topLine;
    if (LayoutText(pane, text, 0) == 0) {
        if (old != text)
            free(old);
        pane->topLine = 0;
        return 0;
    }
    // Refused, or out of memory part way: the lines now describe neither
    // text, so the old one is laid out again where it stood.
    free(text);
    if (old != nullptr)
        LayoutText(pane, old, 0);
    pane->topLine = oldTopLine;
    return 1;
}

void LoadStartSections(HWND window)
{
    BYTE* text = LoadPaneText(appState.topPane, appState.currentSection);
    if (text == nullptr) {
        MessageBoxW(window, L"Resource not found", L"Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (LaySectionOut(appState.topPane, text) == 0) {
        appState.topPane->topLine = appState.lastPosition;
        if (appState.lastPosition == 0)
            ScrollToThisWeeksVerse();
    }
    LoadBottomSection(window);
    if (splitView.bottomPane != nullptr)
        splitView.bottomPane->topLine = splitView.bottomLastPosition;
    SyncScrollBars();
    FollowScroll(window, appState.topPane);
}

int ShowSection(HWND window, unsigned section)
{
    const uint16_t rememberedSection = appState.currentSection;
    const uint32_t rememberedFlags = appState.Flags;
    if (section != LOAD_TOP_ONLY)
        SetCurrentSection(section, 1);
    BYTE* text = LoadPaneText(appState.topPane, appState.currentSection);
    if (text == nullptr) {
        appState.currentSection = rememberedSection;
        appState.Flags = rememberedFlags;
        return 1;
    }
    if (appState.topPane == nullptr) {
        free(text);
    } else if (LaySectionOut(appState.topPane, text) != 0) {
        appState.currentSection = rememberedSection;
        appState.Flags = rememberedFlags;
        SyncScrollBars();
        return 1;
    }
    if (section != LOAD_TOP_ONLY)
        LoadBottomSection(window);
    RepaintPanes(window, REPAINT_ALL);
    FollowScroll(window, appState.topPane);
    UpdateBookmarkCheck(true);
    SavePlace(PanesPlace());
    return 0;
}

int LoadBottomSection(HWND window)
{
    // The next section, or in the tikkun the same one as the scroll writes it.
    const TextPane* bottom = splitView.bottomPane;
    const bool same = bottom != nullptr && ShowsCurrentSection(bottom->view, PART_LOWER);
    BYTE* text = LoadPaneText(bottom, appState.currentSection + (same ? 0u : 1u));
    // Below the book's last section comes its first, as Next goes round.
    if (text == nullptr && !same && appState.currentSection >= BookSectionCount())
        text = LoadPaneText(bottom, 1);
    if (text == nullptr)
        return MessageBoxW(window, L"Resource not found", L"Error", MB_OK | MB_ICONEXCLAMATION);
    if (splitView.bottomPane == nullptr) {
        free(text);
        return 0;
    }
    return LaySectionOut(splitView.bottomPane, text);
}

int StepSection(HWND window, int step)
{
    const int count = BookSectionCount();
    int n = appState.currentSection + step;
    if (n > count)
        n = 1;
    else if (n < 1)
        n = LastPairSection(count);
    return ShowSection(window, (unsigned)n);
}

int NextSection(HWND window)
{
    return StepSection(window, +2);
}

int PreviousSection(HWND window)
{
    return StepSection(window, -2);
}
