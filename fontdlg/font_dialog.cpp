#include "font_dialog.h"

#include "../content/char_tables.h"
#include "../program/app_state.h"
#include "../program/prepare_dialog.h"
#include "../program/switches.h"
#include "../resources/resource_ids.h"
#include "../settings/settings_parse.h"
#include "font_choice.h"
#include "font_dialog_state.h"
#include "hebrew_face.h"

// The dialog takes the whole screen.
static const DWORD FONT_DIALOG_FIT =
    SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN | SHIDIF_FULLSCREENNOMENUBAR;

static FontDialogState fontDialogState;

// "FACE cannot draw the book's letters at the base BASE", zero-terminated.
// Returns the units written.
// @param[out] text  room for LF_FACESIZE + 64
static size_t CannotDrawText(WCHAR* text, const WCHAR* face, int base)
{
    size_t n = UnitCopy(text, LF_FACESIZE, face[0] != 0 ? face : L"This face");
    n += UnitCopy(text + n, 48, L" cannot draw the book's letters at the base ");
    n += UnitCopy(text + n, 8, base == CHAR_BASE_WINDOWS ? L"224" : base == CHAR_BASE_LATIN ? L"97" : L"5D0");
    return n;
}

void ShowPreview(HWND dialog)
{
    const WCHAR* face = fontDialogState.previewLogFont.lfFaceName;
    const int base = fontDialogState.workingBase;
    HFONT font = fontDialogState.previewFont;
    WCHAR phrase[PREVIEW_UNITS];
    HDC dc = GetDC(dialog);
    // By glyphs, as a base is checked: a glyph the face lacks would be drawn
    // from another face, which would show letters the book never gets.
    bool draws = dc != nullptr && font != nullptr && FaceDrawsBase(dc, face, base);
    if (draws && !FontHasGlyphs(dc, font, phrase, MakePreviewPhrase(phrase, base, true)))
        draws = FontHasGlyphs(dc, font, phrase, MakePreviewPhrase(phrase, base, false));
    if (dc != nullptr)
        ReleaseDC(dialog, dc);
    if (draws) {
        SendDlgItemMessageW(dialog, FONT_PREVIEW, WM_SETFONT, (WPARAM)font, TRUE);
        SetDlgItemTextW(dialog, FONT_PREVIEW, phrase);
        return;
    }
    // Said in the dialog's own font, which has the letters of the message.
    WCHAR text[LF_FACESIZE + 64];
    UnitCopy(text + CannotDrawText(text, face, base), 2, L".");
    SendDlgItemMessageW(dialog, FONT_PREVIEW, WM_SETFONT, (WPARAM)SendMessageW(dialog, WM_GETFONT, 0, 0), TRUE);
    SetDlgItemTextW(dialog, FONT_PREVIEW, text);
}

int CALLBACK AddFontFace(const LOGFONTW* logFont, const TEXTMETRICW* metrics, DWORD fontType, LPARAM data)
{
    return NoteFontFace(&fontDialogState, logFont->lfFaceName, metrics->tmCharSet);
}

void FreeFontFaces()
{
    ReleaseFaceRecords(&fontDialogState);
}

static void FillFaceList(HWND dialog)
{
    HWND list = GetDlgItem(dialog, FONT_FACES_LIST);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const FaceRecord* record = fontDialogState.faces; record != nullptr; record = record->next)
        SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)record->faceName);
    // The list reads the name to its terminator: give it a bounded copy.
    WCHAR stored[FACE_NAME_UNITS];
    UnitCopy(stored, FACE_NAME_UNITS, fontDialogState.target->faceName);
    SendMessageW(list, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)stored);
}

// The height the platform gives face at size 0, as the panes draw it.
static int ChosenHeight(HDC dc, const WCHAR* face)
{
    if (dc == nullptr)
        return 0;
    LOGFONTW logFont = {};
    logFont.lfCharSet = DEFAULT_CHARSET;
    UnitCopy(logFont.lfFaceName, LF_FACESIZE, face);
    HFONT font = CreateFontIndirectW(&logFont);
    if (font == nullptr)
        return 0;
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics = {};
    const bool measured = GetTextMetricsW(dc, &metrics) != 0;
    SelectObject(dc, previous);
    DeleteObject(font);
    return measured && metrics.tmHeight > 0 && metrics.tmHeight <= MAX_STORED_FONT_SIZE ? (int)metrics.tmHeight : 0;
}

