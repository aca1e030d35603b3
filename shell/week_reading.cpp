/*
 * Holds the week in one static PreparedWeek that the other calls read. PrepareThisWeek reads the
 * date through readLocalTime and picks the schedule. It finds the coming Sabbath's morning plan,
 * the sections of its first Torah and haftarah parts, and builds the notice. Until it runs, the
 * other calls return the state it last left. When the reading cannot be placed, section 1 and the
 * first portion's notice take its place.
 */
#include "week_reading.h"

#include "../calendar/civil_date.h"
#include "../calendar/hebrew_calendar.h"
#include "../calendar/portion_schedule.h"
#include "../content/book_readings.h"
#include "../content/verse_locator.h"
#include "../program/app_state.h"
#include "shown_plan.h"

// Defaults to GetLocalTime; swapping the pointer changes the date PrepareThisWeek uses.
void (*readLocalTime)(SYSTEMTIME* now) = GetLocalTime;

static PreparedWeek thisWeek;

const PreparedWeek& ThisWeek()
{
    return thisWeek;
}

const WeekNotice& ThisWeeksNotice()
{
    return thisWeek.notice;
}

// The coming Sabbath's reading as the notice and the sections take it.
static WeekReading ReadingOfWeek(const SYSTEMTIME& now, PortionSchedule schedule)
{
    const SabbathReading r = ThisWeeksReading(now.wYear, now.wMonth, now.wDay, schedule);
    // Rosh Chodesh sets the seventh reading's marker; otherwise it is 0.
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
    // The array is static, so each call overwrites what the previous one found.
    static ReadingPlan plans[DAY_MAX_READINGS];
    // Adding 6 less the weekday reaches the Sabbath; on a Sabbath the sum is 0 and the date itself
    // is used.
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
    // A special reading outside the book's count is treated as none.
    if (reading.special < 1 || reading.special > readings.specialCount)
        reading.special = 0;
    // These are reset on every call so a failed search leaves no earlier week's values.
    thisWeek.planned = false;
    thisWeek.haftarahSection = 0;
    thisWeek.haftarahPart = -1;
    unsigned section = 0;
    VersePlace place;
    if (SabbathPlan(now, schedule, &thisWeek.plan)) {
        // The week counts as planned only when a Torah part exists and the first verse of its
        // first span is found in the book.
        thisWeek.torahPart = FirstPartOf(thisWeek.plan, PART_TORAH);
        const PlanPart* torah = thisWeek.torahPart >= 0 ? &thisWeek.plan.parts[thisWeek.torahPart] : nullptr;
        // Where the reading begins, as OpenPlanPart opens it.
        thisWeek.planned = torah != nullptr && LocateVerse(torah->spans[0].first, &place);
        if (thisWeek.planned)
            section = place.section;
        thisWeek.haftarahPart = FirstPartOf(thisWeek.plan, PART_HAFTARAH);
        const PlanPart* haftarah =
            thisWeek.haftarahPart >= 0 ? &thisWeek.plan.parts[thisWeek.haftarahPart] : nullptr;
        // The haftarah is kept only when the Torah reading was placed and its own first verse is
        // found; otherwise haftarahPart becomes -1 and This Week's Haftarah does nothing.
        if (thisWeek.planned && haftarah != nullptr && LocateVerse(haftarah->spans[0].first, &place))
            thisWeek.haftarahSection = place.section;
        else
            thisWeek.haftarahPart = -1;
    }
    // A book without the week's sections opens its first, with no notice.
    if (!thisWeek.planned) {
        section = 1;
        // The fields give the first portion and the first haftarah, with no second portion,
        // special reading, variant or Sephardi haftarah.
        reading = WeekReading{1, 0, 0, 1, 0, 0, 0};
    }
    appState.weekSection = (uint16_t)section;
    MakeWeekNotice(readings, reading, &thisWeek.notice);
    return section;
}

void NoticeWithWeeksPlan()
{
    // A notice with no lines is passed as nullptr, so none shows.
    SetPlanNotice(thisWeek.notice.lineCount > 0 ? &thisWeek.notice : nullptr);
}

void HoldThisWeeksPlan(bool placeAtPart)
{
    // The plan is shown again only when the section on screen is the week's Torah section.
    if (thisWeek.planned && appState.weekSection != 0 && appState.currentSection == appState.weekSection) {
        NoticeWithWeeksPlan();
        HoldPlanShown(thisWeek.plan, thisWeek.torahPart, placeAtPart);
    }
}

bool IsThisWeeksSection(unsigned section)
{
    // weekSection 0 means no week is prepared; a haftarahSection of 0 never matches.
    return appState.weekSection != 0
           && (section == appState.weekSection || (section == thisWeek.haftarahSection && section != 0));
}

