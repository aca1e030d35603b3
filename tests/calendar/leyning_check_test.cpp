// Every Sabbath's whole reading against a reading library no one here wrote
// (Node.js and the npm package pinned in leyning/package-lock.json, installed
// into the build tree on first use): the Torah reading, the maftir, the
// haftarah and the Sephardi haftarah, as verse ranges. Ours come from the
// calendar's answer through the book's tables, as the reader shows them.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calendar/civil_date.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/portion_schedule.h"
#include "date_text.h"
#include "leyning_run.h"
#include "support/book_text.h"

namespace {

enum { CHECK_FIRST_YEAR = 1900, CHECK_LAST_YEAR = 2200 };

// What a Sabbath reads, each part as the book's tables write ranges.
struct Reading {
    std::string torah, maftir, haftarah, sephardi;
};

bool operator==(const Reading& a, const Reading& b)
{
    return a.torah == b.torah && a.maftir == b.maftir && a.haftarah == b.haftarah && a.sephardi == b.sephardi;
}

std::ostream& operator<<(std::ostream& out, const Reading& r)
{
    return out << "torah " << r.torah << " | maftir " << r.maftir << " | haftarah " << r.haftarah << " | sephardi "
               << r.sephardi;
}

// The library's answers for every Sabbath of the years checked, keyed by
// day and schedule.
std::map<std::pair<long, int>, Reading> ReadLibrary()
{
    std::map<std::pair<long, int>, Reading> library;
    const std::string path = RunLeyningScript("sabbaths.mjs", "sabbaths.tsv", CHECK_FIRST_YEAR, CHECK_LAST_YEAR);
    if (path.empty())
        return library;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t'))
            f.push_back(field);
        f.resize(6);
        int year = 0, month = 0, day = 0;
        if (sscanf(f[0].c_str(), "%d-%d-%d", &year, &month, &day) != 3)
            continue;
        const int schedule = f[1] == "I" ? SCHEDULE_ISRAEL : SCHEDULE_DIASPORA;
        library[{DaysSinceEpoch(year, month, day), schedule}] = Reading{f[2], f[3], f[4], f[5]};
    }
    return library;
}

// The n-th of the alternatives separated by '|'; the last when there are fewer.
std::string Alternative(const std::string& text, int n)
{
    std::vector<std::string> parts;
    std::stringstream all(text);
    std::string part;
    while (std::getline(all, part, '|'))
        parts.push_back(part);
    if (parts.empty())
        return text;
    return parts[n >= 0 && n < (int)parts.size() ? n : parts.size() - 1];
}

class LeyningCheck : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        portions = new std::vector<std::vector<std::string>>(
            ReadTsvRows(std::string(QM_SOURCE_DIR) + "/resources/book/portions.tsv", 10));
        specials = new std::vector<std::vector<std::string>>(
            ReadTsvRows(std::string(QM_SOURCE_DIR) + "/resources/book/special.tsv", 9));
    }
    static void TearDownTestSuite()
    {
        delete portions;
        delete specials;
    }

    // Our reading through the book's tables: portions.tsv's columns are
    // number, names, book, first and last verse, readings, the maftir's
    // first verse, haftarah, Sephardi haftarah; special.tsv's are key,
    // name, kind, haftarah, Sephardi haftarah, Torah reading, readings,
    // maftir, seventh reading.
    static Reading Ours(SabbathReading r)
    {
        Reading ours;
        if (r.first >= 1 && r.first <= PORTION_COUNT) {
            const std::vector<std::string>& first = (*portions)[r.first - 1];
            const std::vector<std::string>& last = (*portions)[(r.second != 0 ? r.second : r.first) - 1];
            ours.torah = first[3] + " " + first[4] + "-" + last[5];
            ours.maftir = last[3] + " " + last[7] + "-" + last[5];
        }
        const int portion = HaftarahPortion(r);
        if (portion != 0) {
            ours.haftarah = (*portions)[portion - 1][8];
            const std::vector<std::string>& row = (*portions)[SephardiHaftarahPortion(r) - 1];
            ours.sephardi = row[9].empty() ? row[8] : row[9];
        }
        if (r.special > SPECIAL_NONE && r.special < SPECIAL_COUNT) {
            const std::vector<std::string>& row = (*specials)[r.special - 1];
            if (row[2] == "festival")
                ours.torah = row[5];
            const std::string& roshChodesh = (*specials)[SPECIAL_ROSH_CHODESH - 1][7];
            if (!row[7].empty()) {
                ours.maftir = Alternative(row[7], r.variant);
                // Rosh Chodesh's reading, displaced from the maftir, becomes the seventh.
                if (r.roshChodesh && ours.maftir != roshChodesh)
                    ours.torah += ";" + (row[8].empty() ? roshChodesh : row[8]);
            }
            if (portion == 0) {
                ours.haftarah = row[3];
                ours.sephardi = row[4].empty() ? row[3] : row[4];
            }
        }
        return ours;
    }

    static std::vector<std::vector<std::string>>* portions;
    static std::vector<std::vector<std::string>>* specials;
};

std::vector<std::vector<std::string>>* LeyningCheck::portions = nullptr;
std::vector<std::vector<std::string>>* LeyningCheck::specials = nullptr;

TEST_F(LeyningCheck, EverySabbathReadsWhatTheLibraryReads)
{
    ASSERT_EQ(portions->size(), (size_t)PORTION_COUNT);
    ASSERT_EQ(specials->size(), (size_t)SPECIAL_COUNT - 1);
    const std::map<std::pair<long, int>, Reading> library = ReadLibrary();
    ASSERT_GT(library.size(), 30000u) << "the reading library gave no answers; are nodejs and npm installed?";

    const long first = DaysSinceEpoch(CHECK_FIRST_YEAR, 1, 1);
    const long last = DaysSinceEpoch(CHECK_LAST_YEAR, 12, 31);
    for (const PortionSchedule schedule : {SCHEDULE_DIASPORA, SCHEDULE_ISRAEL}) {
        const char* name = schedule == SCHEDULE_ISRAEL ? "Israel" : "diaspora";
        int compared = 0, differences = 0;
        for (long day = first + (6 - WeekdayOf(first)); day <= last; day += 7) {
            const auto it = library.find({day, schedule});
            const Reading theirs = it == library.end() ? Reading{} : it->second;
            const Reading ours = Ours(ReadingOnSabbath(day, schedule));
            ++compared;
            if (!(ours == theirs) && ++differences <= 20)
                ADD_FAILURE() << DateText(day) << " (" << name << ")\n  ours:    " << ours << "\n  library: "
                              << theirs;
        }
        EXPECT_EQ(differences, 0) << name;
        printf("Compared the readings of %d Sabbaths of %d to %d (%s): %d differ\n", compared, CHECK_FIRST_YEAR,
               CHECK_LAST_YEAR, name, differences);
    }
}

}  // namespace
