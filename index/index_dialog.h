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
    const BYTE* front;  // the caller's entries listed first; not owned
    uint32_t frontSize;
    uint16_t chosenAction;  // the number of the action entry chosen, else 0
};

// Runs the dialog over owner, with front's entries (an IndexStream of
// frontSize bytes, copied; may be null) listed before the bookmarks; with
// an action among them the list opens at its top with the first action
// current, else on the section.
// Returns the section double-clicked, or the current entry's after OK or
// Enter (section when the current entry is no section, or when the dialog
// cannot be shown); 0 after Cancel or Escape, and 0 when an action entry was
// chosen, whose number ChosenIndexAction then gives.
uint16_t ChooseSection(HINSTANCE instance, HWND owner, uint16_t section, const FontSpec* fontSpec,
                       const BYTE* front = nullptr, uint32_t frontSize = 0);
// The action entry the last ChooseSection ended on, else 0.
uint16_t ChosenIndexAction();

// The dialog's state while it runs, for the tests.
const IndexDialogState* IndexDialog();
INT_PTR CALLBACK IndexDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
