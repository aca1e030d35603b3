// The readings of dated days from the shipped book's plans: weekday
// readings, Rosh Chodesh, Chanukah, a fast's morning and afternoon, Purim
// and its eve, festivals in each schedule, a joined week and a festival
// Sabbath, each part by part; and days that have none or lie outside the
// years the reader answers for.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "calendar/civil_date.h"
#include "calendar/reading_plan.h"
#include "content/book_plans.h"
#include "content/section_loader.h"
#include "plan_text.h"

namespace {

// One dated day and what ReadingsOfDay should give for it in the given schedule; whole PlanText
// lines are compared, so a difference in time, name, any span or column order fails the case.
struct DatedCase {
    const char* what;
    int year, month, day;
    PortionSchedule schedule;
    std::vector<std::string> readings;  // as PlanText writes them, in the day's order
};

// The Megillah column as PlanText writes it, one numbered part per chapter, shared by the fast's
// evening and Purim's morning.
const char* const ESTHER = "1:Esth 1:1-1:22;2:Esth 2:1-2:23;3:Esth 3:1-3:15;4:Esth 4:1-4:17;5:Esth 5:1-5:14;"
                           "6:Esth 6:1-6:14;7:Esth 7:1-7:10;8:Esth 8:1-8:17;9:Esth 9:1-9:32;10:Esth 10:1-10:3";
// Carries the last columns along with the Torah. The haftarah appears twice because a plan without
// a Sephardi part repeats it, and a trailing tab leaves the Megillah column empty.
const char* const FAST_AFTERNOON = "1:Exod 32:11-32:14;2:Exod 34:1-34:3;M:Exod 34:4-34:10\tIsa 55:6-56:8\tIsa 55:6-56:8\t";

// An empty list of readings expects ReadingsOfDay to return zero for that day.
const DatedCase CASES[] = {
    {"a Monday: the coming portion's first reading in three", 2026, 3, 16, SCHEDULE_DIASPORA,
     {"morning\tויקרא\t1:Lev 1:1-1:4;2:Lev 1:5-1:9;3:Lev 1:10-1:13\t\t\t"}},
    {"a Thursday before a joined week", 2026, 3, 12, SCHEDULE_ISRAEL,
     {"morning\tויקהל־פקודי\t1:Exod 35:1-35:3;2:Exod 35:4-35:10;3:Exod 35:11-35:20\t\t\t"}},
    {"Rosh Chodesh on a Thursday, in place of the weekday reading", 2026, 3, 19, SCHEDULE_DIASPORA,
     {"morning\tראש חודש ניסן\t1:Num 28:1-28:3;2:Num 28:3-28:5;3:Num 28:6-28:10;4:Num 28:11-28:15\t\t\t"}},
    {"Chanukah's sixth day on Rosh Chodesh Tevet", 2026, 12, 10, SCHEDULE_DIASPORA,
     {"morning\tחנוכה יום ו'\t1:Num 28:1-28:5;2:Num 28:6-28:10;3:Num 28:11-28:15;4:Num 7:42-7:47\t\t\t"}},
    {"the Fast of Esther: morning, afternoon, and Purim's Megillah at night", 2027, 3, 22, SCHEDULE_DIASPORA,
     {"morning\tתענית אסתר\t1:Exod 32:11-32:14;2:Exod 34:1-34:3;3:Exod 34:4-34:10\t\t\t",
      std::string("afternoon\tתענית אסתר (מנחה)\t") + FAST_AFTERNOON,
      std::string("evening\tערב פורים\t\t\t\t") + ESTHER}},
    {"Purim: the Torah reading and the Megillah", 2027, 3, 23, SCHEDULE_ISRAEL,
     {std::string("morning\tפורים\t1:Exod 17:8-17:10;2:Exod 17:11-17:13;3:Exod 17:14-17:16\t\t\t") + ESTHER}},
    {"Tisha B'Av: Lamentations in the morning, the fast's afternoon", 2026, 7, 23, SCHEDULE_DIASPORA,
     {"morning\tתשעה באב\t1:Deut 4:25-4:29;2:Deut 4:30-4:35;3:Deut 4:36-4:40\tJer 8:13-9:23\tJer 8:13-9:23\t"
      "1:Lam 1:1-1:22;2:Lam 2:1-2:22;3:Lam 3:1-3:66;4:Lam 4:1-4:22;5:Lam 5:1-5:22",
      std::string("afternoon\tתשעה באב (מנחה)\t") + FAST_AFTERNOON}},
    {"the first day of Pesach: a haftarah of three ranges, the Sephardim's of two", 2027, 4, 22, SCHEDULE_ISRAEL,
     {"morning\tפסח א'\t1:Exod 12:21-12:24;2:Exod 12:25-12:28;3:Exod 12:29-12:36;4:Exod 12:37-12:42;"
      "5:Exod 12:43-12:51;M:Num 28:16-28:25\tJosh 3:5-3:7,Josh 5:2-6:1,Josh 6:27-6:27\t"
      "Josh 5:2-6:1,Josh 6:27-6:27\t"}},
    {"the second day of Rosh Hashanah", 2026, 9, 13, SCHEDULE_DIASPORA,
     {"morning\tראש השנה ב'\t1:Gen 22:1-22:3;2:Gen 22:4-22:8;3:Gen 22:9-22:14;4:Gen 22:15-22:19;"
      "5:Gen 22:20-22:24;M:Num 29:1-29:6\tJer 31:2-31:20\tJer 31:2-31:20\t"}},
    {"Simchat Torah in the diaspora: the second scroll's Genesis as the seventh reading", 2026, 10, 4,
     SCHEDULE_DIASPORA,
     {"morning\tשמחת תורה\t1:Deut 33:1-33:7;2:Deut 33:8-33:12;3:Deut 33:13-33:17;4:Deut 33:18-33:21;"
      "5:Deut 33:22-33:26;6:Deut 33:27-34:12;7:Gen 1:1-2:3;M:Num 29:35-30:1\tJosh 1:1-1:18\tJosh 1:1-1:18\t"}},
    {"Simchat Torah in Israel, on the Sabbath: eight readings and Ecclesiastes", 2026, 10, 3, SCHEDULE_ISRAEL,
     {"morning\tשמחת תורה (בשבת)\t1:Deut 33:1-33:7;2:Deut 33:8-33:12;3:Deut 33:13-33:17;4:Deut 33:18-33:21;"
      "5:Deut 33:22-33:26;6:Deut 33:27-33:29;7:Deut 34:1-34:12;8:Gen 1:1-2:3;M:Num 29:35-30:1\t"
      "Josh 1:1-1:18\tJosh 1:1-1:18\t1:Eccl 1:1-1:18;2:Eccl 2:1-2:26;3:Eccl 3:1-3:22;4:Eccl 4:1-4:17;"
      "5:Eccl 5:1-5:19;6:Eccl 6:1-6:12;7:Eccl 7:1-7:29;8:Eccl 8:1-8:17;9:Eccl 9:1-9:18;10:Eccl 10:1-10:20;"
      "11:Eccl 11:1-11:10;12:Eccl 12:1-12:14"}},
    {"the day after Simchat Torah in Israel has no reading", 2026, 10, 4, SCHEDULE_ISRAEL, {}},
    {"a joined week on Shabbat HaChodesh: the joined week's seven readings, HaChodesh's maftir", 2026, 3, 14,
     SCHEDULE_DIASPORA,
     {"morning\tויקהל־פקודי\t1:Exod 35:1-35:29;2:Exod 35:30-37:16;3:Exod 37:17-37:29;4:Exod 38:1-39:1;"
      "5:Exod 39:2-39:21;6:Exod 39:22-39:43;7:Exod 40:1-40:38;M:Exod 12:1-12:20\tEzek 45:16-46:18\t"
      "Ezek 45:18-46:15\t"}},
    {"a joined week with its own maftir and a Sephardi haftarah", 2026, 7, 11, SCHEDULE_DIASPORA,
     {"morning\tמטות־מסעי\t1:Num 30:2-31:12;2:Num 31:13-31:54;3:Num 32:1-32:19;4:Num 32:20-33:49;"
      "5:Num 33:50-34:15;6:Num 34:16-35:8;7:Num 35:9-36:13;M:Num 36:11-36:13\tJer 2:4-2:28,Jer 3:4-3:4\t"
      "Jer 2:4-2:28,Jer 4:1-4:2\t"}},
    {"a festival Sabbath: Chol HaMoed Pesach's seven readings and maftir", 2027, 4, 24, SCHEDULE_ISRAEL,
     {"morning\tשבת חל המועד פסח\t1:Exod 33:12-33:16;2:Exod 33:17-33:19;3:Exod 33:20-33:23;4:Exod 34:1-34:3;"
      "5:Exod 34:4-34:10;6:Exod 34:11-34:17;7:Exod 34:18-34:26;M:Num 28:19-28:25\tEzek 37:1-37:14\t"
      "Ezek 37:1-37:14\t1:Song 1:1-1:17;2:Song 2:1-2:17;3:Song 3:1-3:11;4:Song 4:1-4:16;5:Song 5:1-5:16;"
      "6:Song 6:1-6:12;7:Song 7:1-7:14;8:Song 8:1-8:14"}},
    {"a Tuesday without a festival has no reading", 2026, 3, 17, SCHEDULE_DIASPORA, {}},
};

class DatedReadings : public testing::TestWithParam<DatedCase> {};

TEST_P(DatedReadings, ArePartByPartTheDays)
{
    const DatedCase& c = GetParam();
    ReadingPlan plans[DAY_MAX_READINGS];
    // The capacity passed matches the array, so the count returned bounds the plans turned into
    // text below.
    const int count = ReadingsOfDay(DaysSinceEpoch(c.year, c.month, c.day), c.schedule, plans, DAY_MAX_READINGS);
    std::vector<std::string> ours;
    for (int n = 0; n < count; n++)
        ours.push_back(PlanText(plans[n]));
    // Comparing vectors checks the number of readings and their order as well as each line.
    EXPECT_EQ(ours, c.readings) << c.what;
}

// ValuesIn makes one test per entry of CASES.
INSTANTIATE_TEST_SUITE_P(Days, DatedReadings, testing::ValuesIn(CASES));

// A day with three readings asked for fewer gets the first ones in the day's
// order and nothing written past them.
TEST(ReadingsOfDay, StopsAtTheCapacityGiven)
{
    const long fast = DaysSinceEpoch(2027, 3, 22);
    ReadingPlan plans[3];
    // Every byte starts as 0xAB, so a slot the call leaves alone still reads back as the fill.
    memset(plans, 0xAB, sizeof plans);
    // The Fast of Esther has morning, afternoon and evening readings in CASES; capacity 2 keeps
    // the first two, so slot 1 is the afternoon and slot 2 stays untouched.
    ASSERT_EQ(ReadingsOfDay(fast, SCHEDULE_DIASPORA, plans, 2), 2);
    EXPECT_EQ(plans[1].time, PLAN_AFTERNOON);
    EXPECT_EQ(plans[2].time, 0xAB);
    // A capacity of zero, like the null buffer after it, must write nothing and return zero even
    // on a day with readings.
    EXPECT_EQ(ReadingsOfDay(fast, SCHEDULE_DIASPORA, plans, 0), 0);
    EXPECT_EQ(ReadingsOfDay(fast, SCHEDULE_DIASPORA, nullptr, 3), 0);
}

// Outside the years the reader answers for, and at the extremes of a day's
// count, there is no reading rather than a guess.
TEST(ReadingsOfDay, NoneOutsideTheYearsAnswered)
{
    ReadingPlan plan;
    // Days close to each end of the answered years, whose neighbours two days either way stay
    // inside them.
    const long inside[] = {DaysSinceEpoch(PORTION_FIRST_YEAR, 1, 3), DaysSinceEpoch(PORTION_LAST_YEAR, 12, 30)};
    // The days just past each end and the extremes of long and of int; none of them may give a
    // reading.
    const long outside[] = {DaysSinceEpoch(PORTION_FIRST_YEAR, 1, 1) - 1, DaysSinceEpoch(PORTION_LAST_YEAR, 12, 31) + 1,
                            LONG_MIN, LONG_MAX, INT_MIN, INT_MAX};
    int read = 0;
    // Any five days in a row hold a Monday or a Thursday, since those fall three and four days
    // apart.
    for (long day : inside)  // a Monday or Thursday lies within three days of each
        for (long d = day - 2; d <= day + 2; d++)
            read += ReadingsOfDay(d, SCHEDULE_DIASPORA, &plan, 1);
    // Each call with capacity 1 adds at most one, so at least two of the ten days probed must have
    // given a reading.
    EXPECT_GE(read, 2);
    for (long day : outside)
        EXPECT_EQ(ReadingsOfDay(day, SCHEDULE_ISRAEL, &plan, 1), 0) << day;
}

// Reads every record the way the reader does; with the data in a buffer of
// its exact size, AddressSanitizer catches a read past its end.
void WalkEveryRecord(const BookPlans& p)
{
    // Plans are numbered from 1 to planCount. For each, the byte three past its start bounds how
    // many two-byte part offsets are read after its PLAN_FIXED_BYTES.
    for (int n = 1; n <= p.planCount; n++) {
        const unsigned at = PlanOffset(p, n);
        for (unsigned k = 0; k < p.data[at + 3]; k++) {
            const unsigned part = PlansWord(p, at + PLAN_FIXED_BYTES + 2 * k);
            // A part's fixed bytes plus PLAN_SPAN_BYTES for each span counted at its byte 2 must
            // end inside the data.
            EXPECT_LE(part + PLAN_PART_FIXED_BYTES + PLAN_SPAN_BYTES * p.data[part + 2], p.size);
        }
    }
    for (int n = 0; n < p.layerCount; n++) {
        unsigned at = LayerOffset(p, n) + PLANS_LAYER_FIXED_BYTES;
        int day = 0, plan = 0;
        // Each layer's entry count is the word six bytes into it; a reader that returns 0 has
        // refused the data and ends both loops.
        for (unsigned e = 0; e < PlansWord(p, LayerOffset(p, n) + 6) && at != 0; e++) {
            unsigned count = 0;
            at = ReadPlansEntry(p, at, &day, &count);
            for (unsigned k = 0; k < count && at != 0; k++)
                at = ReadPlanNumber(p, at, &plan);
        }
        // No layer of data that opened may make a reader refuse partway through.
        EXPECT_NE(at, 0u);
    }
}

BYTE* CopyOf(const BYTE* data, unsigned length)
{
    // At least one byte is requested, so a zero length still gives a buffer to hand over;
    // otherwise the copy has exactly length bytes, which lets AddressSanitizer flag a read past
    // it.
    BYTE* copy = (BYTE*)malloc(length > 0 ? length : 1);
    memcpy(copy, data, length);
    return copy;
}

// The plans come from a resource: a copy cut short anywhere is refused, and
// one with a byte changed is refused or holds only records inside it.
TEST(BookPlans, RefusesPlansCutShortAndKeepsChangedOnesInside)
{
    unsigned size = 0;
    int error = 0;
    BYTE* whole = LoadCompressedResource(BOOK_PLANS_RESOURCE, &size, &error);
    ASSERT_NE(whole, nullptr);
    BookPlans plans;
    // The untouched resource must open and hold more than 100 plans before cut or changed copies
    // mean anything.
    ASSERT_TRUE(OpenBookPlans(CopyOf(whole, size), size, &plans));
    ASSERT_GT(plans.planCount, 100);
    FreeBookPlans(&plans);
    // A BookPlans built directly on the loaded bytes lets PlansWord read the counts at words 0 and
    // 2; the header plus two bytes per counted item make up the tables region.
    const unsigned tables = PLANS_HEADER_BYTES + 2 * (PlansWord(BookPlans{whole, size, 0, 0}, 0)
                                                      + PlansWord(BookPlans{whole, size, 0, 0}, 2));
    // Lengths go up one by one to 64 bytes past the tables, then by 97, then one by one again
    // through the last 64 bytes.
    for (unsigned length = 0; length < size; length += length < tables + 64 || length + 64 > size ? 1 : 97) {
        EXPECT_FALSE(OpenBookPlans(CopyOf(whole, length), length, &plans)) << length;
        // A refused open must leave plans.data null.
        EXPECT_EQ(plans.data, nullptr);
    }
    int accepted = 0;
    // Each byte of the tables and every 13th byte after them is set in turn to 0x00, 0x7F and
    // 0xFF, one change per copy.
    for (unsigned at = 0; at < size; at += at < tables ? 1 : 13) {
        for (const BYTE value : {(BYTE)0x00, (BYTE)0x7F, (BYTE)0xFF}) {
            BYTE* changed = CopyOf(whole, size);
            changed[at] = value;
            if (!OpenBookPlans(changed, size, &plans))
                continue;
            ++accepted;
            // A copy that still opens must keep every part and entry inside its bounds.
            WalkEveryRecord(plans);
            FreeBookPlans(&plans);
        }
    }
    EXPECT_GT(accepted, 0);  // a changed verse or day is still a well-formed record
    free(whole);
}

}  // namespace
