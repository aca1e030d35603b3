// The Hebrew calendar: the molad of Tishrei, the postponements of the new
// year, the year's length and months. Days are counted from 1 January 1970
// (DaysSinceEpoch), so they compare directly with Gregorian dates.
#pragma once

enum HebrewMonth {
    TISHREI = 1, CHESHVAN, KISLEV, TEVET, SHEVAT, ADAR_I, ADAR, NISAN, IYAR, SIVAN, TAMMUZ, AV, ELUL
};

// 7 of every 19 years have a second Adar.
bool IsHebrewLeapYear(long year);
// The day of 1 Tishrei, after the postponements.
long HebrewNewYear(long year);
// 353, 354 or 355 days; 383, 384 or 385 in a leap year.
int HebrewYearLength(long year);
// Days in a month; 0 for ADAR_I in a common year.
int HebrewMonthLength(long year, int month);
// The day of a Hebrew date (month as HebrewMonth, day from 1).
long HebrewDay(long year, int month, int day);
// The Hebrew year that holds a day.
long HebrewYearOf(long day);

struct HebrewDate {
    long year;
    int month;  // a HebrewMonth
    int day;    // from 1
};

// The Hebrew date of a day.
HebrewDate HebrewDateOf(long day);
// 0 Sunday .. 6 Saturday.
int WeekdayOf(long day);
