// The two lines that tell a reader of a week of joined portions what the
// week reads, in the book's character codes (see content/char_tables.h)
// and, as the book stores its lines, in the order they are drawn: left to
// right, the last letter first.
#pragma once

#include "../platform/platform.h"
#include "portion_schedule.h"

enum { WEEK_NOTICE_BYTES = 64 };

struct WeekNotice {
    BYTE title[WEEK_NOTICE_BYTES];     // "פרשת תזריע-מצרע", zero-terminated
    BYTE subtitle[WEEK_NOTICE_BYTES];  // "הפטרת מצרע"; empty on a special Sabbath
};

// The notice of a week of two portions; false (and both lines empty) for a
// week of one portion or a reading that names no portion.
bool MakeWeekNotice(SabbathReading reading, WeekNotice* notice);
