// The two reading panes in the main window: where they lie, which of them
// shows and has the focus, and their scroll bars.
#pragma once

#include "../platform/platform.h"
#include "../program/split_state.h"

struct TextPane;

// ResizePanes's size that lays the panes out again at the last size.
enum : uint32_t { RESIZE_STORED = 0xBAADF00Du };

// The two panes and their scroll bars on the window's DC; 1 when the top
// pane cannot be made. The sections come after (LoadStartSections).
int CreatePanes(HWND window);
int BottomShare(int height);
void ResizePanes(HWND window, LPARAM size);
// Whether the point lies on pane or within a gutter of it.
bool HitPane(const TextPane* pane, int px, int py);
// Makes pane the one keys, Search and Copy act on, with its scroll bar,
// painting nothing.
void SetFocusedPane(TextPane* pane);

// Whether the bottom pane exists and the split gives it room: when not, it
// neither paints nor takes taps, and its scroll bar is hidden.
bool BottomPaneShown();
// A split code that the "Bottom" menu does not offer becomes the default.
int ValidSplitCode(int code);
