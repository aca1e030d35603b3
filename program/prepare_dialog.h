// Fits a dialog to the device's screen (the main window on a desktop).
#pragma once

#include "../platform/platform.h"

// Called by a dialog procedure on WM_INITDIALOG with SHIDIF_* flags; adds
// SHIDIF_DONEBUTTON outside full-screen mode and, in full-screen mode,
// stretches the dialog to the top of the screen like the main window.
void PrepareDialog(HWND dialog, DWORD flags);
// On a dialog's WM_ACTIVATE: in full-screen mode the shell's task bar stays
// hidden while the dialog is in front.
void KeepTaskBarHidden(WPARAM activateParam);
// The template of dialog resource id in the program's module, or null when
// it is missing.
const DLGTEMPLATE* FindDialogTemplate(HINSTANCE instance, int id);
