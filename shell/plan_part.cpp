/*
 * Opens one part of a reading plan. BeginPlanOpening chooses the section, ShowSection loads it,
 * and EndPlanOpening learns whether loading worked. PlacePart then scrolls both panes to the part
 * and its companion, repaints and stores the place. PlaceHeldPlanPart runs the same placing later
 * for a part held at start.
 */
#include "plan_part.h"

#include "../pane/panes_place.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../settings/settings_store.h"
#include "navigation.h"
#include "pane_paint.h"
#include "scroll_bars.h"
#include "shown_plan.h"
#include "split_view.h"
#include "tikkun.h"

static void ShowPartLine(TextPane* pane, uint16_t line)
{
    if (pane == nullptr)
        return;
    if (line == 0 || ScrollToOffset(pane, line) == 0)
        pane->topLine = 0;
}

// The part at the top of the upper pane, its companion below.
static void PlacePart(HWND window)
{
    ShowPartLine(appState.topPane, ShownPartLine());
    uint16_t line = 0;
    // The lower pane is moved only when it is shown and a companion line exists; otherwise it
    // stays as loaded.
    if (BottomPaneShown() && CompanionPartLine(&line))
        ShowPartLine(splitView.bottomPane, line);
    SyncScrollBars();
    RepaintPanes(window, REPAINT_ALL);
    FollowScroll(window, appState.topPane);
    SavePlace(PanesPlace());
}

int OpenPlanPart(HWND window, const ReadingPlan& plan, int part)
{
    unsigned section = 0;
    if (!BeginPlanOpening(plan, part, &section))
        return 1;
    const int shown = ShowSection(window, section);
    // EndPlanOpening runs on both outcomes, so every opening that was begun is also ended.
    EndPlanOpening(shown == 0);
    if (shown != 0)
        return 1;
    PlacePart(window);
    return 0;
}

void PlaceHeldPlanPart(HWND window)
{
    if (TakeHeldPlacing())
        PlacePart(window);
}
