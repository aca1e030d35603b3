#include "portion_schedule.h"

#include "civil_date.h"
#include "hebrew_calendar.h"
#include "special_sabbath.h"

enum {
    VAYAKHEL = 22, TZAV = 25, TAZRIA = 27, ACHREI_MOT = 29, BEHAR = 32, CHUKAT = 39,
    MATOT = 42, DEVARIM = 44, VAETCHANAN = 45, NITZAVIM = 51, VAYEILECH = 52, HAAZINU = 53
};

// Sabbaths from one new year to the next: at most 385 days.
enum { YEAR_SABBATHS = 56 };

struct YearSchedule {
    long firstSabbath;
    int count;
    SabbathReading readings[YEAR_SABBATHS];
};

// The days of a year that the schedule turns on.
struct YearDays {
    long newYear;
    long pesach;     // 15 Nisan
    long ninthOfAv;
    long nextYear;
};

static YearDays DaysOfYear(long year)
{
    return YearDays{HebrewNewYear(year), HebrewDay(year, NISAN, 15), HebrewDay(year, AV, 9),
                    HebrewNewYear(year + 1)};
}

// Whether a festival's reading replaces the portion on a Sabbath.
static bool IsFestival(long sabbath, PortionSchedule schedule)
{
    int variant = 0;
    return FestivalOnSabbath(sabbath, schedule, &variant) != SPECIAL_NONE;
}

static long SabbathOnOrAfter(long day)
{
    return day + (6 - WeekdayOf(day));
}

// The Sabbaths of the year's Tishrei before Bereshit that read a portion:
// 1 (Ha'azinu) or 2 (Vayeilech, then Ha'azinu). The year before reads
// Vayeilech with Nitzavim when it is 1.
static int TishreiPortionSabbaths(const YearDays& days, PortionSchedule schedule)
{
    int count = 0;
    for (long s = SabbathOnOrAfter(days.newYear); s <= days.newYear + 22; s += 7)
        count += IsFestival(s, schedule) ? 0 : 1;
    return count;
}

// Puts portions from..to on the free Sabbaths in slots, joining the pairs
// in priority (each pair named by its first portion) in that order, as many
// as the Sabbaths fall short. false when they cannot be made to fit.
static bool Fill(YearSchedule* schedule, const int* slots, int slotCount, int from, int to, const int* priority,
                 int priorityCount)
{
    int joins = (to - from + 1) - slotCount;
    bool joined[PORTION_COUNT + 1] = {};
    for (int i = 0; i < priorityCount && joins > 0; ++i) {
        if (priority[i] >= from && priority[i] + 1 <= to) {
            joined[priority[i]] = true;
            --joins;
        }
    }
    if (joins != 0)
        return false;
    int portion = from;
    for (int i = 0; i < slotCount; ++i) {
        SabbathReading& r = schedule->readings[slots[i]];
        r.first = portion;
        r.second = joined[portion] ? portion + 1 : 0;
        portion += r.second != 0 ? 2 : 1;
    }
    return portion == to + 1;
}

