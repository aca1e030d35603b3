#include "navigation.h"

#include <stdlib.h>

#include "../calendar/section_partner.h"
#include "../content/section_cycle.h"
#include "../goto/go_to_verse.h"
#include "../content/section_loader.h"
#include "../content/shown_view.h"
#include "../pane/panes_place.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/split_state.h"
#include "../settings/settings_store.h"
#include "menus.h"
#include "pane_paint.h"
#include "pane_text.h"
#include "scroll_bars.h"
#include "shown_plan.h"
#include "tikkun.h"
#include "week_reading.h"

void SetCurrentSection(unsigned section, int today)
{
    // Only the start passes 0; with "/today" it opens this week's portion,
    // at the saved lines when that portion was open at exit.
    const bool week = section == 0 && today;
    // A start shows no plan but the week's, which is held below.
    if (section == 0)
        LeaveShownPlan();
    if (week) {
        section = PrepareThisWeek();
        if (section != appState.currentSection)
            splitView.bottomLastPosition = 0;
    }
    // Searching on in the same section keeps the marks its text was found in.
    if (section != 0 && section != appState.currentSection)
        LeaveShownPlan();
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
    if (section != appState.currentSection) {
        appState.currentSection = (uint16_t)section;
        appState.lastPosition = 0;
    }
    if (week)
        HoldThisWeeksPlan(appState.lastPosition == 0);
}

void LoadStartSections(HWND window)
{
    BYTE* text = LoadPaneText(appState.topPane, appState.currentSection);
    if (text == nullptr) {
        MessageBoxW(window, L"Resource not found", L"Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (LaySectionOut(appState.topPane, text) == 0)
        appState.topPane->topLine = appState.lastPosition;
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
    if (section != LOAD_TOP_ONLY) {
        LeaveShownPlan();
        SetCurrentSection(section, 1);
    }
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

// The lower pane without text: under a section that goes with no other.
static void EmptyBottomPane(TextPane* pane)
{
    LayoutText(pane, nullptr, 1);
    pane->topLine = 0;
    pane->lineCount = 0;
    if (pane->lines != nullptr)
        pane->lines[0] = LineRecord{};
}

// What the lower pane shows: the next section (after the pairs' last
// haftarah the first, as Next goes round), or
// in the tikkun the same one as the scroll writes it; under a section opened
// for a reading plan, the plan's haftarah; under a section after
// the portions' pairs, what goes with it (section 0: nothing).
static VersePlace BottomPlace()
{
    const unsigned current = appState.currentSection;
    const TextPane* bottom = splitView.bottomPane;
    if (bottom != nullptr && ShowsCurrentSection(bottom->view, PART_LOWER))
        return VersePlace{(uint16_t)current, 0};
    // Under a reading plan's section, the plan's haftarah.
    const unsigned planned = PlanLowerSection();
    if (planned != 0)
        return VersePlace{(uint16_t)planned, 0};
    const bool portions = BookOfPortions();
    VersePlace place = {};
    if (portions && current > PAIRED_SECTIONS) {
        SectionPartner((int)current, &place);
        return place;
    }
    const unsigned next = current + 1;
    return VersePlace{(uint16_t)(portions && next == PAIRED_SECTIONS + 1 ? 1 : next), 0};
}

unsigned BottomPaneSection()
{
    return BottomPlace().section;
}

unsigned SingleSectionsFrom()
{
    return BookOfPortions() ? PAIRED_SECTIONS + 1u : 0u;
}

int LoadBottomSection(HWND window)
{
    TextPane* bottom = splitView.bottomPane;
    const VersePlace place = BottomPlace();
    if (place.section == 0) {
        if (bottom != nullptr)
            EmptyBottomPane(bottom);
        return 0;
    }
    BYTE* text = LoadPaneText(bottom, place.section);
    // Below the book's last section comes its first, as Next goes round.
    if (text == nullptr && appState.currentSection >= BookSectionCount())
        text = LoadPaneText(bottom, 1);
    if (text == nullptr)
        return MessageBoxW(window, L"Resource not found", L"Error", MB_OK | MB_ICONEXCLAMATION);
    if (bottom == nullptr) {
        free(text);
        return 0;
    }
    const int refused = LaySectionOut(bottom, text);
    if (refused == 0 && place.offset != 0)
        ScrollToOffset(bottom, place.offset);
    return refused;
}

int StepSection(HWND window, int step)
{
    const int count = BookSectionCount();
    const int paired = BookOfPortions() ? (int)PAIRED_SECTIONS : count;
    return ShowSection(window, (unsigned)SteppedSection(appState.currentSection, step, count, paired));
}

int NextSection(HWND window)
{
    return StepSection(window, +1);
}

int PreviousSection(HWND window)
{
    return StepSection(window, -1);
}

void GoToVerse(HWND window)
{
    VersePlace place;
    if (RunGoToVerse(window, &place) != IDOK || ShowSection(window, place.section) != 0 || appState.topPane == nullptr)
        return;
    ScrollToOffset(appState.topPane, place.offset);
    SyncScrollBars();
    RepaintPanes(window, REPAINT_ALL);
    SavePlace(PanesPlace());
}
