// The Rich Text form of the text form: a right-to-left document in 8-bit
// characters, Hebrew as \u escapes with the points decomposed.
#pragma once

#include "../platform/platform.h"

// Bytes of the body of units (zero-terminated text form), its terminator
// not counted. With the stream the text form was written from, each
// paragraph keeps its look (alignment, bold, size); without, all are plain.
size_t RtfBodyLength(const WCHAR* units, const BYTE* stream = nullptr);

// A zero-terminated body from CheckedAlloc, or null.
// @param[out] length  its length without the terminator, when not null
char* BuildRtfBody(const WCHAR* units, size_t* length, const BYTE* stream = nullptr);
