// Where Search Again starts in a pane, the order in which it loads the
// book's sections, and where it shows what it finds.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <set>
#include <string>
#include <vector>

#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "pane/text_pane.h"
#include "program/app_state.h"
#include "search/search_engine.h"
#include "search_codes.h"
#include "support/message_box_log.h"
#include "pane/pane_fixture.h"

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

// Search Again within each section of the book, as the reader makes it:
// from the top, every alef (verse numbers included, which hang beside the
// first line of their verse) is found once, in turn, scrolled to and painted
// highlighted, and the section's last hit ends the walk through it.
TEST(SearchStartOffset, EveryHitOfEachSectionInTurnIsShownHighlighted)
{
    const COLORREF YELLOW = RGB(255, 255, 0);
    const std::vector<BYTE> pattern = Pattern("a");
    int hitsInHangingWords = 0;
    for (int section = 1; section <= BookSectionCount(); section++) {
        PaneFixture f(240, 320, RECT{0, 0, 240, 320}, TEST_FACE, -17);
        BYTE* text = LoadSection(section, nullptr);
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(LayoutText(f.pane, text, 1), 0);
        size_t alefs = 0;
        ParagraphWalk w = StartParagraphWalk(text);
        Paragraph p;
        while (NextParagraph(&w, &p))
            for (int i = 0; i < p.textLength && !IsRuleParagraph(p.attribute); i++)
                alefs += FoldCode(text[p.textOffset + i]) == FoldCode('a');
        std::set<uint16_t> seen;
        for (size_t step = 0; step <= alefs; step++) {
            int length = 0;
            const uint16_t hit = SearchSection(text, SearchStartOffset(f.pane), pattern.data(), &length);
            if (hit == NO_HIT)
                break;
            ASSERT_TRUE(seen.insert(hit).second) << "section " << section << ": offset " << hit << " again";
            ASSERT_EQ(ScrollToOffset(f.pane, hit), 1) << "section " << section << ": offset " << hit;
            f.pane->highlightStart = (uint16_t)(hit - length + 1);
            f.pane->highlightEnd = (uint16_t)(hit + 1);
            ASSERT_EQ(PaintPane(f.pane, 1), 0);
            ASSERT_GT(CountPixels(f.surface, RECT{0, 0, 240, 320}, YELLOW), 0)
                << "section " << section << ": offset " << hit << " not highlighted";
            for (const LineRecord* line = f.pane->lines; line->flags != 0; line++)
                if (line->hangWidth != 0 && hit >= line->offset + line->length && hit < LineTextEnd(text, line))
                    hitsInHangingWords++;
        }
        EXPECT_EQ(seen.size(), alefs) << "section " << section;
    }
    EXPECT_GT(hitsInHangingWords, 0) << "no verse number was met";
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
    unsigned singleFrom;
};

// The pane's text is MakeStream({"xy", "xaby"}): the word's last code at 9,
// its paragraph's text at 7..10.
const WalkCase WALK_CASES[] = {
    {"closed bottom pane from 9: 1 and 3, never an even one", {3}, 9, false, false, 0, "1 3", 3, false, 0},
    {"open bottom pane from 1: a hit in 4", {4}, 1, true, false, 0, "2 3 4", 4, false, 0},
    {"the other pane of the pair", {2}, 1, true, false, 0, "2", 2, false, 0},
    {"below the start in the pane itself: nothing loaded", {}, 5, true, true, 11, "", 5, true, 0},
    {"the only hit above the start: found after a full cycle", {}, 5, true, true, 8, "6 7 8 9 10 1 2 3 4", 5,
     true, 0},
    {"focus on a closed bottom pane: one cycle, then not found", {}, 2, false, false, 0, "3 5 7 9 1", 0, false, 0},
    {"nothing anywhere with the bottom open", {}, 7, true, false, 0, "8 9 10 1 2 3 4 5 6", 0, false, 0},
    {"bottom closed, sections from 7 alone: the even ones after it searched too", {10}, 5, false, false, 0, "7 8 9 10",
     10, false, 7},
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
        SearchWalk walk = {pattern.data(), c.startSection, c.bottomOpen, paneText, c.startOffset, RecordingLoader,
                           c.singleFrom};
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
// memory to decompress it into ends the walk with the out-of-memory message.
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
        StartMessageBoxLog();
        SearchHit hit = FindNextHit(&walk);
        StopMessageBoxLog();
        EXPECT_EQ(hit.section, c.section) << "error " << c.error;
        EXPECT_EQ(hit.noMemory, c.noMemory) << "error " << c.error;
        EXPECT_EQ(Sections(loaded), c.loaded) << "error " << c.error;
        // Never a silent nothing: the end for want of memory is said.
        ASSERT_EQ(MessageBoxLogCount(), c.noMemory ? 1 : 0) << "error " << c.error;
        if (c.noMemory) {
            EXPECT_EQ(MessageBoxLogAt(0).text, u"There is not enough memory, aborting");
        }
        free(hit.text);
    }
}

