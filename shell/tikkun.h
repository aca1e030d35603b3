// The tikkun in the main window: the chanted pane and the scroll pane kept
// at one verse, a search hit shown in both.
#pragma once

#include "../platform/platform.h"

struct TextPane;

// After pane was scrolled: the other pane of the tikkun moves to the verse
// at its top, and is painted again.
void FollowScroll(HWND window, const TextPane* pane);
// A search hit highlighted in the chanted pane: the scroll pane highlights
// the same letters and shows their verse at its top.
void MirrorHit(HWND window);