// Lists the sizes with the one the book is read in selected: the stored
// size, or for size 0 the height the platform chose.
static void FillSizeList(HWND dialog, HDC dc)
{
    HWND list = GetDlgItem(dialog, FONT_SIZES_LIST);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    int current = fontDialogState.target->size;
    if (current == 0)
        current = ChosenHeight(dc, fontDialogState.target->faceName);
    int sizes[FONT_SIZE_COUNT + 1];
    const int count = ListedSizes(current, sizes, FONT_SIZE_COUNT + 1);
    WCHAR text[12];
    for (int i = 0; i < count; i++) {
        FormatSize(text, 12, sizes[i]);
        SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)text);
    }
    // A size the list lacks (a letter height, below 0) selects nothing, and OK keeps it.
    if (current != 0 && FormatSize(text, 12, current) > 0) {
        const LRESULT index = SendMessageW(list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)text);
        if (index >= 0) {
            SendMessageW(list, LB_SETCURSEL, (WPARAM)index, 0);
            SendMessageW(list, LB_SETTOPINDEX, (WPARAM)index, 0);
        }
    }
}

void InitFontDialog(HWND dialog, FontSpec* fontSpec)
{
    // The owner's DC serves only the enumeration.
    HWND owner = GetParent(dialog);
    HDC dc = GetDC(owner);
    PrepareDialog(dialog, FONT_DIALOG_FIT);
    ClearFontDialogState(&fontDialogState);
    // A desktop's font mapper weighs the character set above the face name:
    // asked for the ANSI set (0), it passes over a face that has only
    // Hebrew for one that has the ANSI set. Any set lets the name decide.
    fontDialogState.previewLogFont.lfCharSet = DEFAULT_CHARSET;
    fontDialogState.target = fontSpec;
    if (fontSpec->charBase == 0)
        fontSpec->charBase = CHAR_BASE_UNICODE;
    const int radio = RadioForBase(fontSpec->charBase);
    if (radio != 0)
        CheckDlgButton(dialog, radio, BST_CHECKED);
    fontDialogState.workingBase = fontSpec->charBase;
    if (fontDialogState.faces == nullptr && dc != nullptr)
        EnumFontFamiliesW(dc, nullptr, AddFontFace, 0);
    FillFaceList(dialog);
    FillSizeList(dialog, dc);
    if (dc != nullptr)
        ReleaseDC(owner, dc);
    // The preview shows the font as it is until the user changes it.
    LOGFONTW* preview = &fontDialogState.previewLogFont;
    UnitCopy(preview->lfFaceName, LF_FACESIZE, fontSpec->faceName);
    preview->lfHeight = fontSpec->size;
    ApplyFontChoice(dialog, APPLY_PREVIEW);
    SetFocus(GetDlgItem(dialog, FONT_FACES_LIST));
}

// Reads the selected entry of a list into text when it fits in capacity
// units with its terminator. Returns 1 when it did.
static int ReadListSelection(HWND dialog, int id, WCHAR* text, int capacity)
{
    HWND list = GetDlgItem(dialog, id);
    const LRESULT index = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (index < 0)
        return 0;
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, (WPARAM)index, 0);
    if (length < 0 || length >= capacity)
        return 0;
    return SendMessageW(list, LB_GETTEXT, (WPARAM)index, (LPARAM)text) >= 0;
}

static void ReadChoice(HWND dialog)
{
    LOGFONTW* logFont = &fontDialogState.previewLogFont;
    WCHAR face[LF_FACESIZE] = {0};
    if (ReadListSelection(dialog, FONT_FACES_LIST, face, LF_FACESIZE))
        UnitCopy(logFont->lfFaceName, LF_FACESIZE, face);
    WCHAR size[SIZE_TEXT_UNITS] = {0};
    if (ReadListSelection(dialog, FONT_SIZES_LIST, size, SIZE_TEXT_UNITS))
        logFont->lfHeight = ReadSizeText(size);
}

