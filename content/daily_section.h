// The section pair of a day, for the "/today" start: the pairs in turn, one
// a day, counted from DAILY_FIRST_DAY (1 January 2026), which reads (1, 2).
#pragma once

// The odd section of the pair to read on a date of the Gregorian calendar,
// round the book's pairs; section 1 for a date that does not exist.
int DailySection(int year, int month, int day);

// Days from 1 January 1970 to a date (negative before it).
long DaysSinceEpoch(int year, int month, int day);
