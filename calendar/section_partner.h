// What the lower pane shows under a section after the book's weekly pairs
// (a special or day haftarah, a Megillah): for a haftarah, the portion whose
// own haftarah it replaces on the days the plans read it most often; for a
// Megillah, the Torah reading of the day it is read with most often, at its
// first verse. The plans decide, counted over their tables of days.
#pragma once

#include "../content/portion_pairs.h"
#include "../content/verse_ref.h"
#include "portion_schedule.h"

// Sections 1 to PAIRED_SECTIONS of a book of the weekly portions are the
// portions, each followed by its haftarah.
enum { PAIRED_SECTIONS = PortionHaftarahSection(PORTION_COUNT) };

// Whether the book holds the weekly portions with their haftarot (and its
// sections after PAIRED_SECTIONS go one at a time).
bool BookOfPortions();
// The place under section; false for none (a section of the pairs, one
// that no plan reads with a portion's Torah reading, or out of memory).
// Worked out for every section on first use and kept.
bool SectionPartner(int section, VersePlace* place);
