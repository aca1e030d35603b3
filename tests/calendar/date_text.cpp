/*
 * Turns a count of days since 1970-01-01 into "YYYY-MM-DD" text, with integer arithmetic on the
 * proleptic Gregorian calendar.
 */
#include "date_text.h"

#include <stdio.h>

std::string DateText(long day)
{
    // From days to a date through 400-year eras that begin on 1 March.
    const long z = day + 719468;
    // Rounds down for negative z, so days before 0000-03-01 fall in era -1, not era 0.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long dayOfEra = z - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long m = (5 * dayOfYear + 2) / 153;
    const long d = dayOfYear - (153 * m + 2) / 5 + 1;
    const long month = m < 10 ? m + 3 : m - 9;
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[64];
    snprintf(text, sizeof text, "%04ld-%02ld-%02ld", year, month, d);
    return text;
}
