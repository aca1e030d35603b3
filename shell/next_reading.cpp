#include "next_reading.h"

#include "../calendar/civil_date.h"
#include "../calendar/hebrew_calendar.h"
#include "../calendar/plan_names.h"
#include "../calendar/week_readings.h"
#include "../content/week_notice.h"
#include "../program/app_state.h"
#include "plan_part.h"
#include "shown_plan.h"
#include "week_reading.h"

// The notice over the reading opened, naming its day ("יום שלישי: פורים");
// it stays while the plan is shown.
static WeekNotice dayNotice;

// The reading at the local time (readLocalTime): today's when today has one
// (the afternoon's after noon), else the next day's that has one, and its day.
static bool NextReadingNow(ReadingPlan* plan, long* day)
{
    SYSTEMTIME now = {};
    readLocalTime(&now);
    const PortionSchedule schedule = appState.israelSchedule ? SCHEDULE_ISRAEL : SCHEDULE_DIASPORA;
    return NextReading(DaysSinceEpoch(now.wYear, now.wMonth, now.wDay), now.wHour >= 12, schedule, plan, day);
}

static void NameTheDay(const ReadingPlan& plan, long day)
{
    dayNotice = WeekNotice{};
    CodeText text = StartCodeText(dayNotice.lines[0], WEEK_NOTICE_BYTES);
    PutWeekdayName(&text, WeekdayOf(day));
    PutHebrew(&text, L": ");
    int length = 0;
    while (length < plan.nameLength && length < PLAN_NAME_BYTES && plan.name[length] != 0)
        length++;
    PutCodes(&text, plan.name, length);
    dayNotice.lineCount = 1;
}

void ShowNextReading(HWND window)
{
    ReadingPlan plan;
    long day = 0;
    if (!NextReadingNow(&plan, &day)) {
        MessageBoxW(window, L"The book holds no reading for the coming days.", L"Quillmere", MB_OK | MB_ICONINFORMATION);
        return;
    }
    NameTheDay(plan, day);
    SetPlanNotice(&dayNotice);
    if (OpenPlanPart(window, plan, 0) != 0)
        MessageBoxW(window, L"The book does not hold the next reading.", L"Quillmere", MB_OK | MB_ICONINFORMATION);
}
