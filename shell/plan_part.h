// Opening one part of a reading plan as This Week opens the week's reading:
// the section that holds the part above, with the plan's marks in place of
// the portion's own and the part's mark at the top of the pane, and the
// plan's haftarah (or Megillah) in the lower pane from its title.
#pragma once

#include "../calendar/reading_plan.h"
#include "../platform/platform.h"

// part indexes plan.parts (0..partCount - 1). A part that lies in no section
// of the book, or an index out of range, leaves the panes as they are;
// returns 0 when the part was opened, 1 otherwise.
int OpenPlanPart(HWND window, const ReadingPlan& plan, int part);
