/*
 * Turns UTF-8 text into the section stream's paragraph records. MapText maps the text and adds its
 * counts to the stats. AppendReversed writes a record as attribute, indent, the codes last first,
 * and a terminating zero. The verse and heading writers build on these, and CloseSectionStream
 * ends the stream and checks its size.
 */
#include "paragraph_writer.h"

#include <stdlib.h>

#include "content/conversion.h"
#include "verse_spans.h"

void AppendStoredOrder(std::vector<uint8_t>* out, const std::vector<uint8_t>& readingOrder)
{
    // Codes are taken from the end backwards, so reading order a, b, c is stored as c, b, a.
    for (auto code = readingOrder.rbegin(); code != readingOrder.rend(); ++code)
        out->push_back(MirroredBracketCode(*code));
}

void AppendReversed(std::vector<uint8_t>* out, uint8_t attribute, uint8_t indent,
                    const std::vector<uint8_t>& readingOrder)
{
    out->push_back(attribute);
    out->push_back(indent);
    AppendStoredOrder(out, readingOrder);
    out->push_back(0);
}

bool MapText(const std::string& text, const SourcePlace& place, std::vector<uint8_t>* codes, StreamStats* stats,
             std::string* error)
{
    // The error is placed at the failing code point's index within the field.
    const MappingResult r = MapHebrew(text);
    if (!r.ok) {
        *error = Where(place, r.errorCharacter) + r.error;
        return false;
    }
    // Text that maps to no codes is an error. This also catches text made of nothing but input
    // MapHebrew skips.
    if (r.codes.empty()) {
        *error = Where(place) + "empty text";
        return false;
    }
    *codes = r.codes;
    // Only MapText accepts null stats. AppendParagraph and AppendVerse add to stats->paragraphs
    // directly.
    if (stats) {
        stats->droppedMarks += r.droppedMarks;
        AddTally(&stats->tally, r.tally);
    }
    return true;
}

bool AppendParagraph(std::vector<uint8_t>* out, uint8_t attribute, const std::string& text, const SourcePlace& place,
                     StreamStats* stats, std::string* error)
{
    std::vector<uint8_t> codes;
    if (!MapText(text, place, &codes, stats, error))
        return false;
    AppendReversed(out, attribute, 0, codes);
    stats->paragraphs++;
    return true;
}

bool AppendVerse(std::vector<uint8_t>* out, const Verse& v, StreamStats* stats, std::string* error)
{
    // A verse whose number names a section break is written as a one-letter section-mark
    // paragraph, with no number.
    if (const char* letter = SectionBreakLetter(v.verse))
        return AppendParagraph(out, SECTION_MARK_ATTRIBUTE, letter, v.textPlace, stats, error);
    const std::string number = HebrewNumeral(atoi(v.verse.c_str()));
    std::vector<uint8_t> numberCodes, codes;
    // The number and the text are mapped separately, so a fault in either is reported at the
    // verse's text place.
    if (!MapText(number, v.textPlace, &numberCodes, stats, error) || !MapText(v.text, v.textPlace, &codes, stats, error))
        return false;
    // The number hangs in a column of (factor + 1) / 2 of the widest
    // character: one letter takes one width, two take one and a half,
    // three take two.
    const uint8_t hangFactor = (uint8_t)(numberCodes.size() < 3 ? numberCodes.size() : 3);
    // The reading order is the number, a space, then the verse text. Stored reversed, the number
    // ends up last, at the right.
    std::vector<uint8_t> line = numberCodes;
    line.push_back(' ');
    line.insert(line.end(), codes.begin(), codes.end());
    // This is given the offset where the verse's record is about to begin.
    NoteVerseWritten(out, v, out->size());
    // The factor goes in the top two bits of the indent byte. For example, a two-letter number
    // gives 2 << 6 = 128.
    AppendReversed(out, VERSE_ATTRIBUTE, (uint8_t)(hangFactor << 6), line);
    stats->paragraphs++;
    return true;
}

bool CloseSectionStream(std::vector<uint8_t>* out, const SourcePlace& place, const std::string& what,
                        std::string* error)
{
    // The three zero bytes count toward the limit checked next.
    out->insert(out->end(), 3, 0);
    if (out->size() > MAX_STREAM_BYTES) {
        *error = Where(place) + what + ": its stream of " + std::to_string(out->size())
                 + " bytes passes the limit of " + std::to_string((int)MAX_STREAM_BYTES);
        return false;
    }
    NoteSectionClosed(out);
    return true;
}

bool AppendChapterHeading(std::vector<uint8_t>* out, int chapter, const SourcePlace& place, StreamStats* stats,
                          std::string* error)
{
    return AppendParagraph(out, CHAPTER_ATTRIBUTE, "פרק " + HebrewNumeral(chapter), place, stats, error);
}
