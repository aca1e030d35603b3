/*
 * Turns the book's packed plan data into ReadingPlan records. Every public function gets the data
 * through Plans(), which loads it once. DayPlans finds the plan numbers for one day of a Hebrew
 * year. It matches layers on the new year's weekday, the year's length, the schedule's bit and a
 * starting year. DecodePlan then unpacks each number into a record. CountPlanDays walks the same
 * day tables without any of that matching.
 */
#include "reading_plan.h"

#include <string.h>

#include "../content/book_plans.h"
#include "civil_date.h"
#include "hebrew_calendar.h"

// The book's plans, loaded on first use and kept: a week's days ask for
// them one after another, and the book does not change while the reader runs.
static BookPlans loadedPlans;

static const BookPlans* Plans()
{
    // A failed load leaves data null, so the next call tries to load again.
    if (loadedPlans.data == nullptr)
        LoadBookPlans(&loadedPlans);
    return loadedPlans.data != nullptr ? &loadedPlans : nullptr;
}

// Plan n of the book into *out; false for a plan that does not fit the
// record (it is left out rather than shown cut short).
static bool DecodePlan(const BookPlans& p, int n, ReadingPlan* out)
{
    const unsigned at = PlanOffset(p, n);
    if (at == 0)
        return false;
    // Any time code above PLAN_EVENING is taken as PLAN_MORNING.
    out->time = p.data[at] <= PLAN_EVENING ? p.data[at] : (uint8_t)PLAN_MORNING;
    // The name sits at the offset stored in the word at at + 1 and runs to its terminating zero
    // byte.
    const BYTE* name = p.data + PlansWord(p, at + 1);
    out->nameLength = (int)strlen((const char*)name);
    const int partCount = p.data[at + 3];
    // On false, *out may already hold part of the plan; callers skip that plan rather than use it.
    if (out->nameLength > PLAN_NAME_BYTES || partCount > PLAN_MAX_PARTS)
        return false;
    memcpy(out->name, name, (size_t)out->nameLength);
    out->partCount = partCount;
    for (int k = 0; k < partCount; k++) {
        const BYTE* record = p.data + PlansWord(p, at + PLAN_FIXED_BYTES + 2u * (unsigned)k);
        PlanPart& part = out->parts[k];
        part.kind = record[0];
        part.number = record[1];
        part.spanCount = record[2];
        if (part.kind < PART_TORAH || part.kind > PART_MEGILLAH || part.spanCount > PART_MAX_SPANS)
            return false;
        for (int s = 0; s < part.spanCount; s++) {
            const BYTE* b = record + PLAN_PART_FIXED_BYTES + PLAN_SPAN_BYTES * s;
            // A span takes five bytes: book, first chapter, first verse, last chapter, last verse,
            // so both ends lie in the same book.
            part.spans[s] = VerseSpan{VerseRef{b[0], b[1], b[2]}, VerseRef{b[0], b[3], b[4]}};
        }
    }
    return true;
}

// The plans of the day n of a year of this type and schedule, from the
// last layer that has an entry for it, at most DAY_MAX_READINGS of them;
// -1 when no layer has one.
static int DayPlans(const BookPlans& p, int weekday, int length, unsigned mask, long year, int n,
                    int numbers[DAY_MAX_READINGS])
{
    int found = -1;
    for (int layer = 0; layer < p.layerCount; layer++) {
        unsigned at = LayerOffset(p, layer);
        // A layer applies only to years with this new-year weekday and length, only with the
        // schedule's bit set, and only from its starting year on.
        if (p.data[at] != weekday || (int)PlansWord(p, at + 1) != length || (p.data[at + 3] & mask) == 0
            || (long)PlansWord(p, at + 4) > year)
            continue;
        const unsigned entries = PlansWord(p, at + 6);
        at += PLANS_LAYER_FIXED_BYTES;
        int day = 0, plan = 0;
        // The loop ends once it has read an entry whose day passes n; that entry's numbers are
        // stepped over unused. An offset of 0 from a reader ends the layer.
        for (unsigned e = 0; e < entries && at != 0 && day <= n; e++) {
            unsigned count = 0;
            at = ReadPlansEntry(p, at, &day, &count);
            // A later matching layer's entry for n restarts the list, so the last such layer wins;
            // numbers past DAY_MAX_READINGS are dropped.
            if (day == n)
                found = 0;
            for (unsigned k = 0; k < count && at != 0; k++) {
                at = ReadPlanNumber(p, at, &plan);
                if (day == n && found < DAY_MAX_READINGS)
                    numbers[found++] = plan;
            }
        }
    }
    return found;
}

int ReadingsOfDay(long day, PortionSchedule schedule, ReadingPlan* out, int capacity)
{
    if (out == nullptr || capacity <= 0 || day < DaysSinceEpoch(PORTION_FIRST_YEAR, 1, 1)
        || day > DaysSinceEpoch(PORTION_LAST_YEAR, 12, 31))
        return 0;
    const BookPlans* plans = Plans();
    if (plans == nullptr)
        return 0;
    const long year = HebrewYearOf(day);
    const long newYear = HebrewNewYear(year);
    const unsigned mask = schedule == SCHEDULE_ISRAEL ? PLANS_ISRAEL : PLANS_DIASPORA;
    int numbers[DAY_MAX_READINGS];
    const int count =
        DayPlans(*plans, WeekdayOf(newYear), HebrewYearLength(year), mask, year, (int)(day - newYear), numbers);
    int read = 0;
    // A count of -1 reads nothing. A plan that fails to decode takes no slot, so the next plan
    // fills it.
    for (int k = 0; k < count && read < capacity; k++)
        if (DecodePlan(*plans, numbers[k], &out[read]))
            read++;
    return read;
}

int BookPlanCount()
{
    const BookPlans* plans = Plans();
    return plans != nullptr ? plans->planCount : 0;
}

bool BookPlanAt(int n, ReadingPlan* out)
{
    const BookPlans* plans = Plans();
    // The checks run before DecodePlan, so it only ever sees n within 1..planCount.
    return plans != nullptr && out != nullptr && n >= 1 && n <= plans->planCount && DecodePlan(*plans, n, out);
}

void CountPlanDays(int* days, int capacity)
{
    if (days == nullptr || capacity <= 0)
        return;
    memset(days, 0, sizeof(int) * (size_t)capacity);
    const BookPlans* plans = Plans();
    if (plans == nullptr)
        return;
    const BookPlans& p = *plans;
    // Unlike DayPlans, every layer and entry counts here, with no test of weekday, length,
    // schedule or year.
    for (int layer = 0; layer < p.layerCount; layer++) {
        unsigned at = LayerOffset(p, layer);
        const unsigned entries = PlansWord(p, at + 6);
        at += PLANS_LAYER_FIXED_BYTES;
        int day = 0, plan = 0;
        for (unsigned e = 0; e < entries && at != 0; e++) {
            unsigned count = 0;
            at = ReadPlansEntry(p, at, &day, &count);
            for (unsigned k = 0; k < count && at != 0; k++) {
                at = ReadPlanNumber(p, at, &plan);
                // Numbers outside 1..capacity - 1 are skipped, which keeps the writes inside days.
                if (plan >= 1 && plan < capacity)
                    days[plan]++;
            }
        }
    }
}
