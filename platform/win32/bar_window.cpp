// The bar window: its class, the tool bar inside it, the messages it
// forwards to the tool bar and the tooltips it answers.
#include <string.h>

#include "../allocation.h"
#include "pocket_bar.h"

static const WCHAR BAR_CLASS[] = L"QuillmerePocketBar";

// The ids that the tool bar and close box get as child windows.
enum {
    TOOL_BAR_ID = 1,
    CLOSE_BOX_ID = 2,
    IMAGE_SIZE = 16,  // the tool images the bars are made for
};

// The tool bar fills the bar between the margins, left of the close box.
static void LayOutBar(PocketBar* bar, int width)
{
    const int buttonHeight = BarButtonHeight(bar);
    const int margin = BarScaled(bar, BAR_MARGIN);
    // A bottom bar draws its etched edge along its top (see PaintBar), so its contents start that
    // much lower.
    const int top = margin + (bar->atBottom ? BarScaled(bar, BAR_EDGE) : 0);
    int toolWidth = width;
    if (bar->closeBox != nullptr) {
        // The close box is a square as tall as a button, placed flush right, with one margin
        // between it and the tool bar.
        toolWidth = width - buttonHeight - margin;
        MoveWindow(bar->closeBox, toolWidth, top, buttonHeight, buttonHeight, TRUE);
    }
    // A bar narrower than the close box and its margin would otherwise give the tool bar a
    // negative width.
    if (toolWidth < 0)
        toolWidth = 0;
    MoveWindow(bar->toolBar, 0, top, toolWidth, buttonHeight, TRUE);
}

static void PaintBar(PocketBar* bar)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(bar->window, &paint);
    RECT client;
    GetClientRect(bar->window, &client);
    // The edge is drawn on the side that faces the parent's content.
    DrawEdge(dc, &client, EDGE_ETCHED, bar->atBottom ? BF_TOP : BF_BOTTOM);
    EndPaint(bar->window, &paint);
}

