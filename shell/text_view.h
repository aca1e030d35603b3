// The reading view: "Points and Cantillation", "Points", "Letters Only" or
// "Tikkun" (the "Go" menu, Ctrl+1 to Ctrl+4), and each pane's view that
// follows from it.
#pragma once

#include "../platform/platform.h"

// Shows view, each pane keeping the text at its top, and stores the
// choice. "Points and Cantillation" is refused while the font cannot draw
// the marks.
void ChooseTextView(HWND window, int view);
// Sets each pane's view from the choice, the face and the split (PaneView):
// "Points and Cantillation" is greyed when the font cannot draw the marks
// (an 8-bit base, or a face without the accents) and "Points" shown then;
// with a face that has them again the chosen view comes back. With
// announce, a face without the accents says so once a run. Sets the menu's
// marks; true when a pane's view changed. A pane whose view changed gets
// its font (PaneFontSpec) anew; its text stays as it was.
bool SettleTextView(HWND window, bool announce);
// SettleTextView, then, when a pane's view changed or the font did
// (fontChanged), each pane laid out again at the text at its top, in its
// font; a pane that now shows another text (the tikkun's scroll text, or
// the next section again) loads it, at the verse of the upper pane.
void ShowTextView(HWND window, bool announce, bool fontChanged);
// The view the tikkun's chanted text takes with the font as it is.
int TikkunChantedView(HWND window);
