// Searching the whole book for a word that is not in it, as Search Again
// does from the top of section 1 (every other section loaded and
// decompressed, all of them searched), against decompressing every section
// once.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "content/section_loader.h"
#include "search/search_engine.h"

static void DecompressBook(benchmark::State& state)
{
    for (auto _ : state) {
        for (int s = 1; s <= BookSectionCount(); s++) {
            BYTE* text = LoadSection(s, nullptr);
            benchmark::DoNotOptimize(text);
            free(text);
        }
    }
}
BENCHMARK(DecompressBook)->Unit(benchmark::kMicrosecond);

// Stored order: tet tet tet, nowhere in the book; tet tet he, whose last
// code (he) is one of the book's commonest letters, so most places start a
// comparison.
static const BYTE RARE_LAST[] = {105, 105, 105, 0};
static const BYTE COMMON_LAST[] = {105, 105, 101, 0};

static void SearchBook(benchmark::State& state, const BYTE* pattern)
{
    BYTE* shown = LoadSection(1, nullptr);
    if (shown == nullptr) {
        state.SkipWithError("section 1 did not load");
        return;
    }
    SearchWalk walk = {pattern, 1, true, shown, 0, LoadSection};
    for (auto _ : state) {
        const SearchHit hit = FindNextHit(&walk);
        if (hit.section != 0) {
            state.SkipWithError("the word was found");
            free(hit.text);
            break;
        }
        benchmark::DoNotOptimize(hit);
    }
    free(shown);
}
BENCHMARK_CAPTURE(SearchBook, absent, RARE_LAST)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SearchBook, absent_common_last, COMMON_LAST)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
