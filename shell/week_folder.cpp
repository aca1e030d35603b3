#include "week_folder.h"

#include <stdlib.h>

#include "../calendar/civil_date.h"
#include "../index/index_dialog.h"
#include "../index/week_chapter.h"
#include "../program/app_state.h"
#include "../platform/allocation.h"
#include "navigation.h"
#include "plan_part.h"
#include "week_reading.h"

// The week's plans and the folder made of them, while the dialog runs.
struct WeekFolder {
    WeekPlans plans;
    WeekChapter chapter;
};

// Today's week into folder; false (no folder) when there is no reading to
// list or no memory for the folder.
static bool BuildWeekFolder(WeekFolder* folder)
{
    SYSTEMTIME now = {};
    readLocalTime(&now);
    const PortionSchedule schedule = appState.israelSchedule ? SCHEDULE_ISRAEL : SCHEDULE_DIASPORA;
    ReadingsToSabbath(DaysSinceEpoch(now.wYear, now.wMonth, now.wDay), schedule, &folder->plans);
    return BuildWeekChapter(folder->plans, &folder->chapter);
}

void ChooseFromIndex(HWND window)
{
    // A request that arrives while the dialog is open (a second start's)
    // brings that one to the front rather than opening another over it.
    if (IndexDialog()->dialog != nullptr) {
        SetForegroundWindow(IndexDialog()->dialog);
        return;
    }
    // Without memory for the folder the index opens as it did before it.
    WeekFolder* folder = (WeekFolder*)Allocate(sizeof(WeekFolder));
    const bool listed = folder != nullptr && BuildWeekFolder(folder);
    const uint16_t section =
        ChooseSection(appState.instance, appState.mainWindow, appState.currentSection, &appState.fontSpec,
                      listed ? folder->chapter.stream : nullptr, listed ? folder->chapter.size : 0);
    WeekAction action = {};
    if (listed && WeekActionOf(folder->chapter, ChosenIndexAction(), &action))
        OpenPlanPart(window, folder->plans.plans[action.plan], action.part);
    else if (section != 0 && section != appState.currentSection)
        ShowSection(window, section);
    if (folder != nullptr)
        free(folder->chapter.stream);
    free(folder);
}
