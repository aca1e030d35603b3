// The two reading panes in the main window: geometry, painting of the
// separator and bottom area, the scroll bars and tap paging.
#pragma once

#include "../platform/platform.h"
#include "../program/split_state.h"

struct TextPane;

enum : uint32_t {
    REPAINT_TOP = 0x001,
    REPAINT_BOTTOM = 0x002,
    REPAINT_ERASE = 0x100,
    REPAINT_ALL = 0x1FF,
    RESIZE_STORED = 0xBAADF00Du,
};

enum {
    SEPARATOR_COLOUR = 0x0000FF,   // red
    BOTTOM_BACKGROUND = 0xFFFFEE,  // light cyan
};

// The two panes and their scroll bars on the window's DC; 1 when the top
// pane cannot be made. The sections come after (LoadStartSections).
int CreatePanes(HWND window);
int BottomShare(int height);
void ResizePanes(HWND window, LPARAM size);
void PaintPanes(HDC dc, HWND window, uint32_t request);
void RepaintPanes(HWND window, uint32_t request);
void SyncScrollBar(HWND bar);
void SyncScrollBars();
bool HitPane(const TextPane* pane, int px, int py);
// Makes pane the one keys, Search and Copy act on, with its scroll bar,
// painting nothing.
void SetFocusedPane(TextPane* pane);
// SetFocusedPane; when that changes the focus, both panes are painted again
// so that the focus mark moves.
void FocusPane(HWND window, TextPane* pane);
bool TapPage(HWND window, TextPane* pane, int px, int py, bool paintNow);
void HandleTap(HWND window, int px, int py);

// Whether the bottom pane exists and the split gives it room: when not, it
// neither paints nor takes taps, and its scroll bar is hidden.
bool BottomPaneShown();
// The page step of taps and keys for a step mode: a page less one line, or
// half a page for modes 2 and 4.
int PageStep(uint32_t mode, int linesShown);
// A split code that the "Bottom" menu does not offer becomes the default.
int ValidSplitCode(int code);
