/*
 * Holds the split view's shared state, starting with no bottom pane at the default split, and
 * resolves the focused pane.
 */
#include "split_state.h"

#include "app_state.h"

SplitView splitView = {nullptr, nullptr, nullptr, nullptr, nullptr, {0, 0, 0, 0}, SPLIT_DEFAULT, 0, 0, 0};

TextPane* FocusedPane()
{
    return splitView.focusedPane != nullptr ? splitView.focusedPane : appState.topPane;
}
