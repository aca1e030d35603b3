// Where Search Again starts in a pane, the order in which it loads the
// book's sections, and where it shows what it finds.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "pane/text_pane.h"
#include "search/search_engine.h"
#include "search_codes.h"

namespace {

// ---- SearchStartOffset on a pane's line records ---------------------------

struct StartCase {
    const char* name;
    uint16_t topLine;
    uint16_t maxTopLine;
    uint16_t highlightStart;
    uint16_t highlightEnd;
    uint16_t expected;
};

// Lines of one unit each, except the second, which has a blank line after it:
// units 0, 1 (+1), 3, 4. Offsets as a reversed paragraph's lines: each line
// below lies lower in the stream.
const LineRecord LINES[] = {
    {40, 8, 0, 0, 0, 0, 0x31},
    {30, 9, 0, 0, 0, 0, 0xB1},
    {20, 9, 0, 0, 0, 0, 0x31},
    {10, 9, 0, 0, 0, 0, 0x31},
    {0, 0, 0, 0, 0, 0, 0},
};

const StartCase START_CASES[] = {
    {"no hit: the first shown line's last byte", 0, 3, 0, 0, 47},
    {"the blank line counts: top line 2 shows the third line", 2, 3, 0, 0, 28},
    {"a hit elsewhere: the top of the view", 3, 4, 12, 15, 28},
    {"a hit on the first shown line: just below it", 0, 3, 44, 47, 43},
    {"a hit at the line's start: from the next line's end", 0, 3, 40, 42, 39},
    {"a hit at the last line's start: from offset 0", 4, 5, 10, 12, 0},
    {"scrolled to the end: just below the hit wherever it is", 3, 3, 42, 45, 41},
    {"scrolled to the end without a hit: nothing left", 3, 3, 0, 0, 0xFFFF},
};

TEST(SearchStartOffset, Table)
{
    LineRecord lines[5];
    for (int i = 0; i < 5; i++)
        lines[i] = LINES[i];
    TextPane pane = {};
    pane.lines = lines;
    for (const StartCase& c : START_CASES) {
        pane.topLine = c.topLine;
        pane.maxTopLine = c.maxTopLine;
        pane.highlightStart = c.highlightStart;
        pane.highlightEnd = c.highlightEnd;
        EXPECT_EQ(SearchStartOffset(&pane), c.expected) << c.name;
    }
    EXPECT_EQ(SearchStartOffset(nullptr), 0xFFFF);
}

// ---- The walk over the book -------------------------------------------------

// Which of the ten test sections hold the word "ab"; the loader records
// every section it is asked for.
bool holdsWord[11];
std::vector<int> loaded;

BYTE* RecordingLoader(int section, int* error)
{
    loaded.push_back(section);
    return MakeStream({"xy", holdsWord[section] ? "xaby" : "xy"});
}

std::string Sections(const std::vector<int>& list)
{
    std::string s;
    for (int n : list)
        s += (s.empty() ? "" : " ") + std::to_string(n);
    return s;
}

struct WalkCase {
    const char* name;
    std::vector<int> holders;  // sections holding the word
    unsigned startSection;
    bool bottomOpen;
    bool paneHolds;            // the focused pane's text holds the word...
    uint16_t startOffset;      // ...and the search starts here in it
    const char* loads;
    unsigned hitSection;
    bool samePane;
};

// The pane's text is MakeStream({"xy", "xaby"}): the word's last code at 9,
// its paragraph's text at 7..10.
const WalkCase WALK_CASES[] = {
    {"closed bottom pane from 9: 1 and 3, never an even one", {3}, 9, false, false, 0, "1 3", 3, false},
    {"open bottom pane from 1: a hit in 4", {4}, 1, true, false, 0, "2 3 4", 4, false},
    {"the other pane of the pair", {2}, 1, true, false, 0, "2", 2, false},
    {"below the start in the pane itself: nothing loaded", {}, 5, true, true, 11, "", 5, true},
    {"the only hit above the start: found after a full cycle", {}, 5, true, true, 8, "6 7 8 9 10 1 2 3 4", 5,
     true},
    {"focus on a closed bottom pane: one cycle, then not found", {}, 2, false, false, 0, "3 5 7 9 1", 0, false},
    {"nothing anywhere with the bottom open", {}, 7, true, false, 0, "8 9 10 1 2 3 4 5 6", 0, false},
};

TEST(FindNextHit, WalkOrder)
{
    for (const WalkCase& c : WALK_CASES) {
        for (bool& b : holdsWord)
            b = false;
        for (int n : c.holders)
            holdsWord[n] = true;
        loaded.clear();
        BYTE* paneText = MakeStream({"xy", c.paneHolds ? "xaby" : "xy"});
        const std::vector<BYTE> pattern = Pattern("ab");
        SearchWalk walk = {pattern.data(), c.startSection, c.bottomOpen, paneText, c.startOffset, RecordingLoader};
        SearchHit hit = FindNextHit(&walk);
        EXPECT_EQ(Sections(loaded), c.loads) << c.name;
        EXPECT_EQ(hit.section, c.hitSection) << c.name;
        EXPECT_EQ(hit.samePane, c.samePane) << c.name;
        if (hit.section != 0) {
            EXPECT_EQ(hit.offset, 9) << c.name;
            EXPECT_EQ(hit.length, 2) << c.name;
            EXPECT_EQ(hit.text != nullptr, !c.samePane) << c.name << ": a loaded section goes to the caller";
        }
        free(hit.text);
        free(paneText);
    }
}

TEST(FindNextHit, PaneParagraphsBeforeTheStartAreSearchedLast)
{
    for (bool& b : holdsWord)
        b = false;
    // The word in the first paragraph (its last code at 4); the second
    // paragraph's text at 8..9.
    BYTE* paneText = MakeStream({"xaby", "xy"});
    const std::vector<BYTE> pattern = Pattern("ab");
    struct {
        uint16_t start;
        const char* loads;
    } cases[] = {{9, "2 3 4 5 6 7 8 9 10"}, {5, ""}, {0, ""}};
    for (const auto& c : cases) {
        loaded.clear();
        SearchWalk walk = {pattern.data(), 1, true, paneText, c.start, RecordingLoader};
        const SearchHit hit = FindNextHit(&walk);
        EXPECT_EQ(Sections(loaded), c.loads) << "start " << c.start;
        EXPECT_EQ(hit.section, 1u) << "start " << c.start;
        EXPECT_EQ(hit.offset, 4) << "start " << c.start;
    }
    free(paneText);
}

// Section 3 fails to load: damaged data is skipped, but a section without
// memory to decompress it into ends the walk, which reports no memory.
TEST(FindNextHit, SectionThatDoesNotLoad)
{
    struct {
        int error;
        unsigned section;
        bool noMemory;
        const char* loaded;
    } const cases[] = {
        {SECTION_BUFFER_ERROR, 5, false, "2 3 4 5"},
        {SECTION_NOT_FOUND, 5, false, "2 3 4 5"},
        {SECTION_LOAD_FAILED, 0, true, "2 3"},
    };
    static int failure;
    for (const auto& c : cases) {
        for (bool& b : holdsWord)
            b = false;
        holdsWord[5] = true;
        loaded.clear();
        failure = c.error;
        const std::vector<BYTE> pattern = Pattern("ab");
        SearchWalk walk = {pattern.data(), 1, true, nullptr, 0,
                           [](int section, int* error) -> BYTE* {
                               if (section != 3)
                                   return RecordingLoader(section, error);
                               loaded.push_back(section);
                               *error = failure;
                               return nullptr;
                           }};
        SearchHit hit = FindNextHit(&walk);
        EXPECT_EQ(hit.section, c.section) << "error " << c.error;
        EXPECT_EQ(hit.noMemory, c.noMemory) << "error " << c.error;
        EXPECT_EQ(Sections(loaded), c.loaded) << "error " << c.error;
        free(hit.text);
    }
}

// ---- Which pane shows the hit -----------------------------------------------

struct FocusCase {
    const char* name;
    unsigned current;  // after the hit's section was made current
    bool onBottom;
    unsigned start;
    bool samePane;
    unsigned newCurrent;
    bool focusBottom, loadBottom, loadTop;
};

const FocusCase FOCUS_CASES[] = {
    {"a hit in 4 from the top pane on 1: 3 above, 4 below", 4, false, 1, false, 3, true, false, true},
    {"a hit in 2 from 1: the pair stays", 2, false, 1, false, 1, true, false, false},
    {"a hit in 3 from the bottom pane on 2: 4 is loaded below", 3, true, 2, false, 3, false, true, false},
    {"a hit in 3 from the bottom pane on 4: it already shows 4", 3, true, 4, false, 3, false, false, false},
    {"a hit in 5 from an even top section 4", 5, false, 4, false, 5, false, true, false},
    {"a hit in the focused bottom pane itself", 1, true, 2, true, 1, true, false, false},
    {"a hit in the top pane of an even pair stays there", 4, false, 4, true, 4, false, false, false},
};

TEST(PlanHitFocus, Table)
{
    for (const FocusCase& c : FOCUS_CASES) {
        const HitFocus f = PlanHitFocus(c.current, c.onBottom, c.start, c.samePane);
        EXPECT_EQ(f.currentSection, c.newCurrent) << c.name;
        EXPECT_EQ(f.focusBottom, c.focusBottom) << c.name;
        EXPECT_EQ(f.loadBottom, c.loadBottom) << c.name;
        EXPECT_EQ(f.loadTop, c.loadTop) << c.name;
    }
}

}  // namespace
