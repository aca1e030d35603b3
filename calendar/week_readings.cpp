/*
 * Gathers reading plans from ReadingsOfDay, either every plan from a day through the coming
 * Sabbath into one WeekPlans, or the single next plan, found by scanning up to NEXT_READING_DAYS
 * days and picking within the day through ReadingAtTime.
 */
#include "week_readings.h"

#include <string.h>

#include "hebrew_calendar.h"

void ReadingsToSabbath(long day, PortionSchedule schedule, WeekPlans* out)
{
    memset(out, 0, sizeof *out);
    const int weekday = WeekdayOf(day);
    for (int d = 0; d <= 6 - weekday; ++d) {
        ReadingPlan* at = out->plans + out->count;
        // Each day gets only the room the earlier days left, so the plans never pass
        // WEEK_MAX_PLANS.
        const int n = ReadingsOfDay(day + d, schedule, at, WEEK_MAX_PLANS - out->count);
        for (int k = 0; k < n; ++k)
            out->days[out->count + k] = day + d;
        out->count += n;
    }
}

static int FirstAt(const ReadingPlan* plans, int count, int time)
{
    for (int k = 0; k < count; ++k)
        if (plans[k].time == time)
            return k;
    return -1;
}

int ReadingAtTime(const ReadingPlan* plans, int count, bool afterNoon)
{
    if (count <= 0)
        return -1;
    int k = -1;
    if (afterNoon) {
        k = FirstAt(plans, count, PLAN_AFTERNOON);
        if (k < 0)
            k = FirstAt(plans, count, PLAN_EVENING);
    }
    if (k < 0)
        k = FirstAt(plans, count, PLAN_MORNING);
    // When no plan matches any of these times, the day's first plan is taken.
    return k >= 0 ? k : 0;
}

bool NextReading(long day, bool afterNoon, PortionSchedule schedule, ReadingPlan* plan, long* when)
{
    ReadingPlan plans[DAY_MAX_READINGS];
    for (int d = 0; d < NEXT_READING_DAYS; ++d) {
        const int count = ReadingsOfDay(day + d, schedule, plans, DAY_MAX_READINGS);
        if (count <= 0)
            continue;
        *plan = plans[ReadingAtTime(plans, count, d == 0 && afterNoon)];
        *when = day + d;
        return true;
    }
    return false;
}
