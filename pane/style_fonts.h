// The list of style fonts a text view keeps (a pane, the index list): one
// entry per style key, newest first, its font made on first use.
#pragma once

#include "../platform/platform.h"

struct FontCacheEntry;

// The entry of a style in the list at *cache; when none has it, a new
// zeroed entry (no font yet) put first. Null when memory runs out.
FontCacheEntry* StyleFontEntry(FontCacheEntry** cache, BYTE style);
// Deletes every entry's font and frees the entries; the list ends empty.
void FreeStyleFonts(FontCacheEntry** cache);
// A style's text colour: blue for ATTR_BLUE, else black.
COLORREF StyleTextColour(BYTE style);
