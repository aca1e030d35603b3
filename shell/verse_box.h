// The tikkun's practice: a verse shown pointed and chanted in a small box
// over the scroll alone, under or over the line tapped.
#pragma once

#include "../platform/platform.h"

bool VerseBoxOpen();
// Opens the box with stream (a verse's record as a stream of its own, taken
// over) in view, under the line at py of the upper pane, or over it where
// the pane has no room, and draws it. Without memory for it or with a
// stream the layout refuses, no box opens.
void OpenVerseBox(BYTE* stream, int view, int py);
void CloseVerseBox();
// Draws the box over the upper pane while it shows; closes it once the
// scroll is no longer alone there.
void DrawVerseBox();
