// The bar's record: finding it from a window, its menu buttons, its height
// and its place on the parent's edge.
#include "../dpi_scale.h"
#include "pocket_bar.h"
#include "window_dpi.h"

// The class atom stays 0 until registration, so FindPocketBar rejects every window until then.
static ATOM barClass;

void SetPocketBarClass(ATOM type)
{
    barClass = type;
}

ATOM PocketBarClass()
{
    return barClass;
}

PocketBar* FindPocketBar(HWND bar)
{
    // The atom is checked before window slot 0 is read, because only bar windows keep their record
    // there.
    if (bar == nullptr || barClass == 0 || GetClassWord(bar, GCW_ATOM) != barClass)
        return nullptr;
    return (PocketBar*)GetWindowLongPtrW(bar, 0);
}

int BarScaled(const PocketBar* bar, int size)
{
    return ScaleForDpi(size, WindowDpi(bar->parent));
}

int BarButtonHeight(const PocketBar* bar)
{
    return HIWORD(SendMessageW(bar->toolBar, TB_GETBUTTONSIZE, 0, 0));
}

int PocketBarHeight(const PocketBar* bar)
{
    // The button height plus two margins and the etched edge, with both of those scaled to the
    // parent's DPI.
    return BarButtonHeight(bar) + BarScaled(bar, 2 * BAR_MARGIN + BAR_EDGE);
}

void PlacePocketBar(PocketBar* bar)
{
    RECT client;
    if (!GetClientRect(bar->parent, &client))
        return;
    const int height = PocketBarHeight(bar);
    int top = bar->atBottom ? client.bottom - height : 0;
    // When the parent is shorter than the bar, a bottom bar is pinned to the top rather than
    // pushed above it.
    if (top < 0)
        top = 0;
    SetWindowPos(bar->window, nullptr, 0, top, client.right, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int BarMenuOfCommand(const PocketBar* bar, int command)
{
    for (int i = 0; i < bar->menuCount; i++)
        if (bar->menus[i].command == command)
            return i;
    return -1;
}
