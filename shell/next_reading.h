// Next Reading: the next reading from the local time on, opened as This
// Week opens the week's.
#pragma once

#include "../calendar/reading_plan.h"
#include "../platform/platform.h"

// The reading Next Reading opens at the local time (readLocalTime): today's
// when today has one (the afternoon's after noon), else the next day's
// that has one; false when the book's plans give none.
bool NextReadingNow(ReadingPlan* plan);
// The menu item, its shortcut and a second start with "/next": the reading
// opened at its first part; a message when there is none.
void ShowNextReading(HWND window);
