// Opening one part of a reading plan as This Week opens the week's reading:
// the section that holds the part above, with the plan's marks in place of
// the portion's own and the part's mark at the top of the pane, and the
// plan's haftarah (or Megillah) in the lower pane from its title.
#pragma once

#include "../calendar/reading_plan.h"
#include "../calendar/week_notice.h"
#include "../platform/platform.h"

// part indexes plan.parts (0..partCount - 1). A part that runs from one
// section into the next opens in the one that holds its first verse. A
// part whose first verse no section holds, or an index out of range,
// leaves the panes as they are; returns 0 when the part was opened, 1
// otherwise.
int OpenPlanPart(HWND window, const ReadingPlan& plan, int part);

// The plan whose sections the panes show, else null: from OpenPlanPart
// until a section is shown any other way.
const ReadingPlan* ShownPlan();
// Called whenever another section becomes the current one: unless a plan
// is being opened, its marks and its lower section are left behind.
void LeaveShownPlan();
// The section the lower pane holds for the shown plan; 0 when it holds the
// one after the current section.
unsigned PlanLowerSection();
// A section just loaded (text, as LoadSection gives it; may be null): when
// the shown plan opened it, its stream with the plan's marks (text freed),
// else text itself. Marking that cannot be done keeps the book's marks.
BYTE* MarkForShownPlan(unsigned section, BYTE* text);

// At the start, before the panes load: the plan shown in the sections the
// part opens, as OpenPlanPart would show it. With placeAtPart the part's
// line goes to the top when PlaceHeldPlanPart is called.
void HoldPlanShown(const ReadingPlan& plan, int part, bool placeAtPart);
// Once the window has its final size (a new width lays the lines out anew,
// keeping the top line's number, not its verse): the held part at the top
// of the upper pane, its companion from its title below.
void PlaceHeldPlanPart(HWND window);

// The notice to put in the upper section of the plan shown next (by
// OpenPlanPart or HoldPlanShown), after its title and range; null for none.
// The notice must outlive the plan's showing.
void SetPlanNotice(const WeekNotice* notice);
struct TextPane;
// After pane's text changed: its frame round the notice when the text is
// the one the notice was put in, else none.
void FrameShownNotice(TextPane* pane);
// The notice the upper pane's text holds and where; null when it holds none.
const WeekNotice* ShownNotice(NoticePlace* place);
