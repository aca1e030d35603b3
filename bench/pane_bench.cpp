// The text pane's speed on the host surface: laying out each of the book's
// sections, painting one page, and laying out streams of the book's own
// paragraphs from 4 KB to the largest section (64 KB) to show how the cost
// grows. Lines laid out are counted as items, so items_per_second is lines
// per second.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <string>
#include <vector>

#include "content/char_tables.h"
#include "content/paragraph_stream.h"
#include "content/scroll_text.h"
#include "content/section_loader.h"
#include "pane/text_pane.h"
#include "pane/tikkun_sync.h"
#include "platform/host/host_surface.h"
#include "program/app_state.h"

enum {
    PANE_WIDTH = 240,  // the device's screen
    PANE_HEIGHT = 320,
    FONT_SIZE = -17,
};

static std::vector<std::vector<BYTE>> sections;  // by number, each with its end marker and guard
static std::vector<BYTE> bookRecords;                  // every section's records, no end markers

static bool LoadBook()
{
    sections.resize((size_t)BookSectionCount() + 1);
    for (int s = 1; s <= BookSectionCount(); s++) {
        BYTE* text = LoadSection(s, nullptr);
        if (text == nullptr)
            return false;
        const size_t end = ParagraphRecordsLength(text);
        sections[s].assign(text, text + end);
        bookRecords.insert(bookRecords.end(), text, text + end);
        sections[s].insert(sections[s].end(), 1 + STREAM_GUARD_BYTES, 0);
        free(text);
    }
    return !bookRecords.empty();
}

// Whole records of the book, repeated, up to size bytes with the end marker.
static std::vector<BYTE> StreamOfSize(size_t size, bool reversed)
{
    std::vector<BYTE> out;
    ParagraphWalk walk = StartParagraphWalk(nullptr);
    for (;;) {
        if (walk.stream == nullptr || walk.next >= bookRecords.size())
            walk = StartParagraphWalk(bookRecords.data());
        const size_t at = walk.next;
        Paragraph p;
        if (!NextParagraph(&walk, &p))
            break;
        const size_t length = walk.next - at;
        if (out.size() + length + 1 > size)
            break;
        out.insert(out.end(), bookRecords.begin() + (long)at, bookRecords.begin() + (long)walk.next);
        if (!reversed)
            out[out.size() - length] &= (BYTE)~ATTR_REVERSED;
    }
    out.insert(out.end(), 1 + STREAM_GUARD_BYTES, 0);
    return out;
}

struct BenchPane {
    HDC dc;
    TextPane* pane;
};

// A fresh program state reading in face at size, at the Unicode base.
static void UseFont(const WCHAR* face, int size)
{
    appState = AppState();
    UnitCopy(appState.fontSpec.faceName, FACE_NAME_UNITS, face);
    appState.fontSpec.size = size;
    appState.fontSpec.charBase = CHAR_BASE_UNICODE;
}

static bool MakePaneOf(BenchPane* b, const WCHAR* face, int size, int width, int height)
{
    UseFont(face, size);
    b->dc = HostCreateSurface(width, height);
    const RECT box = {0, 0, width, height};
    b->pane = b->dc != nullptr ? CreateTextPane(b->dc, &box, &appState.fontSpec, 100) : nullptr;
    return b->pane != nullptr;
}

static bool MakePane(BenchPane* b)
{
    return MakePaneOf(b, TEXT("Frank Ruehl CLM"), FONT_SIZE, PANE_WIDTH, PANE_HEIGHT);
}

static void FreePane(BenchPane* b)
{
    if (b->pane != nullptr)
        b->pane->text = nullptr;  // the streams belong to the benchmark
    DestroyTextPane(b->pane, 1);
    HostDestroySurface(b->dc);
}

