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
    // The remainder first: 7 * year would overflow near the ends of a long.
    long r = year % 19;
    if (r < 0)
        r += 19;
    return (7 * r + 1) % 19 < 7;
}

static bool InCalendar(long year)
{
    return year >= HEBREW_FIRST_YEAR && year <= HEBREW_LAST_YEAR;
}

static long ClampedYear(long year)
{
    return year < HEBREW_FIRST_YEAR ? HEBREW_FIRST_YEAR : year > HEBREW_LAST_YEAR ? HEBREW_LAST_YEAR : year;
}

// Months from the molad of year 1 to the molad of Tishrei of year (from 1).
static long long MonthsBefore(long long year)
{
    const long long y = year - 1;
    return 235 * (y / 19) + 12 * (y % 19) + (7 * (y % 19) + 1) / 19;
}

// Day number (day 1 holds the first molad) of 1 Tishrei of year, for the
// years from 1 to the one after the calendar's last: the molad is never
// negative there, so the divisions round down.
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

// The day (since 1 January 1970) of 1 Tishrei, for the same years as NewYearDay.
static long long NewYearSinceEpoch(long year)
{
    // 1 Tishrei 5787 fell on 12 September 2026; the offset ties the two counts.
    return NewYearDay(year) - NewYearDay(5787) + DaysSinceEpoch(2026, 9, 12);
}

long HebrewNewYear(long year)
{
    return (long)NewYearSinceEpoch(ClampedYear(year));
}

int HebrewYearLength(long year)
{
    if (!InCalendar(year))
        return 0;
    return (int)(NewYearDay(year + 1) - NewYearDay(year));
}

int HebrewMonthLength(long year, int month)
{
    if (!InCalendar(year))
        return 0;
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
    case TEVET:
    case ADAR:
    case IYAR:
    case TAMMUZ:
    case ELUL:
        return 29;
    default:
        return 0;
    }
}

long HebrewDay(long year, int month, int day)
{
    year = ClampedYear(year);
    long long result = NewYearSinceEpoch(year);
    for (int m = TISHREI; m < month && m <= ELUL; ++m)
        result += HebrewMonthLength(year, m);
    result += (long long)day - 1;
    return result < HEBREW_FIRST_DAY ? HEBREW_FIRST_DAY : result > HEBREW_LAST_DAY ? HEBREW_LAST_DAY : (long)result;
}

long HebrewYearOf(long day)
{
    if (day < HEBREW_FIRST_DAY || day > HEBREW_LAST_DAY)
        return 0;
    // 1 January 1970 fell in 5730; years of 235/19 mean months on from there,
    // then a step or two to the year whose span holds the day.
    const long long estimate = 5730 + (long long)day * PARTS_PER_DAY * 19 / (235 * MONTH_PARTS);
    long year = (long)(estimate < HEBREW_FIRST_YEAR ? HEBREW_FIRST_YEAR
                       : estimate > HEBREW_LAST_YEAR ? HEBREW_LAST_YEAR : estimate);
    while (NewYearSinceEpoch(year) > day)
        --year;
    while (NewYearSinceEpoch(year + 1) <= day)
        ++year;
    return year;
}

HebrewDate HebrewDateOf(long day)
{
    HebrewDate date = {HebrewYearOf(day), TISHREI, 1};
    if (date.year == 0)
        return HebrewDate{0, 0, 0};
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
    // 1 January 1970 was a Thursday. The remainder first: day + 4 would
    // overflow at the end of a long.
    long w = (day % 7 + 4) % 7;
    if (w < 0)
        w += 7;
    return (int)w;
}
