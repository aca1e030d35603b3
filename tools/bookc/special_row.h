// A row of the table of special readings: what replaces a Sabbath's
// haftarah (a special Sabbath) or its whole reading (a festival).
#pragma once

#include <string>
#include <vector>

#include "source_lines.h"
#include "verse_range.h"

struct SpecialRow {
    std::string key;         // the table's English key, unique
    std::string hebrewName;  // UTF-8, unpointed
    SourcePlace line;
    SourcePlace hebrewNamePlace;
    bool festival;           // kind "festival": a Torah reading of its own
    std::vector<VerseRange> haftarah;
    SourcePlace haftarahPlace;
    std::vector<VerseRange> sephardi;  // empty when the same
    VerseRange torah;                  // a festival's
    TableVerse readings[READINGS_AFTER_FIRST];
    // The maftir, or one per day of the festival ("|"), each of parts (";").
    std::vector<std::vector<VerseRange>> maftir;
    std::vector<VerseRange> seventh;   // what replaces the seventh reading
};
