// The book's table of readings (content/book_readings.h): a record for each
// portion and each special reading, where its sections and lines lie, and
// the texts a notice names.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "portion_sections.h"
#include "special_row.h"

// Where a special reading's haftarah and Torah reading lie in the book.
struct ReadingPlacement {
    uint16_t haftarahSection, haftarahLine, haftarahThen;
    uint16_t torahSection, torahLine;
};

// The table for portions and rows (placed[i] for rows[i]); false with
// *error when it passes what its 16-bit offsets reach.
bool WriteReadingsTable(const std::vector<SpecialRow>& rows, const std::vector<ReadingPlacement>& placed,
                        const std::vector<Portion>& portions, const BookPlaces& places, std::vector<uint8_t>* out,
                        std::string* error);
