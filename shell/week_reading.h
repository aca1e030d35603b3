// This week's reading as last prepared: the local date, the schedule, the
// coming Sabbath's reading as a plan, the sections its Torah reading and
// its haftarah open in, and the notice that tells what the week reads.
// State only: showing it is the navigation's (this_week.h).
#pragma once

#include "../calendar/reading_plan.h"
#include "../content/week_notice.h"
#include "../platform/platform.h"

// Where the local date comes from; tests put a clock of their own here.
extern void (*readLocalTime)(SYSTEMTIME* now);

struct PreparedWeek {
    WeekNotice notice;
    ReadingPlan plan;
    bool planned;              // plan is read this week and the book places its parts
    int torahPart;             // the plan's first Torah part
    int haftarahPart;          // the plan's haftarah; -1 for none
    uint16_t haftarahSection;  // 0 when the book does not hold it
};

// Sets the week's plan, sections and notice from the date's reading and
// returns the section to open: the one holding the coming Sabbath's first
// Torah part; the first section when the date is outside the calendar's
// years or the book does not hold the reading.
unsigned PrepareThisWeek();
const PreparedWeek& ThisWeek();
// The notice of the week last opened; no lines unless it tells something.
const WeekNotice& ThisWeeksNotice();
// The week's notice for the plan shown next, when it tells something.
void NoticeWithWeeksPlan();
// At the start, when the current section is the week's: the week's plan
// shown in it (its marks, its haftarah below), its first part placed at
// the top once the window has its size when placeAtPart.
void HoldThisWeeksPlan(bool placeAtPart);
// Whether a section is one that This Week's Portion or Haftarah opened, over
// which the notice shows.
bool IsThisWeeksSection(unsigned section);
