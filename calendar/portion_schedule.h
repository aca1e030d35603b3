// The yearly schedule of the weekly portions: which portion, or which two
// joined portions, each Sabbath reads, in the diaspora and in Israel; the
// special Sabbaths whose haftarah (and maftir) replace the portion's; and
// the festivals whose reading replaces the portion. Ashkenazi custom.
#pragma once

#include "sabbath_reading.h"

// What the Sabbath on day (days since 1 January 1970; must be a Saturday)
// reads; all zero for a day that is no Sabbath or lies outside the years
// PORTION_FIRST_YEAR to PORTION_LAST_YEAR.
SabbathReading ReadingOnSabbath(long day, PortionSchedule schedule);
// This week's whole reading for a Gregorian date: the coming Sabbath's (the
// date itself on a Sabbath), a festival's included. Bereshit alone for a
// date that does not exist or lies outside PORTION_FIRST_YEAR to
// PORTION_LAST_YEAR.
SabbathReading ThisWeeksReading(int year, int month, int day, PortionSchedule schedule);
// This week's portion: as ThisWeeksReading, but when a festival's reading
// replaces the portion, the next Sabbath's that has one.
SabbathReading WeeklyPortion(int year, int month, int day, PortionSchedule schedule);
// The portion whose haftarah a week reads: the portion's own, or of two
// joined portions the second's, except after Achrei Mot-Kedoshim and
// Nitzavim-Vayeilech. 0 when the special's haftarah is read instead (every
// special names one), on a festival, and for a reading that names no
// portion 1..PORTION_COUNT or a second that is neither 0 nor the first's next.
int HaftarahPortion(SabbathReading reading);
// The same for the Sephardi haftarah (the portion's Sephardi one where it
// differs): after Achrei Mot-Kedoshim the Sephardim read the second's.
// 0 where HaftarahPortion gives 0.
int SephardiHaftarahPortion(SabbathReading reading);