// A face whose character set is Hebrew brings the base 1488 with it.
static void FollowHebrewFace(HWND dialog)
{
    const WCHAR* face = fontDialogState.previewLogFont.lfFaceName;
    if (face[0] == 0 || fontDialogState.faces == nullptr)
        return;
    const FaceRecord* record = FindFaceRecord(&fontDialogState, face);
    if (record == nullptr || record->charSet != HEBREW_CHARSET_VALUE)
        return;
    if (IsDlgButtonChecked(dialog, FONT_BASE_1488) == BST_CHECKED)
        return;
    CheckDlgButton(dialog, FONT_BASE_224, BST_UNCHECKED);
    CheckDlgButton(dialog, FONT_BASE_97, BST_UNCHECKED);
    CheckDlgButton(dialog, FONT_BASE_1488, BST_CHECKED);
    fontDialogState.workingBase = CHAR_BASE_UNICODE;
}

static int MarkedBase(HWND dialog, int current)
{
    if (IsDlgButtonChecked(dialog, FONT_BASE_224) == BST_CHECKED)
        return CHAR_BASE_WINDOWS;
    if (IsDlgButtonChecked(dialog, FONT_BASE_97) == BST_CHECKED)
        return CHAR_BASE_LATIN;
    if (IsDlgButtonChecked(dialog, FONT_BASE_1488) == BST_CHECKED)
        return CHAR_BASE_UNICODE;
    return current;
}

static void CommitChoice(HWND dialog)
{
    FontSpec* target = fontDialogState.target;
    const LOGFONTW* logFont = &fontDialogState.previewLogFont;
    if (logFont->lfHeight != 0)
        target->size = logFont->lfHeight;
    target->charBase = MarkedBase(dialog, target->charBase);
    if (logFont->lfFaceName[0] != 0)
        UnitCopy(target->faceName, FACE_NAME_UNITS, logFont->lfFaceName);
}

static void MakePreviewFont(HWND dialog)
{
    // The new font goes into the field before the old one is released, so
    // the field never holds a deleted font.
    HFONT old = fontDialogState.previewFont;
    // The listed sizes are at 96 DPI, as the panes take them.
    LOGFONTW shown = fontDialogState.previewLogFont;
    shown.lfHeight = ScaleForDpi(shown.lfHeight, appState.dpi);
    fontDialogState.previewFont = CreateFontIndirectW(&shown);
    ShowPreview(dialog);
    if (old != nullptr)
        DeleteObject(old);
}

void ApplyFontChoice(HWND dialog, int mode)
{
    ReadChoice(dialog);
    if (mode & APPLY_LIST_CHANGED)
        FollowHebrewFace(dialog);
    if (mode & APPLY_COMMIT)
        CommitChoice(dialog);
    else
        MakePreviewFont(dialog);
}

static void PlaceControls(HWND dialog, LPARAM clientSize)
{
    static const int ids[FONT_CONTROL_SLOTS] = {FONT_FACES_LIST, FONT_SIZES_LIST, FONT_PREVIEW, FONT_BASE_97,
                                                FONT_BASE_224, FONT_BASE_1488, FONT_BASE_LABEL};
    // The places are pixels at 96 DPI: laid out in the client area as it
    // would be at 96, then scaled edge by edge and kept inside it.
    const int dpi = appState.dpi;
    const int width = LOWORD(clientSize), height = HIWORD(clientSize);
    ControlPlace places[FONT_CONTROL_SLOTS];
    PlaceFontControls(UnscaleForDpi(width, dpi), UnscaleForDpi(height, dpi), places);
    for (int i = 0; i < FONT_CONTROL_SLOTS; i++) {
        HWND control = GetDlgItem(dialog, ids[i]);
        const ControlPlace& p = places[i];
        const int left = ScaleForDpi(p.x, dpi), top = ScaleForDpi(p.y, dpi);
        const int right = ScaleForDpi(p.x + p.width, dpi), bottom = ScaleForDpi(p.y + p.height, dpi);
        if (control != nullptr)
            MoveWindow(control, left, top, (right < width ? right : width) - left,
                       (bottom < height ? bottom : height) - top, TRUE);
    }
}

