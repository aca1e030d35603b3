/*
 * Reads the table of special readings and folds it into the built book. ReadSpecialRows parses
 * each row's nine fields through ReadKeyedTable, checking the kind and the syntax of the ranges.
 * AddSpecialReadings then checks every named verse against the Torah and Prophets indexes and
 * places each row's haftarah in one of three ways: in a portion's haftarah section when the parts
 * match that portion's, in two portions' sections read in turn when the parts split into two
 * portions' haftarot, or else in a new section shared by every row with the same parts. New
 * sections are appended after those already in book->sections, and the placements are handed last
 * to WriteReadingsTable.
 */
#include "special_readings.h"

#include "bible_books.h"
#include "content/book_readings.h"
#include "content/portion_pairs.h"
#include "haftarah_section.h"
#include "keyed_rows.h"
#include "readings_table.h"

const char* const SPECIAL_FOLDER_NAME = "הפטרות מיוחדות";

namespace {

bool SameVerse(const TableVerse& a, const TableVerse& b)
{
    // The place is not compared, so the same verse named at two places in the tables counts as
    // equal.
    return a.book == b.book && a.chapter == b.chapter && a.verse == b.verse;
}

bool SameParts(const std::vector<VerseRange>& a, size_t from, size_t to, const std::vector<VerseRange>& b)
{
    // Parts must match one for one and in order: a two-part haftarah matches only a portion whose
    // haftarah has those two parts in the same order.
    if (to - from != b.size())
        return false;
    for (size_t i = 0; i < b.size(); i++)
        if (!SameVerse(a[from + i].first, b[i].first) || !SameVerse(a[from + i].last, b[i].last))
            return false;
    return true;
}

// The portion (from 0) whose haftarah is parts[from, to); -1 for none.
int PortionWithHaftarah(const std::vector<Portion>& portions, const std::vector<VerseRange>& parts, size_t from,
                        size_t to)
{
    // When two portions share a haftarah, the first in order wins.
    for (size_t p = 0; p < portions.size(); p++)
        if (SameParts(parts, from, to, portions[p].haftarah))
            return (int)p;
    return -1;
}

// Each range's first and last verse in the text, the last not before the first.
bool CheckRanges(const std::vector<VerseRange>& ranges, const VerseIndex& index, const char* text, std::string* error)
{
    for (const VerseRange& r : ranges) {
        size_t first = 0, last = 0;
        // Both ends must be in the index; a section break is never indexed, so a range cannot name
        // one.
        if (!FindVerse(index, r.first, text, &first, error) || !FindVerse(index, r.last, text, &last, error))
            return false;
        // Positions are indexes into the text's verse vector, so a range that crosses chapters is
        // judged by where its verses stand in the text.
        if (last < first) {
            *error = Where(r.last.place) + "the range ends before it begins";
            return false;
        }
    }
    return true;
}

// A Torah range of a single part, or the parts joined by ";" of a field.
bool ParseTorahParts(const std::string& field, const SourcePlace& place, std::vector<VerseRange>* out,
                     std::string* error)
{
    if (!ParseParts(field, place, out, error))
        return false;
    for (const VerseRange& r : *out) {
        if (!IsTorahBook(r.first.book)) {
            // At the part's start: its book's code and a space before the verse.
            SourcePlace part = r.first.place;
            // Steps back over the book code and the one space ParseParts requires after it. For
            // "Isa 1:1-1:9" at column 1, the verse sits at column 5, and 5 - 4 gives 1.
            part.column -= (int)r.first.book.size() + 1;
            *error = Where(part) + "\"" + r.first.book + "\" is not a book of the Torah";
            return false;
        }
    }
    return true;
}

// The words the names share from their start, without an open "(": the
// Chanukah Sabbaths' "שבת חנוכה (יום א)" and "שבת חנוכה (יום ב)" give
// "שבת חנוכה". One name, or names sharing nothing, give the first whole.
std::string SharedName(const std::vector<const SpecialRow*>& rows)
{
    // Starts from the first row's name and cuts it to the bytes it shares with each row in turn.
    std::string shared = rows[0]->hebrewName;
    for (const SpecialRow* row : rows) {
        size_t n = 0;
        while (n < shared.size() && n < row->hebrewName.size() && shared[n] == row->hebrewName[n])
            n++;
        // A row whose whole name ends where shared has a space does not cut it: with a first name
        // "A B" and a row "A", shared stays "A B".
        if (n < shared.size() && !(n == row->hebrewName.size() && shared[n] == ' '))
            shared.resize(n);
    }
    // Only a name that was cut is trimmed further, because the byte-wise cut can land inside a
    // word.
    if (shared != rows[0]->hebrewName) {
        // Back to the end of a whole word, and off with a parenthesis left open.
        const size_t space = shared.rfind(' ');
        // Trace of "A B (C D)" and "A B (C E)": the prefix "A B (C " is cut at its last space to
        // "A B (C", then cut at the open "(" to "A B ", and trimmed to "A B". A prefix without a
        // space becomes empty, and the first name is returned whole.
        shared.resize(space == std::string::npos ? 0 : space);
        const size_t open = shared.find('(');
        if (open != std::string::npos && shared.find(')', open) == std::string::npos)
            shared.resize(open);
        while (!shared.empty() && shared.back() == ' ')
            shared.pop_back();
    }
    return shared.empty() ? rows[0]->hebrewName : shared;
}

bool CheckFestival(const SpecialRow& row, const VerseIndex& torahIndex, const BookPlaces& places,
                   ReadingPlacement* placed, std::string* error)
{
    // Both ends of a festival's Torah reading must be in the Torah and in order, and then the six
    // reading starts are checked against them.
    size_t first = 0, last = 0;
    if (!FindVerse(torahIndex, row.torah.first, "the Torah", &first, error)
        || !FindVerse(torahIndex, row.torah.last, "the Torah", &last, error))
        return false;
    if (last < first) {
        *error = Where(row.torah.last.place) + "the reading ends before it begins";
        return false;
    }
    size_t previous = first;
    for (int k = 0; k < READINGS_AFTER_FIRST; k++) {
        size_t at = 0;
        if (!FindVerse(torahIndex, row.readings[k], "the Torah", &at, error))
            return false;
        // at <= previous rejects a start equal to the first verse or to the start before it; at >
        // last still allows reading 7 to begin on the last verse itself.
        if (at <= previous || at > last) {
            *error = Where(row.readings[k].place) + "reading " + std::to_string(k + 2)
                     + " does not begin inside the festival's reading after the reading before it";
            return false;
        }
        previous = at;
    }
    // The reader opens one section for it.
    if (places.torahSection[first] != places.torahSection[last]) {
        *error = Where(row.torah.first.place) + "the reading runs past the end of its portion";
        return false;
    }
    // Only the Torah fields are set here; AddSpecialReadings fills the haftarah fields.
    placed->torahSection = (uint16_t)places.torahSection[first];
    placed->torahLine = places.torahLine[first];
    return true;
}

bool CheckRow(const SpecialRow& row, const VerseIndex& torahIndex, const VerseIndex& prophetsIndex,
              const BookPlaces& places, ReadingPlacement* placed, std::string* error)
{
    // Haftarah and Sephardi parts are checked in the Prophets, and seventh-reading and maftir
    // parts in the Torah; an empty list passes.
    if (!CheckRanges(row.haftarah, prophetsIndex, "the Prophets", error)
        || !CheckRanges(row.sephardi, prophetsIndex, "the Prophets", error)
        || !CheckRanges(row.seventh, torahIndex, "the Torah", error))
        return false;
    // Each day's maftir list is checked separately.
    for (const std::vector<VerseRange>& maftir : row.maftir)
        if (!CheckRanges(maftir, torahIndex, "the Torah", error))
            return false;
    // For a row that is not a festival, the Torah fields of *placed keep the zeros they were
    // given.
    return !row.festival || CheckFestival(row, torahIndex, places, placed, error);
}

}  // namespace

