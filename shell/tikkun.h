// The tikkun in the main window: the scroll text of the pane that shows
// it, the chanted pane and the scroll pane kept at one verse, a search hit
// shown in both.
#pragma once

#include "../platform/platform.h"
#include "../program/font_spec.h"

struct TextPane;

// The text pane shows of a section: the section itself, or in a pane that
// shows the scroll its scroll text, whose verses the tikkun then keeps.
// Null when the section cannot be loaded or the memory for it had.
BYTE* LoadPaneText(const TextPane* pane, unsigned section);
// The font a pane reads in: the reading font, but for the scroll text a
// scribe's face when one is installed that has the letters.
FontSpec PaneFontSpec(const TextPane* pane);
// Whether the lower pane shows the scroll text beside the chanted one.
bool ScrollTextBelow();
// After pane was scrolled: the other pane of the tikkun moves to the verse
// at its top, and is painted again.
void FollowScroll(HWND window, const TextPane* pane);
// A hit found in another section, for a pane that shows the scroll: its
// scroll text (whose verses the tikkun then keeps) in place of the
// section's, and the hit's last code and length there. The section's text
// is freed; null when the scroll text cannot be made or holds nothing of
// the hit.
BYTE* ScrollTextOfHit(const TextPane* pane, BYTE* section, uint16_t* offset, int* length);
// A tap on the scroll alone in the window (the practice): on a word it
// shows that verse pointed and chanted in a small box under or over its
// line, and the next tap takes the box away. False where the tap is not
// the practice's.
bool TapScrollAlone(HWND window, int px, int py);
// Draws the verse's box over the pane while it shows.
void DrawVerseBox();
// A search hit highlighted in the chanted pane: the scroll pane highlights
// the same letters and shows their verse at its top.
void MirrorHit(HWND window);
