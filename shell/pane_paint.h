// Painting the client area: the top pane with the tikkun's verse box over
// it, the red separator, the light cyan bottom area with its pane.
#pragma once

#include "../platform/platform.h"

enum : uint32_t {
    REPAINT_TOP = 0x001,
    REPAINT_BOTTOM = 0x002,
    REPAINT_ERASE = 0x100,
    REPAINT_ALL = 0x1FF,
};

enum {
    SEPARATOR_COLOUR = 0x0000FF,   // red
    BOTTOM_BACKGROUND = 0xFFFFEE,  // light cyan
};

// With dc null, paints between BeginPaint and EndPaint (WM_PAINT).
void PaintPanes(HDC dc, HWND window, uint32_t request);
// Paints now on the window's DC (the main window's for null), then sets
// the scroll bars.
void RepaintPanes(HWND window, uint32_t request);
