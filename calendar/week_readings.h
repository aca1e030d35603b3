// The readings of the days ahead: those from a day to the coming Sabbath,
// which Choose Section lists, and the next reading from a moment on, which
// Next Reading opens.
#pragma once

#include "reading_plan.h"

enum { WEEK_MAX_PLANS = 7 * DAY_MAX_READINGS };

struct WeekPlans {
    int count;
    long days[WEEK_MAX_PLANS];  // each plan's day, days since 1 January 1970
    ReadingPlan plans[WEEK_MAX_PLANS];
};

// The readings from day through the coming Sabbath (day itself when it is
// one), in the days' order and each day's. *out is filled whole; count 0
// when none of the days has a reading.
void ReadingsToSabbath(long day, PortionSchedule schedule, WeekPlans* out);
// Which of a day's readings is the next one: after noon the afternoon's,
// else the evening's, else the morning's; before noon the morning's, else
// the day's first. -1 when count is 0.
int ReadingAtTime(const ReadingPlan* plans, int count, bool afterNoon);
// The next reading from day on: the day's own when it has one (chosen by
// ReadingAtTime), else the first of the next day that has one, looking at
// most NEXT_READING_DAYS ahead. False when none is found; *when receives
// the reading's day.
enum { NEXT_READING_DAYS = 14 };
bool NextReading(long day, bool afterNoon, PortionSchedule schedule, ReadingPlan* plan, long* when);
