/*
 * Turns Gregorian dates into days from 1 January 1970 and tells whether a date exists, counting
 * each year from March so that the leap day comes last.
 */
#include "civil_date.h"

static int Clamped(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

long DaysSinceEpoch(int year, int month, int day)
{
    year = Clamped(year, CIVIL_FIRST_YEAR, CIVIL_LAST_YEAR);
    month = Clamped(month, 1, 12);
    day = Clamped(day, 1, 31);
    // Years that start in March put the leap day at the end.
    const long y = (long)year - (month <= 2 ? 1 : 0);
    const long era = y / 400;
    const long yearOfEra = y - era * 400;
    const long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1 January 1970 the sum before this subtraction is 719468 (era 4, year of era 369, day of
    // year 306), so that date becomes day 0.
    return era * 146097 + dayOfEra - 719468;
}

bool CivilDateExists(int year, int month, int day)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < CIVIL_FIRST_YEAR || year > CIVIL_LAST_YEAR || month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}
