// The book compiler on what a user may write: both forms of source, read
// and built in-process. The first byte chooses the form (even: book.txt and
// a verse table; odd: the portion table, the Torah and the Prophets); the
// files follow, separated by zero bytes. Every input must end in a book, each
// section a stream the engine walks to its end within 65535 bytes that
// compresses and decompresses back, or in an error that begins with
// FILE:LINE:COLUMN: naming one of the files.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "content/uncompress.h"
#include "fuzz_check.h"
#include "tools/bookc/book_build.h"
#include "tools/bookc/palmdoc_compress.h"

namespace {

const char* const TEN_SECTION_FILES[] = {"book.txt", "text.tsv"};
const char* const PORTION_FILES[] = {"portions.tsv", "torah.tsv", "prophets.tsv"};

bool IsNumber(const std::string& s, size_t from, size_t to)
{
    if (to <= from)
        return false;
    for (size_t i = from; i < to; i++)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return atol(s.substr(from, to - from).c_str()) >= 1;
}

// "NAME:LINE:COLUMN: " with NAME one of files and numbers from 1.
bool NamesAPlace(const std::string& error, const char* const* files, size_t count)
{
    for (size_t f = 0; f < count; f++) {
        const std::string name = std::string(files[f]) + ":";
        if (error.compare(0, name.size(), name) != 0)
            continue;
        const size_t line = name.size();
        const size_t colon = error.find(':', line);
        if (colon == std::string::npos || !IsNumber(error, line, colon))
            return false;
        const size_t end = error.find(": ", colon + 1);
        return end != std::string::npos && IsNumber(error, colon + 1, end);
    }
    return false;
}

// The stream's records walked as the engine walks them end at its marker,
// with at least the two zero bytes the compiler closes it with behind.
void CheckStream(const std::vector<uint8_t>& stream)
{
    Check(!stream.empty() && stream.size() <= MAX_STREAM_BYTES, "a section's stream size");
    std::vector<uint8_t> guarded(stream);
    guarded.insert(guarded.end(), STREAM_GUARD_BYTES, 0);
    const size_t end = ParagraphRecordsLength(guarded.data());
    Check(end + 1 <= stream.size() && stream[end] == 0, "a section's stream does not end at its marker");

    const std::vector<uint8_t> compressed = PalmDocCompress(stream.data(), stream.size());
    int error = 0;
    BYTE* back = UnCompress(compressed.data(), (unsigned)compressed.size(), (unsigned)stream.size(), &error);
    Check(back != nullptr && memcmp(back, stream.data(), stream.size()) == 0, "a section does not decompress back");
    free(back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool portionForm = (data[0] & 1) != 0;
    const char* const* files = portionForm ? PORTION_FILES : TEN_SECTION_FILES;
    const size_t count = portionForm ? 3 : 2;

    ClearSourceTexts();
    const std::string rest((const char*)data + 1, size - 1);
    size_t from = 0;
    for (size_t f = 0; f < count; f++) {
        size_t to = f + 1 < count ? rest.find('\0', from) : std::string::npos;
        if (to == std::string::npos)
            to = rest.size();
        SetSourceText(files[f], from < rest.size() ? rest.substr(from, to - from) : std::string());
        from = to + 1;
    }

    BookSources sources;
    if (portionForm) {
        sources.portions = files[0];
        sources.torah = files[1];
        sources.prophets = files[2];
    } else {
        sources.description = files[0];
        sources.tsv = files[1];
    }
    BuiltBook book;
    std::string error;
    if (!BuildBook(sources, &book, &error)) {
        if (!NamesAPlace(error, files, count)) {
            fprintf(stderr, "error: %s\n", error.c_str());
            Check(false, "an error without FILE:LINE:COLUMN");
        }
        return 0;
    }
    Check(!book.sections.empty(), "a book without sections");
    for (const std::vector<uint8_t>& section : book.sections)
        CheckStream(section);
    Check(!book.index.empty() && book.index.size() <= MAX_STREAM_BYTES, "the index's size");
    return 0;
}