static void MarkBase(HWND dialog, int base)
{
    CheckDlgButton(dialog, FONT_BASE_97, base == 97 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, FONT_BASE_224, base == CHAR_BASE_WINDOWS ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, FONT_BASE_1488, base == CHAR_BASE_UNICODE ? BST_CHECKED : BST_UNCHECKED);
}

// A base the chosen face cannot draw would turn the whole book into other
// letters: it is refused with the reason, and the working base stays.
static bool BaseRefused(HWND dialog, int base)
{
    const WCHAR* face = fontDialogState.previewLogFont.lfFaceName;
    HDC dc = GetDC(dialog);
    const bool draws = FaceDrawsBase(dc, face, base);
    if (dc != nullptr)
        ReleaseDC(dialog, dc);
    if (draws)
        return false;
    WCHAR text[LF_FACESIZE + 128];
    const size_t n = CannotDrawText(text, face, base);
    UnitCopy(text + n, 64, L": they would show as other letters. The base stays.");
    MessageBoxW(dialog, text, L"Choose Font", MB_OK | MB_ICONEXCLAMATION);
    MarkBase(dialog, fontDialogState.workingBase);
    return true;
}

static void ChooseBase(HWND dialog, int id)
{
    ReadChoice(dialog);
    if (BaseRefused(dialog, BaseForRadio(id)))
        return;
    fontDialogState.workingBase = BaseForRadio(id);
    ApplyFontChoice(dialog, APPLY_PREVIEW);
}

static void CloseFontDialog(HWND dialog, int result)
{
    if (result == IDOK) {
        // A face chosen after the base may not draw it: the dialog stays open.
        ReadChoice(dialog);
        const int base = MarkedBase(dialog, fontDialogState.target->charBase);
        const bool changed = base != fontDialogState.target->charBase ||
                             lstrcmpiW(fontDialogState.previewLogFont.lfFaceName, fontDialogState.target->faceName) != 0;
        if (changed && BaseRefused(dialog, base))
            return;
        ApplyFontChoice(dialog, APPLY_COMMIT);
    }
    FreeFontFaces();
    EndDialog(dialog, result);
}

static void ForgetPreviewFont()
{
    if (fontDialogState.previewFont != nullptr)
        DeleteObject(fontDialogState.previewFont);
    fontDialogState.previewFont = nullptr;
}

static INT_PTR HandleFontCommand(HWND dialog, WPARAM wParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDOK: CloseFontDialog(dialog, IDOK); return TRUE;
    case IDCANCEL: CloseFontDialog(dialog, IDCANCEL); return TRUE;
    // Selection changes only: focus moving in or out of a list is no choice.
    case FONT_FACES_LIST:
    case FONT_SIZES_LIST: if (code == LBN_SELCHANGE) ApplyFontChoice(dialog, APPLY_LIST_CHANGED); return FALSE;
    case FONT_BASE_97:
    case FONT_BASE_224:
    case FONT_BASE_1488: if (code == BN_CLICKED) ChooseBase(dialog, id); return FALSE;
    default: return FALSE;
    }
}

INT_PTR CALLBACK FontDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: InitFontDialog(dialog, (FontSpec*)lParam); return FALSE;
    case WM_SIZE: PlaceControls(dialog, lParam); return FALSE;
    case WM_ACTIVATE: KeepTaskBarHidden(wParam); return FALSE;
    case WM_COMMAND: return HandleFontCommand(dialog, wParam);
    case WM_DESTROY: ForgetPreviewFont(); return TRUE;
    default: return FALSE;
    }
}

INT_PTR RunFontDialog(HWND owner, FontSpec* spec)
{
    const DLGTEMPLATE* dialogTemplate = FindDialogTemplate(appState.instance, IDD_CHOOSE_FONT);
    if (dialogTemplate == nullptr)
        return -1;
    return DialogBoxIndirectParamW(appState.instance, dialogTemplate, owner, FontDialogProc, (LPARAM)spec);
}
