// The reading plan the panes show: the sections opened for it, its marks
// in place of the portions' own, where its parts begin there, and the
// notice put in its upper section. State only: opening and placing a part
// are the navigation's (plan_part.h).
#pragma once

#include "../calendar/reading_plan.h"
#include "../content/notice_stream.h"
#include "../content/week_notice.h"
#include "../platform/platform.h"

struct TextPane;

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
// Whether the part held with placeAtPart still waits for its place in the
// section shown; it waits no longer after this.
bool TakeHeldPlacing();

// The start of opening part: the plan shown from *section, the one that
// holds the part's first verse. False, and the plan shown before kept,
// when the part lies in no section of the book or is out of range.
bool BeginPlanOpening(const ReadingPlan& plan, int part, unsigned* section);
// The end: when the section could not be shown, the plan shown before
// comes back, shown still if its section is the current one.
void EndPlanOpening(bool opened);
// Where the part opened begins in the upper section: 0 for the top (a
// haftarah or Megillah from its title).
uint16_t ShownPartLine();
// Where the part beside it (its haftarah, or its first Torah part) begins
// in the lower section; false when none goes beside it.
bool CompanionPartLine(uint16_t* line);

// The notice to put in the upper section of the plan shown next (by
// OpenPlanPart or HoldPlanShown), after its title and range; null for none.
// The notice must outlive the plan's showing.
void SetPlanNotice(const WeekNotice* notice);
// After pane's text changed: its frame round the notice when the text is
// the one the notice was put in, else none.
void FrameShownNotice(TextPane* pane);
// The notice the upper pane's text holds and where; null when it holds none.
const WeekNotice* ShownNotice(NoticePlace* place);
