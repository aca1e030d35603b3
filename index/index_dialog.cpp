#include "index_dialog.h"

#include <stdlib.h>
#include <string.h>

#include "../bookmarks/bookmarks.h"
#include "../program/checked_alloc.h"
#include "../program/prepare_dialog.h"
#include "../resources/resource_ids.h"
#include "index_list.h"

// The whole screen, the input panel down, no menu bar.
static const DWORD INDEX_DIALOG_FIT =
    SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN | SHIDIF_FULLSCREENNOMENUBAR;
enum { INDEX_INITIAL_LINES = 100 };

static IndexDialogState state;

const IndexDialogState* IndexDialog()
{
    return &state;
}

static void UpdateIndexScrollBar()
{
    if (state.list == nullptr)
        return;
    SCROLLINFO info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_POS;
    info.nMin = 0;
    info.nMax = state.list->maxTopLine;
    info.nPage = 0;
    info.nPos = state.list->topLine;
    SetScrollInfo(state.dialog, SB_VERT, &info, TRUE);
}

static void SetListBox()
{
    GetClientRect(state.dialog, &state.listBox);
    state.listBox.right -= GetSystemMetrics(SM_CXVSCROLL);
}

static void OpenIndexList()
{
    uint32_t size = 0;
    BYTE* stream = LoadIndexStream(&size);
    stream = PrependBookmarks(stream, size, &size);
    if (state.front != nullptr && state.frontSize > 0) {
        BYTE* front = (BYTE*)CheckedAlloc(state.frontSize);
        if (front != nullptr) {
            memcpy(front, state.front, state.frontSize);
            stream = JoinIndexStreams(front, state.frontSize, stream, size, &size);
        }
    }
    state.list = CreateIndexList(state.dc, &state.listBox, &state.fontSpec, INDEX_INITIAL_LINES);
    if (state.list == nullptr) {
        free(stream);
        return;
    }
    LayoutIndex(state.list, stream, size);
    OpenSectionFolder(state.list, state.chosenSection);
    // The caller's entries come first: the list opens at its top, on the
    // first of their actions, one Enter away.
    if (state.frontSize == 0 || !MakeFirstActionCurrent(state.list)) {
        RevealIndexSection(state.list, state.chosenSection);
        MakeSectionCurrent(state.list, state.chosenSection);
    }
    UpdateIndexScrollBar();
}

static void InitIndexDialog(HWND dialog)
{
    state.dialog = dialog;
    state.dc = GetDC(dialog);
    SetListBox();
    OpenIndexList();
    PrepareDialog(dialog, INDEX_DIALOG_FIT);
}

static void ResizeIndexDialog()
{
    if (state.list == nullptr)
        return;
    SetListBox();
    IndexStateRecord* records = SaveIndexState(state.list);
    // The list keeps clear of the scroll bar: an entry's glyph at the right
    // edge would lie under it.
    ResizeIndexList(state.list, state.listBox.right - state.listBox.left, state.listBox.bottom - state.listBox.top);
    if (records != nullptr) {
        RestoreIndexState(state.list, records);
        free(records);
    }
    if (state.list->maxTopLine == 0)
        state.list->topLine = 0;
    PaintIndexList(state.list, 1);
    UpdateIndexScrollBar();
}

static void EraseIndexBackground(HDC dc)
{
    // The whole client area: the strip right of the list's box too.
    RECT client;
    GetClientRect(state.dialog, &client);
    FillRect(dc, &client, (HBRUSH)GetStockObject(WHITE_BRUSH));
    InvalidateRect(state.dialog, &state.listBox, FALSE);
}

// The current entry moved: keep it on the page and show it there.
static void ShowCurrentEntry()
{
    KeepIndexEntryShown(state.list);
    PaintIndexList(state.list, 1);
    UpdateIndexScrollBar();
}

// Opens (open) or closes the current entry when it is a folder in the other state.
static void SetCurrentFolder(bool open)
{
    const int line = IndexEntryFirstLine(state.list, state.list->currentEntry);
    if (line < 0 || !IndexKeyIsFolder(state.list->lines[line].key))
        return;
    if (((state.list->lines[line].flags & INDEX_OPEN) != 0) == open)
        return;
    ToggleIndexFolder(state.list, line);
    ShowCurrentEntry();
}

static INT_PTR HandleIndexKey(WPARAM key)
{
    if (state.list == nullptr)
        return TRUE;
    switch (key) {
    case VK_UP:
    case VK_DOWN:
        if (StepIndexEntry(state.list, key == VK_DOWN ? 1 : -1))
            ShowCurrentEntry();
        return FALSE;
    case VK_HOME:
    case VK_END:
        if (StepIndexToEnd(state.list, key == VK_END ? 1 : -1))
            ShowCurrentEntry();
        return FALSE;
    case VK_RIGHT:
    case VK_ADD:
    case VK_OEM_PLUS: SetCurrentFolder(true); return FALSE;
    case VK_LEFT:
    case VK_SUBTRACT:
    case VK_OEM_MINUS: SetCurrentFolder(false); return FALSE;
    // The page keys scroll by one line, as the handheld's did.
    case VK_PRIOR:
    case VK_NEXT:
        ScrollIndexList(state.list, key == VK_NEXT ? 1 : -1);
        UpdateIndexScrollBar();
        return FALSE;
    default: return TRUE;
    }
}

