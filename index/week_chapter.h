// This week's folder of the index: "השבוע" with the week's name, open, and
// under it each reading from today to the coming Sabbath, open, with its
// parts ("רביעי  שמות לז:יז"). A part's entry carries an action, not a
// section: its number picks the plan and the part from the chapter's table.
#pragma once

#include "../calendar/week_readings.h"
#include "../platform/platform.h"

enum {
    WEEK_MAX_ACTIONS = WEEK_MAX_PLANS * PLAN_MAX_PARTS,
    // The folder's and the readings' keys follow the bookmarks heading's number.
    WEEK_FOLDER_NUMBER = 2168,
};

struct WeekAction {
    uint8_t plan;  // in the WeekPlans the chapter was built from
    uint8_t part;
};

struct WeekChapter {
    BYTE* stream;   // malloc'd IndexStream, closing entry included; null for none
    uint32_t size;  // its bytes
    int actionCount;
    WeekAction actions[WEEK_MAX_ACTIONS];  // action number n is actions[n - 1]
};

// The chapter of plans; no stream (and false) when there is no reading or
// no memory. The caller frees out->stream unless it hands it on.
bool BuildWeekChapter(const WeekPlans& plans, WeekChapter* out);
// The action an index entry's number names; false for a number outside the table.
bool WeekActionOf(const WeekChapter& chapter, int number, WeekAction* action);
