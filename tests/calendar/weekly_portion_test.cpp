#include <gtest/gtest.h>

#include <climits>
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
        {2, 1, 1, D, 15, 0},        // the first year and the last the reader knows
        {9999, 12, 25, I, 5, 0},
        {9999, 12, 31, D, 1, 0},    // its Sabbath lies past them: Bereshit
        {1, 12, 31, D, 1, 0},       // outside the years known
        {10000, 1, 1, I, 1, 0},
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

TEST(WeeklyPortion, HaftarahOfTheWeek)
{
    struct Case {
        SabbathReading reading;
        int haftarah;
    };
    const Case cases[] = {
        {{10, 0, SPECIAL_NONE, 0, 0}, 10},
        {{27, 28, SPECIAL_NONE, 0, 0}, 28},
        {{22, 23, SPECIAL_NONE, 0, 0}, 23},
        {{29, 30, SPECIAL_NONE, 0, 0}, 29},   // after Achrei Mot-Kedoshim and Nitzavim-Vayeilech, the first's
        {{51, 52, SPECIAL_NONE, 0, 0}, 51},
        {{22, 23, SPECIAL_PARAH, 0, 0}, 0},   // a special Sabbath reads its own
        {{10, 0, SPECIAL_CHANUKAH_8, 0, 0}, 0},
        {{0, 0, SPECIAL_YOM_KIPPUR, 0, 0}, 0},
        {{55, 0, SPECIAL_NONE, 0, 0}, 0},
        {{-1, 0, SPECIAL_NONE, 0, 0}, 0},
        {{INT_MAX, 0, SPECIAL_NONE, 0, 0}, 0},
        // A second that is not the first's next names no week: no portion's
        // haftarah, where the second's (out of the table, say) was given.
        {{10, 12, SPECIAL_NONE, 0, 0}, 0},
        {{10, 9, SPECIAL_NONE, 0, 0}, 0},
        {{54, 55, SPECIAL_NONE, 0, 0}, 0},
        {{10, INT_MAX, SPECIAL_NONE, 0, 0}, 0},
        {{10, -1, SPECIAL_NONE, 0, 0}, 0},
        {{29, 31, SPECIAL_NONE, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HaftarahPortion(c.reading), c.haftarah) << c.reading.first << "-" << c.reading.second;
    // The Sephardim read Kedoshim's after the two.
    EXPECT_EQ(SephardiHaftarahPortion(SabbathReading{29, 30, SPECIAL_NONE, 0, 0}), 30);
    EXPECT_EQ(SephardiHaftarahPortion(SabbathReading{29, 0, SPECIAL_NONE, 0, 0}), 29);
    EXPECT_EQ(SephardiHaftarahPortion(SabbathReading{51, 52, SPECIAL_NONE, 0, 0}), 51);
    EXPECT_EQ(SephardiHaftarahPortion(SabbathReading{22, 23, SPECIAL_HACHODESH, 0, 0}), 0);
    EXPECT_EQ(SephardiHaftarahPortion(SabbathReading{29, 31, SPECIAL_NONE, 0, 0}), 0);
}

// The whole reading of dated Sabbaths (or of the week before them), where
// the calendar decides which special reading applies.
TEST(WeeklyPortion, ThisWeeksWholeReading)
{
    struct Case {
        int year, month, day;
        PortionSchedule schedule;
        int first, second, special, variant, roshChodesh;
    };
    const PortionSchedule D = SCHEDULE_DIASPORA, I = SCHEDULE_ISRAEL;
    const Case cases[] = {
        {2026, 12, 12, D, 10, 0, SPECIAL_CHANUKAH_8, 0, 0},          // Miketz on Chanukah's eighth day
        {2026, 12, 6, I, 10, 0, SPECIAL_CHANUKAH_8, 0, 0},           // from the Sunday before
        {2026, 12, 5, D, 9, 0, SPECIAL_CHANUKAH_1, 0, 0},
        {2027, 3, 6, D, 22, 0, SPECIAL_SHEKALIM, 0, 0},              // Vayakhel on Shekalim
        {2029, 3, 10, D, 22, 23, SPECIAL_PARAH, 0, 0},               // Vayakhel-Pekudei on Parah
        {2023, 3, 18, I, 22, 23, SPECIAL_HACHODESH, 0, 0},           // ... on HaChodesh
        {2022, 7, 16, I, 41, 0, SPECIAL_NONE, 0, 0},                 // Pinchas before 17 Tammuz
        {2022, 7, 23, D, 41, 0, SPECIAL_PINCHAS_AFTER_TAMMUZ_17, 0, 0},
        {2026, 4, 18, D, 27, 28, SPECIAL_ROSH_CHODESH, 0, 1},        // Tazria-Metzora on Rosh Chodesh Iyar
        {2021, 2, 13, I, 18, 0, SPECIAL_SHEKALIM, 0, 1},           // Shekalim wins over Rosh Chodesh
        {2021, 12, 4, D, 10, 0, SPECIAL_CHANUKAH_ROSH_CHODESH, 0, 1},
        {2022, 4, 2, D, 27, 0, SPECIAL_HACHODESH, 0, 1},
        {2026, 10, 10, D, 1, 0, SPECIAL_MACHAR_CHODESH, 0, 0},       // Bereshit on the eve of Cheshvan
        {2027, 3, 20, D, 24, 0, SPECIAL_ZACHOR, 0, 0},
        {2026, 10, 3, D, 0, 0, SPECIAL_SHMINI_ATZERET, 0, 0},        // a festival, kept apart abroad
        {2026, 10, 3, I, 0, 0, SPECIAL_SIMCHAT_TORAH, 0, 0},         // and with the Torah's rejoicing in Israel
        {2026, 4, 4, D, 0, 0, SPECIAL_PESACH_CHOL_HAMOED, 0, 0},
        {2021, 9, 25, D, 0, 0, SPECIAL_SUKKOT_CHOL_HAMOED, 2, 0},    // the middle days' maftir follows the day
        {2021, 9, 25, I, 0, 0, SPECIAL_SUKKOT_CHOL_HAMOED, 3, 0},
        {9999, 12, 31, D, 1, 0, SPECIAL_NONE, 0, 0},               // past the years known: Bereshit alone
        {1, 6, 1, I, 1, 0, SPECIAL_NONE, 0, 0},
        {2026, 2, 29, D, 1, 0, SPECIAL_NONE, 0, 0},
        {INT_MAX, INT_MAX, INT_MAX, D, 1, 0, SPECIAL_NONE, 0, 0},
        {INT_MIN, INT_MIN, INT_MIN, I, 1, 0, SPECIAL_NONE, 0, 0},
    };
    for (const Case& c : cases) {
        const SabbathReading r = ThisWeeksReading(c.year, c.month, c.day, c.schedule);
        const std::string date = std::to_string(c.year) + "-" + std::to_string(c.month) + "-"
                                 + std::to_string(c.day) + (c.schedule == I ? " Israel" : " diaspora");
        EXPECT_EQ(r.first, c.first) << date;
        EXPECT_EQ(r.second, c.second) << date;
        EXPECT_EQ(r.special, c.special) << date;
        EXPECT_EQ(r.variant, c.variant) << date;
        EXPECT_EQ(r.roshChodesh, c.roshChodesh) << date;
    }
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
