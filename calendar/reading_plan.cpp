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
    if (loadedPlans.data == nullptr)
        LoadBookPlans(&loadedPlans);
    return loadedPlans.data != nullptr ? &loadedPlans : nullptr;
}

// Plan n of the book into *out; false for a plan that does not fit the
// record (it is left out rather than shown cut short).
static bool DecodePlan(const BookPlans& p, int n, ReadingPlan* out)
{
    unsigned at = PlanOffset(p, n);
    if (at == 0)
        return false;
    out->time = p.data[at] <= PLAN_EVENING ? p.data[at] : (uint8_t)PLAN_MORNING;
    const BYTE* name = p.data + PlansWord(p, at + 1);
    out->nameLength = (int)strlen((const char*)name);
    const int partCount = p.data[at + 3];
    if (out->nameLength > PLAN_NAME_BYTES || partCount > PLAN_MAX_PARTS)
        return false;
    memcpy(out->name, name, (size_t)out->nameLength);
    out->partCount = partCount;
    at += PLAN_FIXED_BYTES;
    for (int k = 0; k < partCount; k++) {
        PlanPart& part = out->parts[k];
        part.kind = p.data[at];
        part.number = p.data[at + 1];
        part.spanCount = p.data[at + 2];
        if (part.kind < PART_TORAH || part.kind > PART_MEGILLAH || part.spanCount > PART_MAX_SPANS)
            return false;
        at += PLAN_PART_FIXED_BYTES;
        for (int s = 0; s < part.spanCount; s++, at += PLAN_SPAN_BYTES) {
            const BYTE* b = p.data + at;
            part.spans[s] = VerseSpan{VerseRef{b[0], b[1], b[2]}, VerseRef{b[3], b[4], b[5]}};
        }
    }
    return true;
}

// The offset of the entry for the day n of a year of this type and
// schedule, after the last layer that has one; 0 when none has.
static unsigned DayEntry(const BookPlans& p, int weekday, int length, unsigned mask, long year, int n)
{
    unsigned found = 0;
    for (int layer = 0; layer < p.layerCount; layer++) {
        unsigned at = LayerOffset(p, layer);
        if (p.data[at] != weekday || (int)PlansWord(p, at + 1) != length || (p.data[at + 3] & mask) == 0
            || (long)PlansWord(p, at + 4) > year)
            continue;
        const unsigned entries = PlansWord(p, at + 6);
        at += PLANS_LAYER_FIXED_BYTES;
        for (unsigned e = 0; e < entries; e++) {
            const int day = (int)PlansWord(p, at);
            if (day > n)
                break;
            if (day == n) {
                found = at;
                break;
            }
            at += PLANS_ENTRY_FIXED_BYTES + 2u * p.data[at + 2];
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
    const unsigned entry =
        DayEntry(*plans, WeekdayOf(newYear), HebrewYearLength(year), mask, year, (int)(day - newYear));
    if (entry == 0)
        return 0;
    const int count = plans->data[entry + 2];
    int read = 0;
    for (int k = 0; k < count && read < capacity; k++)
        if (DecodePlan(*plans, (int)PlansWord(*plans, entry + PLANS_ENTRY_FIXED_BYTES + 2u * (unsigned)k), &out[read]))
            read++;
    return read;
}
