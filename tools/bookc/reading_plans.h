// The reading plans (plans.tsv, written by tools/plans) compiled into the
// book's resource of plans (content/book_plans.h), with their ranges checked
// against the book's texts and sections.
#pragma once

#include <string>
#include <vector>

#include "built_book.h"
#include "verse_range.h"

struct PlanSourcePart {
    int kind;  // a PlanPartKind
    int number;
    std::vector<VerseRange> spans;
};

struct PlanSource {
    int time;  // a PlanTime
    std::string hebrewName;  // UTF-8, unpointed
    SourcePlace line;
    std::vector<PlanSourcePart> parts;
};

struct PlanDay {
    int day;                 // of the year, from 0
    std::vector<int> plans;  // empty: no reading
};

struct PlanLayer {
    int weekday;  // of 1 Tishrei
    int length;   // the year's days
    int schedules;  // PLANS_DIASPORA | PLANS_ISRAEL
    int fromYear;
    SourcePlace line;
    std::vector<PlanDay> days;
};

struct ReadingPlans {
    std::vector<PlanSource> plans;  // plan n at [n - 1]
    std::vector<PlanLayer> layers;
};

// Reads the file; false with *error ("file:line:column: what") for a
// malformed line or range, a plan numbered out of turn, a plan too large
// for the reader's records, or a day naming a plan that is not there.
bool ReadReadingPlans(const std::string& path, ReadingPlans* out, std::string* error);

// The verses of the book's texts and which section holds each range.
struct PlanCheckSources {
    const VerseIndex* torah;
    const VerseIndex* prophets;
    const VerseIndex* megillot;  // null while the book has none
    const std::vector<HeldRange>* held;
};

// Checks that every verse named exists and that some section holds each
// range. A Torah range that fails is an error (false with *error at its
// place); a haftarah's or Megillah's that no section holds yet goes, once
// per range, to *missing ("Jer 31:2-31:20 (ראש השנה ב')").
bool CheckPlanRanges(const ReadingPlans& plans, const PlanCheckSources& sources, std::vector<std::string>* missing,
                     std::string* error);

// The resource's data (before compression); false with *error when it
// passes what its 16-bit offsets reach.
bool WritePlansData(const ReadingPlans& plans, std::vector<uint8_t>* out, std::string* error);
