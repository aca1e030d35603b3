// Whole Rich Text documents: a new one, or an earlier one with a body added
// after a separator line of asterisks.
#pragma once

#include "../platform/platform.h"

// Right to left, Hebrew code page, colour 2 red, 10-point Hebrew runs; CR LF
// ends it.
extern const char RTF_HEADER[];
// A centred red row of five asterisks, a blank line, then back to the text's
// paragraph and run settings, whatever the document before set.
extern const char RTF_SEPARATOR[];
extern const char RTF_TRAILER[];

// Bytes of the document that WriteRtfDocument makes, its terminator included.
size_t RtfDocumentSize(const char* earlier, size_t earlierSize, size_t bodyLength);

// Writes the document into out (RtfDocumentSize bytes) and its terminator:
// with no earlier data (earlierSize 0) header, body and trailer; otherwise
// the earlier document less its trailing blanks and closing brace, the
// separator, body and trailer. Reads earlier only within earlierSize.
// Returns the length written, the terminator not counted.
size_t WriteRtfDocument(char* out, const char* earlier, size_t earlierSize, const char* body, size_t bodyLength);
