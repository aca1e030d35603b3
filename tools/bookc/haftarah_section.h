// A haftarah's section: its title, source, the Sephardi line where there is
// one, each part's verses with their chapter headings, a rule between parts.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "paragraph_writer.h"
#include "verse_range.h"

struct HaftarahSource {
    std::string title;
    SourcePlace titlePlace;
    const std::vector<VerseRange>* parts;
    const std::vector<VerseRange>* sephardi;  // empty when the same
    SourcePlace place;                        // the table's haftarah field
    std::string what;                         // for a message: "the haftarah of portion 3"
};

// *firstVerseLine gets the stream offset that shows the first verse's first
// line. False with *error at the table's place for a verse the Prophets
// lack, a part that ends before it begins, or a stream past MAX_STREAM_BYTES.
bool BuildHaftarahSection(const HaftarahSource& h, const std::vector<Verse>& prophets, const VerseIndex& index,
                          std::vector<uint8_t>* out, uint16_t* firstVerseLine, StreamStats* stats, std::string* error);
