// The text form of a paragraph stream: what Copy and Append put on the
// clipboard, one line per paragraph, in UTF-16 units.
#pragma once

#include "../platform/platform.h"

// Hyphens a rule's length byte stands for: v up to 160, (v - 160) * 2 above.
int RuleDashCount(BYTE lengthByte);

// Units of the text form of stream, its terminating 0 included, for the
// character base in appState.fontSpec and view, the view of the pane it
// comes from (the Reverse setting changes no count).
size_t CopyTextUnits(const BYTE* stream, int view);

// A block (from CheckedAlloc) that the text form of stream always fits.
// Null when none could be had.
// @param[out] size  the block's size in bytes
WCHAR* SizeCopyText(const BYTE* stream, size_t* size, int view);

// Writes the hyphens of the rule whose record starts at record and returns
// the position after them.
WCHAR* WriteRuleDashes(const BYTE* record, WCHAR* position);

// Writes the text form of stream into block (size bytes) through
// ConvertToUnicode. 0 when it fitted; 1 when it did not (after the message
// "(obuf > (start + size))") or a paragraph could not be converted. After 1
// the block holds no usable text.
int WriteCopyText(const BYTE* stream, WCHAR* block, size_t size, int view);

// WriteCopyText in reading order, as a Unicode font's copy goes out: the
// panes draw its codes one by one in stored order whatever the Reverse
// setting, so the copy turns every paragraph round (brackets mirrored back
// to the source's) for the programs that lay out right-to-left text
// themselves. The Flags word is as before afterwards.
int WriteReadingOrderText(const BYTE* stream, WCHAR* block, size_t size, int view);

// units (zero-terminated) with every Hebrew presentation form written as its
// letter and points, and each letter's points and marks in Unicode canonical
// order, as the Rich Text holds them: so pasted plain text reads and
// searches like any other Hebrew text. backwards: the units run last
// character first (each letter after its points), and keep doing so. A new
// block from CheckedAlloc, or null.
WCHAR* DecomposedUnits(const WCHAR* units, bool backwards);