// A push button with a cross. Drawn with lines, not a symbol font, which a
// desktop may lack.
static void DrawCloseBox(const DRAWITEMSTRUCT* item)
{
    RECT box = item->rcItem;
    const BOOL pushed = (item->itemState & ODS_SELECTED) != 0;
    DrawFrameControl(item->hDC, &box, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    const int side = box.right - box.left;
    // For a 24-pixel box, the inset is 8, so the cross spans 8 to 16, and the pen is 2 wide
    // because 24 is at least 20.
    const int inset = side / 3;
    const int shift = pushed ? 1 : 0;
    HPEN pen = CreatePen(PS_SOLID, side >= 20 ? 2 : 1, GetSysColor(COLOR_BTNTEXT));
    if (pen == nullptr)
        return;
    const HGDIOBJ oldPen = SelectObject(item->hDC, pen);
    const int left = box.left + inset + shift;
    const int top = box.top + inset + shift;
    const int right = box.right - inset + shift;
    const int bottom = box.bottom - inset + shift;
    MoveToEx(item->hDC, left, top, nullptr);
    LineTo(item->hDC, right, bottom);
    // LineTo leaves out its end point, so the first stroke covers columns left to right - 1.
    // Running from right - 1 to left - 1 mirrors it over the same columns.
    MoveToEx(item->hDC, right - 1, top, nullptr);
    LineTo(item->hDC, left - 1, bottom);
    // The old pen goes back in before the new one is deleted, so the DC never holds a deleted pen.
    SelectObject(item->hDC, oldPen);
    DeleteObject(pen);
}

BOOL AddBarMenuButton(PocketBar* bar, int position, int command, int submenu, const WCHAR* text, BYTE style)
{
    if (bar->menuCount >= BAR_MAX_MENUS)
        return FALSE;
    // The drop-down buttons stay together: the tooltips count them as one.
    if (bar->menuCount > 0 &&
        position != (int)SendMessageW(bar->toolBar, TB_COMMANDTOINDEX, bar->menus[0].command, 0) + bar->menuCount)
        return FALSE;
    TBBUTTON button;
    memset(&button, 0, sizeof button);
    button.iBitmap = I_IMAGENONE;
    button.idCommand = command;
    button.fsState = TBSTATE_ENABLED;
    // The arrow tells a desktop user that the button opens a menu.
    button.fsStyle = (BYTE)(style | BTNS_WHOLEDROPDOWN);
    // An iString of -1 gives the button no text.
    button.iString = text != nullptr && text[0] != 0 ? (INT_PTR)text : -1;
    if (!SendMessageW(bar->toolBar, TB_INSERTBUTTONW, position, (LPARAM)&button))
        return FALSE;
    // The menu is recorded only after the tool bar has accepted the button.
    bar->menus[bar->menuCount].command = command;
    bar->menus[bar->menuCount].submenu = submenu;
    bar->menuCount++;
    return TRUE;
}

static void ForgetTips(PocketBar* bar)
{
    for (int i = 0; i < bar->tipCount; i++)
        free(bar->tips[i]);
    bar->tipCount = 0;
}

// TB_SETTOOLTIPLIST: the bar keeps copies, so the caller's table may go.
static BOOL StoreTips(PocketBar* bar, int count, const WCHAR* const* texts)
{
    // The old copies go first, so an invalid or failed call leaves the bar with no tips at all.
    ForgetTips(bar);
    if (count < 0 || count > BAR_MAX_TIPS || (count > 0 && texts == nullptr))
        return FALSE;
    for (int i = 0; i < count; i++) {
        WCHAR* copy = nullptr;
        // A null or empty text is stored as null, and TipOfCommand then gives no tip for it.
        if (texts[i] != nullptr && texts[i][0] != 0) {
            const size_t bytes = (wcslen(texts[i]) + 1) * sizeof(WCHAR);
            copy = (WCHAR*)Allocate(bytes);
            if (copy == nullptr) {
                ForgetTips(bar);
                return FALSE;
            }
            memcpy(copy, texts[i], bytes);
        }
        bar->tips[i] = copy;
        // The count grows with each stored entry, so a failure partway through frees exactly the
        // copies already made.
        bar->tipCount = i + 1;
    }
    return TRUE;
}

// The first text is the menu's; the buttons before and after the drop-down
// buttons take the following ones in their order.
static const WCHAR* TipOfCommand(const PocketBar* bar, int command)
{
    const int index = (int)SendMessageW(bar->toolBar, TB_COMMANDTOINDEX, command, 0);
    if (index < 0)
        return nullptr;
    // Buttons inserted before the menu move it, so look it up each time.
    const int menuFirst = bar->menuCount > 0
                              ? (int)SendMessageW(bar->toolBar, TB_COMMANDTOINDEX, bar->menus[0].command, 0)
                              : 0;
    int entry;
    if (bar->menuCount > 0 && index >= menuFirst && index < menuFirst + bar->menuCount)
        entry = 0;
    else if (bar->menuCount > 0 && index >= menuFirst + bar->menuCount)
        entry = 1 + index - bar->menuCount;
    else
        entry = 1 + index;
    // Entries past the stored tips give no text.
    return entry < bar->tipCount ? bar->tips[entry] : nullptr;
}

static void FillTip(const PocketBar* bar, NMTTDISPINFOW* info)
{
    const WCHAR* text = TipOfCommand(bar, (int)info->hdr.idFrom);
    info->hinst = nullptr;
    // Without a tip, lpszText points at the emptied szText, so an empty string is shown.
    info->szText[0] = 0;
    info->lpszText = text != nullptr ? (WCHAR*)text : info->szText;
}

static void FillInfoTip(const PocketBar* bar, NMTBGETINFOTIPW* info)
{
    const WCHAR* text = TipOfCommand(bar, info->iItem);
    // lstrcpynW truncates to cchTextMax units, including the terminator.
    if (text != nullptr && info->pszText != nullptr && info->cchTextMax > 0)
        lstrcpynW(info->pszText, text, info->cchTextMax);
}

static LRESULT DropDown(PocketBar* bar, const NMTOOLBARW* note)
{
    const int index = BarMenuOfCommand(bar, note->iItem);
    if (index >= 0)
        OpenBarMenu(bar, index, FALSE);
    return TBDDRET_DEFAULT;
}

static LRESULT BarNotify(PocketBar* bar, NMHDR* header)
{
    switch (header->code) {
    case TBN_DROPDOWN: return DropDown(bar, (NMTOOLBARW*)header);
    case TTN_GETDISPINFOW: FillTip(bar, (NMTTDISPINFOW*)header); return 0;
    case TBN_GETINFOTIPW: FillInfoTip(bar, (NMTBGETINFOTIPW*)header); return 0;
    }
    return 0;
}

// Tool buttons and the close box; the drop-down buttons only open popups.
static void BarCommand(PocketBar* bar, WPARAM wParam, LPARAM lParam)
{
    const HWND from = (HWND)lParam;
    if (from != nullptr && from == bar->closeBox) {
        // Posted rather than sent, so the parent closes after this handler returns.
        PostMessageW(bar->parent, WM_CLOSE, 0, 0);
        return;
    }
    // The drop-down buttons' commands stop here. Other tool commands reach the parent as
    // WM_COMMAND, with the bar window rather than the tool bar as the sender.
    if (from == bar->toolBar && BarMenuOfCommand(bar, LOWORD(wParam)) < 0)
        SendMessageW(bar->parent, WM_COMMAND, wParam, (LPARAM)bar->window);
}

// Buttons with a picture and no text are sized to their picture, as on the
// device: in a tool bar that shows text beside pictures they would all take
// the width of the widest text.
static LRESULT AddButtons(PocketBar* bar, UINT message, WPARAM wParam, const TBBUTTON* given)
{
    const int count = message == TB_ADDBUTTONSW ? (int)wParam : 1;
    // Counts outside the local array go to the tool bar unchanged, without the autosize
    // adjustment.
    if (given == nullptr || count <= 0 || count > BAR_MAX_ADDED)
        return SendMessageW(bar->toolBar, message, wParam, (LPARAM)given);
    TBBUTTON buttons[BAR_MAX_ADDED];
    // Only the local copy gets BTNS_AUTOSIZE, so the caller's array is left as it was.
    memcpy(buttons, given, count * sizeof(TBBUTTON));
    for (int i = 0; i < count; i++)
        if (!(buttons[i].fsStyle & BTNS_SEP) && buttons[i].iString == -1)
            buttons[i].fsStyle |= BTNS_AUTOSIZE;
    return SendMessageW(bar->toolBar, message, wParam, (LPARAM)buttons);
}

static LRESULT SubmenuOf(const PocketBar* bar, int command)
{
    const int index = BarMenuOfCommand(bar, command);
    if (index < 0 || bar->menu == nullptr)
        return 0;
    // The recorded submenu is a position within the bar's menu; the result is 0 when there is no
    // such command or no menu.
    return (LRESULT)GetSubMenu(bar->menu, bar->menus[index].submenu);
}

static BOOL StartBar(HWND window, const CREATESTRUCTW* create)
{
    PocketBar* bar = (PocketBar*)Allocate(sizeof(PocketBar));
    if (bar == nullptr)
        return FALSE;
    memset(bar, 0, sizeof *bar);
    bar->window = window;
    bar->parent = create->hwndParent;
    // lpCreateParams must point at an int. CreatePocketBar passes the address of its atBottom.
    bar->atBottom = *(const int*)create->lpCreateParams;
    // Set during WM_NCCREATE, so every later message, WM_CREATE included, finds the record.
    SetWindowLongPtrW(window, 0, (LONG_PTR)bar);
    return TRUE;
}

static LRESULT MakeToolBar(PocketBar* bar)
{
    // With CCS_NORESIZE and CCS_NOPARENTALIGN, the tool bar keeps the place LayOutBar gives it.
    // TBSTYLE_LIST puts text beside the pictures.
    const DWORD style = WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_TOOLTIPS | CCS_NORESIZE |
                        CCS_NOPARENTALIGN | CCS_NODIVIDER;
    bar->toolBar = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr, style, 0, 0, 0, 0, bar->window,
                                   (HMENU)(INT_PTR)TOOL_BAR_ID, GetModuleHandleW(nullptr), nullptr);
    // Returning -1 from WM_CREATE makes CreateWindowExW fail.
    if (bar->toolBar == nullptr)
        return -1;
    // TB_BUTTONSTRUCTSIZE must be sent before any button is added.
    SendMessageW(bar->toolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(bar->toolBar, TB_SETBITMAPSIZE, 0, MAKELPARAM(IMAGE_SIZE, IMAGE_SIZE));
    return 0;
}

static void EndBar(PocketBar* bar)
{
    if (bar == nullptr)
        return;
    ForgetTips(bar);
    if (bar->menu != nullptr)
        DestroyMenu(bar->menu);
    free(bar);
}

static LRESULT CALLBACK BarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Before WM_NCCREATE has run, slot 0 is still 0.
    PocketBar* bar = (PocketBar*)GetWindowLongPtrW(window, 0);
    if (message == WM_NCCREATE)
        return StartBar(window, (const CREATESTRUCTW*)lParam) ? DefWindowProcW(window, message, wParam, lParam) : FALSE;
    if (bar == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_CREATE: return MakeToolBar(bar);
    case WM_SIZE: LayOutBar(bar, LOWORD(lParam)); return 0;
    case WM_PAINT: PaintBar(bar); return 0;
    case WM_NOTIFY: return BarNotify(bar, (NMHDR*)lParam);
    case WM_COMMAND: BarCommand(bar, wParam, lParam); return 0;
    case WM_DRAWITEM: DrawCloseBox((const DRAWITEMSTRUCT*)lParam); return TRUE;
    case TB_SETTOOLTIPLIST: return StoreTips(bar, (int)wParam, (const WCHAR* const*)lParam);
    case SHCMBM_GETSUBMENU: return SubmenuOf(bar, (int)lParam);
    case TB_ADDBUTTONSW:
    case TB_INSERTBUTTONW: return AddButtons(bar, message, wParam, (const TBBUTTON*)lParam);
    case WM_DESTROY: DetachBarFromParent(bar); return 0;
    // The slot is cleared after the record is freed, so any later message goes to DefWindowProcW.
    case WM_NCDESTROY: EndBar(bar); SetWindowLongPtrW(window, 0, 0); return 0;
    }
    // Tool bar messages go to the tool bar inside.
    if (message >= WM_USER && message < WM_USER + 0x100)
        return SendMessageW(bar->toolBar, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

static BOOL RegisterBarClass()
{
    // The class is registered once, and its atom is then kept for FindPocketBar.
    if (PocketBarClass() != 0)
        return TRUE;
    WNDCLASSW type;
    memset(&type, 0, sizeof type);
    type.lpfnWndProc = BarProc;
    type.cbWndExtra = sizeof(LONG_PTR);
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    // A system colour index plus one stands for that colour's brush in a window class.
    type.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    type.lpszClassName = BAR_CLASS;
    const ATOM registered = RegisterClassW(&type);
    SetPocketBarClass(registered);
    return registered != 0;
}

BOOL AddCloseBox(PocketBar* bar)
{
    if (bar->closeBox != nullptr)
        return TRUE;
    bar->closeBox = CreateWindowExW(0, L"BUTTON", L"Close", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 0, 0,
                                    bar->window, (HMENU)(INT_PTR)CLOSE_BOX_ID, GetModuleHandleW(nullptr), nullptr);
    if (bar->closeBox == nullptr)
        return FALSE;
    RECT client;
    GetClientRect(bar->window, &client);
    // The bar is laid out right away so the new box takes its place without waiting for a WM_SIZE.
    LayOutBar(bar, client.right);
    return TRUE;
}

HWND CreatePocketBar(HWND parent, int atBottom, int id, BOOL visible)
{
    // Each parent takes at most one bar.
    if (!IsWindow(parent) || BarOfParent(parent) != nullptr)
        return nullptr;
    InstallPocketPcLayer();
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    if (!RegisterBarClass())
        return nullptr;
    DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (visible)
        style |= WS_VISIBLE;
    HWND window = CreateWindowExW(0, BAR_CLASS, L"", style, 0, 0, 0, 0, parent, (HMENU)(INT_PTR)id,
                                  GetModuleHandleW(nullptr), &atBottom);
    if (window == nullptr)
        return nullptr;
    PocketBar* bar = FindPocketBar(window);
    // If the record cannot be attached, destroying the window frees it through WM_NCDESTROY.
    if (bar == nullptr || !AttachBarToParent(bar)) {
        DestroyWindow(window);
        return nullptr;
    }
    PlacePocketBar(bar);
    return window;
}
