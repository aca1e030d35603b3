// Our schedule of the weekly portions against hebcal's, Sabbath by Sabbath
// and day by day, for every year the reader knows.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <map>
#include <string>

#include "calendar/civil_date.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/portion_schedule.h"
#include "date_text.h"

namespace {

// The years compared: three centuries around today's.
enum { CHECK_FIRST_YEAR = 1900, CHECK_LAST_YEAR = 2200 };

// hebcal's names of the portions, in order.
const char* const hebcalNames[PORTION_COUNT] = {
    "Bereshit", "Noach", "Lech-Lecha", "Vayera", "Chayei Sara", "Toldot", "Vayetzei", "Vayishlach",
    "Vayeshev", "Miketz", "Vayigash", "Vayechi", "Shemot", "Vaera", "Bo", "Beshalach", "Yitro",
    "Mishpatim", "Terumah", "Tetzaveh", "Ki Tisa", "Vayakhel", "Pekudei", "Vayikra", "Tzav", "Shmini",
    "Tazria", "Metzora", "Achrei Mot", "Kedoshim", "Emor", "Behar", "Bechukotai", "Bamidbar", "Nasso",
    "Beha'alotcha", "Sh'lach", "Korach", "Chukat", "Balak", "Pinchas", "Matot", "Masei", "Devarim",
    "Vaetchanan", "Eikev", "Re'eh", "Shoftim", "Ki Teitzei", "Ki Tavo", "Nitzavim", "Vayeilech",
    "Ha'Azinu", "Vezot Haberakhah",
};

// Gives a reading in hebcal's spelling from 1-based portion numbers; for example, first 22 and
// second 23 give "Vayakhel-Pekudei".
std::string NameOf(SabbathReading r)
{
    // A Sabbath without a portion gets the same text that the comparison uses for a day hebcal
    // lists no Parashat for, so the two agree.
    if (r.first < 1 || r.first > PORTION_COUNT)
        return "(festival)";
    std::string name = hebcalNames[r.first - 1];
    if (r.second >= 1 && r.second <= PORTION_COUNT)
        name += std::string("-") + hebcalNames[r.second - 1];
    return name;
}

// hebcal's portion of each Sabbath that has one, by day; the years from
// the one before the first to the one after the last, so that the last
// days' coming Sabbath is there.
std::map<long, std::string> ReadHebcal(PortionSchedule schedule)
{
    std::map<long, std::string> sabbaths;
    char command[128];
    // Asks for 303 years starting at 1899, which is 1899 through 2201. "-i" selects the Israel
    // schedule. Error text is merged into the output and then dropped by the sscanf match below.
    snprintf(command, sizeof command, "hebcal -s -h -x -g %s --years %d %d 2>&1",
             schedule == SCHEDULE_ISRAEL ? "-i" : "", CHECK_LAST_YEAR - CHECK_FIRST_YEAR + 3,
             CHECK_FIRST_YEAR - 1);
    // When hebcal cannot be started, the map comes back empty, and the size assertion in the test
    // reports it.
    FILE* pipe = popen(command, "r");
    if (pipe == nullptr)
        return sabbaths;
    char line[256];
    while (fgets(line, sizeof line, pipe) != nullptr) {
        int year = 0, month = 0, day = 0;
        char name[200] = {};
        // Only "date Parashat name" lines count. The entry is keyed by the same day numbers that
        // ReadingOnSabbath takes, and a repeated day keeps its last name.
        if (sscanf(line, "%d-%d-%d Parashat %199[^\n]", &year, &month, &day, name) == 4)
            sabbaths[DaysSinceEpoch(year, month, day)] = name;
    }
    pclose(pipe);
    return sabbaths;
}

// Runs the same checks once for each schedule; the instantiation below names the runs "Diaspora"
// and "Israel".
class HebcalSchedule : public testing::TestWithParam<PortionSchedule> {};

TEST_P(HebcalSchedule, EverySabbathAndEveryDayAgree)
{
    const PortionSchedule schedule = GetParam();
    const std::map<long, std::string> hebcal = ReadHebcal(schedule);
    // About 15,800 Sabbaths fall in 303 years, so fewer than 10,000 named ones means hebcal failed
    // rather than disagreed.
    ASSERT_GT(hebcal.size(), 10000u) << "hebcal gave no schedule; is the hebcal package installed?";

    const long first = DaysSinceEpoch(CHECK_FIRST_YEAR, 1, 1);
    const long last = DaysSinceEpoch(CHECK_LAST_YEAR, 12, 31);
    int compared = 0;
    int differences = 0;
    // Weekday 6 is Saturday, so this starts on the first Sabbath on or after the first day;
    // 1900-01-01 is weekday 1, so the loop begins 5 days later, on 1900-01-06.
    for (long day = first + (6 - WeekdayOf(first)); day <= last; day += 7) {
        const auto it = hebcal.find(day);
        const std::string theirs = it == hebcal.end() ? "(festival)" : it->second;
        const std::string ours = NameOf(ReadingOnSabbath(day, schedule));
        ++compared;
        // Only the first 20 differences are reported, but all of them are counted, so the
        // expectation still sees the total.
        if (ours != theirs && ++differences <= 20)
            ADD_FAILURE() << DateText(day) << ": ours " << ours << ", hebcal " << theirs;
    }
    EXPECT_EQ(differences, 0);
    printf("Compared %d Sabbaths of %d to %d (%s)\n", compared, CHECK_FIRST_YEAR, CHECK_LAST_YEAR,
           schedule == SCHEDULE_ISRAEL ? "Israel" : "diaspora");

    // Every day opens the portion of the first Sabbath from it that has one.
    differences = 0;
    for (int year = CHECK_FIRST_YEAR; year <= CHECK_LAST_YEAR; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // CivilDateExists stops each month at its last day, for example the 29th in February
            // 2000 and the 28th in February 2100.
            for (int day = 1; CivilDateExists(year, month, day); ++day) {
                const long d = DaysSinceEpoch(year, month, day);
                // This finds the first listed Sabbath on or after d, which is d itself when d is
                // one. The extra year 2201 fetched from hebcal gives late December 2200 a
                // following Sabbath.
                const auto it = hebcal.lower_bound(d);
                ASSERT_NE(it, hebcal.end()) << DateText(d);
                const std::string ours = NameOf(WeeklyPortion(year, month, day, schedule));
                if (ours != it->second && ++differences <= 20)
                    ADD_FAILURE() << DateText(d) << ": ours " << ours << ", hebcal " << it->second;
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(Schedules, HebcalSchedule, testing::Values(SCHEDULE_DIASPORA, SCHEDULE_ISRAEL),
                         [](const testing::TestParamInfo<PortionSchedule>& info) {
                             return std::string(info.param == SCHEDULE_ISRAEL ? "Israel" : "Diaspora");
                         });

}  // namespace