bool ReadSpecialRows(const std::string& path, std::vector<SpecialRow>* out, std::string* error)
{
    // The lambda reads fields 2 to 8 of a row, and place(n) gives where field n stands.
    const auto fill = [&](const std::vector<std::string>& f, const auto& place, SpecialRow* row) {
        if (f[2] != "haftarah" && f[2] != "festival") {
            *error = Where(place(2)) + "expected \"haftarah\" or \"festival\", found \"" + f[2] + "\"";
            return false;
        }
        row->festival = f[2] == "festival";
        row->haftarahPlace = place(3);
        // Field 3 is required, since ParseParts refuses an empty part. Field 4 is parsed only when
        // it is not empty.
        if (!ParseParts(f[3], place(3), &row->haftarah, error)
            || (!f[4].empty() && !ParseParts(f[4], place(4), &row->sephardi, error)))
            return false;
        if (row->festival) {
            std::vector<VerseRange> torah;
            if (!ParseTorahParts(f[5], place(5), &torah, error))
                return false;
            // ParseTorahParts accepts several ";" parts, but a festival takes exactly one range.
            if (torah.size() != 1) {
                *error = Where(place(5)) + "a festival's Torah reading is one range";
                return false;
            }
            row->torah = torah[0];
            // The reading starts take the book of the Torah range, so field 6 holds only
            // CHAPTER:VERSE starts.
            if (!ParseReadingStarts(f[6], row->torah.first.book, place(6), row->readings, error))
                return false;
        } else if (!f[5].empty() || !f[6].empty()) {
            *error = Where(place(f[5].empty() ? 6 : 5)) + "only a festival has a Torah reading of its own";
            return false;
        }
        size_t start = 0;
        // Field 7 is split at "|", one list per day, each placed by its offset in the field. An
        // empty field gives no maftir, a trailing "|" adds nothing, and "a||b" yields an empty
        // piece that ParseParts rejects.
        while (start < f[7].size()) {
            size_t end = f[7].find('|', start);
            if (end == std::string::npos)
                end = f[7].size();
            row->maftir.emplace_back();
            if (!ParseTorahParts(f[7].substr(start, end - start), Offset(place(7), start), &row->maftir.back(), error))
                return false;
            start = end + 1;
        }
        // Field 8 is optional; when empty, row->seventh stays empty.
        return f[8].empty() || ParseTorahParts(f[8], place(8), &row->seventh, error);
    };
    return ReadKeyedTable(path, "readings", 9, "a reading", out, error, fill);
}

