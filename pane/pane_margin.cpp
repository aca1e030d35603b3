// The room a pane keeps left of its text for the focus strip, and what is
// left for the lines.
#include "../program/app_state.h"
#include "text_pane.h"

int FocusMarkWidth()
{
    return ScaleForDpi(FOCUS_MARK_WIDTH, appState.dpi);
}

int PaneTextLeft(const TextPane* pane)
{
    const int margin = ScaleForDpi(pane->leftMargin, appState.dpi);
    return pane->width > margin ? margin : 0;
}

int PaneTextWidth(const TextPane* pane)
{
    return pane->width > 0 ? pane->width - PaneTextLeft(pane) : 0;
}
