// The calendar at the ends of its arguments: every function answers at once
// (a day near the end of a 32-bit long once sent the year search round for
// ever in the win build), without overflow (the host build runs under
// UBSan), and with the answer its header gives outside the calendar's range.
#include <gtest/gtest.h>

#include <climits>

#include "calendar/civil_date.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/special_sabbath.h"

namespace {

struct DayCase {
    long day;
    HebrewDate date;  // {0, 0, 0}: outside the calendar
    int festival;     // FestivalOnSabbath in the diaspora
};

// Days at the ends of a long (32 bits in the win build, 64 on the host), of
// an int, and at the calendar's own ends.
const DayCase DAY_CASES[] = {
    {LONG_MIN, {0, 0, 0}, SPECIAL_NONE},
    {LONG_MIN + 1, {0, 0, 0}, SPECIAL_NONE},
    {INT_MIN, {0, 0, 0}, SPECIAL_NONE},
    {INT_MIN / 2, {0, 0, 0}, SPECIAL_NONE},
    {HEBREW_FIRST_DAY - 1, {0, 0, 0}, SPECIAL_NONE},
    {HEBREW_FIRST_DAY, {1, TISHREI, 1}, SPECIAL_ROSH_HASHANA_1},
    {HEBREW_FIRST_DAY + 9, {1, TISHREI, 10}, SPECIAL_YOM_KIPPUR},
    {HEBREW_LAST_DAY, {HEBREW_LAST_YEAR, ELUL, 29}, SPECIAL_NONE},
    {HEBREW_LAST_DAY + 1, {0, 0, 0}, SPECIAL_NONE},
    {INT_MAX / 2, {0, 0, 0}, SPECIAL_NONE},
    {INT_MAX - 1, {0, 0, 0}, SPECIAL_NONE},
    {INT_MAX, {0, 0, 0}, SPECIAL_NONE},
    {LONG_MAX - 1, {0, 0, 0}, SPECIAL_NONE},
    {LONG_MAX, {0, 0, 0}, SPECIAL_NONE},
};

TEST(CalendarLimits, DaysAtTheEnds)
{
    for (const DayCase& c : DAY_CASES) {
        const HebrewDate date = HebrewDateOf(c.day);
        EXPECT_EQ(date.year, c.date.year) << c.day;
        EXPECT_EQ(date.month, c.date.month) << c.day;
        EXPECT_EQ(date.day, c.date.day) << c.day;
        EXPECT_EQ(HebrewYearOf(c.day), c.date.year) << c.day;

        int variant = -1;
        EXPECT_EQ(FestivalOnSabbath(c.day, SCHEDULE_DIASPORA, &variant), c.festival) << c.day;
        EXPECT_EQ(variant, 0) << c.day;
        // Tazria alone: outside the calendar no occasion and no new moon.
        int roshChodesh = -1;
        const int special = SpecialOnSabbath(c.day, SabbathReading{27, 0, SPECIAL_NONE, 0, 0}, &roshChodesh);
        if (c.date.year == 0) {
            EXPECT_EQ(special, SPECIAL_NONE) << c.day;
            EXPECT_EQ(roshChodesh, 0) << c.day;
        }
        EXPECT_TRUE(roshChodesh == 0 || roshChodesh == 1) << c.day;

        // The weekday runs on by one a day, even across the end of a long.
        const int weekday = WeekdayOf(c.day);
        EXPECT_TRUE(weekday >= 0 && weekday <= 6) << c.day;
        if (c.day != LONG_MAX) {
            EXPECT_EQ(WeekdayOf(c.day + 1), (weekday + 1) % 7) << c.day;
        }
    }
    // 1 Tishrei of year 1 was a Monday.
    EXPECT_EQ(WeekdayOf(HEBREW_FIRST_DAY), 1);
}

TEST(CalendarLimits, YearsAtTheEnds)
{
    struct Case {
        long year;
        bool counted;
        long newYear;  // HebrewNewYear: the nearest end for a year outside
    };
    const long lastNewYear = HEBREW_LAST_DAY + 1 - HebrewYearLength(HEBREW_LAST_YEAR);
    const Case cases[] = {
        {LONG_MIN, false, HEBREW_FIRST_DAY},
        {INT_MIN, false, HEBREW_FIRST_DAY},
        {-1, false, HEBREW_FIRST_DAY},
        {0, false, HEBREW_FIRST_DAY},
        {1, true, HEBREW_FIRST_DAY},
        {HEBREW_LAST_YEAR, true, lastNewYear},
        {HEBREW_LAST_YEAR + 1, false, lastNewYear},
        {INT_MAX, false, lastNewYear},
        {LONG_MAX, false, lastNewYear},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HebrewNewYear(c.year), c.newYear) << c.year;
        const int length = HebrewYearLength(c.year);
        if (c.counted) {
            const int base = IsHebrewLeapYear(c.year) ? 383 : 353;
            EXPECT_TRUE(length >= base && length <= base + 2) << c.year << ": " << length;
        } else {
            EXPECT_EQ(length, 0) << c.year;
        }
        int sum = 0;
        for (int month = TISHREI; month <= ELUL; ++month)
            sum += HebrewMonthLength(c.year, month);
        EXPECT_EQ(sum, length) << c.year;
        // The leap years' cycle of 19 holds at both ends of a long.
        const long other = c.year > 0 ? c.year - 19 : c.year + 19;
        EXPECT_EQ(IsHebrewLeapYear(c.year), IsHebrewLeapYear(other)) << c.year;
    }
    // The first day of every year is one after the last of the year before.
    EXPECT_EQ(HebrewDay(HEBREW_LAST_YEAR, ELUL, 29), HEBREW_LAST_DAY);
    EXPECT_EQ(HebrewDay(2, TISHREI, 1), HebrewDay(1, ELUL, 29) + 1);
}

