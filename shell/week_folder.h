// Choose Section with this week's folder first: the readings from today to
// the coming Sabbath in the schedule chosen, each part one Enter away.
#pragma once

#include "../platform/platform.h"

// The menu item, the tool button and Ctrl+D: the index with the week's
// folder at its top; a part chosen there opens as This Week opens the
// week's, a section as the index always opened it.
void ChooseFromIndex(HWND window);
