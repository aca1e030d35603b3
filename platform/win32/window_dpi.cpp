/*
 * Gets a window's DPI by trying GetDpiForWindow, then GetDpiForSystem, both looked up in user32 by
 * name at run time, and last the screen DC's LOGPIXELSY; whichever answers first is passed through
 * SaneDpi.
 */
#include "window_dpi.h"

#include "../dpi_scale.h"

typedef UINT(WINAPI* DpiForWindowCall)(HWND);
typedef UINT(WINAPI* DpiForSystemCall)(void);

static FARPROC User32Call(const char* name)
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 != nullptr ? GetProcAddress(user32, name) : nullptr;
}

static int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    if (screen == nullptr)
        return BASE_DPI;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int WindowDpi(HWND window)
{
    // Function-local statics, so each lookup runs once, on the first call, and a null result stays
    // null.
    static const DpiForWindowCall forWindow = (DpiForWindowCall)(void*)User32Call("GetDpiForWindow");
    static const DpiForSystemCall forSystem = (DpiForSystemCall)(void*)User32Call("GetDpiForSystem");
    UINT dpi = 0;
    if (window != nullptr && forWindow != nullptr)
        dpi = forWindow(window);
    // A zero from the window call, or no window at all, falls through to the system's DPI.
    if (dpi == 0 && forSystem != nullptr)
        dpi = forSystem();
    return SaneDpi(dpi != 0 ? (int)dpi : ScreenDpi());
}
