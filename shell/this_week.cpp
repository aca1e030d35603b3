/*
 * Opens this week's reading. ShowThisWeek and ShowThisWeeksHaftarah each recompute the week with
 * PrepareThisWeek, set the week's notice and open the plan's part; ShowThisWeek falls back to a
 * plain section when no plan exists. ToggleIsraelSchedule flips the schedule and reopens whichever
 * of the two is on screen. TapWeekNotice maps a tap onto a notice line of the upper pane and opens
 * the plan part that line names.
 */
#include "this_week.h"

#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../resources/resource_ids.h"
#include "menus.h"
#include "navigation.h"
#include "plan_part.h"
#include "shown_plan.h"
#include "week_reading.h"

void ShowThisWeek(HWND window)
{
    // PrepareThisWeek refreshes the shared state that ThisWeek() returns, so it must come first.
    const unsigned section = PrepareThisWeek();
    const PreparedWeek& thisWeek = ThisWeek();
    if (!thisWeek.planned) {
        // Without a plan the returned section opens plainly, with no plan part or notice set.
        ShowSection(window, section);
        return;
    }
    NoticeWithWeeksPlan();
    OpenPlanPart(window, thisWeek.plan, thisWeek.torahPart);
}

void ShowThisWeeksHaftarah(HWND window)
{
    PrepareThisWeek();
    const PreparedWeek& thisWeek = ThisWeek();
    // -1 means the plan has no haftarah or the book cannot place it.
    if (thisWeek.haftarahPart < 0)
        return;
    NoticeWithWeeksPlan();
    OpenPlanPart(window, thisWeek.plan, thisWeek.haftarahPart);
}

void UpdateScheduleCheck()
{
    SetMenuCheck(MenuPopup(CMD_GO_MENU), true, CMD_ISRAEL_SCHEDULE, appState.israelSchedule != 0);
}

void ToggleIsraelSchedule(HWND window)
{
    appState.israelSchedule = appState.israelSchedule ? 0 : 1;
    appState.scheduleChosen = 1;
    UpdateScheduleCheck();
    // This week's section on the screen follows the schedule now chosen.
    if (appState.weekSection != 0 && appState.currentSection == appState.weekSection)
        ShowThisWeek(window);
    else if (appState.weekSection != 0 && appState.currentSection == ThisWeek().haftarahSection)
        ShowThisWeeksHaftarah(window);
}

// The plan's part a notice line names; -1 for none.
static int PartNamed(const ReadingPlan& plan, int kind, int number)
{
    // The loop is bounded by both partCount and the array's size. Parts with no spans are skipped,
    // and a number of 0 matches any part of the kind.
    for (int k = 0; k < plan.partCount && k < PLAN_MAX_PARTS; k++) {
        const PlanPart& part = plan.parts[k];
        if (part.kind == kind && part.spanCount > 0 && (number == 0 || part.number == number))
            return k;
    }
    return -1;
}

bool TapWeekNotice(HWND window, int px, int py)
{
    NoticePlace place;
    TextPane* pane = appState.topPane;
    const WeekNotice* notice = ShownNotice(&place);
    // A tap outside the upper pane's width, or with no notice or no lines, is not the notice's.
    if (notice == nullptr || pane == nullptr || pane->lines == nullptr || px < pane->x || px >= pane->x + pane->width)
        return false;
    // The line records end at one whose flags are 0.
    for (const LineRecord* line = pane->lines; line->flags != 0; line++) {
        int i = 0;
        // Finds the notice line whose offset range holds this line; i equal to lineCount means it
        // is no notice line.
        while (i < place.lineCount && !(line->offset >= place.start[i] && line->offset < place.end[i]))
            i++;
        // A negative top, including every line outside the notice, makes the line skip the tap
        // test.
        const int top = i < place.lineCount ? ShownLineTop(pane, line) : -1;
        if (top < 0 || py < top || py >= top + line->height)
            continue;
        const PreparedWeek& thisWeek = ThisWeek();
        const int part = PartNamed(thisWeek.plan, notice->partKind[i], notice->partNumber[i]);
        if (part < 0 || !thisWeek.planned)
            return false;
        // The notice is set before the part opens so it shows over it.
        SetPlanNotice(&thisWeek.notice);
        OpenPlanPart(window, thisWeek.plan, part);
        return true;
    }
    return false;
}
