// The haftarot of the reading days that no portion's or special reading's
// section holds: festival days that never fall on a Sabbath, a fast's
// afternoon, a Sephardi haftarah that is a passage of its own. Each becomes
// a section after the special readings', listed in their folder.
#pragma once

#include <string>
#include <vector>

#include "built_book.h"
#include "verse_range.h"

struct DayHaftarah {
    std::string key;         // the table's English key, unique
    std::string hebrewName;  // UTF-8, unpointed; the title is "הפטרת" and the name
    SourcePlace line;
    SourcePlace hebrewNamePlace;
    std::vector<VerseRange> haftarah;  // parts in reading order
    SourcePlace haftarahPlace;
};

// Reads the table (key, Hebrew name, haftarah); false with *error
// ("file:line:column: what") for a malformed line, an unknown book or a
// key given twice.
bool ReadDayHaftarot(const std::string& path, std::vector<DayHaftarah>* out, std::string* error);

// Appends a section for each row (title, source, its parts with a rule
// between them), their spans to book->held and an entry for each to
// *folder. False with *error at the table's place for a verse the Prophets
// lack, or a haftarah that a section of the book already holds: such a row
// adds nothing.
bool AddDayHaftarot(const std::vector<DayHaftarah>& rows, const std::vector<Verse>& prophets,
                    const VerseIndex& prophetsIndex, BuiltBook* book, std::vector<FolderEntry>* folder,
                    std::string* error);
