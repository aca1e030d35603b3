// Resource ids and command numbers, shared by the .rc files and the code.
// Plain #defines only: the resource compiler reads this file too.
#pragma once

// Resources.
#define IDR_ACCELERATORS 3       // the keyboard shortcuts of the menu's labels
#define IDI_QUILLMERE 101        // the program's icon (16 x 16 and 32 x 32)
#define IDR_MAIN_MENU 102        // menu 102 and the menu-bar template RCDATA 102
#define IDD_ABOUT 103
#define IDD_CHOOSE_FONT 105
#define IDB_LOGO 113             // the About box's logo
#define IDB_LOGO_150 124         // the same drawn at 1.5 times its size
#define IDB_LOGO_200 125         // and at twice its size
#define IDB_TOOL_BUTTONS 114     // six 16 x 16 tool-button pictures
#define IDB_TOOL_BUTTONS_150 120 // the same drawn at 24 x 24, for 144 DPI
#define IDB_TOOL_BUTTONS_200 121 // and at 32 x 32, for 192 DPI
// The tool bar pads a button by 8 x 6 pixels around its picture whatever the
// DPI, so a picture of the larger strips sits in a cell with the rest of
// the scaled padding as its margin: the button is then 1.5 or 2 times its
// size at 96 DPI (24 x 22).
#define TOOL_CELL_150_WIDTH 28
#define TOOL_CELL_150_HEIGHT 27
#define TOOL_CELL_200_WIDTH 40
#define TOOL_CELL_200_HEIGHT 38
#define IDD_SEARCH 115
#define IDD_CHOOSE_SECTION 118
#define IDD_REMOVE_BOOKMARK 120   // "Remove Bookmark?" with its three answers
#define IDD_GO_TO_VERSE 126       // "Go To Verse": book, chapter and verse
#define IDB_KEYBOARD 119         // the search dialog's keyboard picture
#define IDB_KEYBOARD_150 122     // the same drawn at 1.5 times its size
#define IDB_KEYBOARD_200 123     // and at twice its size
#define IDB_TREE_PLUS 201        // 9 x 9: a closed folder of the index
#define IDB_TREE_MINUS 202       // 9 x 9: an open folder
#define IDB_TREE_PAGE 203        // 9 x 9: a section entry
#define IDS_GO 302               // "Go", the menu bar's first button
#define IDS_BOTTOM 304           // "Bottom", its second

// The "Remove Bookmark?" answer that also stops the asking for this run;
// its other answers are IDYES and IDNO.
#define BOOKMARK_REMOVE_ALWAYS 1040

// The popups of the menu bar: the commands of its two drop-down buttons.
#define CMD_GO_MENU 40001
#define CMD_BOTTOM_MENU 40003

// Commands of the menu, the tool buttons and the shortcuts.
#define CMD_INDEX_AGAIN 107      // acts as CMD_INDEX; sent by a second start
#define CMD_NEXT 109
#define CMD_PREVIOUS 110
#define CMD_SEARCH 116
#define CMD_SEARCH_AGAIN 117
#define CMD_INDEX 119
#define CMD_REVERSE 122
#define CMD_BOOKMARK 123
#define CMD_CHECK_UPDATES 129
#define CMD_ABOUT 40004
#define CMD_EXIT 40005
#define CMD_FONT 40006
#define CMD_COPY 40007
#define CMD_APPEND 40009
#define CMD_SIZE_LARGER 40010    // Ctrl+Plus: the next reading size
#define CMD_SIZE_SMALLER 40011   // Ctrl+Minus
#define CMD_THIS_WEEK 40012      // Ctrl+T: this week's portion
#define CMD_ISRAEL_SCHEDULE 40013
// The reading views, Ctrl+1, Ctrl+2 and Ctrl+3: 40020 + the view.
#define CMD_VIEW_CANTILLATION 40020
#define CMD_VIEW_POINTS 40021
#define CMD_VIEW_LETTERS 40022
#define CMD_THIS_WEEKS_HAFTARAH 40025  // Ctrl+Shift+T: the haftarah read this week
#define CMD_VIEW_TIKKUN 40023    // Ctrl+4: the chanted text above, the scroll's below
#define CMD_GO_TO_VERSE 40026    // Ctrl+G
#define CMD_NEXT_READING 40027   // Ctrl+R: the next day's reading from today on

// The "Bottom" popup: 400 + the split code.
#define CMD_BOTTOM_NONE 401
#define CMD_BOTTOM_HALF 412
#define CMD_BOTTOM_THIRD 413
#define CMD_BOTTOM_QUARTER 414
#define CMD_BOTTOM_TWO_THIRDS 423
#define CMD_BOTTOM_THREE_QUARTERS 434

// The dialogs' extended style that asks for the OK button; the resource
// compiler knows no such name.
#ifndef WS_EX_CAPTIONOKBTN
#define WS_EX_CAPTIONOKBTN 0x80000000L
#endif
