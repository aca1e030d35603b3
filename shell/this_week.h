// This week's reading in the panes: the portion (or the festival's
// reading) with the notice that tells what the week reads, the haftarah
// read, the schedule they follow, and a tap on the notice's lines.
#pragma once

#include "../platform/platform.h"

// The menu item, its shortcut and a second start with "/today".
void ShowThisWeek(HWND window);
// "This Week's Haftarah": the haftarah read this week from its title, the
// week's reading below it.
void ShowThisWeeksHaftarah(HWND window);
void ToggleIsraelSchedule(HWND window);
void UpdateScheduleCheck();
// A click on a line of the notice (in the text of this week's section)
// that names a part of the week's reading opens that part; false for a
// click elsewhere, on a line that names none, or with no notice shown.
bool TapWeekNotice(HWND window, int px, int py);
