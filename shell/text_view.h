// The reading view of both panes: "Points and Cantillation", "Points" or
// "Letters Only" (the "Go" menu, Ctrl+1, Ctrl+2, Ctrl+3).
#pragma once

#include "../platform/platform.h"

// Shows view in both panes, each keeping the text at its top, and stores
// the choice. "Points and Cantillation" is refused while the font cannot
// draw the marks.
void ChooseTextView(HWND window, int view);
// Greys "Points and Cantillation" when the font cannot draw the marks (an
// 8-bit base, or a face without the accents) and shows "Points" then; with
// a face that has them again the chosen view comes back. With announce, a
// face without the accents says so once a run. Sets the menu's marks;
// true when the view shown changed.
bool SettleTextView(HWND window, bool announce);
