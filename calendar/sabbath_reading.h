// What a Sabbath reads, as a record: the types that the portions' schedule
// and the special Sabbaths share.
#pragma once

#include "special_reading.h"

enum { PORTION_COUNT = 54 };
// The Gregorian years the reader answers for.
enum { PORTION_FIRST_YEAR = 2, PORTION_LAST_YEAR = 9999 };

enum PortionSchedule { SCHEDULE_DIASPORA = 0, SCHEDULE_ISRAEL = 1 };

// Portions are numbered 1 (Bereshit) to 54; second is first + 1 when two
// are read together, else 0. special (a SpecialReading) names the reading
// that replaces the portion's haftarah, SPECIAL_NONE when none does; on a
// festival first and second are 0 and special names the festival. variant
// picks among the special's maftirs that depend on the day (in the book's
// table, alternatives separated by '|'): 0 for the first or only one.
// roshChodesh is 1 on a Sabbath that is also a day of Rosh Chodesh (the new
// year excepted); where another special's maftir is read, Rosh Chodesh's
// becomes the seventh reading.
struct SabbathReading {
    int first;
    int second;
    int special;
    int variant;
    int roshChodesh;
};
