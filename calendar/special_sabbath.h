// Which special reading a Sabbath holds: a festival that replaces the
// portion, or an occasion that replaces the portion's haftarah (and often
// its maftir). Ashkenazi custom, in the order a synagogue calendar applies
// them when two meet.
#pragma once

#include "sabbath_reading.h"

// The festival whose reading replaces the portion on day (a Sabbath), as a
// SpecialReading, SPECIAL_NONE when none does and for a day outside the
// Hebrew calendar's (HEBREW_FIRST_DAY to HEBREW_LAST_DAY); *variant gets the
// choice of its maftir (see SabbathReading), else 0. A schedule other than
// SCHEDULE_DIASPORA is taken as Israel's.
int FestivalOnSabbath(long day, PortionSchedule schedule, int* variant);
// The SpecialReading that replaces the haftarah of a Sabbath that reads
// the portions in reading, SPECIAL_NONE when the portion's own is read, for
// a reading without a portion 1..PORTION_COUNT and for a day outside the
// Hebrew calendar's; *roshChodesh gets 1 when the day is also Rosh Chodesh,
// else 0.
int SpecialOnSabbath(long day, SabbathReading reading, int* roshChodesh);
