// The Choose Section dialog (dialog resource 118): the index with the
// bookmarks chapter at its top, over the whole screen.
#pragma once

#include "../platform/platform.h"
#include "../program/font_spec.h"

struct IndexList;

struct IndexDialogState {
    uint16_t chosenSection;
    HWND dialog;
    HDC dc;        // from GetDC on WM_INITDIALOG until WM_DESTROY
    RECT listBox;  // the client area less a scroll bar's width
    IndexList* list;
    FontSpec fontSpec;
};

// Runs the dialog over owner. Returns the section double-clicked, or the
// current entry's after OK or Enter (section when the current entry is no
// section, or when the dialog cannot be shown); 0 after Cancel or Escape.
uint16_t ChooseSection(HINSTANCE instance, HWND owner, uint16_t section, const FontSpec* fontSpec);

// The dialog's state while it runs, for the tests.
const IndexDialogState* IndexDialog();
INT_PTR CALLBACK IndexDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
