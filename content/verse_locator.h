// Which section of the book holds a verse, and where in its stream the
// verse's line begins. Go To Verse and the reading plans find their places
// through here.
#pragma once

#include "verse_ref.h"

// The first section, in book order, that holds the verse, and the offset of
// the verse's first line in it; false (and *place zeroed) when no section
// holds it or the verse does not exist.
bool LocateVerse(VerseRef verse, VersePlace* place);
// The first section that holds every verse of the spans, with the offset of
// the first span's first verse; false when no one section holds them all.
bool LocateSpans(const VerseSpan* spans, int count, VersePlace* place);
