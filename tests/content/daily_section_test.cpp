/*
 * Checks DailySection, which maps a date to a section by its day count, and DaysSinceEpoch, the
 * signed day count from 1970-01-01.
 */
#include <gtest/gtest.h>

#include "content/daily_section.h"

namespace {

TEST(DailySection, PairsInTurnOneADay)
{
    struct Case {
        int year, month, day;
        int section;
    };
    // Sections 1, 3, 5, 7, 9 come in turn and repeat every five days: 2026-01-01 gives 1 and
    // 2026-01-06 gives 1 again. An impossible date gives 1.
    const Case cases[] = {
        {2026, 1, 1, 1},   {2026, 1, 2, 3},   {2026, 1, 5, 9},  {2026, 1, 6, 1},
        {2025, 12, 31, 9}, {2025, 12, 27, 1},  // before the first day too
        {2026, 2, 28, 7},  {2026, 3, 1, 9},    // no leap day in 2026
        {2028, 2, 29, 9},  {2028, 3, 1, 1},    // one in 2028
        {2100, 3, 1, 5},   {1970, 1, 1, 3},
        {2026, 2, 29, 1},  {2026, 13, 1, 1},  {2026, 4, 31, 1}, {0, 1, 1, 1},  // no such date
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailySection(c.year, c.month, c.day), c.section) << c.year << "-" << c.month << "-" << c.day;
}

TEST(DailySection, DaysSinceEpoch)
{
    EXPECT_EQ(DaysSinceEpoch(1970, 1, 1), 0);
    EXPECT_EQ(DaysSinceEpoch(2000, 3, 1), 11017);
    EXPECT_EQ(DaysSinceEpoch(2026, 1, 1), 20454);
    EXPECT_EQ(DaysSinceEpoch(1969, 12, 31), -1);
}

}  // namespace
