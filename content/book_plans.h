// The book's reading plans: every plan a day may read, and for each type of
// Hebrew year the plans of its days. The book compiler writes them from
// resources/book/plans.tsv; the calendar picks a day's.
#pragma once

#include "../platform/platform.h"

enum PlanPartKind {
    PART_TORAH = 1,     // number: 1.. in the order read (a second scroll's too)
    PART_MAFTIR = 2,    // number 0, as the haftarot'
    PART_HAFTARAH = 3,
    PART_SEPHARDI = 4,  // only where the Sephardim read another haftarah
    PART_MEGILLAH = 5,  // number: 1.. one part per span the library lists
};

enum PlanTime { PLAN_MORNING = 0, PLAN_AFTERNOON = 1, PLAN_EVENING = 2 };

enum {
    PART_MAX_SPANS = 6,
    PLAN_MAX_PARTS = 32,
    PLAN_NAME_BYTES = 96,
    DAY_MAX_READINGS = 4,
};

enum {
    BOOK_PLANS_RESOURCE = 997,
    // A resource in a section's form (header and PalmDoc data) whose data
    // is, big-endian: the plans' count and the layers' count (u16 each);
    // the offset of each plan, then of each layer, from the data's start
    // (u16 each); the parts; the plans; the layers; the names.
    //
    // A part, which plans share: kind (u8, a PlanPartKind), number (u8),
    // spans' count (u8), then each span as its book, first chapter, first
    // verse, last chapter and last verse (u8 each).
    //
    // A plan: its time (u8, a PlanTime), its name's offset (u16: codes in
    // reading order ended by a 0), its parts' count (u8), then each part's
    // offset (u16).
    //
    // A layer of days: the weekday of 1 Tishrei (u8, 0 Sunday), the year's
    // days (u16), the schedules it holds for (u8: PLANS_DIASPORA and/or
    // PLANS_ISRAEL), the Hebrew year from which it holds (u16, 0 for all),
    // its entries' count (u16), then each entry: its day of the year as the
    // step from the entry before (from day 0, 1 Tishrei: one byte below
    // 0x80, else two with the first's top bit set), its plans' count (u8,
    // 0: no reading) and their numbers (from 1) in the day's order, each as
    // the step from the layer's number before (from 0): one byte below 0x80
    // for a step of -64 to 63 (step + 64), else two holding the number with
    // the first's top bit set. A day reads what the last layer that holds for its year and
    // schedule and has an entry for it says.
    PLANS_MAX_BYTES = 0xFFFF,  // what the u16 offsets reach
    PLANS_HEADER_BYTES = 4,
    PLAN_FIXED_BYTES = 4,
    PLAN_PART_FIXED_BYTES = 3,
    PLAN_SPAN_BYTES = 5,
    PLANS_LAYER_FIXED_BYTES = 8,
    PLANS_DIASPORA = 1,
    PLANS_ISRAEL = 2,
};

// The plans as loaded and checked: every offset, record and name inside
// data, every plan number of the layers a plan's.
struct BookPlans {
    BYTE* data;  // malloc'd; null when the book has none
    unsigned size;
    int planCount;
    int layerCount;
};

// Finds, decompresses and checks the book's plans; false, with *plans
// empty, when the book has none, memory runs out or a record is malformed.
bool LoadBookPlans(BookPlans* plans);
// The same over data already decompressed (malloc'd, size bytes): takes
// it, and frees it when it is refused.
bool OpenBookPlans(BYTE* data, unsigned size, BookPlans* plans);
void FreeBookPlans(BookPlans* plans);
// The big-endian u16 at offset.
unsigned PlansWord(const BookPlans& plans, unsigned offset);
// The offset of plan n (1..planCount) or layer n (0..layerCount - 1); 0 out of range.
unsigned PlanOffset(const BookPlans& plans, int plan);
unsigned LayerOffset(const BookPlans& plans, int layer);
// Reads the start of a layer's entry at offset: *day gets its day (the
// entry before's day given in *day), *count its plans' count. Returns the
// offset of its first plan number; 0 when it would pass the data's end.
unsigned ReadPlansEntry(const BookPlans& plans, unsigned offset, int* day, unsigned* count);
// Reads a plan number at offset into *number (the number before given in
// *number). Returns the offset after it; 0 when it would pass the data's end.
unsigned ReadPlanNumber(const BookPlans& plans, unsigned offset, int* number);
