#include "search_dialog.h"

#include <stdlib.h>
#include <string.h>

#include "../content/char_tables.h"
#include "../content/conversion.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/prepare_dialog.h"
#include "../program/split_state.h"
#include "../program/switches.h"
#include "../resources/resource_ids.h"
#include "../program/dialog_picture.h"
#include "search_banner.h"
#include "typed_search.h"

struct SearchDialogState {
    HFONT editFont;     // the edit box's font, the panes' face and size
    int keyboardLeft;   // the keyboard picture's top left corner, client pixels
    int keyboardTop;
    int keyboardPercent;    // the size the picture is drawn at: 100, 150 or 200
    HBITMAP keyboardBitmap; // the picture for a larger DPI, or null
    bool hitShown;      // OK showed a hit before the dialog closed
    bool searchMade;    // a try the user did not abandon: a hit, or OK on an empty box
    BYTE previous[SEARCH_STRING_BYTES];  // the search string when the dialog opened
    WNDPROC editProc;   // the edit box's own procedure, under ours
    DWORD boxClosedAt;  // when a try that found nothing returned, its message closed
    bool boxClosed;
    SearchCommand search;  // the shell's Search Again, which shows the hit
};

static SearchDialogState searchDialogState;

// Latin letters typed without a Hebrew layout stand for the Hebrew ones:
// the box shows the letters they stand for, so the user can read the word.
static LRESULT CALLBACK SearchEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR)
        wParam = TypedUnit((WCHAR)wParam, appState.fontSpec.charBase);
    return CallWindowProcW(searchDialogState.editProc, edit, message, wParam, lParam);
}

// The dialog grows to hold the whole keyboard picture and a margin of the
// picture's own left one below and right of it: in the dialog's font the
// template can be too short for the space bar along the bottom edge.
static void FitKeyboard(HWND dialog, int margin)
{
    RECT client;
    RECT frame;
    if (!GetClientRect(dialog, &client) || !GetWindowRect(dialog, &frame))
        return;
    // The picture as drawn: larger at a higher DPI.
    const int percent = searchDialogState.keyboardPercent > 0 ? searchDialogState.keyboardPercent : 100;
    const int needRight = searchDialogState.keyboardLeft + KEYBOARD_WIDTH * percent / 100 + margin;
    const int needBottom = searchDialogState.keyboardTop + KEYBOARD_HEIGHT * percent / 100 + margin;
    const int grow = needBottom > client.bottom ? needBottom - client.bottom : 0;
    const int widen = needRight > client.right ? needRight - client.right : 0;
    if (grow > 0 || widen > 0)
        SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left + widen, frame.bottom - frame.top + grow,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The edit box shows the stored string in the panes' face and size, in the
// units of the current character base.
static void InitSearchDialog(HWND dialog, SearchCommand search)
{
    memset(&searchDialogState, 0, sizeof searchDialogState);
    searchDialogState.search = search;
    memcpy(searchDialogState.previous, appState.searchString, SEARCH_STRING_BYTES);
    HWND edit = GetDlgItem(dialog, SEARCH_EDIT);
    BYTE* codes = appState.searchString;
    const int count = (int)strnlen((const char*)codes, SEARCH_STRING_BYTES - 1);
    // What was typed has no marks to hide.
    WCHAR* units = ConvertToUnicode(codes, nullptr, count, nullptr, VIEW_POINTS);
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
    FitKeyboard(dialog, corner.left);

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
    if (edit != nullptr)
        searchDialogState.editProc = (WNDPROC)SetWindowLongPtrW(edit, GWLP_WNDPROC, (LONG_PTR)SearchEditProc);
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
    // The second click of a double click on the message's OK lands here:
    // it closed the message and is no key.
    if (searchDialogState.boxClosed && GetTickCount() - searchDialogState.boxClosedAt < GetDoubleClickTime())
        return;
    searchDialogState.boxClosed = false;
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
        searchDialogState.searchMade = true;
        CloseSearchDialog(dialog, IDOK);
        return;
    }
    if (searchDialogState.search != nullptr && searchDialogState.search(dialog) != 0) {
        searchDialogState.hitShown = true;
        searchDialogState.searchMade = true;
        CloseSearchDialog(dialog, IDOK);
        return;
    }
    // Clicks that closed the message go no further, and the next one that
    // follows at once is their double click.
    // A quit comes whatever the filter: it goes back for the loops to end on.
    MSG queued;
    while (PeekMessageW(&queued, nullptr, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, PM_REMOVE)) {
        if (queued.message == WM_QUIT) {
            PostQuitMessage((int)queued.wParam);
            break;
        }
    }
    searchDialogState.boxClosedAt = GetTickCount();
    searchDialogState.boxClosed = true;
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

// Tries that found nothing and were then given up (Escape, the close box,
// or the reader closing under the dialog) leave the search as it was before
// the dialog: the string that Search Again looks for and that is stored.
static void PutBackAbandonedSearch()
{
    if (!searchDialogState.searchMade)
        memcpy(appState.searchString, searchDialogState.previous, SEARCH_STRING_BYTES);
}

static void EndSearchDialogState()
{
    PutBackAbandonedSearch();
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
    case WM_INITDIALOG: InitSearchDialog(dialog, (SearchCommand)lParam); return TRUE;
    // A quick second click on a key comes as a double click: it is a tap too.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: KeyboardHitTest(dialog, (int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam)); return TRUE;
    case WM_ACTIVATE: OnActivate(wParam); return FALSE;
    case WM_COMMAND: return HandleSearchCommand(dialog, wParam);
    case WM_DESTROY: EndSearchDialogState(); return TRUE;
    default: return FALSE;
    }
}

INT_PTR RunSearchDialog(HWND owner, SearchCommand search)
{
    const DLGTEMPLATE* dialogTemplate = FindDialogTemplate(appState.instance, IDD_SEARCH);
    if (dialogTemplate == nullptr)
        return -1;
    const INT_PTR result =
        DialogBoxIndirectParamW(appState.instance, dialogTemplate, owner, SearchDialogProc, (LPARAM)search);
    // The dialog's place is painted over once it is gone, banner and all:
    // draw the banner of the hit it showed again on the finished panes.
    if (searchDialogState.hitShown && appState.mainWindow != nullptr) {
        UpdateWindow(appState.mainWindow);
        DrawSearchBanner(FocusedPane());
    }
    return result;
}
