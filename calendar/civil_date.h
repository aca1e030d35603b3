// Gregorian dates as a count of days, for the calendar's arithmetic.
#pragma once

// The Gregorian years the calendar counts days in.
enum { CIVIL_FIRST_YEAR = 1, CIVIL_LAST_YEAR = 9999 };

// Whether a Gregorian date exists (years CIVIL_FIRST_YEAR to CIVIL_LAST_YEAR).
bool CivilDateExists(int year, int month, int day);
// Days from 1 January 1970 to a date (negative before it). A day past its
// month's end runs on into the next month. Outside the ranges the result
// would leave (years CIVIL_FIRST_YEAR to CIVIL_LAST_YEAR, months 1 to 12,
// days 1 to 31) each part is first clamped to its range, so that any
// arguments give a day of those years.
long DaysSinceEpoch(int year, int month, int day);
