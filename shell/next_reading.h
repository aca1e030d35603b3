// Next Reading: the next reading from the local time on, opened as This
// Week opens the week's.
#pragma once

#include "../platform/platform.h"

// The menu item, its shortcut and a second start with "/next": the reading
// opened at its first part, the notice naming its day; a message when
// there is none.
void ShowNextReading(HWND window);
