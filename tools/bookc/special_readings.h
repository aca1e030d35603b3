// The readings that replace a Sabbath's haftarah (a special Sabbath) or its
// whole reading (a festival on a Sabbath), from their table: each haftarah
// that no portion's section holds becomes a section after the portions', and
// the book's table of readings (content/book_readings.h) tells the reader
// where each reading lies and what a notice names.
#pragma once

#include <string>
#include <vector>

#include "portion_sections.h"
#include "special_row.h"

// The index's folder of the special haftarot.
extern const char* const SPECIAL_FOLDER_NAME;

// Reads the table; false with *error ("file:line:column: what") for a
// malformed line, an unknown kind or book, a key given twice, a festival
// without its Torah reading or a special Sabbath with one.
bool ReadSpecialRows(const std::string& path, std::vector<SpecialRow>* out, std::string* error);

// Appends to book->sections a section for each haftarah of rows that no
// portion's haftarah (or two in turn) nor an earlier row's is, an entry for
// each to *folder, and writes book->readings (also without rows, for the
// portions' names). Checks that every verse named is in its text, that a
// festival's readings begin inside its reading in order and that the reading
// lies inside one portion; false with *error at the table's place.
bool AddSpecialReadings(const std::vector<SpecialRow>& rows, const std::vector<Portion>& portions,
                        const std::vector<Verse>& torah, const std::vector<Verse>& prophets,
                        const VerseIndex& prophetsIndex, const BookPlaces& places, BuiltBook* book,
                        std::vector<FolderEntry>* folder, std::string* error);
