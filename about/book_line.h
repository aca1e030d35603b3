// The About box's line about the book: the book compiler writes it as a
// resource of the book (BOOK_ABOUT_RESOURCE), and the box reads it from
// there, so that it names the book the program carries.
#pragma once

#include "../platform/platform.h"

enum {
    ABOUT_BOOK = 1027,        // the static text that shows the line
    ABOUT_LINE_UNITS = 256,   // the most the box shows, with the terminator
};

// The line from the resource's bytes (size of them, little-endian UTF-16
// units; an odd last byte is no unit) into out, capacity units with the
// terminator: up to the first 0 unit or the data's end, whichever comes
// first, control characters as spaces, a lone surrogate as U+FFFD,
// without spaces at either end, cut to capacity - 1 units (never between
// the halves of a pair). Returns the units written; 0, with out empty, when
// nothing readable is left, or for a null data or out.
int BookLineFromResource(const BYTE* data, size_t size, WCHAR* out, int capacity);
