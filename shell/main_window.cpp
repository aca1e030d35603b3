#include "main_window.h"

#include "../about/about_box.h"
#include "../pane/panes_place.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../settings/settings_store.h"
#include "../program/switches.h"
#include "commands.h"
#include "key_scroll.h"
#include "menu_bar.h"
#include "menus.h"
#include "navigation.h"
#include "pane_paint.h"
#include "reader_session.h"
#include "reading_size.h"
#include "split_view.h"
#include "tap_paging.h"
#include "text_view.h"
#include "this_week.h"
#include "wheel.h"
#include "window_place.h"

StoredNumber storedGutter;

static SHACTIVATEINFO activateInfo;

static void OnSettingChange(HWND window, WPARAM wParam, LPARAM lParam)
{
    activateInfo.cbSize = sizeof activateInfo;
    SHHandleWMSettingChange(window, wParam, lParam, &activateInfo);
}

// The stored gutter is in pixels at 96 DPI, as is its limit of an eighth of
// the window's smaller side.
static void SetGutter(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    const int dpi = appState.dpi;
    const int gutter = GutterFromStored(storedGutter, UnscaleForDpi(client.right - client.left, dpi),
                                        UnscaleForDpi(client.bottom - client.top, dpi));
    appState.gutter = ScaleForDpi(gutter, dpi);
}

static LRESULT OnCreate(HWND window)
{
    appState.mainWindow = window;
    appState.dpi = WindowDpi(window);
    SetGutter(window);
    CreateMenuBar();
    const bool panes = CreatePanes(window) == 0;
    // Each pane's view, before the first layout.
    SettleTextView(window, false);
    if (panes)
        LoadStartSections(window);
    UpdateReverseCheck(true);
    UpdateBookmarkCheck(true);
    UpdateScheduleCheck();
    return 0;
}

static LRESULT OnDestroy(HWND window)
{
    if (appState.topPane != nullptr)
        ReleaseDC(window, appState.topPane->dc);
    DestroyWindow(appState.menuBar);
    appState.menuBar = nullptr;
    SaveWindowPlace(window);
    EndSession();
    return 0;
}

static LRESULT OnActivate(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The user turns to something else: keep the place in case the run
    // never reaches its exit.
    if (LOWORD(wParam) == WA_INACTIVE)
        SavePlace(PanesPlace());
    if (ignoreActivate)
        return DefWindowProcW(window, message, wParam, lParam);
    if (LOWORD(wParam) != WA_INACTIVE)
        SHFullScreen(window, fullScreen ? SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON
                                        : SHFS_HIDESIPBUTTON);
    return 0;
}

// The device ends the program on a position change with upper flag bits
// and SWP_NOACTIVATE; a desktop never sends such flags for ordinary moves.
// On a desktop the default handling is what sends WM_SIZE, so it runs for
// every change that does not end the program.
static LRESULT OnWindowPosChanged(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WINDOWPOS* position = (const WINDOWPOS*)lParam;
    if (position->flags >= 0x10000 && (position->flags & SWP_NOACTIVATE) != 0) {
        DestroyWindow(window);
        return 0;
    }
    DefWindowProcW(window, message, wParam, lParam);
    return 0;
}

// The window went to a monitor of another DPI (or the DPI changed): the
// menu bar's pictures, the fonts and the gutter follow it, the window takes
// the place the system suggests, and both panes are laid out again keeping
// the text they show at the top.
static LRESULT OnDpiChanged(HWND window, WPARAM wParam, LPARAM lParam)
{
    const ReadingPlace place = CurrentReadingPlace();
    appState.dpi = SaneDpi(HIWORD(wParam));
    RebuildMenuBar();
    const RECT* suggested = (const RECT*)lParam;
    if (suggested != nullptr)
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER);
    SetGutter(window);
    RECT client;
    GetClientRect(window, &client);
    ResizePanes(window, MAKELPARAM(client.right - client.left, client.bottom - client.top));
    ApplyPaneFontAt(window, place);
    InvalidateRect(window, nullptr, TRUE);
    return 0;
}

static LRESULT OnCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (HandleCommand(window, wParam) == 0)
        return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return OnCreate(window);
    case WM_DESTROY: return OnDestroy(window);
    case WM_SIZE: ResizePanes(window, lParam); return 0;
    case WM_ACTIVATE: return OnActivate(window, message, wParam, lParam);
    case WM_ENDSESSION: if (wParam) SavePlace(PanesPlace()); return 0;
    case WM_PAINT: PaintPanes((HDC)wParam, window, REPAINT_ALL); return 0;
    case WM_SETTINGCHANGE: OnSettingChange(window, wParam, lParam); return 0;
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(window, message, wParam, lParam);
    case WM_QUILLMERE_CLOSE: DestroyWindow(window); return 0;
    case WM_HELP: RunAboutBox(window); return 0;
    case WM_DPICHANGED: return OnDpiChanged(window, wParam, lParam);
    case WM_KEYDOWN: return HandleKey(window, wParam);
    case WM_COMMAND: return OnCommand(window, message, wParam, lParam);
    case WM_VSCROLL: return HandleVerticalScroll(window, wParam, lParam);
    case WM_MOUSEWHEEL: return HandleWheel(window, wParam, lParam);
    case WM_LBUTTONDOWN: HandleTap(window, LOWORD(lParam), HIWORD(lParam)); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}
