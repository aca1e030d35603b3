#include "window_place.h"

#include <stdlib.h>

#include "../program/app_state.h"
#include "../program/switches.h"
#include "../program/registry_access.h"
#include "../settings/settings_parse.h"

static const WCHAR PLACE_VALUE[] = L"WindowPlace";

// The caption must be reachable: a strip along the window's top edge has
// to lie on a monitor's work area.
static bool OnVisibleMonitor(const RECT& r)
{
    const int strip = 24;
    RECT caption = {r.left, r.top, r.right, r.top + strip};
    HMONITOR monitor = MonitorFromRect(&caption, MONITOR_DEFAULTTONULL);
    if (monitor == nullptr)
        return false;
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info))
        return false;
    RECT shown;
    if (!IntersectRect(&shown, &caption, &info.rcWork))
        return false;
    return shown.right - shown.left >= 2 * strip && shown.bottom - shown.top >= strip / 2;
}

// The smallest window a stored place gives, at 96 DPI: a place stored on a
// screen of another size or DPI may be too small to read in.
enum { MIN_PLACE_WIDTH = 240, MIN_PLACE_HEIGHT = 200 };

// high wins where the two cross (a monitor smaller than the smallest size).
static int Clamp(int value, int low, int high)
{
    return value > high ? high : value < low ? (low < high ? low : high) : value;
}

// At least the smallest size at the DPI, at most its monitor's work area,
// and inside that area.
static RECT FitToMonitor(const RECT& r, int dpi)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info))
        return r;
    const RECT& work = info.rcWork;
    const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
    const int w = Clamp(r.right - r.left, ScaleForDpi(MIN_PLACE_WIDTH, dpi), workWidth);
    const int h = Clamp(r.bottom - r.top, ScaleForDpi(MIN_PLACE_HEIGHT, dpi), workHeight);
    const int left = Clamp(r.left, work.left, work.right - w);
    const int top = Clamp(r.top, work.top, work.bottom - h);
    return RECT{left, top, left + w, top + h};
}

int RestoreWindowPlace(HWND window, int showCommand)
{
    if (fullScreen)
        return showCommand;
    DWORD type = REG_NONE, size = 0;
    BYTE* data = ReadSettingValue(PLACE_VALUE, &type, &size);
    WindowPlace place;
    const bool sound = data != nullptr && WindowPlaceFromStored(type, data, size, &place);
    free(data);
    if (!sound)
        return showCommand;
    const RECT r = {place.left, place.top, place.right, place.bottom};
    if (!OnVisibleMonitor(r))
        return showCommand;
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement))
        return showCommand;
    placement.flags = 0;
    placement.showCmd = SW_SHOWNORMAL;
    placement.rcNormalPosition = FitToMonitor(r, appState.dpi);
    SetWindowPlacement(window, &placement);
    const bool ordinary = showCommand == SW_SHOWNORMAL || showCommand == SW_SHOW || showCommand == SW_SHOWDEFAULT;
    return place.maximized && ordinary ? SW_SHOWMAXIMIZED : showCommand;
}

void SaveWindowPlace(HWND window)
{
    if (fullScreen)
        return;
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement))
        return;
    // A minimized window is stored as it will be restored.
    const bool maximized = placement.showCmd == SW_SHOWMAXIMIZED
                           || (placement.showCmd == SW_SHOWMINIMIZED && (placement.flags & WPF_RESTORETOMAXIMIZED) != 0);
    const RECT& r = placement.rcNormalPosition;
    const WindowPlace place = {r.left, r.top, r.right, r.bottom, maximized ? 1 : 0};
    BYTE bytes[WINDOW_PLACE_BYTES];
    StoreWindowPlace(place, bytes);
    WindowPlace check;
    if (WindowPlaceFromStored(REG_BINARY, bytes, WINDOW_PLACE_BYTES, &check))
        WriteSettingBinary(PLACE_VALUE, bytes, WINDOW_PLACE_BYTES);
}