bool AddSpecialReadings(const std::vector<SpecialRow>& rows, const std::vector<Portion>& portions,
                        const std::vector<Verse>& torah, const std::vector<Verse>& prophets,
                        const VerseIndex& prophetsIndex, const BookPlaces& places, BuiltBook* book,
                        std::vector<FolderEntry>* folder, std::string* error)
{
    // Built once for all rows; the Prophets index is passed in ready-made.
    const VerseIndex torahIndex = IndexVerses(torah);
    // Starts every placement at zero, so haftarahThen stays 0 unless a split is found and the
    // Torah fields stay 0 for rows that are not festivals.
    std::vector<ReadingPlacement> placed(rows.size(), ReadingPlacement{0, 0, 0, 0, 0});
    // The rows whose haftarah no portion's holds, grouped by the haftarah:
    // each group becomes one section.
    std::vector<std::vector<const SpecialRow*>> groups;
    // Stays -1 for a row placed in a portion's section, and the final pass skips such rows.
    std::vector<int> groupOf(rows.size(), -1);
    for (size_t i = 0; i < rows.size(); i++) {
        const SpecialRow& row = rows[i];
        if (!CheckRow(row, torahIndex, prophetsIndex, places, &placed[i], error))
            return false;
        const size_t n = row.haftarah.size();
        // A match with one portion's whole haftarah comes first and uses that portion's section
        // and line.
        const int whole = PortionWithHaftarah(portions, row.haftarah, 0, n);
        if (whole >= 0) {
            placed[i].haftarahSection = (uint16_t)PortionHaftarahSection(portions[(size_t)whole].number);
            placed[i].haftarahLine = places.haftarahLine[(size_t)whole];
            continue;
        }
        // Two portions' haftarot read in turn.
        bool split = false;
        // Tries each split point k, with parts [0,k) as one portion's haftarah and [k,n) as
        // another's, and keeps the first that works; a one-part haftarah never enters the loop.
        // For three parts, k=1 and then k=2 are tried. The line is the first portion's.
        for (size_t k = 1; k < n && !split; k++) {
            const int a = PortionWithHaftarah(portions, row.haftarah, 0, k);
            const int b = PortionWithHaftarah(portions, row.haftarah, k, n);
            if (a >= 0 && b >= 0) {
                placed[i].haftarahSection = (uint16_t)PortionHaftarahSection(portions[(size_t)a].number);
                placed[i].haftarahLine = places.haftarahLine[(size_t)a];
                placed[i].haftarahThen = (uint16_t)PortionHaftarahSection(portions[(size_t)b].number);
                split = true;
            }
        }
        if (split)
            continue;
        // Compares the whole parts list with the group's first row, so rows with identical
        // haftarot share one section.
        for (size_t g = 0; g < groups.size() && groupOf[i] < 0; g++)
            if (SameParts(row.haftarah, 0, n, groups[g][0]->haftarah))
                groupOf[i] = (int)g;
        if (groupOf[i] < 0) {
            groupOf[i] = (int)groups.size();
            groups.emplace_back();
        }
        groups[(size_t)groupOf[i]].push_back(&row);
    }
    std::vector<uint16_t> groupSection, groupLine;
    for (const std::vector<const SpecialRow*>& group : groups) {
        const SpecialRow& first = *group[0];
        const std::string name = SharedName(group);
        // Section numbers count from 1: the new section's number is one past the sections already
        // built, and it is taken before the push below.
        const int section = (int)book->sections.size() + 1;
        // The title's name comes from SharedName over the whole group, while the ranges, places
        // and description come from the group's first row alone.
        const HaftarahSource source = {"הפטרת " + name, first.hebrewNamePlace, &first.haftarah, &first.sephardi,
                                       first.haftarahPlace, "the haftarah of " + first.key};
        std::vector<uint8_t> stream;
        uint16_t line = 0;
        // line is filled by BuildHaftarahSection and kept as the group's haftarahLine.
        if (!BuildHaftarahSection(source, prophets, prophetsIndex, &stream, &line, &book->stats, error))
            return false;
        book->sections.push_back(stream);
        NoteHeld(book, section, first.haftarah);
        folder->push_back(FolderEntry{section, name, first.hebrewNamePlace});
        groupSection.push_back((uint16_t)section);
        groupLine.push_back(line);
    }
    // A grouped row's section is known only once every group is built, so this second pass fills
    // it in.
    for (size_t i = 0; i < rows.size(); i++) {
        if (groupOf[i] >= 0) {
            placed[i].haftarahSection = groupSection[(size_t)groupOf[i]];
            placed[i].haftarahLine = groupLine[(size_t)groupOf[i]];
        }
    }
    // Called even when there are no rows, so the table is still written for the portions.
    return WriteReadingsTable(rows, placed, portions, places, &book->readings, error);
}
