// Decompression speed: UnCompress against the plain reference decoder and
// against memcpy of the same output, on each of the book's resources, on the
// whole book and on one full-size 64 KB section. Throughput is output bytes.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "content/section_loader.h"
#include "content/uncompress.h"
#include "tests/support/palmdoc_reference.h"
#include "tools/bookc/palmdoc_compress.h"

// UnCompress and ReferenceUnCompress both match this shape, so RunDecoder can time either one.
// Each call returns a heap buffer, which the caller releases with free.
typedef BYTE* (*Decoder)(const BYTE* input, unsigned compressedLength, unsigned expandedLength, int* error);

// One decoder input. The input does not own data: it points into the locked resource, or into
// fullSectionCompressed for the 64 KB case.
struct BenchInput {
    std::string name;
    const BYTE* data;  // compressed bytes, after the header
    unsigned compressedLength;
    unsigned expandedLength;
};

enum { FULL_SECTION_BYTES = 65535 };

// Looks up an RT_RCDATA resource in the running module and reads its section header. It rejects
// empty lengths and any compressed length that runs past the resource's end. On success, out->data
// points at the resource's bytes just after the header.
static bool ReadBookResource(WORD id, BenchInput* out)
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
    if (found == nullptr)
        return false;
    const DWORD size = SizeofResource(nullptr, found);
    const BYTE* data = (const BYTE*)LockResource(LoadResource(nullptr, found));
    // The size check must come before the subtraction below. DWORD is unsigned, so a resource
    // shorter than the header would make size - SECTION_HEADER_BYTES wrap to a huge value and pass
    // any length.
    if (data == nullptr || size < SECTION_HEADER_BYTES)
        return false;
    const SectionResourceHeader header = ReadSectionHeader(data);
    if (header.compressedLength == 0 || header.expandedLength == 0
        || header.compressedLength > size - SECTION_HEADER_BYTES)
        return false;
    out->name = std::to_string(id);
    out->data = data + SECTION_HEADER_BYTES;
    out->compressedLength = header.compressedLength;
    out->expandedLength = header.expandedLength;
    return true;
}

// The paragraph records of the sections (each stream without its closing
// zero attribute byte), repeated and cut at 65535 bytes: the largest section
// the header can describe, with the book's own mix of text.
static bool BuildFullSection(const std::vector<BenchInput>& book, std::vector<uint8_t>* out)
{
    std::vector<uint8_t> records;
    // The i + 1 bound leaves out the last entry, which main fills with the index, so only sections
    // feed the text. The loop stops once 65535 bytes of records are gathered.
    for (size_t i = 0; i + 1 < book.size() && records.size() < FULL_SECTION_BYTES; i++) {
        int error = 0;
        BYTE* stream = ReferenceUnCompress(book[i].data, book[i].compressedLength, book[i].expandedLength, &error);
        if (stream == nullptr)
            return false;
        records.insert(records.end(), stream, stream + book[i].expandedLength - 1);
        free(stream);
    }
    if (records.empty())
        return false;
    out->clear();
    // Each pass appends the smaller of the room left and the whole record set. For example, 30000
    // bytes of records go in as 30000, 30000 and then 5535, ending at exactly 65535.
    while (out->size() < FULL_SECTION_BYTES) {
        const size_t take = FULL_SECTION_BYTES - out->size() < records.size() ? FULL_SECTION_BYTES - out->size()
                                                                               : records.size();
        out->insert(out->end(), records.begin(), records.begin() + (long)take);
    }
    return true;
}

// Both decoders must give the same bytes before their speeds mean anything.
static bool DecodersAgree(const BenchInput& input)
{
    // Both calls share one error variable, and it is never read. Agreement rests only on both
    // results being non-null and on their bytes.
    int error = 0;
    BYTE* fast = UnCompress(input.data, input.compressedLength, input.expandedLength, &error);
    BYTE* plain = ReferenceUnCompress(input.data, input.compressedLength, input.expandedLength, &error);
    // The compared length includes STREAM_GUARD_BYTES, so the guard bytes past the expanded text
    // must match as well as the text.
    const bool same = fast != nullptr && plain != nullptr
                      && memcmp(fast, plain, (size_t)input.expandedLength + STREAM_GUARD_BYTES) == 0;
    free(fast);
    free(plain);
    return same;
}

// Each iteration decodes every input in turn and frees the result, so allocation counts in the
// time. Bytes counts expanded output, giving throughput in output bytes. A failed decode skips the
// run before any byte count is set.
static void RunDecoder(benchmark::State& state, Decoder decode, const BenchInput* inputs, int count)
{
    int64_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; i++) {
            int error = 0;
            BYTE* out = decode(inputs[i].data, inputs[i].compressedLength, inputs[i].expandedLength, &error);
            if (out == nullptr) {
                state.SkipWithError("decoding failed");
                return;
            }
            benchmark::DoNotOptimize(out);
            free(out);
            bytes += inputs[i].expandedLength;
        }
    }
    state.SetBytesProcessed(bytes);
}

