/*
 * Reads the weekly portions' table into Portion records, then turns each portion into two
 * byte-stream sections: the portion's Torah verses with titles, chapter headings and reading
 * marks, followed by its haftarah. ReadPortions runs first. BuildPortionSections then finds each
 * portion's verses through an index of the Torah and checks that the portions cover the Torah in
 * order. It calls BuildPortion and BuildHaftarahSection to write the streams. Along the way it
 * fills BookPlaces with where each Torah verse and each haftarah begins, and records in the
 * BuiltBook which verse ranges each section holds.
 */
#include "portion_sections.h"

#include <stdlib.h>

#include "content/portion_pairs.h"
#include "haftarah_section.h"

// Indexed like the marks array in BuildPortionSections: 0 to 6 are the seven readings and 7 is the
// maftir.
const char* const READING_MARK_NAMES[8] = {"ראשון", "שני", "שלישי", "רביעי", "חמישי", "שישי", "שביעי", "מפטיר"};

// Used in error messages and as the stream's name when it is closed.
static std::string PortionName(const Portion& p)
{
    return "portion " + std::to_string(p.number);
}

// Records in places where each Torah verse's first line lies: the portion's
// section and the stream offset of its last stored code, which a reversed
// paragraph draws on its first line.
static bool BuildPortion(const Portion& p, const std::vector<Verse>& torah, size_t first, size_t end,
                         const size_t marks[8], std::vector<uint8_t>* out, BookPlaces* places, StreamStats* stats,
                         std::string* error)
{
    if (!AppendParagraph(out, TITLE_ATTRIBUTE, "פרשת " + p.hebrewName, p.hebrewNamePlace, stats, error)
        || !AppendParagraph(out, RANGE_ATTRIBUTE, RangeText(p.range), p.range.first.place, stats, error))
        return false;
    for (size_t i = first; i < end; i++) {
        const Verse& v = torah[i];
        // atoi gives 1 only for a verse label that begins with the number 1, so a chapter heading
        // goes before each chapter's first verse; section breaks never get one.
        if (!IsSectionBreak(v) && atoi(v.verse.c_str()) == 1 && !AppendChapterHeading(out, v.chapter, v.textPlace, stats, error))
            return false;
        // A verse can carry more than one mark. A maftir that starts on the seventh reading's
        // first verse gives marks[6] == marks[7], so both names are written, seventh first. When
        // there is no maftir, marks[7] is torah.size() and so never equals i.
        for (int m = 0; m < 8; m++)
            if (marks[m] == i && !AppendParagraph(out, READING_MARK_ATTRIBUTE, READING_MARK_NAMES[m], p.line, stats, error))
                return false;
        if (!AppendVerse(out, v, stats, error))
            return false;
        places->torahSection[i] = PortionSection(p.number);
        places->torahLine[i] = (uint16_t)(out->size() - 2);
    }
    // The header says closing fails when the stream passes its byte limit; the error then names
    // this portion.
    return CloseSectionStream(out, p.line, PortionName(p), error);
}

bool ReadPortions(const std::string& path, std::vector<Portion>* out, std::string* error)
{
    // The callback runs once per table line, and returning false with *error set stops the read.
    return ForEachTableLine(path, "portions", error, [&](const std::string& line, int lineNumber) {
        const std::vector<std::string> f = SplitTabs(line);
        auto place = [&](size_t field) { return FieldPlace(path, lineNumber, line, field); };
        // Field 9, the Sephardi haftarah, is optional, so both 9 and 10 fields are accepted; field
        // 1 is not read.
        if (f.size() < 9 || f.size() > 10) {
            *error = Where(SourcePlace{path, lineNumber, 1}) + "expected 9 or 10 tab-separated fields, found "
                     + std::to_string(f.size());
            return false;
        }
        Portion p;
        p.line = SourcePlace{path, lineNumber, 1};
        // Numbers must run 1, 2, 3 with no gap, so a portion's number always equals its index in
        // out plus one.
        if (!ParseNumber(f[0], &p.number) || p.number != (int)out->size() + 1) {
            *error = Where(place(0)) + "portions are numbered 1, 2, ... in order; expected "
                     + std::to_string(out->size() + 1);
            return false;
        }
        p.hebrewName = f[2];
        p.hebrewNamePlace = place(2);
        const std::string& book = f[3];
        if (!KnownBook(book, place(3), error) || !ParseChapterVerse(f[4], book, place(4), &p.range.first, error)
            || !ParseChapterVerse(f[5], book, place(5), &p.range.last, error))
            return false;
        if (!ParseReadingStarts(f[6], book, place(6), p.readings, error))
            return false;
        // An empty field 7 means no maftir mark; p.maftir is then left unset, and
        // BuildPortionSections does not look at it.
        p.hasMaftir = !f[7].empty();
        if (p.hasMaftir && !ParseChapterVerse(f[7], book, place(7), &p.maftir, error))
            return false;
        p.haftarahPlace = place(8);
        if (!ParseParts(f[8], place(8), &p.haftarah, error))
            return false;
        // A missing or empty tenth field leaves sephardi empty.
        if (f.size() == 10 && !f[9].empty() && !ParseParts(f[9], place(9), &p.sephardi, error))
            return false;
        out->push_back(p);
        return true;
    });
}

