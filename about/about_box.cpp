#include "about_box.h"

#include "../program/app_state.h"
#include "../resources/resource_ids.h"
#include "../shell/dialog_picture.h"
#include "../shell/prepare_dialog.h"
#include "link_font.h"
#include "open_address.h"
#include "version_text.h"

// Made for the link when the box opens, and the logo drawn for a larger
// DPI; one box at a time.
static HFONT linkFont;
static HBITMAP logo;

static void ForgetMadeObjects()
{
    if (linkFont != nullptr)
        DeleteObject(linkFont);
    linkFont = nullptr;
    if (logo != nullptr)
        DeleteObject(logo);
    logo = nullptr;
}

static INT_PTR HandleAboutCommand(HWND dialog, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDOK:
    case IDCANCEL: EndDialog(dialog, LOWORD(wParam)); return TRUE;
    case ABOUT_LINK: if (HIWORD(wParam) == BN_CLICKED) OpenMakerPage(GetDlgItem(dialog, ABOUT_LINK)); return TRUE;
    default: return FALSE;
    }
}

// The version comes from the version resource, the one place that names it
// for Explorer too; without one the template's "Version" stays.
static void ShowVersion(HWND dialog)
{
    WCHAR text[VERSION_TEXT_UNITS];
    if (ReadVersionText(appState.instance, text, VERSION_TEXT_UNITS))
        SetDlgItemTextW(dialog, ABOUT_VERSION, text);
}

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowVersion(dialog);
        logo = ShowPictureForDpi(dialog, IDB_LOGO_150, IDB_LOGO_200).bitmap;
        linkFont = PrepareLink(dialog);
        return FALSE;
    case WM_DRAWITEM: DrawLink(dialog, (int)wParam, (const DRAWITEMSTRUCT*)lParam); return TRUE;
    case WM_COMMAND: return HandleAboutCommand(dialog, wParam);
    // The link button holds the font until it is gone.
    case WM_DESTROY: ForgetMadeObjects(); return TRUE;
    default: return FALSE;
    }
}

void RunAboutBox(HWND owner)
{
    const DLGTEMPLATE* dialogTemplate = FindDialogTemplate(appState.instance, IDD_ABOUT);
    if (dialogTemplate != nullptr)
        DialogBoxIndirectParamW(appState.instance, dialogTemplate, owner, AboutDialogProc, 0);
}
