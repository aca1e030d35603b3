/*
 * Gathers the current section and each existing pane's top line into a StoredPlace; an absent pane
 * leaves its flag false and its line zero.
 */
#include "panes_place.h"

#include "../program/app_state.h"
#include "../program/split_state.h"
#include "text_pane.h"

StoredPlace PanesPlace()
{
    StoredPlace place = {appState.currentSection, false, 0, false, 0};
    if (appState.topPane != nullptr) {
        place.top = true;
        place.topLine = appState.topPane->topLine;
    }
    if (splitView.bottomPane != nullptr) {
        place.bottom = true;
        place.bottomLine = splitView.bottomPane->topLine;
    }
    return place;
}
