// The mouse wheel over the panes.
#pragma once

#include "../platform/platform.h"

// WM_MOUSEWHEEL: scrolls the pane under the pointer, or with Ctrl steps the
// reading size.
LRESULT HandleWheel(HWND window, WPARAM wParam, LPARAM lParam);
