// This week's portion: the local date, the schedule, and the portion with
// its haftarah in the panes.
#pragma once

#include "../calendar/week_notice.h"
#include "../platform/platform.h"

// Where the local date comes from; tests put a clock of their own here.
extern void (*readLocalTime)(SYSTEMTIME* now);
// Sets the week's sections and notice from the date's portion and returns
// the portion's section; the first portion's when the date is outside the
// calendar's years or the book does not hold the portion.
unsigned PrepareThisWeek();
// The menu item, its shortcut and a second start with "/today".
void ShowThisWeek(HWND window);
void ToggleIsraelSchedule(HWND window);
void UpdateScheduleCheck();
// Over the top pane, while it shows a week of two portions, the notice
// naming both and the haftarah.
void DrawWeekNotice();
// The notice of the week last opened; empty unless it reads two portions.
const WeekNotice& ThisWeeksNotice();
