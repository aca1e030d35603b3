/*
 * At high DPI, swaps a dialog's first bitmap static for a larger picture and reports which size it
 * shows.
 */
#include "dialog_picture.h"

#include "../program/app_state.h"

DialogPicture ShowPictureForDpi(HWND dialog, int id150, int id200)
{
    const int dpi = SaneDpi(appState.dpi);
    // Comparing 2 * dpi with 3 * BASE_DPI sets the 150 step at one and a half times the base with
    // no fractions.
    const int percent = dpi >= 2 * BASE_DPI ? 200 : 2 * dpi >= 3 * BASE_DPI ? 150 : 100;
    DialogPicture shown = {nullptr, 100};
    if (percent == 100)
        return shown;
    HWND picture = nullptr;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr && picture == nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            picture = child;
    if (picture == nullptr)
        return shown;
    HBITMAP scaled = LoadBitmapW(appState.instance, MAKEINTRESOURCEW(percent == 200 ? id200 : id150));
    // If the load fails, the template's picture stays and no bitmap is returned for the caller to
    // delete.
    if (scaled == nullptr)
        return shown;
    SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)scaled);
    shown.bitmap = scaled;
    shown.percent = percent;
    return shown;
}
