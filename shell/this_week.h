// This week's reading: the local date, the schedule, the portion (or the
// festival's reading) in the panes, the notice that tells what the week
// reads, and the section of the haftarah read.
#pragma once

#include "../calendar/week_notice.h"
#include "../platform/platform.h"

// Where the local date comes from; tests put a clock of their own here.
extern void (*readLocalTime)(SYSTEMTIME* now);
// Sets the week's plan, sections and notice from the date's reading and
// returns the section to open: the one holding the coming Sabbath's first
// Torah part; the first section when the date is outside the calendar's
// years or the book does not hold the reading.
unsigned PrepareThisWeek();
// At the start, when the current section is the week's: the week's plan
// shown in it (its marks, its haftarah below), its first part placed at
// the top once the window has its size when placeAtPart.
void HoldThisWeeksPlan(bool placeAtPart);
// The menu item, its shortcut and a second start with "/today".
void ShowThisWeek(HWND window);
// "This Week's Haftarah": the haftarah read this week from its title, the
// week's reading below it.
void ShowThisWeeksHaftarah(HWND window);
// Whether a section is one that This Week's Portion or Haftarah opened, over
// which the notice shows.
bool IsThisWeeksSection(unsigned section);
void ToggleIsraelSchedule(HWND window);
void UpdateScheduleCheck();
// A click on a line of the notice (in the text of this week's section)
// that names a part of the week's reading opens that part; false for a
// click elsewhere, on a line that names none, or with no notice shown.
bool TapWeekNotice(HWND window, int px, int py);
// The notice of the week last opened; no lines unless it tells something.
const WeekNotice& ThisWeeksNotice();
