// The hardware keys and the two scroll bars move the focused pane.
#pragma once

#include "../platform/platform.h"

LRESULT HandleKey(HWND window, WPARAM key);
LRESULT HandleVerticalScroll(HWND window, WPARAM wParam, LPARAM lParam);