static int ScrollDelta(WPARAM wParam)
{
    const IndexList* list = state.list;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: return -1;
    case SB_LINEDOWN: return 1;
    case SB_PAGEUP: return -list->linesShown;
    case SB_PAGEDOWN: return list->linesShown;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return (int16_t)HIWORD(wParam) - list->topLine;
    case SB_TOP: return -list->topLine;
    case SB_BOTTOM: return list->maxTopLine;
    default: return 0;
    }
}

static INT_PTR HandleIndexScroll(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    const int delta = state.list != nullptr ? ScrollDelta(wParam) : 0;
    if (delta != 0)
        ScrollIndexList(state.list, delta);
    DefWindowProcW(dialog, WM_VSCROLL, wParam, lParam);
    if (delta != 0)
        UpdateIndexScrollBar();
    return TRUE;
}

// A click makes its entry current and opens or closes a folder; a section
// is chosen by a double click, Enter or OK, so that Escape still leaves
// the section as it was.
static void HandleIndexTap(LPARAM lParam)
{
    if (state.list == nullptr)
        return;
    const int line = IndexLineAt(state.list, HIWORD(lParam));
    if (line >= 0)
        state.list->currentEntry = IndexEntryOfLine(state.list, line);
    const int result = HitTestIndex(state.list, LOWORD(lParam), HIWORD(lParam));
    if (result >= 0 && line >= 0)
        PaintIndexList(state.list, 1);
    UpdateIndexScrollBar();
}

static void HandleIndexDoubleClick(HWND dialog, LPARAM lParam)
{
    if (state.list == nullptr)
        return;
    const int line = IndexLineAt(state.list, HIWORD(lParam));
    // The first click has opened or closed a folder already.
    if (line < 0 || IndexKeyIsFolder(state.list->lines[line].key))
        return;
    const int result = HitTestIndex(state.list, LOWORD(lParam), HIWORD(lParam));
    if (result > 0 && (result & INDEX_HIT_ACTION) != 0) {
        state.chosenSection = 0;
        state.chosenAction = (uint16_t)(result & INDEX_KEY_NUMBER);
        EndDialog(dialog, IDOK);
    } else if (result > 0) {
        state.chosenSection = (uint16_t)result;
        EndDialog(dialog, IDOK);
    }
}

// OK and Enter choose the current entry when it is a section or an action.
static void ChooseCurrentEntry()
{
    const int line = state.list != nullptr ? IndexEntryFirstLine(state.list, state.list->currentEntry) : -1;
    if (line < 0)
        return;
    const uint16_t key = state.list->lines[line].key;
    if (IndexKeyIsSection(key)) {
        state.chosenSection = key & INDEX_KEY_NUMBER;
    } else if (IndexKeyIsAction(key)) {
        state.chosenSection = 0;
        state.chosenAction = key & INDEX_KEY_NUMBER;
    }
}

static INT_PTR HandleIndexCommand(HWND dialog, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        ChooseCurrentEntry();
        EndDialog(dialog, IDOK);
        return TRUE;
    case IDCANCEL:
        state.chosenSection = 0;
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default: return FALSE;
    }
}

static void CloseIndexDialog(HWND dialog)
{
    if (state.dc != nullptr)
        ReleaseDC(dialog, state.dc);
    state.dc = nullptr;
    DestroyIndexList(state.list, 1);
    state.list = nullptr;
    state.dialog = nullptr;
    state.front = nullptr;
}

INT_PTR CALLBACK IndexDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: InitIndexDialog(dialog); return FALSE;
    case WM_SIZE: ResizeIndexDialog(); return FALSE;
    case WM_ERASEBKGND: EraseIndexBackground((HDC)wParam); return TRUE;
    case WM_PAINT: PaintIndexList(state.list, 1); return FALSE;
    case WM_ACTIVATE: KeepTaskBarHidden(wParam); return FALSE;
    // The list has no control to take the keys: the arrows come to the
    // dialog instead of moving the focus; Enter and Escape stay OK (choose
    // the current entry) and Cancel.
    case WM_GETDLGCODE: SetWindowLongPtrW(dialog, DWLP_MSGRESULT, DLGC_WANTARROWS); return TRUE;
    case WM_KEYDOWN: return HandleIndexKey(wParam);
    case WM_VSCROLL: return HandleIndexScroll(dialog, wParam, lParam);
    case WM_LBUTTONDOWN: HandleIndexTap(lParam); return FALSE;
    case WM_LBUTTONDBLCLK: HandleIndexDoubleClick(dialog, lParam); return FALSE;
    case WM_COMMAND: return HandleIndexCommand(dialog, wParam);
    case WM_DESTROY: CloseIndexDialog(dialog); return FALSE;
    default: return FALSE;
    }
}

uint16_t ChosenIndexAction()
{
    return state.chosenAction;
}

uint16_t ChooseSection(HINSTANCE instance, HWND owner, uint16_t section, const FontSpec* fontSpec, const BYTE* front,
                       uint32_t frontSize)
{
    memset(&state, 0, sizeof state);
    state.chosenSection = section;
    if (fontSpec != nullptr)
        state.fontSpec = *fontSpec;
    state.front = front;
    state.frontSize = front != nullptr ? frontSize : 0;
    const DLGTEMPLATE* dialogTemplate = FindDialogTemplate(instance, IDD_CHOOSE_SECTION);
    if (dialogTemplate == nullptr)
        return section;
    if (DialogBoxIndirectParamW(instance, dialogTemplate, owner, IndexDialogProc, 0) == -1)
        state.chosenSection = section;
    return state.chosenSection;
}