bool BuildPortionSections(const std::vector<Portion>& portions, const std::vector<Verse>& torah,
                          const std::vector<Verse>& prophets, const VerseIndex& prophetsIndex, BuiltBook* out,
                          BookPlaces* places, std::string* error)
{
    places->torahSection.assign(torah.size(), 0);
    places->torahLine.assign(torah.size(), 0);
    places->haftarahLine.clear();
    const VerseIndex torahIndex = IndexVerses(torah);
    size_t expected = 0;  // the Torah's next verse that no portion has taken
    // Section breaks before the first verse belong to no portion; skipping them lets the first
    // portion start on the first real verse.
    while (expected < torah.size() && IsSectionBreak(torah[expected]))
        expected++;
    for (const Portion& p : portions) {
        size_t first = 0, last = 0;
        if (!FindVerse(torahIndex, p.range.first, "the Torah", &first, error)
            || !FindVerse(torahIndex, p.range.last, "the Torah", &last, error))
            return false;
        // Each portion must start exactly on the verse after the previous portion's trailing
        // breaks. For example, if portion 1 ends at position 40 and positions 41 and 42 are
        // breaks, portion 2 must begin at 43.
        if (first != expected) {
            *error = Where(p.range.first.place) + PortionName(p) + " does not begin where the one before it ends";
            return false;
        }
        if (last < first) {
            *error = Where(p.range.last.place) + PortionName(p) + " ends before it begins";
            return false;
        }
        // The section breaks after its last verse close the portion.
        size_t end = last + 1;
        while (end < torah.size() && IsSectionBreak(torah[end]))
            end++;
        expected = end;

        size_t marks[8];
        marks[0] = first;
        // Each reading must start strictly after the one before it and no later than the portion's
        // last verse, so marks[0] to marks[6] rise strictly.
        for (int k = 0; k < READINGS_AFTER_FIRST; k++) {
            if (!FindVerse(torahIndex, p.readings[k], "the Torah", &marks[k + 1], error))
                return false;
            if (marks[k + 1] <= marks[k] || marks[k + 1] > last) {
                *error = Where(p.readings[k].place) + "reading " + std::to_string(k + 2)
                         + " does not begin inside " + PortionName(p) + " after the reading before it";
                return false;
            }
        }
        marks[7] = torah.size();  // no maftir mark
        if (p.hasMaftir) {
            if (!FindVerse(torahIndex, p.maftir, "the Torah", &marks[7], error))
                return false;
            // The maftir may start on the seventh reading's first verse but not before it.
            if (marks[7] < marks[6] || marks[7] > last) {
                *error = Where(p.maftir.place) + "the maftir does not begin inside the seventh reading of "
                         + PortionName(p);
                return false;
            }
        }
        std::vector<uint8_t> portion, haftarah;
        const HaftarahSource source = {"הפטרת " + p.hebrewName, p.hebrewNamePlace, &p.haftarah, &p.sephardi,
                                       p.haftarahPlace, "the haftarah of " + PortionName(p)};
        uint16_t haftarahLine = 0;
        if (!BuildPortion(p, torah, first, end, marks, &portion, places, &out->stats, error)
            || !BuildHaftarahSection(source, prophets, prophetsIndex, &haftarah, &haftarahLine, &out->stats, error))
            return false;
        // One haftarahLine entry is pushed per portion, so its index is the portion's position in
        // the list.
        places->haftarahLine.push_back(haftarahLine);
        out->sections.push_back(portion);
        // NoteHeld gets the section count after the push, which numbers sections from 1: the first
        // portion is section 1, its haftarah section 2, and the next portion section 3.
        NoteHeld(out, (int)out->sections.size(), {p.range});
        out->sections.push_back(haftarah);
        NoteHeld(out, (int)out->sections.size(), p.haftarah);
    }
    // Any verse left after the last portion's trailing breaks is reported at the last portion's
    // range end.
    if (expected < torah.size()) {
        const Portion& p = portions.back();
        *error = Where(p.range.last.place) + "the portions leave the Torah from " + torah[expected].book + " "
                 + std::to_string(torah[expected].chapter) + ":" + torah[expected].verse + " on unread";
        return false;
    }
    return true;
}
