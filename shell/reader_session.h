// The reader's start and exit around its settings: the index's glyphs, the
// bookmarks and the panes, which the settings themselves know nothing of.
#pragma once

// The glyphs, the bookmarks, then the settings. The settings come last so
// that running out of memory before they are all read writes nothing back.
void StartSession();
// Writes the settings and the bookmarks (only when the settings were read
// whole), frees the glyphs, destroys both panes and posts the quit message.
// Safe to run twice: after running out of memory, then at WM_DESTROY.
void EndSession();
