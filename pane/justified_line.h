// Justified lines of the scroll pane.
#pragma once

struct TextPane;
struct LineRecord;

// Whether the pane draws line justified: a line of the scroll text that is
// not its paragraph's last.
bool LineJustified(const TextPane* pane, const LineRecord* line);
// Draws line, its top at lineTop, with its spaces widened to the pane's
// width, or with highlight only its highlighted codes, where the line drew
// them.
void DrawJustifiedLine(TextPane* pane, const LineRecord* line, int lineTop, bool highlight);
// The text offset of the first code of the word a tap at px, py falls on
// (the nearest on its line) in a scroll pane; -1 off the lines, or in a
// pane of another view. The pane's width table must be its plain style's.
int ScrollPaneWordAt(TextPane* pane, int px, int py);