// Lays a stream out once per iteration; the pane keeps its fonts, as a
// reader's pane does from one section to the next.
static void RunLayout(benchmark::State& state, std::vector<BYTE>* stream)
{
    BenchPane b;
    if (!MakePane(&b)) {
        state.SkipWithError("no pane");
        return;
    }
    int64_t lines = 0;
    for (auto _ : state) {
        if (LayoutText(b.pane, stream->data(), 0) != 0) {
            state.SkipWithError("the stream does not lay out");
            break;
        }
        lines += b.pane->lineCount;
        benchmark::DoNotOptimize(b.pane->lines);
    }
    state.SetItemsProcessed(lines);
    state.counters["lines"] = b.pane->lineCount;
    state.counters["bytes"] = (double)stream->size() - 1 - STREAM_GUARD_BYTES;
    FreePane(&b);
}

static void RunPaint(benchmark::State& state, std::vector<BYTE>* stream, int topLine)
{
    BenchPane b;
    if (!MakePane(&b) || LayoutText(b.pane, stream->data(), 0) != 0) {
        state.SkipWithError("no pane");
        FreePane(&b);
        return;
    }
    for (auto _ : state) {
        b.pane->topLine = (uint16_t)topLine;
        PaintPane(b.pane, 1);
        benchmark::DoNotOptimize(b.pane->linesShown);
    }
    // The same counters as the layouts (the CSV report needs them in every
    // row): here the line units one page shows.
    state.counters["lines"] = b.pane->linesShown;
    state.counters["bytes"] = (double)stream->size() - 1 - STREAM_GUARD_BYTES;
    FreePane(&b);
}

// Both panes of a window's page: the first portion chanted above and its
// scroll text below in the scribal face (the tikkun), or the portion and its
// haftarah in "Points".
struct PagePanes {
    HDC dc;
    TextPane* top;
    TextPane* bottom;
    BYTE* below;  // the tikkun's scroll text, owned
    ScrollText scroll;
};

static void ClosePagePanes(PagePanes* p)
{
    for (TextPane* pane : {p->top, p->bottom})
        if (pane != nullptr)
            pane->text = nullptr;  // the streams belong to the benchmark
    DestroyTextPane(p->top, 1);
    DestroyTextPane(p->bottom, 1);
    free(p->below);
    FreeScrollText(&p->scroll);
    HostDestroySurface(p->dc);
    *p = PagePanes{};
}

static bool OpenPagePanes(PagePanes* p, bool tikkun)
{
    *p = PagePanes{};
    UseFont(TEXT("Frank Ruehl CLM"), FONT_SIZE);
    p->dc = HostCreateSurface(PANE_WIDTH, PANE_HEIGHT);
    const RECT upper = {0, 0, PANE_WIDTH, PANE_HEIGHT / 2};
    const RECT lower = {0, PANE_HEIGHT / 2, PANE_WIDTH, PANE_HEIGHT};
    FontSpec scribal = appState.fontSpec;
    if (tikkun)
        UnitCopy(scribal.faceName, FACE_NAME_UNITS, TEXT("Stam Ashkenaz CLM"));
    p->top = p->dc != nullptr ? CreateTextPane(p->dc, &upper, &appState.fontSpec, 100) : nullptr;
    p->bottom = p->dc != nullptr ? CreateTextPane(p->dc, &lower, &scribal, 100) : nullptr;
    if (tikkun)
        p->below = BuildScrollText(sections[1].data(), &p->scroll);
    BYTE* below = tikkun ? p->below : sections[2].data();
    if (p->top == nullptr || p->bottom == nullptr || below == nullptr)
        return false;
    p->top->view = tikkun ? VIEW_CANTILLATION : VIEW_POINTS;
    p->bottom->view = tikkun ? VIEW_SCROLL : VIEW_POINTS;
    return LayoutText(p->top, sections[1].data(), 0) == 0 && LayoutText(p->bottom, below, 0) == 0;
}

