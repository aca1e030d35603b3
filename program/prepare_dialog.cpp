#include "prepare_dialog.h"

#include "switches.h"

void KeepTaskBarHidden(WPARAM activateParam)
{
    if (LOWORD(activateParam) != WA_ACTIVE || !fullScreen)
        return;
    HWND taskBar = FindWindowW(L"HHTaskBar", L"");
    if (taskBar != nullptr)
        ShowWindow(taskBar, SW_HIDE);
}

const DLGTEMPLATE* FindDialogTemplate(HINSTANCE instance, int id)
{
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id), (LPCWSTR)RT_DIALOG);
    HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
    return loaded != nullptr ? (const DLGTEMPLATE*)LockResource(loaded) : nullptr;
}

void PrepareDialog(HWND dialog, DWORD flags)
{
    SHINITDLGINFO info;
    info.dwMask = SHIDIM_FLAGS;
    info.hDlg = dialog;
    // The device's Done button sits on the task bar, which full screen hides.
    info.dwFlags = fullScreen ? flags : flags | SHIDIF_DONEBUTTON;
    SHInitDialog(&info);
    if (!fullScreen)
        return;
    // Up over the task bar's strip like the main window: the top edge moves
    // to the top of the screen, the other three edges stay.
    RECT box;
    if (!GetWindowRect(dialog, &box))
        return;
    MoveWindow(dialog, box.left, 0, box.right - box.left, box.bottom, FALSE);
}
