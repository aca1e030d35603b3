// The Hebrew calendar: the molad of Tishrei, the postponements of the new
// year, the year's length and months. Days are counted from 1 January 1970
// (DaysSinceEpoch), so they compare directly with Gregorian dates.
//
// The calendar counts the years HEBREW_FIRST_YEAR to HEBREW_LAST_YEAR, the
// days HEBREW_FIRST_DAY (1 Tishrei of the first) to HEBREW_LAST_DAY (29 Elul
// of the last): every one of them fits a 32-bit long. Each function below
// says what it answers outside them; none loops long or overflows on any
// argument.
#pragma once

enum HebrewMonth {
    TISHREI = 1, CHESHVAN, KISLEV, TEVET, SHEVAT, ADAR_I, ADAR, NISAN, IYAR, SIVAN, TAMMUZ, AV, ELUL
};

constexpr long HEBREW_FIRST_YEAR = 1;
constexpr long HEBREW_LAST_YEAR = 1000000;
constexpr long HEBREW_FIRST_DAY = -2092590;  // a Monday in 3761 BCE
constexpr long HEBREW_LAST_DAY = 363154231;

// 7 of every 19 years have a second Adar; any year, the cycle running on
// both ways.
bool IsHebrewLeapYear(long year);
// The day of 1 Tishrei, after the postponements. A year outside the
// calendar's is taken as its nearest end (the first or the last year).
long HebrewNewYear(long year);
// 353, 354 or 355 days; 383, 384 or 385 in a leap year; 0 for a year
// outside the calendar's.
int HebrewYearLength(long year);
// Days in a month; 0 for ADAR_I in a common year, for a month that is no
// HebrewMonth and for a year outside the calendar's.
int HebrewMonthLength(long year, int month);
// The day of a Hebrew date (month as HebrewMonth, day from 1). A day past
// its month's end runs on into the next month (and 0 or below back into
// the one before); a year outside the calendar's is taken as its nearest
// end, and a day that would fall outside the calendar's days is its
// nearest end.
long HebrewDay(long year, int month, int day);
// The Hebrew year that holds a day; 0 for a day outside the calendar's.
long HebrewYearOf(long day);

struct HebrewDate {
    long year;
    int month;  // a HebrewMonth
    int day;    // from 1
};

// The Hebrew date of a day; {0, 0, 0} (no month and no day) for a day
// outside the calendar's.
HebrewDate HebrewDateOf(long day);
// 0 Sunday .. 6 Saturday, for any day.
int WeekdayOf(long day);
