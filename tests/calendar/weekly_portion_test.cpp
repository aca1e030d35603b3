#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calendar/portion_schedule.h"

namespace {

TEST(WeeklyPortion, ComingSabbathsPortion)
{
    struct Case {
        int year, month, day;
        PortionSchedule schedule;
        int first, second;
    };
    const PortionSchedule D = SCHEDULE_DIASPORA, I = SCHEDULE_ISRAEL;
    const Case cases[] = {
        {2026, 12, 12, D, 10, 0},   // a Sabbath: Miketz itself
        {2026, 12, 6, D, 10, 0},    // the Sunday before
        {2026, 12, 13, I, 11, 0},   // the Sunday after: Vayigash
        {2026, 3, 10, D, 22, 23},   // Vayakhel-Pekudei
        {2026, 4, 4, D, 26, 0},     // Pesach's Sabbath reads no portion: Shmini the week after
        {2026, 5, 23, D, 35, 0},    // the second day of Shavuot abroad: Nasso a week later
        {2026, 5, 23, I, 35, 0},    // a plain Sabbath in Israel
        {2026, 5, 30, I, 36, 0},
        {2026, 9, 12, D, 53, 0},    // the new year on a Sabbath: Ha'azinu the week after
        {1900, 1, 1, D, 15, 0},
        {1899, 12, 31, D, 1, 0},    // outside the years known: Bereshit
        {2201, 1, 1, I, 1, 0},
        {2026, 2, 30, D, 1, 0},     // no such date
        {2026, 13, 1, D, 1, 0},
        {-5, 1, 1, D, 1, 0},
    };
    for (const Case& c : cases) {
        const SabbathReading r = WeeklyPortion(c.year, c.month, c.day, c.schedule);
        EXPECT_EQ(r.first, c.first) << c.year << "-" << c.month << "-" << c.day << " " << c.schedule;
        EXPECT_EQ(r.second, c.second) << c.year << "-" << c.month << "-" << c.day << " " << c.schedule;
    }
}

TEST(WeeklyPortion, HaftarahOfJoinedWeeks)
{
    EXPECT_EQ(HaftarahPortion(SabbathReading{10, 0}), 10);
    EXPECT_EQ(HaftarahPortion(SabbathReading{27, 28}), 28);
    EXPECT_EQ(HaftarahPortion(SabbathReading{22, 23}), 23);
    EXPECT_EQ(HaftarahPortion(SabbathReading{29, 30}), 29);
    EXPECT_EQ(HaftarahPortion(SabbathReading{51, 52}), 51);
}

}  // namespace

namespace {

TEST(WeeklyPortion, DaysFarOutNameNoPortion)
{
    const long extreme = std::numeric_limits<long>::max();
    for (long day : {-extreme - 1, -extreme / 2, -719468L - 7, 2932897L + 7, extreme / 2, extreme})
        EXPECT_EQ(ReadingOnSabbath(day, SCHEDULE_DIASPORA).first, 0) << day;
}

}  // namespace
