// The reading size and face of both panes: applying fontSpec at the panes'
// reading places, and stepping the size (Ctrl+wheel, Ctrl+Plus/Minus).
#pragma once

#include "../platform/platform.h"

// Both panes take appState.fontSpec and lay out again with the same text
// at their top lines; the scroll bars follow at once.
void ApplyPaneFont(HWND window);

// The text offsets at the panes' top lines (-1 for none), taken before a
// change that lays the panes out again, and that change's end: the fonts
// made again and those offsets back at the top.
struct ReadingPlace {
    int top;
    int bottom;
};
ReadingPlace CurrentReadingPlace();
void ApplyPaneFontAt(HWND window, ReadingPlace place);
// One size of the Choose Font dialog's list up (direction > 0) or down.
void StepReadingSize(HWND window, int direction);