TEST(CalendarLimits, MonthsAndDaysOutOfRange)
{
    struct Case {
        long year;
        int month, day;
        long expected;
    };
    const long newYear = HebrewNewYear(5787);
    const Case cases[] = {
        {5787, TISHREI, 1, newYear},
        {5787, INT_MIN, 1, newYear},                        // before Tishrei: no month counted
        {5787, 0, 1, newYear},
        {5787, ELUL + 1, 1, HebrewNewYear(5788)},           // past Elul: the whole year
        {5787, INT_MAX, 1, HebrewNewYear(5788)},
        {5787, TISHREI, 0, newYear - 1},                    // the day runs back
        {5787, TISHREI, 31, newYear + 30},                  // and on
        {1, TISHREI, INT_MIN, HEBREW_FIRST_DAY},            // clamped to the calendar's days
        {HEBREW_LAST_YEAR, ELUL, INT_MAX, HEBREW_LAST_DAY},
        {LONG_MIN, TISHREI, 1, HEBREW_FIRST_DAY},
        {LONG_MAX, ELUL, 29, HEBREW_LAST_DAY},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HebrewDay(c.year, c.month, c.day), c.expected) << c.year << " " << c.month << " " << c.day;
    for (int month : {INT_MIN, -1, 0, ELUL + 1, INT_MAX})
        EXPECT_EQ(HebrewMonthLength(5787, month), 0) << month;
}

TEST(CalendarLimits, CivilDatesClamped)
{
    struct Case {
        int year, month, day;
        long expected;
    };
    const Case cases[] = {
        {1970, 1, 1, 0},
        {2026, 2, 31, 20515},                // runs on into March: the 3rd
        {1, 1, 1, -719162},
        {0, 1, 1, -719162},                  // years before the first are the first
        {INT_MIN, INT_MIN, INT_MIN, -719162},
        {9999, 12, 31, 2932896},
        {10000, 1, 1, 2932532},              // the last year, in the month and day asked
        {INT_MAX, INT_MAX, INT_MAX, 2932896},
        {2026, 13, 1, 20788},                // December
        {2026, 0, 1, 20454},                 // January
        {2026, 1, INT_MAX, 20484},           // the 31st
        {2026, 1, INT_MIN, 20454},           // the 1st
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysSinceEpoch(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_FALSE(CivilDateExists(INT_MAX, 1, 1));
    EXPECT_FALSE(CivilDateExists(2026, INT_MIN, 1));
    EXPECT_FALSE(CivilDateExists(2026, 1, INT_MAX));
}

}  // namespace
