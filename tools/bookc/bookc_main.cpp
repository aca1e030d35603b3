// The book compiler: pointed Hebrew source in, the book's RCDATA resources
// out (ID.bin), each section and the index beside the exact stream it
// decompresses to (ID.stream), with resource 1000 recording the number of
// sections, book.rc naming every resource for windres and book.list giving
// ID=FILE lines for the host build's embedding. Two forms of source:
//   bookc --tsv FILE --description FILE --out DIR
//       ten sections, each a chapter of one text, as book.txt describes;
//   bookc --portions FILE --torah FILE --prophets FILE [--special FILE]
//         [--haftarot FILE] [--megillot FILE] [--plans FILE] --out DIR
//       the weekly portions, each followed by its haftarah, then the special
//       Sabbaths' and festivals' haftarot that no portion's is, the other
//       reading days' haftarot, the five Megillot, the table of readings
//       (resource 999) and the reading plans (resource 997).
// A book whose sections hold verses of the Bible's books also gets the
// places of its verses (resource 996, content/verse_locator.h).
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "book_about.h"
#include "book_build.h"
#include "content/book_plans.h"
#include "content/book_readings.h"
#include "content/section_loader.h"
#include "content/uncompress.h"
#include "content/verse_locator.h"
#include "palmdoc_compress.h"

static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr)
        return false;
    const bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

// Compresses, checks that the engine's own decoder gives the stream back,
// and writes both files.
static bool WriteResource(const std::string& dir, int id, const std::vector<uint8_t>& stream, uint16_t reserved1,
                          uint16_t reserved2, size_t* compressedSize)
{
    const std::vector<uint8_t> compressed = PalmDocCompress(stream.data(), stream.size());
    const std::vector<uint8_t> resource = MakeSectionResource(compressed, stream.size(), reserved1, reserved2);
    if (resource.empty()) {
        fprintf(stderr, "bookc: resource %d does not fit the 16-bit header\n", id);
        return false;
    }
    int error = 0;
    BYTE* back = UnCompress(compressed.data(), (unsigned)compressed.size(), (unsigned)stream.size(), &error);
    const bool same = back != nullptr && memcmp(back, stream.data(), stream.size()) == 0;
    free(back);
    if (!same) {
        fprintf(stderr, "bookc: resource %d does not decompress to its stream\n", id);
        return false;
    }
    const std::string base = dir + "/" + std::to_string(id);
    if (!WriteFile(base + ".bin", resource) || !WriteFile(base + ".stream", stream)) {
        fprintf(stderr, "bookc: cannot write %s.*\n", base.c_str());
        return false;
    }
    *compressedSize = compressed.size();
    return true;
}

// Resource 1000: the number of sections, big-endian.
static bool WriteCount(const std::string& dir, int count)
{
    const std::vector<uint8_t> bytes = {(uint8_t)(count >> 8), (uint8_t)count};
    return WriteFile(dir + "/" + std::to_string(BOOK_COUNT_RESOURCE) + ".bin", bytes);
}

// The About box's line about the book.
static bool WriteAbout(const std::string& dir, const std::string& about)
{
    return WriteFile(dir + "/" + std::to_string(BOOK_ABOUT_RESOURCE) + ".bin", AboutResource(about));
}

// book.rc and book.list over the verses' places, the reading plans and the
// table of readings when there are any, the line about the book, the count,
// the sections and the index.
static bool WriteResourceLists(const std::string& dir, int count, bool readings, bool verseSpans, bool plans)
{
    std::vector<int> ids = {BOOK_ABOUT_RESOURCE, BOOK_COUNT_RESOURCE};
    if (readings)
        ids.insert(ids.begin() + 1, BOOK_READINGS_RESOURCE);
    if (plans)
        ids.insert(ids.begin(), BOOK_PLANS_RESOURCE);
    if (verseSpans)
        ids.insert(ids.begin(), VERSE_SPANS_RESOURCE);
    for (int n = 1; n <= count; n++)
        ids.push_back(SECTION_RESOURCE_BASE + n);
    ids.push_back(SECTION_RESOURCE_BASE + INDEX_SECTION_NUMBER);
    std::string rc = "// The book, made by tools/bookc: its line for the About box, section count, sections and index.\n",
                list;
    for (int id : ids) {
        rc += std::to_string(id) + " RCDATA \"" + std::to_string(id) + ".bin\"\n";
        list += std::to_string(id) + "=" + dir + "/" + std::to_string(id) + ".bin\n";
    }
    return WriteFile(dir + "/book.list", std::vector<uint8_t>(list.begin(), list.end()))
           && WriteFile(dir + "/book.rc", std::vector<uint8_t>(rc.begin(), rc.end()));
}

