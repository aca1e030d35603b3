// Where a search hit is shown: the pane scrolls so that the hit's line
// stands above the banner that names its section.
#pragma once

#include "../platform/platform.h"

struct TextPane;

// Makes the line that holds offset the top line, as ScrollToOffset does.
// Near the text's end, where the top line stops at maxTopLine, the hit's
// line can lie low in the pane, under the banner: then the pane scrolls on,
// past maxTopLine if need be (the rest of the pane stays blank), until the
// line's bottom is at or above the banner's top, at most to the hit's line
// itself. Returns 1 when a line holds offset, else 0 (topLine unchanged).
int ScrollToHit(TextPane* pane, uint16_t offset);
