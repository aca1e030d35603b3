// Gregorian dates as a count of days, for the calendar's arithmetic.
#pragma once

// Whether a Gregorian date exists (years 1 to 9999).
bool CivilDateExists(int year, int month, int day);
// Days from 1 January 1970 to a date (negative before it).
long DaysSinceEpoch(int year, int month, int day);
