// A tap inside a pane pages it: the upper (or left) half back, the lower (or
// right) half forward. The focus moves to the pane tapped.
#pragma once

#include "../platform/platform.h"

struct TextPane;

// SetFocusedPane; when that changes the focus, both panes are painted again
// so that the focus mark moves.
void FocusPane(HWND window, TextPane* pane);
// The page step of taps and keys for a step mode: a page less one line, or
// half a page for modes 2 and 4.
int PageStep(uint32_t mode, int linesShown);
bool TapPage(HWND window, TextPane* pane, int px, int py, bool paintNow);
// A tap on the week's notice, on the scroll alone, else one that pages.
void HandleTap(HWND window, int px, int py);
