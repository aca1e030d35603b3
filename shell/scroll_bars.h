// The two scroll bars kept in step with their panes.
#pragma once

#include "../platform/platform.h"

// The focused pane's position on bar; nothing when the scroll bars are
// switched off.
void SyncScrollBar(HWND bar);
// Each pane's position on its own bar.
void SyncScrollBars();
