// Search Again: the next occurrence of the stored search string, shown in
// the pane of its section. Win build.
#pragma once

#include "../platform/platform.h"

// window owns the "Not Found!" box (the main window, or the search dialog
// when it runs the search). Returns 1 when a hit was shown, 0 otherwise
// (also for an empty search string, which shows nothing).
int SearchAgain(HWND window);
