// The verses of the tikkun's scroll text, kept for the pane that shows it
// (one pane at a time does).
#pragma once

#include "../content/scroll_text.h"

// The verses last kept; empty before any.
const ScrollText* ShownScrollText();
// Keeps built (the verses of a scroll text now shown) in place of those
// kept before, which are freed.
void KeepScrollText(const ScrollText& built);
// Whether the lower pane shows the scroll text beside the chanted one.
bool ScrollTextBelow();
