// A tap on the tikkun's scroll alone in the window (the practice).
#pragma once

#include "../platform/platform.h"

// On a word it shows that verse pointed and chanted in a small box under or
// over its line, and the next tap takes the box away. False where the tap
// is not the practice's.
bool TapScrollAlone(HWND window, int px, int py);
