// The main window comes back where and as large as the user left it, in a
// value of its own ("WindowPlace"); full-screen mode keeps its own rule.
#pragma once

#include "../platform/platform.h"

// Puts the window at the stored place when that is sound and lies on a
// visible monitor. Returns the show command to use: maximized when it was
// left maximized and showCommand is an ordinary one.
int RestoreWindowPlace(HWND window, int showCommand);
// Stores the window's normal rectangle and whether it is maximized.
void SaveWindowPlace(HWND window);