// Seconds painting the page took.
static double PaintPagePanes(PagePanes* p)
{
    if (getenv("TOPLINE")) { p->top->topLine = (uint16_t)atoi(getenv("TOPLINE")); }
    if (getenv("BOTLINE") && p->below) { p->bottom->topLine = (uint16_t)atoi(getenv("BOTLINE")); }
    const auto start = std::chrono::steady_clock::now();
    PaintPane(p->top, 1);
    PaintPane(p->bottom, 1);
    benchmark::DoNotOptimize(p->bottom->linesShown);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The next page: the lines the pane showed turned over, as Page Down does.
static void TurnPage(TextPane* pane)
{
    const unsigned next = (unsigned)pane->topLine + pane->linesShown;
    pane->topLine = (uint16_t)(next < pane->maxTopLine ? next : pane->maxTopLine);
}

enum { PAGES_TURNED = 10 };

// A tikkun page against a Points page, painted in turn and each timed on
// its own, so that a change in the machine's speed while the benchmark runs
// falls on both alike. Its time is the tikkun page's; its label gives the
// Points page's, in microseconds. Turning, each iteration paints the next of
// the first PAGES_TURNED pages of Bereshit in both views: the upper pane
// turned by the lines it showed, the scroll pane following its top verse as
// the tikkun's does, and the Points view's lower pane at the haftarah's top,
// where the window opens it. Else the first page every time, where both
// upper panes show the portion's headings.
static void RunTikkunAgainstPoints(benchmark::State& state, bool turning)
{
    PagePanes tikkun;
    PagePanes points;
    const bool opened = OpenPagePanes(&tikkun, true);
    if (!OpenPagePanes(&points, false) || !opened) {
        state.SkipWithError("no panes");
    } else {
        double pointsSeconds = 0;
        int64_t pages = 0;
        for (auto _ : state) {
            if (!turning || pages % PAGES_TURNED == 0) {
                tikkun.top->topLine = 0;
                points.top->topLine = 0;
            }
            AlignScrollPane(tikkun.top, tikkun.bottom, &tikkun.scroll);
            state.SetIterationTime(PaintPagePanes(&tikkun));
            pointsSeconds += PaintPagePanes(&points);
            pages++;
            TurnPage(tikkun.top);
            TurnPage(points.top);
        }
        char label[48];
        snprintf(label, sizeof label, "points %.3f", pages > 0 ? pointsSeconds / (double)pages * 1e6 : 0.0);
        state.SetLabel(label);
        state.counters["lines"] = tikkun.top->linesShown + tikkun.bottom->linesShown;
        state.counters["bytes"] = 0;
    }
    ClosePagePanes(&tikkun);
    ClosePagePanes(&points);
}

// A section without its cantillation: the same records with every mark,
// meteg and paseq left out, as the book was before it had them.
static std::vector<BYTE> WithoutMarks(const std::vector<BYTE>& section)
{
    std::vector<BYTE> out;
    ParagraphWalk walk = StartParagraphWalk(section.data());
    Paragraph p;
    while (NextParagraph(&walk, &p)) {
        out.push_back(p.attribute);
        out.push_back(p.indent);
        for (int i = 0; i < p.textLength; i++) {
            const BYTE code = section[(size_t)p.textOffset + (size_t)i];
            if (!IsCantillationCode(code))
                out.push_back(code);
        }
        out.push_back(0);
    }
    out.insert(out.end(), 1 + STREAM_GUARD_BYTES, 0);
    return out;
}

enum {
    PAGE_PANE_WIDTH = 560,  // a reading pane of the default window
    PAGE_PANE_HEIGHT = 640,
    PAGE_FONT_SIZE = 20,
    PAGES_COUNTED = 20,
};

// Bereshit, its haftarah (Isaiah 42) and Ha'azinu (Deuteronomy 32).
static const int PAGE_SECTIONS[] = {1, 2, 105};

// The line units a page shows over the first pages of each section, one
// Page Down after another, in a face and view: how much of the text a
// reader sees at once.
static void RunPageLines(benchmark::State& state, const WCHAR* face, int view)
{
    BenchPane b;
    if (!MakePaneOf(&b, face, PAGE_FONT_SIZE, PAGE_PANE_WIDTH, PAGE_PANE_HEIGHT)) {
        state.SkipWithError("no pane");
        FreePane(&b);
        return;
    }
    b.pane->view = view;
    SetPaneFont(b.pane, &b.pane->fontSpec);
    int64_t units = 0;
    int pages = 0;
    for (auto _ : state) {
        units = 0;
        pages = 0;
        for (int section : PAGE_SECTIONS) {
            if ((size_t)section >= sections.size() || LayoutText(b.pane, sections[(size_t)section].data(), 0) != 0) {
                state.SkipWithError("the section does not lay out");
                break;
            }
            b.pane->topLine = 0;
            for (int page = 0; page < PAGES_COUNTED && b.pane->topLine < b.pane->maxTopLine; page++) {
                PaintPane(b.pane, 1);
                units += b.pane->linesShown;
                pages++;
                b.pane->topLine = (uint16_t)(b.pane->topLine + b.pane->linesShown);
            }
        }
    }
    // Line units a page shows; the pages end earlier where a section does.
    state.counters["lines"] = pages != 0 ? (double)units / pages : 0;
    state.counters["bytes"] = 0;
    FreePane(&b);
}

static std::vector<BYTE> sized[6];
static std::vector<BYTE> plain64;
static std::vector<BYTE> unmarked1;

int main(int argc, char** argv)
{
    if (!LoadBook()) {
        fprintf(stderr, "pane_bench: the book's sections do not load\n");
        return 1;
    }
    BenchPane probe;
    if (!MakePane(&probe)) {
        fprintf(stderr, "pane_bench: no surface or pane\n");
        return 1;
    }
    FreePane(&probe);

    // The first pair and the longest section stand for the book.
    int longest = 1;
    for (size_t s = 1; s < sections.size(); s++)
        if (sections[s].size() > sections[(size_t)longest].size())
            longest = (int)s;
    std::vector<int> shown = {1, 2};
    if (longest > 2)
        shown.push_back(longest);
    for (int s : shown)
        benchmark::RegisterBenchmark(("Layout/section_" + std::to_string(s)).c_str(),
                                     [s](benchmark::State& state) { RunLayout(state, &sections[s]); })
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Paint/page_1", [](benchmark::State& state) { RunPaint(state, &sections[1], 0); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Paint/page_middle", [](benchmark::State& state) {
        RunPaint(state, &sections[1], 50);
    })->Unit(benchmark::kMicrosecond);

    // The first portion with its marks against the same verses without them.
    unmarked1 = WithoutMarks(sections[1]);
    benchmark::RegisterBenchmark("Marked/layout", [](benchmark::State& state) { RunLayout(state, &sections[1]); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Unmarked/layout", [](benchmark::State& state) { RunLayout(state, &unmarked1); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Marked/paint", [](benchmark::State& state) { RunPaint(state, &sections[1], 0); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Unmarked/paint", [](benchmark::State& state) { RunPaint(state, &unmarked1, 0); })
        ->Unit(benchmark::kMicrosecond);

    benchmark::RegisterBenchmark("Tikkun/pages", [](benchmark::State& state) { RunTikkunAgainstPoints(state, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Tikkun/first_page", [](benchmark::State& state) {
        RunTikkunAgainstPoints(state, false);
    })->UseManualTime()->Unit(benchmark::kMicrosecond);

    // Lines per page: the cantillation view's against the Points view's.
    for (const WCHAR* face : {TEXT("Ezra SIL"), TEXT("Frank Ruehl CLM"), TEXT("Keter YG")}) {
        std::string name;
        for (const WCHAR* c = face; *c != 0; c++)
            name += *c == ' ' ? '_' : (char)*c;
        for (int view : {VIEW_CANTILLATION, VIEW_POINTS})
            benchmark::RegisterBenchmark(
                ("PageLines/" + name + (view == VIEW_POINTS ? "/points" : "/cantillation")).c_str(),
                [face, view](benchmark::State& state) { RunPageLines(state, face, view); })
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(1);
    }

    const size_t sizes[6] = {4096, 8192, 16384, 32768, 49152, 65535};
    for (int i = 0; i < 6; i++) {
        sized[i] = StreamOfSize(sizes[i], true);
        benchmark::RegisterBenchmark(("LayoutSize/" + std::to_string(sizes[i])).c_str(),
                                     [i](benchmark::State& state) { RunLayout(state, &sized[i]); })
            ->Unit(benchmark::kMicrosecond);
    }
    // The same 64 KB without the reversed bit: measured through the
    // platform instead of the width tables.
    plain64 = StreamOfSize(65535, false);
    benchmark::RegisterBenchmark("LayoutPlain/65535", [](benchmark::State& state) { RunLayout(state, &plain64); })
        ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