// ---- Which pane shows the hit -----------------------------------------------

struct FocusCase {
    const char* name;
    unsigned shownTop;
    unsigned hit;
    bool bottomOpen;
    bool onBottom;
    bool samePane;
    unsigned newCurrent;
    bool focusBottom, loadBottom, loadTop;
    unsigned singleFrom;
};

const FocusCase FOCUS_CASES[] = {
    {"a hit in 4 from the pair 1, 2: 3 above, 4 below", 1, 4, true, false, false, 3, true, false, true, 0},
    {"a hit in 2 from 1: the pair stays", 1, 2, true, false, false, 1, true, false, false, 0},
    {"a hit in 3 from the bottom pane on 2: 4 is loaded below", 1, 3, true, true, false, 3, false, true, false, 0},
    {"a hit in 1 from the bottom pane on 2: the top pane", 1, 1, true, true, false, 1, false, false, false, 0},
    {"a hit in 5 from an even top section 4", 4, 5, true, false, false, 4, true, false, false, 0},
    {"a hit in 6 from an even top section 2: 5 above, 6 below", 2, 6, true, false, false, 5, true, false, true, 0},
    {"a hit in 7 from an even top section 2: 7 above, 8 below", 2, 7, true, true, false, 7, false, true, false, 0},
    {"a hit in the focused bottom pane itself", 1, 2, true, true, true, 1, true, false, false, 0},
    {"a hit in the top pane of an even pair stays there", 4, 4, true, false, true, 4, false, false, false, 0},
    {"bottom closed, even top 2: a hit in 3 shows above", 2, 3, false, false, false, 3, false, true, false, 0},
    {"bottom closed: a hit in 5 from 1", 1, 5, false, false, false, 5, false, true, false, 0},
    // Sections from 7 on show alone above.
    {"a hit in 8, shown alone: above, with what goes with it below", 7, 8, true, false, false, 8, false, true, false, 7},
    {"a hit in 8 from the pair 5, 6", 5, 8, true, false, false, 8, false, true, false, 7},
    {"a hit in 7 from the last pair's haftarah above", 6, 7, true, false, false, 7, false, true, false, 7},
    {"a hit in 4 from 8: the pair 3, 4", 8, 4, true, false, false, 3, true, false, true, 7},
};

TEST(PlanHitFocus, TheCurrentSectionAboveAndTheOneAfterItBelow)
{
    for (const FocusCase& c : FOCUS_CASES) {
        const HitFocus f = PlanHitFocus(c.shownTop, c.hit, c.bottomOpen, c.onBottom, c.samePane, c.singleFrom);
        EXPECT_EQ(f.currentSection, c.newCurrent) << c.name;
        EXPECT_EQ(f.focusBottom, c.focusBottom) << c.name;
        EXPECT_EQ(f.loadBottom, c.loadBottom) << c.name;
        EXPECT_EQ(f.loadTop, c.loadTop) << c.name;
        // Whatever the case, the hit's pane shows the hit's section.
        if (!c.samePane) {
            EXPECT_EQ(f.currentSection + (f.focusBottom ? 1u : 0u), c.hit) << c.name;
        }
    }
}

}  // namespace