static void PrintTally(const CharacterTally& tally)
{
    for (const auto& m : tally.marks)
        printf("bookc: U+%04X %s written: %ld\n", (unsigned)m.first, MarkName(m.first), m.second);
    for (const auto& s : tally.substituted)
        printf("bookc: U+%04X written as U+05B9 (holam): %ld\n", (unsigned)s.first, s.second);
    for (const auto& d : tally.dropped)
        printf("bookc: U+%04X has no code, dropped: %ld\n", (unsigned)d.first, d.second);
}

int main(int argc, char** argv)
{
    BookSources sources;
    std::string outDir;
    static const struct {
        const char* option;
        std::string BookSources::*file;
    } SOURCE_OPTIONS[] = {
        {"--tsv", &BookSources::tsv},           {"--description", &BookSources::description},
        {"--portions", &BookSources::portions}, {"--torah", &BookSources::torah},
        {"--prophets", &BookSources::prophets}, {"--special", &BookSources::special},
        {"--haftarot", &BookSources::haftarot}, {"--megillot", &BookSources::megillot},
        {"--plans", &BookSources::plans},
    };
    for (int i = 1; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--out") == 0)
            outDir = argv[i + 1];
        for (const auto& source : SOURCE_OPTIONS)
            if (strcmp(argv[i], source.option) == 0)
                sources.*source.file = argv[i + 1];
    }
    const bool tenSections = !sources.tsv.empty() && !sources.description.empty();
    const bool portionForm = !sources.portions.empty() && !sources.torah.empty() && !sources.prophets.empty();
    const bool extras = !sources.special.empty() || !sources.haftarot.empty() || !sources.megillot.empty()
                        || !sources.plans.empty();
    if (tenSections == portionForm || outDir.empty() || (tenSections && extras)) {
        fprintf(stderr, "usage: bookc --tsv FILE --description FILE --out DIR\n"
                        "       bookc --portions FILE --torah FILE --prophets FILE [--special FILE]\n"
                        "             [--haftarot FILE] [--megillot FILE] [--plans FILE] --out DIR\n");
        return 2;
    }
    mkdir(outDir.c_str(), 0755);

    BuiltBook book;
    std::string error;
    if (!BuildBook(sources, &book, &error)) {
        fprintf(stderr, "bookc: %s\n", error.c_str());
        return 1;
    }
    const std::vector<std::vector<uint8_t>>& sections = book.sections;
    const std::vector<uint8_t>& index = book.index;
    const std::vector<uint8_t>& readings = book.readings;

    size_t expandedTotal = 0, compressedTotal = 0;
    for (size_t n = 1; n <= sections.size(); n++) {
        size_t compressed = 0;
        if (!WriteResource(outDir, SECTION_RESOURCE_BASE + (int)n, sections[n - 1], (uint16_t)n, (uint16_t)n,
                           &compressed))
            return 1;
        expandedTotal += sections[n - 1].size();
        compressedTotal += compressed;
    }
    size_t compressed = 0;
    if (!WriteResource(outDir, SECTION_RESOURCE_BASE + INDEX_SECTION_NUMBER, index, 1, 255, &compressed))
        return 1;
    expandedTotal += index.size();
    compressedTotal += compressed;
    if (!book.plans.empty()) {
        size_t plansCompressed = 0;
        if (!WriteResource(outDir, BOOK_PLANS_RESOURCE, book.plans, 0, 0, &plansCompressed))
            return 1;
        printf("bookc: the reading plans take %zu bytes, compressed to %zu\n", book.plans.size(), plansCompressed);
    }
    if (!book.planRangesUnheld.empty()) {
        printf("bookc: %zu ranges of the reading plans lie in no section yet:\n", book.planRangesUnheld.size());
        for (const std::string& range : book.planRangesUnheld)
            printf("bookc:   %s\n", range.c_str());
    }
    if (!WriteAbout(outDir, book.about) || !WriteCount(outDir, (int)sections.size())
        || (!readings.empty()
            && !WriteFile(outDir + "/" + std::to_string(BOOK_READINGS_RESOURCE) + ".bin", readings))
        || (!book.verseSpans.empty()
            && !WriteFile(outDir + "/" + std::to_string(VERSE_SPANS_RESOURCE) + ".bin", book.verseSpans))
        || !WriteResourceLists(outDir, (int)sections.size(), !readings.empty(), !book.verseSpans.empty(),
                               !book.plans.empty())) {
        fprintf(stderr, "bookc: cannot write the lists of %s\n", outDir.c_str());
        return 1;
    }

    printf("bookc: %zu sections, %zu bytes of streams compressed to %zu (%.1f%%)\n", sections.size(), expandedTotal,
           compressedTotal, 100.0 * (double)compressedTotal / (double)expandedTotal);
    if (!book.verseSpans.empty())
        printf("bookc: the verses' places take %zu bytes\n", book.verseSpans.size());
    PrintTally(book.stats.tally);
    return 0;
}
