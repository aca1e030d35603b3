// What Copy computes for the book's longest section with a Unicode font:
// its text form and the Rich Text body of that text, each beside a baseline
// of the same run: converting the section's paragraphs alone (which the text
// form must do), and copying as many bytes as the body has.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "clipboard/copy_text.h"
#include "clipboard/rtf_body.h"
#include "content/char_tables.h"
#include "content/conversion.h"
#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "program/app_state.h"
#include "program/flags.h"

// Found once and then kept for every benchmark of the run.
static BYTE* longest;  // the longest section's stream
static int longestSection;

// Loads each section from 1 to BookSectionCount, keeps the one whose paragraph records are longest
// and frees the rest; a section that fails to load makes the caller skip with an error.
static bool LoadLongest()
{
    if (longest != nullptr)
        return true;
    size_t best = 0;
    for (int s = 1; s <= BookSectionCount(); s++) {
        BYTE* text = LoadSection(s, nullptr);
        if (text == nullptr)
            return false;
        const size_t length = ParagraphRecordsLength(text);
        // Strictly longer, so on a tie the earlier section stays: lengths of 900, 1200 and 1200
        // keep section 2.
        if (length > best) {
            best = length;
            free(longest);
            longest = text;
            longestSection = s;
        } else {
            free(text);
        }
    }
    // As Copy with a Unicode font and Reverse off converts it.
    appState.fontSpec.charBase = CHAR_BASE_UNICODE;
    appState.Flags = FLAG_REVERSE;
    return true;
}

// The copy text as WCHAR units, made outside the timed loops; SizeCopyText reports bytes, so a
// size of 2000 gives 1000 units. The vector is empty when sizing or writing fails.
static std::vector<WCHAR> TextForm()
{
    size_t size = 0;
    WCHAR* block = SizeCopyText(longest, &size, VIEW_CANTILLATION);
    std::vector<WCHAR> units;
    if (block != nullptr && WriteCopyText(longest, block, size, VIEW_CANTILLATION) == 0)
        units.assign(block, block + size / sizeof(WCHAR));
    free(block);
    return units;
}

static void TextFormLongest(benchmark::State& state)
{
    if (!LoadLongest()) {
        state.SkipWithError("the book could not be loaded");
        return;
    }
    // Each pass sizes, allocates, writes and frees the block, so the allocation is part of the
    // time.
    for (auto _ : state) {
        size_t size = 0;
        WCHAR* block = SizeCopyText(longest, &size, VIEW_CANTILLATION);
        benchmark::DoNotOptimize(WriteCopyText(longest, block, size, VIEW_CANTILLATION));
        free(block);
    }
    state.SetLabel("section " + std::to_string(longestSection));
}
BENCHMARK(TextFormLongest)->Name("TextForm/longest")->Unit(benchmark::kMicrosecond);

static void ConvertLongest(benchmark::State& state)
{
    if (!LoadLongest()) {
        state.SkipWithError("the book could not be loaded");
        return;
    }
    // Every paragraph is converted in turn through the shared buffer, with no block to fill.
    for (auto _ : state) {
        ParagraphWalk walk = StartParagraphWalk(longest);
        Paragraph p;
        while (NextParagraph(&walk, &p))
            benchmark::DoNotOptimize(
                ConvertToUnicode(longest + p.textOffset, &sharedConversionBuffer, p.textLength, nullptr, VIEW_CANTILLATION));
    }
}
BENCHMARK(ConvertLongest)->Name("Convert/longest")->Unit(benchmark::kMicrosecond);

static void RtfBodyLongest(benchmark::State& state)
{
    if (!LoadLongest()) {
        state.SkipWithError("the book could not be loaded");
        return;
    }
    // Built before the loop, so only the body itself is timed.
    const std::vector<WCHAR> units = TextForm();
    size_t length = 0;
    // Each pass writes length and the byte rate after the loop reads it, so the rate uses the last
    // body's length.
    for (auto _ : state) {
        char* body = BuildRtfBody(units.data(), &length);
        benchmark::DoNotOptimize(body);
        free(body);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)length);
}
BENCHMARK(RtfBodyLongest)->Name("RtfBody/longest")->Unit(benchmark::kMicrosecond);

static void MemcpyBody(benchmark::State& state)
{
    if (!LoadLongest()) {
        state.SkipWithError("the book could not be loaded");
        return;
    }
    const std::vector<WCHAR> units = TextForm();
    const size_t length = RtfBodyLength(units.data());
    // from is filled so its memory is touched before timing; to has one byte to spare beyond the
    // body.
    std::vector<char> from(length, 'x'), to(length + 1);
    for (auto _ : state) {
        memcpy(to.data(), from.data(), length);
        benchmark::DoNotOptimize(to.data());
        // Makes the stored bytes count as used, so the copy is not dropped as dead work.
        benchmark::ClobberMemory();
    }
    // The same byte rate as the body's benchmark, so the two rates compare directly.
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)length);
}
BENCHMARK(MemcpyBody)->Name("memcpy/body")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
