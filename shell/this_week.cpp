#include "this_week.h"

#include "../calendar/civil_date.h"
#include "../calendar/hebrew_calendar.h"
#include "../calendar/portion_schedule.h"
#include "../calendar/reading_plan.h"
#include "../calendar/week_notice.h"
#include "../content/book_readings.h"
#include "../content/section_loader.h"
#include "../content/verse_locator.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../resources/resource_ids.h"
#include "../settings/settings_store.h"
#include "menus.h"
#include "navigation.h"
#include "plan_part.h"
#include "split_view.h"

void (*readLocalTime)(SYSTEMTIME* now) = GetLocalTime;

// The week last prepared: its notice, the coming Sabbath's reading as a
// plan, and the sections its reading and its haftarah open in.
static struct {
    WeekNotice notice;
    ReadingPlan plan;
    bool planned;              // plan is read this week and the book places its parts
    int torahPart;             // the plan's first Torah part
    int haftarahPart;          // the plan's haftarah; -1 for none
    uint16_t haftarahSection;  // 0 when the book does not hold it
} thisWeek;

const WeekNotice& ThisWeeksNotice()
{
    return thisWeek.notice;
}

// The coming Sabbath's reading as the notice and the sections take it.
static WeekReading ReadingOfWeek(const SYSTEMTIME& now, PortionSchedule schedule)
{
    const SabbathReading r = ThisWeeksReading(now.wYear, now.wMonth, now.wDay, schedule);
    const int seventhFrom = r.roshChodesh ? SPECIAL_ROSH_CHODESH : 0;
    return WeekReading{r.first, r.second, r.special, HaftarahPortion(r), r.variant, seventhFrom,
                       SephardiHaftarahPortion(r)};
}

static int FirstPartOf(const ReadingPlan& plan, int kind)
{
    for (int k = 0; k < plan.partCount && k < PLAN_MAX_PARTS; k++)
        if (plan.parts[k].kind == kind && plan.parts[k].spanCount > 0)
            return k;
    return -1;
}

// The morning reading of the coming Sabbath (the date itself on a
// Sabbath); false outside the calendar's years or when the book has none.
static bool SabbathPlan(const SYSTEMTIME& now, PortionSchedule schedule, ReadingPlan* plan)
{
    if (!CivilDateExists(now.wYear, now.wMonth, now.wDay))
        return false;
    const long day = DaysSinceEpoch(now.wYear, now.wMonth, now.wDay);
    static ReadingPlan plans[DAY_MAX_READINGS];
    const int count = ReadingsOfDay(day + (6 - WeekdayOf(day)), schedule, plans, DAY_MAX_READINGS);
    for (int i = 0; i < count; i++)
        if (plans[i].time == PLAN_MORNING) {
            *plan = plans[i];
            return true;
        }
    return false;
}

unsigned PrepareThisWeek()
{
    SYSTEMTIME now = {};
    readLocalTime(&now);
    const PortionSchedule schedule = appState.israelSchedule ? SCHEDULE_ISRAEL : SCHEDULE_DIASPORA;
    WeekReading reading = ReadingOfWeek(now, schedule);
    const BookReadings readings = LoadBookReadings();
    if (reading.special < 1 || reading.special > readings.specialCount)
        reading.special = 0;
    thisWeek.planned = false;
    thisWeek.haftarahSection = 0;
    thisWeek.haftarahPart = -1;
    unsigned section = 0;
    VersePlace place;
    if (SabbathPlan(now, schedule, &thisWeek.plan)) {
        thisWeek.torahPart = FirstPartOf(thisWeek.plan, PART_TORAH);
        const PlanPart* torah = thisWeek.torahPart >= 0 ? &thisWeek.plan.parts[thisWeek.torahPart] : nullptr;
        // Where the reading begins, as OpenPlanPart opens it.
        thisWeek.planned = torah != nullptr && LocateVerse(torah->spans[0].first, &place);
        if (thisWeek.planned)
            section = place.section;
        thisWeek.haftarahPart = FirstPartOf(thisWeek.plan, PART_HAFTARAH);
        const PlanPart* haftarah =
            thisWeek.haftarahPart >= 0 ? &thisWeek.plan.parts[thisWeek.haftarahPart] : nullptr;
        if (thisWeek.planned && haftarah != nullptr && LocateVerse(haftarah->spans[0].first, &place))
            thisWeek.haftarahSection = place.section;
        else
            thisWeek.haftarahPart = -1;
    }
    // A book without the week's sections opens its first, with no notice.
    if (!thisWeek.planned) {
        section = 1;
        reading = WeekReading{1, 0, 0, 1, 0, 0, 0};
    }
    appState.weekSection = (uint16_t)section;
    MakeWeekNotice(readings, reading, &thisWeek.notice);
    return section;
}

// The notice goes with the week's plan when it tells something.
static void NoticeWithPlan()
{
    SetPlanNotice(thisWeek.notice.lineCount > 0 ? &thisWeek.notice : nullptr);
}

void HoldThisWeeksPlan(bool placeAtPart)
{
    if (thisWeek.planned && appState.weekSection != 0 && appState.currentSection == appState.weekSection) {
        NoticeWithPlan();
        HoldPlanShown(thisWeek.plan, thisWeek.torahPart, placeAtPart);
    }
}

void ShowThisWeek(HWND window)
{
    const unsigned section = PrepareThisWeek();
    if (!thisWeek.planned) {
        ShowSection(window, section);
        return;
    }
    NoticeWithPlan();
    OpenPlanPart(window, thisWeek.plan, thisWeek.torahPart);
}

void ShowThisWeeksHaftarah(HWND window)
{
    PrepareThisWeek();
    if (thisWeek.haftarahPart < 0)
        return;
    NoticeWithPlan();
    OpenPlanPart(window, thisWeek.plan, thisWeek.haftarahPart);
}

bool IsThisWeeksSection(unsigned section)
{
    return appState.weekSection != 0
           && (section == appState.weekSection || (section == thisWeek.haftarahSection && section != 0));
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
    else if (appState.weekSection != 0 && appState.currentSection == thisWeek.haftarahSection)
        ShowThisWeeksHaftarah(window);
}

// The plan's part a notice line names; -1 for none.
static int PartNamed(const ReadingPlan& plan, int kind, int number)
{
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
    if (notice == nullptr || pane == nullptr || pane->lines == nullptr || px < pane->x || px >= pane->x + pane->width)
        return false;
    for (const LineRecord* line = pane->lines; line->flags != 0; line++) {
        int i = 0;
        while (i < place.lineCount && !(line->offset >= place.start[i] && line->offset < place.end[i]))
            i++;
        const int top = i < place.lineCount ? ShownLineTop(pane, line) : -1;
        if (top < 0 || py < top || py >= top + line->height)
            continue;
        const int part = PartNamed(thisWeek.plan, notice->partKind[i], notice->partNumber[i]);
        if (part < 0 || !thisWeek.planned)
            return false;
        SetPlanNotice(&thisWeek.notice);
        OpenPlanPart(window, thisWeek.plan, part);
        return true;
    }
    return false;
}