// The year's schedule; false (and no portions) when the year's Sabbaths
// cannot hold them.
static bool BuildYear(long year, PortionSchedule schedule, YearSchedule* out)
{
    const YearDays days = DaysOfYear(year);
    out->firstSabbath = SabbathOnOrAfter(days.newYear);
    out->count = 0;
    // Stretches of Sabbaths, each ending on one whose portion is fixed: the
    // last before Bereshit (Ha'azinu), in a common year the last before
    // Pesach (Tzav), the one before the ninth of Av or on it (Devarim), and
    // the last of the year (Nitzavim, alone or with Vayeilech). A leap year's
    // portions run from Bereshit to Devarim in one stretch.
    const bool leap = IsHebrewLeapYear(year);
    int slots[4][YEAR_SABBATHS];
    int slotCounts[4] = {};
    for (long s = out->firstSabbath; s < days.nextYear && out->count < YEAR_SABBATHS; s += 7) {
        const int i = out->count++;
        out->readings[i] = SabbathReading{};
        if (IsFestival(s, schedule))
            continue;
        const int stretch = s <= days.newYear + 22 ? 0 : (s < days.pesach && !leap) ? 1 : s <= days.ninthOfAv ? 2 : 3;
        slots[stretch][slotCounts[stretch]++] = i;
    }
    const int beforePesach = leap ? 0 : TZAV;
    // Which pairs join first when Sabbaths are short. A leap year's
    // second Adar leaves room for all but Chukat-Balak and Matot-Masei.
    static const int winter[] = {VAYAKHEL};
    static const int summer[] = {MATOT, TAZRIA, ACHREI_MOT, BEHAR, CHUKAT};
    static const int leapSummer[] = {MATOT, CHUKAT};
    static const int autumn[] = {NITZAVIM};
    const int lastOfYear = TishreiPortionSabbaths(DaysOfYear(year + 1), schedule) == 1 ? VAYEILECH : NITZAVIM;
    const int firstPortion = slotCounts[0] == 2 ? VAYEILECH : HAAZINU;
    bool fits = slotCounts[0] >= 1 && slotCounts[0] <= 2;
    fits = fits && Fill(out, slots[0], slotCounts[0], firstPortion, HAAZINU, nullptr, 0);
    fits = fits && Fill(out, slots[1], slotCounts[1], 1, beforePesach, leap ? nullptr : winter, leap ? 0 : 1);
    fits = fits && Fill(out, slots[2], slotCounts[2], beforePesach + 1, DEVARIM, leap ? leapSummer : summer, leap ? 2 : 5);
    fits = fits && Fill(out, slots[3], slotCounts[3], VAETCHANAN, lastOfYear, autumn, 1);
    if (!fits) {
        for (int i = 0; i < out->count; ++i)
            out->readings[i] = SabbathReading{};
    }
    return fits;
}

SabbathReading ReadingOnSabbath(long day, PortionSchedule schedule)
{
    if (day < DaysSinceEpoch(PORTION_FIRST_YEAR, 1, 1) || day > DaysSinceEpoch(PORTION_LAST_YEAR, 12, 31)
        || WeekdayOf(day) != 6)
        return SabbathReading{};
    YearSchedule year;
    BuildYear(HebrewYearOf(day), schedule, &year);
    const long i = (day - year.firstSabbath) / 7;
    SabbathReading reading = i >= 0 && i < year.count ? year.readings[i] : SabbathReading{};
    if (reading.first == 0)
        reading.special = FestivalOnSabbath(day, schedule, &reading.variant);
    else
        reading.special = SpecialOnSabbath(day, reading, &reading.roshChodesh);
    return reading;
}

// The Sabbath on or after a Gregorian date; false for a date that does not
// exist or lies outside the years the reader answers for.
static bool ComingSabbath(int year, int month, int day, long* sabbath)
{
    if (year < PORTION_FIRST_YEAR || year > PORTION_LAST_YEAR || !CivilDateExists(year, month, day))
        return false;
    *sabbath = SabbathOnOrAfter(DaysSinceEpoch(year, month, day));
    return true;
}

SabbathReading ThisWeeksReading(int year, int month, int day, PortionSchedule schedule)
{
    long s = 0;
    // The last days of 9999 have their Sabbath past the end: no reading.
    const SabbathReading r = ComingSabbath(year, month, day, &s) ? ReadingOnSabbath(s, schedule) : SabbathReading{};
    return r.first == 0 && r.special == SPECIAL_NONE ? SabbathReading{1, 0, SPECIAL_NONE, 0, 0} : r;
}

SabbathReading WeeklyPortion(int year, int month, int day, PortionSchedule schedule)
{
    long s = 0;
    if (ComingSabbath(year, month, day, &s)) {
        // No stretch of festivals covers more than three Sabbaths.
        for (int week = 0; week < 4; ++week, s += 7) {
            const SabbathReading r = ReadingOnSabbath(s, schedule);
            if (r.first != 0)
                return r;
        }
    }
    return SabbathReading{1, 0, SPECIAL_NONE, 0, 0};
}

int HaftarahPortion(SabbathReading reading)
{
    if (reading.special != SPECIAL_NONE || reading.first < 1 || reading.first > PORTION_COUNT)
        return 0;
    // Only neighbours are read together; any other second names no week.
    if (reading.second != 0 && (reading.second != reading.first + 1 || reading.second > PORTION_COUNT))
        return 0;
    if (reading.second == 0 || reading.first == ACHREI_MOT || reading.first == NITZAVIM)
        return reading.first;
    return reading.second;
}

int SephardiHaftarahPortion(SabbathReading reading)
{
    const int portion = HaftarahPortion(reading);
    return portion == ACHREI_MOT && reading.second != 0 ? reading.second : portion;
}
