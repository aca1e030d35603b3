// The split view's program-wide state: the bottom pane, the scroll bars,
// the focus and the split. The shell lays the panes out and paints them.
#pragma once

#include "../platform/platform.h"

struct TextPane;

enum {
    SPLIT_DEFAULT = 12,  // half the screen
    SPLIT_NONE = 1,
    SPLIT_COMMAND_BASE = 400,  // a "Bottom" command is 400 + its split code
};

struct SplitView {
    TextPane* bottomPane;
    HWND topScrollBar;       // window text "Bottom"
    HWND bottomScrollBar;    // window text "Top"
    TextPane* focusedPane;   // null means the top pane
    HWND focusedScrollBar;   // always changed together with focusedPane
    RECT bottomArea;         // client coordinates
    int bottomSection;       // split code: XY gives the bottom pane X/Y of the height
    int storedWidth;         // client size of the last WM_SIZE
    int storedHeight;
    uint16_t bottomLastPosition;
};

extern SplitView splitView;

// The pane that keys and scroll requests act on.
TextPane* FocusedPane();
