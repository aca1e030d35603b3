#include "next_reading.h"

#include "../calendar/civil_date.h"
#include "../calendar/week_readings.h"
#include "../program/app_state.h"
#include "plan_part.h"
#include "this_week.h"

bool NextReadingNow(ReadingPlan* plan)
{
    SYSTEMTIME now = {};
    readLocalTime(&now);
    const PortionSchedule schedule = appState.israelSchedule ? SCHEDULE_ISRAEL : SCHEDULE_DIASPORA;
    long when = 0;
    return NextReading(DaysSinceEpoch(now.wYear, now.wMonth, now.wDay), now.wHour >= 12, schedule, plan, &when);
}

void ShowNextReading(HWND window)
{
    static ReadingPlan plan;
    if (!NextReadingNow(&plan) || OpenPlanPart(window, plan, 0) != 0)
        MessageBoxW(window, L"The book holds no reading for the coming days.", L"Quillmere", MB_OK | MB_ICONINFORMATION);
}
