// The text a pane shows of a section, loaded and laid out.
#pragma once

#include "../platform/platform.h"

struct TextPane;

// The section itself, with the shown plan's marks when the plan opened it;
// in a pane that shows the scroll, its scroll text, whose verses the
// tikkun then keeps. Null when the section cannot be loaded or the memory
// for it had.
BYTE* LoadPaneText(const TextPane* pane, unsigned section);
// Lays a newly loaded section out in pane at its first line; 0 on success.
// When the layout refuses it, text is freed and the pane keeps its old text
// and line; 1.
int LaySectionOut(TextPane* pane, BYTE* text);
// A hit found in another section, for a pane that shows the scroll: its
// scroll text (whose verses the tikkun then keeps) in place of the
// section's, and the hit's last code and length there. The section's text
// is freed; null when the scroll text cannot be made or holds nothing of
// the hit.
BYTE* ScrollTextOfHit(const TextPane* pane, BYTE* section, uint16_t* offset, int* length);
