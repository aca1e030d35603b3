// Opening one part of a reading plan as This Week opens the week's reading:
// the section that holds the part above, with the plan's marks in place of
// the portion's own and the part's mark at the top of the pane, and the
// plan's haftarah (or Megillah) in the lower pane from its title.
#pragma once

#include "../calendar/reading_plan.h"
#include "../platform/platform.h"

// part indexes plan.parts (0..partCount - 1). A part that runs from one
// section into the next opens in the one that holds its first verse. A
// part whose first verse no section holds, or an index out of range,
// leaves the panes as they are; returns 0 when the part was opened, 1
// otherwise.
int OpenPlanPart(HWND window, const ReadingPlan& plan, int part);

// Once the window has its final size (a new width lays the lines out anew,
// keeping the top line's number, not its verse): the part held at the
// start (HoldPlanShown) at the top of the upper pane, its companion from
// its title below.
void PlaceHeldPlanPart(HWND window);
