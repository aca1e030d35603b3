#include "about_box.h"

#include "../content/section_loader.h"
#include "../program/app_state.h"
#include "../program/prepare_dialog.h"
#include "../resources/resource_ids.h"
#include "../program/dialog_picture.h"
#include "book_line.h"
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

// The box grows downwards when the line about the book needs more rows
// than its place has, the link moving down with it.
static void FitBookLine(HWND dialog)
{
    HWND line = GetDlgItem(dialog, ABOUT_BOOK);
    RECT place;
    if (line == nullptr || !GetWindowRect(line, &place))
        return;
    MapWindowPoints(nullptr, dialog, (POINT*)&place, 2);
    WCHAR text[ABOUT_LINE_UNITS] = {0};
    GetWindowTextW(line, text, ABOUT_LINE_UNITS);
    HDC dc = GetDC(line);
    if (dc == nullptr)
        return;
    // Measured as the static draws it: its font, words wrapped.
    HFONT font = (HFONT)SendMessageW(line, WM_GETFONT, 0, 0);
    HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    RECT needed = {0, 0, place.right - place.left, 0};
    DrawTextW(dc, text, -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    if (oldFont != nullptr)
        SelectObject(dc, oldFont);
    ReleaseDC(line, dc);
    const int grow = needed.bottom - (place.bottom - place.top);
    if (grow <= 0)
        return;
    SetWindowPos(line, nullptr, 0, 0, place.right - place.left, needed.bottom, SWP_NOMOVE | SWP_NOZORDER);
    HWND link = GetDlgItem(dialog, ABOUT_LINK);
    RECT linkPlace;
    if (link != nullptr && GetWindowRect(link, &linkPlace)) {
        MapWindowPoints(nullptr, dialog, (POINT*)&linkPlace, 2);
        SetWindowPos(link, nullptr, linkPlace.left, linkPlace.top + grow, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    RECT frame;
    if (GetWindowRect(dialog, &frame))
        SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + grow,
                     SWP_NOMOVE | SWP_NOZORDER);
}

// The line about the book comes from the book; without a readable one the
// template's own stays.
static void ShowBookLine(HWND dialog)
{
    HRSRC found = FindResourceW(appState.instance, MAKEINTRESOURCEW(BOOK_ABOUT_RESOURCE), RT_RCDATA);
    HGLOBAL loaded = found != nullptr ? LoadResource(appState.instance, found) : nullptr;
    const BYTE* data = loaded != nullptr ? (const BYTE*)LockResource(loaded) : nullptr;
    const DWORD size = found != nullptr ? SizeofResource(appState.instance, found) : 0;
    WCHAR text[ABOUT_LINE_UNITS];
    if (data != nullptr && BookLineFromResource(data, size, text, ABOUT_LINE_UNITS) > 0)
        SetDlgItemTextW(dialog, ABOUT_BOOK, text);
    FitBookLine(dialog);
}

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowVersion(dialog);
        ShowBookLine(dialog);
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
