// Copy and Append to ClipBoard: a pane's section onto the clipboard as
// Unicode text, and for a Unicode font also as a right-to-left Rich Text
// document, either new or added to what the clipboard holds.
#pragma once

#include "../platform/platform.h"

struct TextPane;

// Format 0 stands for CF_UNICODETEXT.
enum { CLIPBOARD_UNICODE_TEXT = 0 };

// A copy (from CheckedAlloc, with a zero terminator after the data) of the
// clipboard's data of format up to its first zero (a zero unit for Unicode
// text) and never past the block's own size; null when the clipboard cannot
// be opened or holds no such data.
// @param[out] size      the data's length in bytes, terminator not counted
// @param[out] noMemory  set when there was data but no block for its copy
void* ReadClipboardData(UINT format, size_t* size, bool* noMemory = nullptr);

// Puts units (zero-terminated text form) on the clipboard as the Rich Text
// document and, beside it, as Unicode text; with append, each after the
// clipboard's earlier data of its format and a row of asterisks (plain text
// alone before is taken into the document too). The Rich Text keeps the
// look of the paragraphs of stream, the one units was written from (null:
// every paragraph plain). Returns true when both were placed.
bool PutRtf(const WCHAR* units, int append, const BYTE* stream);

// Puts units on the clipboard as Unicode text, after the earlier Unicode
// text with append. Returns true when it was placed.
bool PutUnicodeText(const WCHAR* units, int append);

// The pane's whole section onto the clipboard; append 0 for Copy, 1 for
// Append to ClipBoard. Nothing happens for a pane without text.
void CopyPane(TextPane* pane, int append);
