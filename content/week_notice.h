// The lines that tell a reader what a week reads when it is not simply the
// portion and its own haftarah: the portions (two joined, or one on a
// special Sabbath), or the festival; the occasion; the festival's Torah
// reading; the maftir from a second scroll; the haftarah read and the
// Sephardi one where it differs. Names and sources come from the book's
// table of readings (content/book_readings.h), in the book's character
// codes (content/char_tables.h) and, as the book stores its lines, in the
// order they are drawn: left to right, the last letter first.
#pragma once

#include "book_readings.h"
#include "../platform/platform.h"

enum { WEEK_NOTICE_LINES = 7, WEEK_NOTICE_BYTES = 128 };

// What a Sabbath reads, as the notice takes it.
struct WeekReading {
    int first;            // portion 1..portionCount; 0 on a festival
    int second;           // first + 1 when two are joined, else 0
    int special;          // a row of the table of readings (1..specialCount), else 0
    int haftarahPortion;  // whose haftarah is read when special is 0
    int maftirDay;        // which of a festival's maftirs, by its day (from 0)
    // When the day is Rosh Chodesh, the row of its reading, whose maftir
    // becomes the seventh reading where special's own maftir is read
    // (Rosh Chodesh on Shekalim, say), and whose name the occasion's line
    // adds where special's does not say it; else 0.
    int seventhFrom;
    // Whose Sephardi haftarah (or whose haftarah, where it has none of its
    // own) the Sephardim read when special is 0; 0 for haftarahPortion's.
    int sephardiPortion;
};

struct WeekNotice {
    int lineCount;
    BYTE lines[WEEK_NOTICE_LINES][WEEK_NOTICE_BYTES];  // each zero-terminated
    // The part of the week's plan each line names, for a tap on it: a
    // PlanPartKind (0 for a line that names none) and, for the Torah, the
    // reading's number (0: its first).
    uint8_t partKind[WEEK_NOTICE_LINES];
    uint8_t partNumber[WEEK_NOTICE_LINES];
};

// The notice of a week; false (and no lines) for a week of one portion read
// with its own haftarah, and for a reading out of the table's range.
bool MakeWeekNotice(const BookReadings& readings, const WeekReading& reading, WeekNotice* notice);
