// The DPI a window is drawn at. Per-monitor aware (the manifest asks for
// it), a window follows the DPI of the monitor it is on.
#pragma once

#include <windows.h>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

// GetDpiForWindow where the system has it (Windows 10 1607 on; loaded at
// run time, since older systems and older Wine lack it), else
// GetDpiForSystem, else the screen's LOGPIXELSY. A null window asks for the
// system's DPI. Always a sane DPI (see SaneDpi).
int WindowDpi(HWND window);
