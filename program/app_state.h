// The program's one global record, zeroed at start.
#pragma once

#include "../platform/platform.h"
#include "font_spec.h"
#include "text_views.h"

struct TextPane;

enum { SEARCH_STRING_BYTES = 34 };

struct AppState {
    HINSTANCE instance;
    FontSpec fontSpec;
    uint16_t lastPosition;
    uint32_t Flags;
    uint16_t currentSection;
    BYTE searchString[SEARCH_STRING_BYTES];  // zero-terminated character codes
    TextPane* topPane;
    int useMenuBar;
    int menuBarHeight;
    int gutter;
    HWND menuBar;
    HWND mainWindow;
    HBITMAP treeBitmaps[3];
    int bookmarkCount;
    uint16_t* bookmarks;
    uint16_t bookmarkFlags;  // BOOKMARK_NO_QUESTION; never stored
    int todayRequested;
    int nextRequested;     // "/next": the next reading once the window shows
    int israelSchedule;    // the weekly portions' schedule: 1 Israel's, 0 the diaspora's
    int scheduleChosen;    // stored, or chosen in the menu: written at exit
    uint16_t weekSection;  // this week's portion once opened, else 0
    int dpi;  // the main window's DPI; 0 (96) until it is known
    int chosenView;  // the TextView chosen ("TextView"); each pane's view follows from it (PaneView)
};

extern AppState appState;
