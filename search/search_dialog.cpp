#include "search_dialog.h"

#include <stdlib.h>
#include <string.h>

#include "../content/char_tables.h"
#include "../content/conversion.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/split_state.h"
#include "../program/switches.h"
#include "../resources/resource_ids.h"
#include "../shell/dialog_picture.h"
#include "../shell/prepare_dialog.h"
#include "search_again.h"
#include "search_banner.h"
#include "typed_search.h"

struct SearchDialogState {
    HFONT editFont;     // the edit box's font, the panes' face and size
    int keyboardLeft;   // the keyboard picture's top left corner, client pixels
    int keyboardTop;
    int keyboardPercent;    // the size the picture is drawn at: 100, 150 or 200
    HBITMAP keyboardBitmap; // the picture for a larger DPI, or null
    bool hitShown;      // OK showed a hit before the dialog closed
};

static SearchDialogState searchDialogState;

// The edit box shows the stored string in the panes' face and size, in the
// units of the current character base.
static void InitSearchDialog(HWND dialog)
{
    memset(&searchDialogState, 0, sizeof searchDialogState);
    HWND edit = GetDlgItem(dialog, SEARCH_EDIT);
    BYTE* codes = appState.searchString;
    const int count = (int)strnlen((const char*)codes, SEARCH_STRING_BYTES - 1);
    WCHAR* units = ConvertToUnicode(codes, nullptr, count, nullptr);
    // Hebrew reads right to left in the edit box: it gets reading order.
    if (units != nullptr && appState.fontSpec.charBase == CHAR_BASE_UNICODE)
        ReverseUnits(units, (int)UnitLength(units));
    // Where the picture really is, in the dialog's own font: taps are
    // measured from there.
    RECT corner = {KEYBOARD_LEFT, KEYBOARD_TOP, KEYBOARD_LEFT, KEYBOARD_TOP};
    MapDialogRect(dialog, &corner);
    searchDialogState.keyboardLeft = corner.left;
    searchDialogState.keyboardTop = corner.top;
    const DialogPicture keyboard = ShowPictureForDpi(dialog, IDB_KEYBOARD_150, IDB_KEYBOARD_200);
    searchDialogState.keyboardBitmap = keyboard.bitmap;
    searchDialogState.keyboardPercent = keyboard.percent;

    const FontSpec& spec = appState.topPane != nullptr ? appState.topPane->fontSpec : appState.fontSpec;
    LOGFONTW logFont = {};
    logFont.lfHeight = ScaleForDpi(spec.size, appState.dpi);
    // Any character set: with the default one a desktop's font mapper
    // passes over faces that only claim Hebrew.
    logFont.lfCharSet = DEFAULT_CHARSET;
    UnitCopy(logFont.lfFaceName, LF_FACESIZE, spec.faceName);
    searchDialogState.editFont = CreateFontIndirectW(&logFont);
    if (edit != nullptr && searchDialogState.editFont != nullptr)
        SendMessageW(edit, WM_SETFONT, (WPARAM)searchDialogState.editFont, TRUE);
    SendMessageW(edit, EM_LIMITTEXT, SEARCH_EDIT_UNITS, 0);
    if (units != nullptr)
        SetWindowTextW(edit, units);
    free(units);
}

void InsertKeyboardLetter(HWND dialog, int key)
{
    HWND edit = GetDlgItem(dialog, SEARCH_EDIT);
    const WCHAR unit = KeyboardUnit(key, appState.fontSpec.charBase);
    if (edit == nullptr || unit == 0)
        return;
    const WCHAR text[2] = {unit, 0};
    SendMessageW(edit, EM_REPLACESEL, TRUE, (LPARAM)text);
    // A box in reading order shows a letter typed after the others left of
    // them already; one in stored order needs the caret put before it.
    if (SearchBoxReversed(appState.fontSpec.charBase, appState.Flags))
        return;
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    if (start > 0)
        start--;
    SendMessageW(edit, EM_SETSEL, start, start);
}

void KeyboardHitTest(HWND dialog, int x, int y)
{
    // The keys are laid out on the picture of 96 DPI.
    const int left = searchDialogState.keyboardLeft, top = searchDialogState.keyboardTop;
    const int percent = searchDialogState.keyboardPercent > 0 ? searchDialogState.keyboardPercent : 100;
    const int key = KeyboardKeyAt(left + (x - left) * 100 / percent, top + (y - top) * 100 / percent, left, top);
    if (key != KEYBOARD_MISS)
        InsertKeyboardLetter(dialog, key);
}

static void CloseSearchDialog(HWND dialog, int result)
{
    EndDialog(dialog, result);
    SHSipPreference(appState.mainWindow, SIP_FORCEDOWN);
    SipShowIM(SIPF_OFF);
    SHFullScreen(appState.mainWindow, SHFS_HIDESIPBUTTON);
}

static void SearchTypedText(HWND dialog)
{
    HWND edit = GetDlgItem(dialog, SEARCH_EDIT);
    WCHAR typed[SEARCH_EDIT_UNITS + 1] = {0};
    if (edit != nullptr)
        GetWindowTextW(edit, typed, SEARCH_EDIT_UNITS + 1);
    StoreTypedSearch(appState.searchString, typed, appState.fontSpec.charBase,
                     SearchBoxReversed(appState.fontSpec.charBase, appState.Flags));
    if (appState.searchString[0] == 0) {
        CloseSearchDialog(dialog, IDOK);
        return;
    }
    if (SearchAgain(dialog) != 0) {
        searchDialogState.hitShown = true;
        CloseSearchDialog(dialog, IDOK);
        return;
    }
    // Another try: the text selected, ready to be typed over.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SetFocus(edit);
}

static void OnActivate(WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE)
        return;
    if (allowSipInSearch)
        SHFullScreen(appState.mainWindow, SHFS_SHOWSIPBUTTON);
    KeepTaskBarHidden(wParam);
}

static INT_PTR HandleSearchCommand(HWND dialog, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDOK: SearchTypedText(dialog); return TRUE;
    case IDCANCEL: CloseSearchDialog(dialog, IDCANCEL); return TRUE;
    default: return FALSE;
    }
}

static void ForgetEditFont()
{
    if (searchDialogState.editFont != nullptr)
        DeleteObject(searchDialogState.editFont);
    searchDialogState.editFont = nullptr;
    if (searchDialogState.keyboardBitmap != nullptr)
        DeleteObject(searchDialogState.keyboardBitmap);
    searchDialogState.keyboardBitmap = nullptr;
}

INT_PTR CALLBACK SearchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: InitSearchDialog(dialog); return TRUE;
    case WM_LBUTTONDOWN: KeyboardHitTest(dialog, (int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam)); return TRUE;
    case WM_ACTIVATE: OnActivate(wParam); return FALSE;
    case WM_COMMAND: return HandleSearchCommand(dialog, wParam);
    case WM_DESTROY: ForgetEditFont(); return TRUE;
    default: return FALSE;
    }
}

INT_PTR RunSearchDialog(HWND owner)
{
    const DLGTEMPLATE* dialogTemplate = FindDialogTemplate(appState.instance, IDD_SEARCH);
    if (dialogTemplate == nullptr)
        return -1;
    const INT_PTR result = DialogBoxIndirectParamW(appState.instance, dialogTemplate, owner, SearchDialogProc, 0);
    // The dialog's place is painted over once it is gone, banner and all:
    // draw the banner of the hit it showed again on the finished panes.
    if (searchDialogState.hitShown && appState.mainWindow != nullptr) {
        UpdateWindow(appState.mainWindow);
        DrawSearchBanner(FocusedPane());
    }
    return result;
}
