// The main window's procedure.
#pragma once

#include "../platform/platform.h"
#include "../settings/settings_parse.h"

// Unused by anything the program sends: ends the program.
enum { WM_QUILLMERE_CLOSE = 1023 };

// "SurroundingGutter" as stored; the window checks it against its size on creation.
extern StoredNumber storedGutter;

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
