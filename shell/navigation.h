// Which sections the panes show: the current section above, the one after
// it below, stepping by pairs with wrap-around; in a book of the portions,
// after the pairs, one section above and what goes with it below.
#pragma once

#include "../platform/platform.h"

// ShowSection's argument that reloads the top pane only.
#define LOAD_TOP_ONLY 0xF4FFF500u

void SetCurrentSection(unsigned section, int today);
// At creation, once the panes exist: the current section into the top pane
// at lastPosition, the next into the bottom pane at bottomLastPosition.
void LoadStartSections(HWND window);
int ShowSection(HWND window, unsigned section);
// 0 on success; the message box's result when the section cannot be
// loaded; 1 when its layout is refused (the bottom pane keeps its text).
int LoadBottomSection(HWND window);
// The section LoadBottomSection puts in the lower pane; 0 for none.
unsigned BottomPaneSection();
// The first section that shows alone above (search's walk and its hits
// take it so); 0 when the whole book goes in pairs.
unsigned SingleSectionsFrom();
// step +1 Next, -1 Previous.
int StepSection(HWND window, int step);
int NextSection(HWND window);
int PreviousSection(HWND window);
// The menu item and Ctrl+G: the Go To Verse dialog, then the verse's section
// in the upper pane with the verse's first line at its top, kept as the
// stored place.
void GoToVerse(HWND window);
