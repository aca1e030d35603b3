#include "index_dialog.h"

#include <stdlib.h>
#include <string.h>

#include "../bookmarks/bookmarks.h"
#include "../resources/resource_ids.h"
#include "../shell/prepare_dialog.h"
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
    state.list = CreateIndexList(state.dc, &state.listBox, &state.fontSpec, INDEX_INITIAL_LINES);
    if (state.list == nullptr) {
        free(stream);
        return;
    }
    LayoutIndex(state.list, stream, size);
    OpenSectionFolder(state.list, state.chosenSection);
    RevealIndexSection(state.list, state.chosenSection);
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

static void ResizeIndexDialog(LPARAM clientSize)
{
    if (state.list == nullptr)
        return;
    SetListBox();
    IndexStateRecord* records = SaveIndexState(state.list);
    ResizeIndexList(state.list, LOWORD(clientSize), HIWORD(clientSize));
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

static INT_PTR HandleIndexKey(WPARAM key)
{
    int delta = 0;
    switch (key) {
    case VK_PRIOR:
    case VK_UP: delta = -1; break;
    case VK_NEXT:
    case VK_DOWN: delta = 1; break;
    default: return TRUE;
    }
    ScrollIndexList(state.list, delta);
    UpdateIndexScrollBar();
    return FALSE;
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

static void HandleIndexTap(HWND dialog, LPARAM lParam)
{
    const int result = HitTestIndex(state.list, LOWORD(lParam), HIWORD(lParam));
    if (result > 0) {
        state.chosenSection = (uint16_t)result;
        EndDialog(dialog, IDOK);
    } else if (result < 0) {
        UpdateIndexScrollBar();
    }
}

static INT_PTR HandleIndexCommand(HWND dialog, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDOK: EndDialog(dialog, IDOK); return TRUE;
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
}

INT_PTR CALLBACK IndexDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: InitIndexDialog(dialog); return FALSE;
    case WM_SIZE: ResizeIndexDialog(lParam); return FALSE;
    case WM_ERASEBKGND: EraseIndexBackground((HDC)wParam); return TRUE;
    case WM_PAINT: PaintIndexList(state.list, 1); return FALSE;
    case WM_ACTIVATE: KeepTaskBarHidden(wParam); return FALSE;
    // The list has no control to take the keys: the arrows come to the
    // dialog instead of moving the focus; Enter and Escape stay OK and Cancel.
    case WM_GETDLGCODE: SetWindowLongPtrW(dialog, DWLP_MSGRESULT, DLGC_WANTARROWS); return TRUE;
    case WM_KEYDOWN: return HandleIndexKey(wParam);
    case WM_VSCROLL: return HandleIndexScroll(dialog, wParam, lParam);
    case WM_LBUTTONDOWN: HandleIndexTap(dialog, lParam); return FALSE;
    case WM_COMMAND: return HandleIndexCommand(dialog, wParam);
    case WM_DESTROY: CloseIndexDialog(dialog); return FALSE;
    default: return FALSE;
    }
}

uint16_t ChooseSection(HINSTANCE instance, HWND owner, uint16_t section, const FontSpec* fontSpec)
{
    memset(&state, 0, sizeof state);
    state.chosenSection = section;
    if (fontSpec != nullptr)
        state.fontSpec = *fontSpec;
    const DLGTEMPLATE* dialogTemplate = FindDialogTemplate(instance, IDD_CHOOSE_SECTION);
    if (dialogTemplate == nullptr)
        return section;
    if (DialogBoxIndirectParamW(instance, dialogTemplate, owner, IndexDialogProc, 0) == -1)
        state.chosenSection = section;
    return state.chosenSection;
}
