// Pointed Hebrew in UTF-8 to the program's character codes, by the inverse
// of the glyph and decomposition tables.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

// Per source character, how many times the mapping dropped it (a point
// without a code), wrote another character for it, or wrote it as a mark's
// code (accents, meteg, paseq, maqaf, sof pasuq, upper dot, rafe).
struct CharacterTally {
    std::map<uint32_t, long> dropped;
    std::map<uint32_t, long> substituted;
    std::map<uint32_t, long> marks;
};
void AddTally(CharacterTally* into, const CharacterTally& more);

struct MappingResult {
    bool ok;
    std::vector<uint8_t> codes;  // reading order
    std::string error;           // what could not be mapped, when !ok
    int droppedMarks;            // points that have no code of their own
    size_t errorCharacter;       // 0-based character (code point) the error is at
    CharacterTally tally;
};

// Decodes UTF-8 into code points; false on malformed input.
bool DecodeUtf8(const std::string& text, std::vector<uint32_t>* out);

// Maps one text. Letters with dagesh, mapiq, shin or sin dot, vav or lamed
// with holam and final kaf with qamats or sheva become the codes the tables
// give them; other points become point codes, the accents, meteg, upper dot
// and rafe their marks' codes; points without a code are dropped and counted.
// Each letter is followed by its points in combining class order, then its
// meteg, then its accents in combining class order (accents of one class as
// the source lists them). Maqaf, sof pasuq and paseq get their own codes.
// Anything else outside ASCII makes the result fail.
MappingResult MapHebrew(const std::string& utf8);

// The English name of a mark the book has a code for, or null.
const char* MarkName(uint32_t unicode);
