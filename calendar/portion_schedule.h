// The yearly schedule of the weekly portions: which portion, or which two
// joined portions, each Sabbath reads, in the diaspora and in Israel, and
// the Sabbaths whose festival reading replaces the portion.
#pragma once

enum { PORTION_COUNT = 54 };
enum { PORTION_FIRST_YEAR = 1900, PORTION_LAST_YEAR = 2200 };

enum PortionSchedule { SCHEDULE_DIASPORA = 0, SCHEDULE_ISRAEL = 1 };

// Portions are numbered 1 (Bereshit) to 54; second is first + 1 when two
// are read together, else 0. first 0: a festival's reading.
struct SabbathReading {
    int first;
    int second;
};

// What the Sabbath on day (days since 1 January 1970; must be a Saturday)
// reads; {0, 0} for a festival, a day that is no Sabbath, or one outside the
// Gregorian years 1 to 9999.
SabbathReading ReadingOnSabbath(long day, PortionSchedule schedule);
// This week's portion for a Gregorian date: the coming Sabbath's (the date
// itself on a Sabbath), or when a festival's reading replaces it, the next
// Sabbath's that has one. Bereshit alone for a date that does not exist or
// lies outside the years PORTION_FIRST_YEAR to PORTION_LAST_YEAR.
SabbathReading WeeklyPortion(int year, int month, int day, PortionSchedule schedule);
// The portion whose haftarah a week reads: the second of two joined
// portions, except after Achrei Mot-Kedoshim and Nitzavim-Vayeilech.
int HaftarahPortion(SabbathReading reading);
