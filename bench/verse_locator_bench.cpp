// Going to a verse: finding its section in the table of places and walking
// the decompressed section to its line, against decompressing the same
// section alone. The verses are the last of the longest portion (Naso, whose
// stream is the book's longest) and one that only a late section holds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "content/section_loader.h"
#include "content/verse_locator.h"

static void LoadSectionAlone(benchmark::State& state)
{
    const int section = (int)state.range(0);
    for (auto _ : state) {
        BYTE* text = LoadSection(section, nullptr);
        benchmark::DoNotOptimize(text);
        free(text);
    }
}
BENCHMARK(LoadSectionAlone)->Arg(69)->Arg(117)->Unit(benchmark::kMicrosecond);

static void Locate(benchmark::State& state, VerseRef verse, int section)
{
    VersePlace place = {};
    if (!LocateVerse(verse, &place) || place.section != section) {
        state.SkipWithError("the verse is not where the bench expects it");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocateVerse(verse, &place));
    }
}
BENCHMARK_CAPTURE(Locate, numbers_7_89, VerseRef{BIBLE_NUMBERS, 7, 89}, 69)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Locate, joel_2_27, VerseRef{BIBLE_JOEL, 2, 27}, 117)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
