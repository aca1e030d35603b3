// The book of weekly portions: a table of the Torah's portions, each with
// its haftarah, over the texts of the Torah and of the Prophets, then the
// other readings' sections and the index over them all.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "built_book.h"
#include "portion_sections.h"

struct SpecialRow;
struct DayHaftarah;

// Builds every section and the index: five folders of the Torah's books,
// each holding its portions. Checks that the portions take every verse of
// the Torah once, in order, that each reading begins inside its portion,
// and that every range names verses the texts hold; false with *error
// naming the table's place of what is wrong, or of a section whose stream
// passes MAX_STREAM_BYTES.
// The special readings (may be null) add their haftarot that no portion's
// haftarah is after the portions' sections, a sixth folder of the index
// listing them, and what the reader needs to find each reading (see
// special_readings.h). The haftarot of other reading days (may be null)
// follow as sections of that folder, and the Megillot's text (may be null)
// gives a section for each Megillah in a folder of its own (megillot.h).
bool BuildPortionBook(const std::vector<Portion>& portions, const std::vector<Verse>& torah,
                      const std::vector<Verse>& prophets, BuiltBook* out, std::string* error,
                      const std::vector<SpecialRow>* specials = nullptr,
                      const std::vector<DayHaftarah>* dayHaftarot = nullptr,
                      const std::vector<Verse>* megillot = nullptr);
