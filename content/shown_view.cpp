/*
 * Turns the menu's view into each pane's view. Points and letters pass through, the tikkun splits
 * a chanted upper pane from the scroll elsewhere, and anything else is chanted.
 */
#include "shown_view.h"

#include "char_tables.h"

int PaneView(const ViewFacts& facts, int part)
{
    const bool marks = facts.faceHasMarks && facts.charBase == CHAR_BASE_UNICODE;
    const int chanted = marks ? VIEW_CANTILLATION : VIEW_POINTS;
    switch (facts.chosen) {
    case VIEW_POINTS:
    case VIEW_LETTERS: return facts.chosen;
    case VIEW_TIKKUN: return part == PART_UPPER ? chanted : VIEW_SCROLL;
    default: return chanted;
    }
}

bool ShowsCurrentSection(int view, int part)
{
    return part != PART_LOWER || view == VIEW_SCROLL;
}