// Copies as many bytes per input as that input expands to, clamped to the buffer size. This gives
// a floor for producing the same output. The buffers are static, which keeps 128 KB off the stack,
// and source is filled once per run rather than inside the timing loop.
static void RunMemcpy(benchmark::State& state, const BenchInput* inputs, int count)
{
    static BYTE source[FULL_SECTION_BYTES];
    static BYTE target[FULL_SECTION_BYTES];
    memset(source, 'x', sizeof source);
    int64_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; i++) {
            const size_t n = inputs[i].expandedLength <= sizeof target ? inputs[i].expandedLength : sizeof target;
            memcpy(target, source, n);
            benchmark::DoNotOptimize(target);
            benchmark::ClobberMemory();
            bytes += (int64_t)n;
        }
    }
    state.SetBytesProcessed(bytes);
}

// Registers UnCompress, Reference and memcpy rows over the same inputs. The lambdas capture the
// pointer by value, so inputs must outlive the benchmark run. The size label goes only on the
// UnCompress row.
static void RegisterSet(const std::string& name, const BenchInput* inputs, int count, const std::string& label)
{
    benchmark::RegisterBenchmark(("UnCompress/" + name).c_str(), [=](benchmark::State& state) {
        RunDecoder(state, UnCompress, inputs, count);
        state.SetLabel(label);
    });
    benchmark::RegisterBenchmark(("Reference/" + name).c_str(), [=](benchmark::State& state) {
        RunDecoder(state, ReferenceUnCompress, inputs, count);
    });
    benchmark::RegisterBenchmark(("memcpy/" + name).c_str(),
                                 [=](benchmark::State& state) { RunMemcpy(state, inputs, count); });
}

static std::string SizesLabel(const BenchInput* inputs, int count)
{
    unsigned long compressed = 0;
    unsigned long expanded = 0;
    for (int i = 0; i < count; i++) {
        compressed += inputs[i].compressedLength;
        expanded += inputs[i].expandedLength;
    }
    return "compressed=" + std::to_string(compressed) + " expanded=" + std::to_string(expanded);
}

// These are static so the pointers captured at registration stay valid while
// RunSpecifiedBenchmarks runs.
static std::vector<BenchInput> book;  // every section, then the index
static BenchInput fullSection;
static std::vector<uint8_t> fullSectionCompressed;

int main(int argc, char** argv)
{
    // Section resources are numbered from SECTION_RESOURCE_BASE. The index goes last, the position
    // BuildFullSection leaves out.
    std::vector<WORD> ids;
    for (int s = 1; s <= BookSectionCount(); s++)
        ids.push_back((WORD)(SECTION_RESOURCE_BASE + s));
    ids.push_back((WORD)(SECTION_RESOURCE_BASE + INDEX_SECTION_NUMBER));
    book.resize(ids.size());
    for (size_t i = 0; i < ids.size(); i++) {
        if (!ReadBookResource(ids[i], &book[i])) {
            fprintf(stderr, "uncompress_bench: resource %u is missing or malformed\n", ids[i]);
            return 1;
        }
    }
    std::vector<uint8_t> text;
    if (!BuildFullSection(book, &text)) {
        fprintf(stderr, "uncompress_bench: the book's sections do not decode\n");
        return 1;
    }
    // The compressed result must also fit in 0xFFFF bytes, the same bound as the 65535-byte
    // expanded text.
    fullSectionCompressed = PalmDocCompress(text.data(), text.size());
    if (fullSectionCompressed.empty() || fullSectionCompressed.size() > 0xFFFF) {
        fprintf(stderr, "uncompress_bench: the 64 KB section does not compress to 16-bit size\n");
        return 1;
    }
    fullSection.name = "64KB";
    fullSection.data = fullSectionCompressed.data();
    fullSection.compressedLength = (unsigned)fullSectionCompressed.size();
    fullSection.expandedLength = (unsigned)text.size();

    // Every input is checked before any benchmark is registered. The first disagreement ends the
    // program with status 1.
    for (size_t i = 0; i < book.size(); i++) {
        if (!DecodersAgree(book[i])) {
            fprintf(stderr, "uncompress_bench: decoders differ on resource %s\n", book[i].name.c_str());
            return 1;
        }
    }
    if (!DecodersAgree(fullSection)) {
        fprintf(stderr, "uncompress_bench: decoders differ on the 64 KB section\n");
        return 1;
    }
    // The 64 KB section must also round-trip to the text it was made from.
    BYTE* check = UnCompress(fullSection.data, fullSection.compressedLength, fullSection.expandedLength, nullptr);
    // This compares only text.size() bytes, so unlike DecodersAgree it does not look at the guard
    // bytes.
    const bool roundTrip = check != nullptr && memcmp(check, text.data(), text.size()) == 0;
    free(check);
    if (!roundTrip) {
        fprintf(stderr, "uncompress_bench: the 64 KB section does not round-trip\n");
        return 1;
    }

    // The first pair and the index alone, then the whole book.
    for (size_t i : {(size_t)0, (size_t)1, book.size() - 1})
        if (i < book.size())
            RegisterSet(book[i].name, &book[i], 1, SizesLabel(&book[i], 1));
    // A single iteration decodes every section and the index, so its time is for the whole book at
    // once.
    RegisterSet("book_total", book.data(), (int)book.size(), SizesLabel(book.data(), (int)book.size()));
    RegisterSet("64KB", &fullSection, 1, SizesLabel(&fullSection, 1));

    // Initialize runs only after every check has passed. Arguments the library does not recognise
    // make the program exit with status 1 before anything is measured.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
