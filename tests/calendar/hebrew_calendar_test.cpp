/*
 * Checks the Hebrew calendar against known Gregorian new-year dates. For every year from 5600 to
 * 6000 it also checks the year's length, the new year's weekday, the sum of the months, and the
 * join with the following year.
 */
#include <gtest/gtest.h>

#include "calendar/civil_date.h"
#include "calendar/hebrew_calendar.h"

namespace {

TEST(HebrewCalendar, NewYears)
{
    struct Case {
        long year;
        int gYear, gMonth, gDay;
    };
    const Case cases[] = {
        {5661, 1900, 9, 24}, {5785, 2024, 10, 3}, {5786, 2025, 9, 23}, {5787, 2026, 9, 12}, {5961, 2200, 9, 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HebrewNewYear(c.year), DaysSinceEpoch(c.gYear, c.gMonth, c.gDay)) << c.year;
        EXPECT_EQ(HebrewYearOf(HebrewNewYear(c.year)), c.year);
        // The day before each new year must belong to the year before, so HebrewYearOf's year
        // boundaries match HebrewNewYear's.
        EXPECT_EQ(HebrewYearOf(HebrewNewYear(c.year) - 1), c.year - 1);
    }
}

// The postponements keep every year to one of six lengths and the new year
// off Sunday, Wednesday and Friday; the months add up to the year.
TEST(HebrewCalendar, YearsAndMonthsHold)
{
    for (long year = 5600; year <= 6000; ++year) {
        const int length = HebrewYearLength(year);
        const int base = IsHebrewLeapYear(year) ? 383 : 353;
        EXPECT_TRUE(length >= base && length <= base + 2) << year << ": " << length;
        const int weekday = WeekdayOf(HebrewNewYear(year));
        EXPECT_TRUE(weekday != 0 && weekday != 3 && weekday != 5) << year;
        int sum = 0;
        for (int month = TISHREI; month <= ELUL; ++month)
            sum += HebrewMonthLength(year, month);
        EXPECT_EQ(sum, length) << year;
        EXPECT_EQ(HebrewDay(year + 1, TISHREI, 1), HebrewDay(year, ELUL, 29) + 1) << year;
    }
    int leapYears = 0;
    for (long year = 5701; year <= 5719; ++year)
        leapYears += IsHebrewLeapYear(year) ? 1 : 0;
    // Years 5701 through 5719 form one whole 19-year cycle, which must hold exactly 7 leap years.
    EXPECT_EQ(leapYears, 7);
    // 2026-12-12 is a Saturday, which fixes 6 as the Sabbath's weekday number.
    EXPECT_EQ(WeekdayOf(DaysSinceEpoch(2026, 12, 12)), 6);
}

}  // namespace
