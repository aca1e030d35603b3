// Looks at and sets the platform's clipboard for tests, in both builds,
// opening it with appState.mainWindow as owner as the program does.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "program/app_state.h"

UINT RtfClipboardFormat();
// The "Rich Text Format" data up to its first zero, or "<none>".
std::string ClipboardRtf();
// The Unicode text up to its first zero unit, or u"<none>".
std::u16string ClipboardText();
// Replaces the clipboard's contents with one block holding bytes; with
// keepOthers the block joins the formats already there.
void SetClipboardBytes(UINT format, const void* bytes, size_t size, bool keepOthers = false);
void ClearClipboard();
// The text form of stream as Copy makes it from a pane of view for the
// current font (in reading order and decomposed for a Unicode font), or
// u"<failed>".
std::u16string CopiedTextForm(const BYTE* stream, int view);
// What Append puts between two chapters' text with a Unicode font.
extern const std::u16string APPEND_SEPARATOR;

// Copy of stream (as a pane's section) with a Unicode font in a view (a
// TextView; the Points view unless told) and Reverse on or off: the lines of the plain text and the paragraphs of the Rich Text
// read back, empty ones left out, each in book_text's canonical order.
struct CopiedLines {
    std::vector<std::u32string> text, rtf;
};
CopiedLines CopyWithUnicodeFont(BYTE* stream, bool reverse, int view = VIEW_POINTS);

// Copies section with a Unicode font, Reverse off and on, and expects the
// verse (its numeral, a space and sourceUtf8 as the source writes it) as a
// line of the plain text and a paragraph of the Rich Text.
void ExpectVerseCopied(int section, int verse, const std::string& sourceUtf8);
