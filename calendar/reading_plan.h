// The reading of a day as a plan: its Torah parts, maftir, haftarah (and the
// Sephardi haftarah), Megillah, each a list of verse spans that may lie in
// any section. The plans are data from the book (generated from the reading
// library by tools/plans); the calendar picks a day's. The parts' kinds,
// the times and the records' limits are in content/book_plans.h.
#pragma once

#include "../content/book_plans.h"
#include "../content/verse_ref.h"
#include "portion_schedule.h"

struct PlanPart {
    uint8_t kind;  // a PlanPartKind
    uint8_t number;
    uint8_t spanCount;
    VerseSpan spans[PART_MAX_SPANS];
};

struct ReadingPlan {
    uint8_t time;  // a PlanTime
    int nameLength;
    BYTE name[PLAN_NAME_BYTES];  // the day's name in the book's codes, first letter first
    int partCount;
    PlanPart parts[PLAN_MAX_PARTS];
};

// The readings of day (days since 1 January 1970) in the day's order, at
// most capacity; returns how many: 0 on a day without one, for a day
// outside the years PORTION_FIRST_YEAR to PORTION_LAST_YEAR and when the
// book has no plans (the book's plans are loaded on first use and kept).
int ReadingsOfDay(long day, PortionSchedule schedule, ReadingPlan* out, int capacity);

// Every plan of the book, for a look over all of them: how many there are,
// and plan n (1..BookPlanCount()) into *out (false out of range, or for a
// plan that does not fit the record).
int BookPlanCount();
bool BookPlanAt(int n, ReadingPlan* out);
// How often the plans' tables of days give each plan: days[n] for plan n
// (1..capacity - 1), each day of each type of year and schedule counted
// once; days[0] stays 0.
void CountPlanDays(int* days, int capacity);
