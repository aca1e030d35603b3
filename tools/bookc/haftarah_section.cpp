/*
 * Writes one haftarah's section stream in a fixed order: the title paragraph, a paragraph listing
 * its parts, a Sephardi paragraph when that list is not empty, then each part's verses from the
 * Prophets, then the stream's closing bytes. Each reference is turned into a position in the
 * prophets vector through the index. A chapter heading comes before the first verse of each new
 * chapter, and a rule comes between parts.
 */
#include "haftarah_section.h"

bool BuildHaftarahSection(const HaftarahSource& h, const std::vector<Verse>& prophets, const VerseIndex& index,
                          std::vector<uint8_t>* out, uint16_t* firstVerseLine, StreamStats* stats, std::string* error)
{
    if (!AppendParagraph(out, TITLE_ATTRIBUTE, h.title, h.titlePlace, stats, error)
        || !AppendParagraph(out, RANGE_ATTRIBUTE, PartsText(*h.parts), h.place, stats, error))
        return false;
    if (!h.sephardi->empty()
        && !AppendParagraph(out, SEPHARDI_ATTRIBUTE, "לספרדים: " + PartsText(*h.sephardi), h.place, stats, error))
        return false;
    // The Sephardi ranges are only looked up, so that a verse the Prophets lack fails here. Their
    // verses are never written, which is why one scratch position serves both ends.
    for (const VerseRange& r : *h.sephardi) {
        size_t at = 0;
        if (!FindVerse(index, r.first, "the Prophets", &at, error) || !FindVerse(index, r.last, "the Prophets", &at, error))
            return false;
    }
    *firstVerseLine = 0;
    // The zero stored just above means "not yet found". The title paragraphs come first, so a real
    // offset is never zero.
    for (size_t part = 0; part < h.parts->size(); part++) {
        const VerseRange& r = (*h.parts)[part];
        size_t first = 0, last = 0;
        if (!FindVerse(index, r.first, "the Prophets", &first, error)
            || !FindVerse(index, r.last, "the Prophets", &last, error))
            return false;
        // For example, a part given as 2:10 to 2:3 resolves to last < first and is refused before
        // anything of it is written.
        if (last < first) {
            *error = Where(r.last.place) + "the part ends before it begins";
            return false;
        }
        if (part > 0) {
            // A rule record is laid out like AppendReversed's: the attribute, the length in the
            // indent byte, then the zero that ends an empty text.
            out->insert(out->end(), {PART_SEPARATOR_ATTRIBUTE, PART_SEPARATOR_LENGTH, 0});
            stats->paragraphs++;
        }
        // This is reset for each part, so every part opens with a heading, even when it continues
        // the previous part's chapter.
        int chapter = 0;
        for (size_t i = first; i <= last; i++) {
            const Verse& v = prophets[i];
            if (!IsSectionBreak(v) && v.chapter != chapter) {
                chapter = v.chapter;
                if (!AppendChapterHeading(out, chapter, v.textPlace, stats, error))
                    return false;
            }
            if (!AppendVerse(out, v, stats, error))
                return false;
            // Text is stored reversed and ends in a zero byte, so size - 2 is the verse's first
            // code in reading order. Section breaks are skipped.
            if (*firstVerseLine == 0 && !IsSectionBreak(v))
                *firstVerseLine = (uint16_t)(out->size() - 2);
        }
    }
    return CloseSectionStream(out, h.place, h.what, error);
}
