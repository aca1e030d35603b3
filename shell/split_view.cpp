/*
 * Lays out the two text panes inside the client area, after removing gutters and the menu bar.
 * ResizePanes divides the height using the split code in splitView.bottomSection, places the
 * bottom pane and both scroll bars, then syncs the bars. bottomShown records whether the split
 * left the bottom pane any room.
 */
#include "split_view.h"

#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../settings/settings_parse.h"
#include "menus.h"
#include "scroll_bars.h"

// Starts true, so the bottom pane counts as shown before the first resize decides.
static bool bottomShown = true;

bool BottomPaneShown()
{
    return splitView.bottomPane != nullptr && bottomShown;
}

int ValidSplitCode(int code)
{
    return IsSplitCode(code) ? code : SPLIT_DEFAULT;
}

bool HitPane(const TextPane* pane, int px, int py)
{
    const int g = appState.gutter;
    // The gutter widens the hit box to the left, right and top; the bottom edge is the pane's own.
    return pane->x - g <= px && px <= pane->x + pane->width + g && pane->y - g <= py && py <= pane->y + pane->height;
}

void SetFocusedPane(TextPane* pane)
{
    splitView.focusedPane = pane;
    splitView.focusedScrollBar = pane == splitView.bottomPane ? splitView.bottomScrollBar : splitView.topScrollBar;
}

int BottomShare(int height)
{
    const int code = ValidSplitCode(splitView.bottomSection);
    // The tens digit over the units digit is the bottom's fraction: code 13 with height 300 gives
    // 300*1/3 = 100.
    int share = height * (code / 10) / (code % 10);
    // A stored code such as 91 would ask for more than the whole height.
    if (share > height)
        share = height;
    return share < 0 ? 0 : share;
}

static HWND CreateScrollBar(HWND window, const WCHAR* text)
{
    return CreateWindowExW(0, L"SCROLLBAR", text, WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_LEFTALIGN,
                           splitView.bottomArea.right, splitView.bottomArea.top, CW_USEDEFAULT, CW_USEDEFAULT,
                           window, nullptr, appState.instance, nullptr);
}

static void CreateBottomArea(HWND window, HDC dc, const RECT& r)
{
    splitView.bottomArea.left = r.left;
    splitView.bottomArea.right = r.right;
    CheckBottomSplit();
    splitView.bottomPane = CreateTextPane(dc, &splitView.bottomArea, &appState.fontSpec, 100);
    if (splitView.bottomPane == nullptr)
        return;
    splitView.bottomScrollBar = CreateScrollBar(window, L"Top");
    splitView.topScrollBar = CreateScrollBar(window, L"Bottom");
    splitView.focusedScrollBar = splitView.topScrollBar;
}

int CreatePanes(HWND window)
{
    HDC dc = GetDC(window);
    RECT r;
    GetClientRect(window, &r);
    const int g = appState.gutter;
    if (appState.useMenuBar)
        r.bottom -= appState.menuBarHeight;
    else
        r.top += appState.menuBarHeight;
    // A side gives up gutters only when it is longer than two gutters, one at the top or left and
    // two at the bottom or right.
    if (r.bottom - r.top > 2 * g) {
        r.top += g;
        r.bottom -= 2 * g;
    }
    if (r.right - r.left > 2 * g) {
        r.left += g;
        r.right -= 2 * g;
    }
    // Only the left and right of the bottom area are set here; SplitHeight sets its top and bottom
    // on resize.
    CreateBottomArea(window, dc, r);
    appState.topPane = CreateTextPane(dc, &r, &appState.fontSpec, 100);
    return appState.topPane == nullptr ? 1 : 0;
}

// Places the bottom area, the bottom pane and both scroll bars for panes of
// width w and joint height h; leaves the top pane's width and height there.
static void SplitHeight(int* w, int* h)
{
    const int g = appState.gutter;
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const int y0 = appState.topPane->y;
    const int b = BottomShare(*h);
    // Example: h 400 and share 100 give t 300, so the bottom area starts at y0+301 and the top
    // pane gets height 298.
    const int t = *h - b;
    RECT& area = splitView.bottomArea;
    area.right = area.left + *w - bar;
    area.bottom = y0 + *h - g;
    area.top = y0 + t + 1;
    TextPane* bottom = splitView.bottomPane;
    if (bottom != nullptr) {
        // With no room (the split "None") the bottom pane keeps its size
        // and place for later, but neither it nor its bar may show: they
        // would lie over the menu bar.
        bottomShown = b - 1 > 0;
        if (bottomShown) {
            bottom->y = area.top + g / 2;
            ResizeTextPane(bottom, *w - bar, b - 1);
        }
        MoveWindow(splitView.topScrollBar, area.right + g, y0 - g - 2, bar, t + g, TRUE);
        if (bottomShown)
            MoveWindow(splitView.bottomScrollBar, area.right + g, area.top - 2, bar, bottom->height + g + 2, TRUE);
        ShowWindow(splitView.bottomScrollBar, bottomShown ? SW_SHOWNA : SW_HIDE);
    }
    *w -= bar;
    *h = t - 2;
}

void ResizePanes(HWND window, LPARAM size)
{
    int w, h;
    // RESIZE_STORED reuses the last stored size; only sizes taken from LOWORD/HIWORD are stored.
    if ((uint32_t)size == RESIZE_STORED) {
        w = splitView.storedWidth;
        h = splitView.storedHeight;
    } else {
        w = LOWORD(size);
        h = HIWORD(size);
        splitView.storedWidth = w;
        splitView.storedHeight = h;
    }
    const int g = appState.gutter;
    if (w > 2 * g)
        w -= 2 * g;
    if (h > 2 * g)
        h -= 2 * g;
    // The size is stored before this return, so a later RESIZE_STORED call still has it once the
    // top pane exists.
    if (appState.topPane == nullptr)
        return;
    h -= appState.menuBarHeight;
    SplitHeight(&w, &h);
    ResizeTextPane(appState.topPane, w, h);
    SyncScrollBars();
}
