// The search dialog (dialog resource 115): an edit box for the search
// string and a picture of a Hebrew keyboard to type it on. Win build.
#pragma once

#include "../platform/platform.h"

enum { SEARCH_EDIT = 1013 };

// Finds and shows the next hit of the stored string; window owns the "Not
// Found!" box. Returns nonzero when a hit was shown.
typedef int (*SearchCommand)(HWND window);

// Runs the dialog modally over owner. OK stores the typed text as the search
// string and searches at once through search: the dialog closes on a hit (or an empty
// text) and stays open, its text selected, when nothing is found. Cancel
// or the close box, also after tries that found nothing, puts back the
// string the dialog opened with. Returns IDOK, IDCANCEL, or -1 when the dialog
// could not be made.
INT_PTR RunSearchDialog(HWND owner, SearchCommand search);

// WM_INITDIALOG's lParam is the SearchCommand that OK runs.
INT_PTR CALLBACK SearchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// A tap at x, y of the dialog's client area: the key of the keyboard
// picture under it, if any, is typed.
void KeyboardHitTest(HWND dialog, int x, int y);
// Types key 0 (space) .. 27 into the edit box at the caret, each letter
// landing left of the letters typed earlier: after them in a box that holds
// reading order, before them in one that holds stored order.
void InsertKeyboardLetter(HWND dialog, int key);
