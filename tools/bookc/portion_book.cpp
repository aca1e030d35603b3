/*
 * Assembles the whole portion book. It writes the portions' sections, then the special readings
 * and other days' haftarot into one folder list and the Megillot into another. It checks the
 * section count, then writes the index. BuildIndex numbers folders in one sequence: first one per
 * Torah book, then each non-empty folder given. Every entry's key joins a folder or section tag
 * with its number.
 */
#include "portion_book.h"

#include "bible_books.h"
#include "content/portion_pairs.h"
#include "content/section_loader.h"
#include "day_haftarot.h"
#include "index_writer.h"
#include "megillot.h"
#include "special_readings.h"

// A folder of the index after the Torah's books, left out when empty.
struct IndexFolder {
    const char* name;
    const std::vector<FolderEntry>* entries;
};

// A closed folder for each book of the Torah holding its portions, then
// the folders given.
static bool BuildIndex(const std::vector<Portion>& portions, const std::vector<IndexFolder>& folders,
                       std::vector<uint8_t>* out, StreamStats* stats, std::string* error)
{
    // A change of book opens a new folder. This expects the portions grouped by book, or a book
    // would get two folders.
    std::string book;
    int folder = 0;
    for (const Portion& p : portions) {
        if (p.range.first.book != book) {
            book = p.range.first.book;
            // ++folder numbers folders from 1. The numbering continues unbroken into the folders
            // added below.
            if (!AppendIndexEntry(out, INDEX_KEY_FOLDER | (unsigned)++folder, LISTED_FOLDER, 1, HebrewBookName(book),
                                  p.range.first.place, stats, error))
                return false;
        }
        // Portions sit at level 2, under the level-1 folder entry written before them.
        if (!AppendIndexEntry(out, INDEX_KEY_SECTION | (unsigned)PortionSection(p.number), ENTRY_IN_FOLDER, 2, p.hebrewName,
                              p.hebrewNamePlace, stats, error))
            return false;
    }
    for (const IndexFolder& f : folders) {
        const std::vector<FolderEntry>& entries = *f.entries;
        for (size_t i = 0; i < entries.size(); i++) {
            // The folder entry is written only with its first entry, so an empty folder gets
            // neither an entry nor a number.
            if (i == 0 && !AppendIndexEntry(out, INDEX_KEY_FOLDER | (unsigned)++folder, LISTED_FOLDER, 1, f.name,
                                            entries[i].place, stats, error))
                return false;
            if (!AppendIndexEntry(out, INDEX_KEY_SECTION | (unsigned)entries[i].section, ENTRY_IN_FOLDER, 2, entries[i].name,
                                  entries[i].place, stats, error))
                return false;
        }
    }
    // The closing error points at the last portion's line, so portions must not be empty.
    return CloseIndexStream(out, portions.back().line, error);
}

bool BuildPortionBook(const std::vector<Portion>& portions, const std::vector<Verse>& torah,
                      const std::vector<Verse>& prophets, BuiltBook* out, std::string* error,
                      const std::vector<SpecialRow>* specials, const std::vector<DayHaftarah>* dayHaftarot,
                      const std::vector<Verse>* megillot)
{
    // Everything is cleared first, so a BuiltBook can be reused and holds only this build.
    out->sections.clear();
    out->index.clear();
    out->readings.clear();
    out->held.clear();
    out->stats = StreamStats{};
    // One index of the Prophets serves every haftarah lookup below.
    const VerseIndex prophetsIndex = IndexVerses(prophets);
    BookPlaces places;
    if (!BuildPortionSections(portions, torah, prophets, prophetsIndex, out, &places, error))
        return false;
    std::vector<FolderEntry> folder, megillotFolder;
    // With no special rows, an empty table is passed. AddSpecialReadings still runs, with the
    // places the portions' sections recorded.
    const std::vector<SpecialRow> none;
    if (!AddSpecialReadings(specials != nullptr ? *specials : none, portions, torah, prophets, prophetsIndex, places, out, &folder, error))
        return false;
    // The day haftarot are appended to the same folder list as the special readings, so they share
    // one index folder.
    if (dayHaftarot != nullptr && !AddDayHaftarot(*dayHaftarot, prophets, prophetsIndex, out, &folder, error))
        return false;
    if (megillot != nullptr && !AddMegillot(*megillot, out, &megillotFolder, error))
        return false;
    // The count is checked only after every kind of section has been added.
    if (out->sections.size() > MAX_SECTION_COUNT) {
        *error = Where(portions.back().line) + "too many sections for the resources";
        return false;
    }
    // The special folder comes before the Megillot folder. Either one is dropped from the index
    // when empty.
    const std::vector<IndexFolder> folders = {{SPECIAL_FOLDER_NAME, &folder}, {MEGILLOT_FOLDER_NAME, &megillotFolder}};
    return BuildIndex(portions, folders, &out->index, &out->stats, error);
}
