#include "hebrew_calendar.h"

#include "civil_date.h"

// Time is counted in parts: 1080 to the hour.
static const long long PARTS_PER_HOUR = 1080;
static const long long PARTS_PER_DAY = 24 * PARTS_PER_HOUR;
// A lunar month: 29 days, 12 hours and 793 parts.
static const long long MONTH_PARTS = 29 * PARTS_PER_DAY + 12 * PARTS_PER_HOUR + 793;
// The molad of Tishrei of year 1 (BaHaRaD): the second day of the week,
// 5 hours and 204 parts into it, counted from the evening that starts day 1.
static const long long FIRST_MOLAD = 1 * PARTS_PER_DAY + 5 * PARTS_PER_HOUR + 204;

bool IsHebrewLeapYear(long year)
{
    long r = (7 * year + 1) % 19;
    if (r < 0)
        r += 19;
    return r < 7;
}

// Months from the molad of year 1 to the molad of Tishrei of year.
static long long MonthsBefore(long year)
{
    const long long y = year - 1;
    long long cycles = y / 19;
    long long inCycle = y % 19;
    if (inCycle < 0) {
        inCycle += 19;
        cycles -= 1;
    }
    return 235 * cycles + 12 * inCycle + (7 * inCycle + 1) / 19;
}

// Day number (day 1 holds the first molad) of 1 Tishrei of year.
static long long NewYearDay(long year)
{
    const long long molad = FIRST_MOLAD + MonthsBefore(year) * MONTH_PARTS;
    long long day = molad / PARTS_PER_DAY;
    const long long parts = molad % PARTS_PER_DAY;
    // Weekday of the molad's day: day 1 was a Monday, so day % 7 counts from Sunday.
    const int weekday = (int)(day % 7);
    // Molad zaken: at or after noon (18 hours after the evening) the new
    // year waits a day; GaTaRaD and BeTU'TaKPaT keep the year's length in range.
    if (parts >= 18 * PARTS_PER_HOUR
        || (weekday == 2 && parts >= 9 * PARTS_PER_HOUR + 204 && !IsHebrewLeapYear(year))
        || (weekday == 1 && parts >= 15 * PARTS_PER_HOUR + 589 && IsHebrewLeapYear(year - 1)))
        day += 1;
    // Lo ADU: never on a Sunday, Wednesday or Friday.
    const int w = (int)(day % 7);
    if (w == 0 || w == 3 || w == 5)
        day += 1;
    return day;
}

long HebrewNewYear(long year)
{
    // 1 Tishrei 5787 fell on 12 September 2026; the offset ties the two counts.
    return (long)(NewYearDay(year) - NewYearDay(5787) + DaysSinceEpoch(2026, 9, 12));
}

int HebrewYearLength(long year)
{
    return (int)(NewYearDay(year + 1) - NewYearDay(year));
}

int HebrewMonthLength(long year, int month)
{
    const int length = HebrewYearLength(year);
    switch (month) {
    case CHESHVAN:
        return length % 10 == 5 ? 30 : 29;  // a full year
    case KISLEV:
        return length % 10 == 3 ? 29 : 30;  // a short year
    case ADAR_I:
        return IsHebrewLeapYear(year) ? 30 : 0;
    case TISHREI:
    case SHEVAT:
    case NISAN:
    case SIVAN:
    case AV:
        return 30;
    default:
        return 29;
    }
}

long HebrewDay(long year, int month, int day)
{
    long result = HebrewNewYear(year);
    for (int m = TISHREI; m < month && m <= ELUL; ++m)
        result += HebrewMonthLength(year, m);
    return result + day - 1;
}

long HebrewYearOf(long day)
{
    // Near the Gregorian year plus 3760; then step to the year whose span holds the day.
    long year = 3760 + 1970 + (long)((long long)day * 400 / 146097);
    while (HebrewNewYear(year) > day)
        --year;
    while (HebrewNewYear(year + 1) <= day)
        ++year;
    return year;
}

HebrewDate HebrewDateOf(long day)
{
    HebrewDate date = {HebrewYearOf(day), TISHREI, 1};
    long first = HebrewNewYear(date.year);
    while (date.month < ELUL && day >= first + HebrewMonthLength(date.year, date.month)) {
        first += HebrewMonthLength(date.year, date.month);
        ++date.month;
    }
    date.day = (int)(day - first) + 1;
    return date;
}

int WeekdayOf(long day)
{
    // 1 January 1970 was a Thursday.
    long w = (day + 4) % 7;
    if (w < 0)
        w += 7;
    return (int)w;
}
