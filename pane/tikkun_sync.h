// The tikkun's two panes at one verse: whichever is scrolled, the other
// shows at its top the verse at the top of the first (in the scroll pane,
// the line that holds the verse's first word).
#pragma once

struct TextPane;
struct ScrollText;

// The verse at the top of the chanted pane (a heading's next verse), or of
// the scroll pane (the verse of its top line's first word): an index into
// text's verses, -1 when the pane shows none of them.
int ChantedTopVerse(const TextPane* chanted, const ScrollText* text);
int ScrollTopVerse(const TextPane* scroll, const ScrollText* text);
// Moves the scroll pane to the chanted pane's top verse, or the other way
// round; true when the pane's top line changed. Nothing happens unless the
// scroll pane holds text's stream.
bool AlignScrollPane(const TextPane* chanted, TextPane* scroll, const ScrollText* text);
bool AlignChantedPane(TextPane* chanted, const TextPane* scroll, const ScrollText* text);
