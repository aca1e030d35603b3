// Every day's readings from the book's plans against a reading library no
// one here wrote (Node.js and the npm package pinned in
// leyning/package-lock.json, installed into the build tree on first use):
// for every day of 1900 to 2200 in both schedules, each reading's time,
// name, Torah readings, maftir, haftarah, Sephardi haftarah and Megillah.
#include <gtest/gtest.h>

#include <stdio.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calendar/civil_date.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/reading_plan.h"
#include "date_text.h"
#include "leyning_run.h"
#include "plan_text.h"

namespace {

enum { CHECK_FIRST_YEAR = 1900, CHECK_LAST_YEAR = 2200 };

typedef std::map<std::pair<long, int>, std::vector<std::string>> DayReadings;

// The library's readings of every day of the years checked, keyed by day
// and schedule, each as PlanText writes ours.
DayReadings ReadLibrary()
{
    DayReadings library;
    const std::string path = RunLeyningScript("days.mjs", "days.tsv", CHECK_FIRST_YEAR, CHECK_LAST_YEAR);
    if (path.empty())
        return library;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        int year = 0, month = 0, day = 0;
        if (line.size() < 13 || sscanf(line.c_str(), "%d-%d-%d", &year, &month, &day) != 3)
            continue;
        const int schedule = line[11] == 'I' ? SCHEDULE_ISRAEL : SCHEDULE_DIASPORA;
        library[{DaysSinceEpoch(year, month, day), schedule}].push_back(line.substr(13));
    }
    return library;
}

std::string Lines(const std::vector<std::string>& readings)
{
    std::string text;
    for (const std::string& r : readings)
        text += "\n    " + r;
    return readings.empty() ? "\n    (none)" : text;
}

TEST(ReadingPlanCheck, EveryDayReadsWhatTheLibraryReads)
{
    const DayReadings library = ReadLibrary();
    ASSERT_GT(library.size(), 100000u) << "the reading library gave no answers; are nodejs and npm installed?";

    const long first = DaysSinceEpoch(CHECK_FIRST_YEAR, 1, 1);
    const long last = DaysSinceEpoch(CHECK_LAST_YEAR, 12, 31);
    for (const PortionSchedule schedule : {SCHEDULE_DIASPORA, SCHEDULE_ISRAEL}) {
        const char* name = schedule == SCHEDULE_ISRAEL ? "Israel" : "diaspora";
        int days = 0, readings = 0, differences = 0, sabbaths = 0, sabbathDifferences = 0;
        for (long day = first; day <= last; day++) {
            const auto it = library.find({day, schedule});
            const std::vector<std::string> theirs = it == library.end() ? std::vector<std::string>() : it->second;
            ReadingPlan plans[DAY_MAX_READINGS];
            const int count = ReadingsOfDay(day, schedule, plans, DAY_MAX_READINGS);
            std::vector<std::string> ours;
            for (int n = 0; n < count; n++)
                ours.push_back(PlanText(plans[n]));
            if (theirs.empty() && ours.empty())
                continue;
            ++days;
            readings += (int)theirs.size();
            const bool sabbath = WeekdayOf(day) == 6;
            sabbaths += sabbath;
            if (ours == theirs)
                continue;
            sabbathDifferences += sabbath;
            if (++differences <= 20)
                ADD_FAILURE() << DateText(day) << " (" << name << ")\n  ours:" << Lines(ours) << "\n  library:"
                              << Lines(theirs);
        }
        EXPECT_EQ(differences, 0) << name;
        printf("Compared the plans of %d days of %d to %d with %d readings (%s): %d differ\n", days,
               CHECK_FIRST_YEAR, CHECK_LAST_YEAR, readings, name, differences);
        printf("Compared the plans of %d Sabbaths of %d to %d (%s): %d differ\n", sabbaths, CHECK_FIRST_YEAR,
               CHECK_LAST_YEAR, name, sabbathDifferences);
    }
}

}  // namespace
