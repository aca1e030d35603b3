/*
 * Reads the table of the reading days' haftarot and turns each row into a section of its own,
 * after checking that its verses exist in the Prophets and that no section already holds it; each
 * new section is numbered after the last, noted in book->held and listed in the folder.
 */
#include "day_haftarot.h"

#include "haftarah_section.h"
#include "keyed_rows.h"

bool ReadDayHaftarot(const std::string& path, std::vector<DayHaftarah>* out, std::string* error)
{
    // place(n) gives the place of field n, so the third field's parts are parsed and reported at
    // its own column.
    const auto fill = [&](const std::vector<std::string>& f, const auto& place, DayHaftarah* row) {
        row->haftarahPlace = place(2);
        return ParseParts(f[2], row->haftarahPlace, &row->haftarah, error);
    };
    return ReadKeyedTable(path, "haftarot", 3, "a haftarah", out, error, fill);
}

bool AddDayHaftarot(const std::vector<DayHaftarah>& rows, const std::vector<Verse>& prophets,
                    const VerseIndex& prophetsIndex, BuiltBook* book, std::vector<FolderEntry>* folder,
                    std::string* error)
{
    for (const DayHaftarah& row : rows) {
        for (const VerseRange& r : row.haftarah) {
            // Both ends are looked up only so that a verse the Prophets lack fails here; at is not
            // used afterwards.
            size_t at = 0;
            if (!FindVerse(prophetsIndex, r.first, "the Prophets", &at, error)
                || !FindVerse(prophetsIndex, r.last, "the Prophets", &at, error))
                return false;
        }
        // A second copy would only make the book larger.
        const int holding = SectionHolding(book->held, row.haftarah);
        if (holding != 0) {
            *error = Where(row.haftarahPlace) + "section " + std::to_string(holding) + " already holds this haftarah";
            return false;
        }
        const std::vector<VerseRange> sameForAll;
        const HaftarahSource source = {"הפטרת " + row.hebrewName, row.hebrewNamePlace, &row.haftarah, &sameForAll,
                                       row.haftarahPlace, "the haftarah of " + row.key};
        std::vector<uint8_t> stream;
        uint16_t line = 0;
        if (!BuildHaftarahSection(source, prophets, prophetsIndex, &stream, &line, &book->stats, error))
            return false;
        // Sections are numbered from 1, so the new one is the count before the push plus 1.
        const int section = (int)book->sections.size() + 1;
        book->sections.push_back(stream);
        NoteHeld(book, section, row.haftarah);
        folder->push_back(FolderEntry{section, row.hebrewName, row.hebrewNamePlace});
    }
    return true;
}
