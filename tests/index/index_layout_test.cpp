// Laying the index out: the book's index and a joined bookmarks chapter in
// a narrow and a wide box, word wrap, indents, growth, the largest top line
// and streams that end badly.
#include <stdlib.h>
#include <string.h>

#include "bookmarks/bookmarks.h"
#include "index_fixture.h"
#include "pane/text_pane.h"
#include "pane/text_runs.h"
#include "program/app_state.h"

namespace {

// Keeping the box away from the surface origin means x positions are checked against the box and
// not against 0.
const int BOX_X = 10;
const int BOX_Y = 20;

RECT Box(int width, int height = 400)
{
    return RECT{BOX_X, BOX_Y, BOX_X + width, BOX_Y + height};
}

// The width of count stored codes at stream + offset in the plain font.
int SpanWidth(IndexList* list, const BYTE* codes, int count)
{
    // Style 1 is the plain font, and the 100000-pixel room is wide enough that the run is measured
    // whole.
    HFONT previous = SelectIndexStyle(list, 1);
    int width = 100000;
    MeasureRun(list->dc, codes, &width, &count, INDEX_VIEW);
    if (previous != nullptr)
        SelectObject(list->dc, previous);
    return width;
}

// The offset is where the line's first stored code lies in the stream, and the indent is the gap
// in pixels between the line's end and the box's right edge.
struct Span {
    uint16_t key;
    uint16_t offset;
    uint16_t length;
    int indent;
};

// Every line is listed as its entry says, ends indent pixels left of the
// box's right edge and is as wide as its span measures.
void ExpectSpans(IndexFixture& f, const std::vector<Span>& spans, int boxWidth, const char* name)
{
    const std::vector<IndexLine> lines = Lines(f.list);
    // ASSERT stops here on a count mismatch, so the loop below never indexes past either vector.
    ASSERT_EQ(lines.size(), spans.size()) << name;
    EXPECT_EQ(f.list->lineCount, spans.size()) << name;
    for (size_t i = 0; i < spans.size(); i++) {
        const IndexLine& line = lines[i];
        const Span& s = spans[i];
        const std::string where = std::string(name) + " line " + std::to_string(i) + ": " + Describe(line);
        EXPECT_EQ(line.key, s.key) << where;
        EXPECT_EQ(line.offset, s.offset) << where;
        EXPECT_EQ(line.length, s.length) << where;
        EXPECT_EQ(line.width, SpanWidth(f.list, f.list->stream + s.offset, s.length)) << where;
        // Lines sit against the right edge: with a box 300 wide, indent 13 and width 40, x = 10 +
        // 300 - 13 - 40 = 257.
        EXPECT_EQ(line.x, BOX_X + boxWidth - s.indent - line.width) << where;
        EXPECT_EQ(IndexLineIndent(f.list, &line), s.indent) << where;
        EXPECT_EQ(line.height, f.LineHeight()) << where;
    }
}

// The spans of one of the book's entries ("pe resh qof, space, letter",
// stored last code first from text): wrapped, the first line takes the word.
void AddBookEntry(std::vector<Span>* spans, uint16_t key, uint16_t text, int indent, bool wraps)
{
    // The five stored codes are letter, space and the three-letter word, reversed. The word read
    // first is therefore stored last at text + 2, and the space between the two lines is dropped.
    if (wraps) {
        spans->push_back({key, (uint16_t)(text + 2), 3, indent});
        spans->push_back({key, text, 1, indent});
    } else {
        spans->push_back({key, text, 5, indent});
    }
}

TEST(IndexLayout, BookIndexAndJoinedChapterInNarrowAndWideBoxes)
{
    // A separate fixture only measures the letter width that the narrow box widths are built from.
    IndexFixture probe(400, 400, Box(300));
    const int w = probe.LetterWidth();
    // Room for the word and not the letter after it, at the deepest level shown.
    const int narrowBook = INDEX_LEVEL_INDENT + 3 * w + 1;
    // Chapter entries sit one level deeper than book entries, so they need a second indent's worth
    // of room.
    const int narrowChapter = 2 * INDEX_LEVEL_INDENT + 3 * w + 1;
    struct Case {
        const char* name;
        bool chapter;
        int width;
        bool wraps;
    };
    const Case cases[] = {{"book, wide", false, 300, false},
                          {"book, narrow", false, narrowBook, true},
                          {"chapter, wide", true, 300, false},
                          {"chapter, narrow", true, narrowChapter, true}};
    for (const Case& c : cases) {
        IndexFixture f(400, 400, Box(c.width));
        static uint16_t marks[] = {5, 1, 9, 0};
        appState.bookmarks = c.chapter ? marks : nullptr;
        // A count of 3 means only bookmarks 5, 1 and 9 are passed.
        appState.bookmarkCount = c.chapter ? 3 : 0;
        uint32_t size = 0;
        BYTE* index = LoadIndexStream(&size);
        ASSERT_NE(index, nullptr);
        BYTE* stream = PrependBookmarks(index, size, &size);
        // The bookmarks are cleared right after joining, so the next case and later tests load the
        // book without them.
        appState.bookmarks = nullptr;
        appState.bookmarkCount = 0;
        ASSERT_EQ(LayoutIndex(f.list, stream, size), 0) << c.name;

        std::vector<Span> spans;
        uint16_t bookStart = 0;
        if (c.chapter) {
            // The heading (9 bytes, one word that fits even the narrow box),
            // then bookmarks 5, 1, 9 one level deeper, 10 bytes each.
            spans.push_back({0x8877, 4, 4, INDEX_LEVEL_INDENT});
            const uint16_t marked[] = {0x4005, 0x4001, 0x4009};
            for (int b = 0; b < 3; b++)
                AddBookEntry(&spans, marked[b], (uint16_t)(13 + 10 * b), 2 * INDEX_LEVEL_INDENT, c.wraps);
            // 39 is the heading's 9 bytes plus three 10-byte bookmark entries.
            bookStart = 39;
        }
        for (int e = 0; e < 5; e++)
            AddBookEntry(&spans, (uint16_t)(0x4001 + 2 * e), (uint16_t)(bookStart + 4 + 10 * e), INDEX_LEVEL_INDENT,
                         c.wraps);
        ExpectSpans(f, spans, c.width, c.name);
        EXPECT_EQ(f.list->visibleCount, spans.size()) << c.name;
        EXPECT_EQ(f.list->maxTopLine, 0) << c.name;
        EXPECT_EQ(f.list->lines[0].flags, c.chapter ? 0xC1 : 0x81) << c.name << ": the heading starts listed and open";
    }
}

TEST(IndexLayout, WrapCutAndIndentCases)
{
    IndexFixture probe(400, 400, Box(300));
    const int w = probe.LetterWidth();
    struct Case {
        const char* name;
        const char* reading;
        BYTE level;
        int width;
        std::vector<Span> spans;  // key 0x4001
    };
    // Text from position 4; a span's offset is where its codes are stored.
    const Case cases[] = {
        {"wraps at the spaces and drops them", "bcd fbc dfb", 1, INDEX_LEVEL_INDENT + 5 * w,
         {{0x4001, 12, 3, 13}, {0x4001, 8, 3, 13}, {0x4001, 4, 3, 13}}},
        {"a word wider than the room is cut", "bcdfbcdf", 1, INDEX_LEVEL_INDENT + 3 * w,
         {{0x4001, 9, 3, 13}, {0x4001, 6, 3, 13}, {0x4001, 4, 2, 13}}},
        // Spaces before the first code in reading order make no line; those
        // after the last stay with it, as nothing breaks there.
        {"spaces at the ends", "  bc  ", 1, 300, {{0x4001, 4, 4, 13}}},
        {"an indent not below the box width is 0", "ab", 20, 200, {{0x4001, 4, 2, 0}}},
        {"a room narrower than a letter takes one code a line", "bcd", 1, INDEX_LEVEL_INDENT + w / 2,
         {{0x4001, 6, 1, 13}, {0x4001, 5, 1, 13}, {0x4001, 4, 1, 13}}},
    };
    for (const Case& c : cases) {
        IndexFixture f(400, 400, Box(c.width));
        ASSERT_EQ(f.Lay(IndexBuilder().Entry(0x4001, 0x81, c.level, c.reading)), 0) << c.name;
        ExpectSpans(f, c.spans, c.width, c.name);
    }
}

// An entry of only spaces or of no text after the first gives no line and is not counted as
// visible.
TEST(IndexLayout, EmptyEntriesAfterTheFirstMakeNoLines)
{
    IndexFixture f(400, 400, Box(300));
    IndexBuilder b;
    b.Entry(0x4001, 0x81, 1, "ab").Entry(0x4003, 0x81, 1, "   ").Entry(0x4005, 0x81, 1, "").Entry(0x4007, 0x81, 1, "c");
    ASSERT_EQ(f.Lay(b), 0);
    const std::vector<IndexLine> lines = Lines(f.list);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].key, 0x4001);
    EXPECT_EQ(lines[1].key, 0x4007);
    EXPECT_EQ(f.list->visibleCount, 2);
}

TEST(IndexLayout, BadStreamsGiveTheirCodesAndNoLines)
{
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;  // copied to a block of exactly this size
        int expected;
        size_t lines;
    };
    const Case cases[] = {
        {"attribute 0 first", {0x01, 0x40, 0x00, 0x01, 0x61, 0x00}, LAYOUT_BAD_STREAM, 0},
        {"empty text first", {0x01, 0x40, 0x81, 0x01, 0x00, 0, 0, 0, 0, 0}, LAYOUT_BAD_STREAM, 0},
        {"text without its end", {0x01, 0x40, 0x81, 0x01, 0x61, 0x62}, LAYOUT_BAD_STREAM, 0},
        {"header cut short", {0x01, 0x40, 0x81}, LAYOUT_BAD_STREAM, 0},
        {"second entry cut short", {0x01, 0x40, 0x81, 0x01, 0x61, 0x00, 0x03, 0x40, 0x81, 0x01, 0x62}, 0, 1},
        {"no closing entry", {0x01, 0x40, 0x81, 0x01, 0x61, 0x00}, 0, 1},
    };
    for (const Case& c : cases) {
        IndexFixture f(400, 400, Box(300));
        BYTE* block = (BYTE*)malloc(c.bytes.size());
        memcpy(block, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(LayoutIndex(f.list, block, (uint32_t)c.bytes.size()), c.expected) << c.name;
        EXPECT_EQ(Lines(f.list).size(), c.lines) << c.name;
        // The block is held by the list even when layout fails, so the test does not free it.
        EXPECT_EQ(f.list->stream, block) << c.name << ": the list owns what it was given";
        EXPECT_EQ(PaintIndexList(f.list, 1), 0) << c.name;
        // The tap goes one pixel inside the first line if there is one, else inside the empty box;
        // the first line answers 1.
        const int tapX = c.lines != 0 ? f.list->lines[0].x + 1 : BOX_X + 1;
        EXPECT_EQ(HitTestIndex(f.list, tapX, BOX_Y + 1), c.lines != 0 ? 1 : INDEX_HIT_BELOW) << c.name;
    }
    IndexFixture f(400, 400, Box(300));
    EXPECT_EQ(LayoutIndex(f.list, nullptr, 0), LAYOUT_NO_TEXT);
    // After a layout given no text, painting fails with -1 and a hit test answers 0.
    EXPECT_EQ(LayoutIndex(nullptr, nullptr, 0), -1);
    EXPECT_EQ(PaintIndexList(f.list, 1), -1);
    EXPECT_EQ(HitTestIndex(f.list, BOX_X + 1, BOX_Y + 1), 0);
}

TEST(IndexLayout, LineArrayGrowsBy128)
{
    struct Case {
        int capacity;
        int entries;
        int expectedCapacity;
    };
    // Capacity grows from its start in steps of 128: 0 becomes 128 for 128 entries and 256 for
    // 129, while 100 stays 100 for 100 entries and becomes 228 for 101.
    const Case cases[] = {{0, 128, 128}, {0, 129, 256}, {100, 100, 100}, {100, 101, 228}};
    for (const Case& c : cases) {
        IndexFixture f(400, 400, Box(300), -16, c.capacity);
        IndexBuilder b;
        for (int i = 0; i < c.entries; i++)
            b.Entry((uint16_t)(0x4000 + i + 1), 0x81, 1, "a");
        ASSERT_EQ(f.Lay(b), 0) << c.entries;
        EXPECT_EQ(f.list->lineCount, c.entries);
        EXPECT_EQ(f.list->lineCapacity, c.expectedCapacity) << c.capacity << " " << c.entries;
        EXPECT_EQ(f.list->lines[c.entries - 1].key, 0x4000 + c.entries);
        // The closing record is expected at lines[entries] even when entries equals lineCapacity.
        EXPECT_EQ(f.list->lines[c.entries].flags, 0) << "closing record";
    }
}

TEST(IndexLayout, LargestTopLine)
{
    IndexFixture probe(400, 400, Box(300));
    const int h = probe.LineHeight();
    struct Case {
        const char* name;
        int entries;
        bool alternateHidden;
        int boxHeight;
        int expected;
    };
    // maxTopLine is the visible line count minus the whole lines that fit: 10 - 4 = 6, 5 visible -
    // 3 = 2, and 3 - 0 = 3 in a box lower than one line.
    const Case cases[] = {
        {"all fit", 5, false, 5 * h, 0},
        {"four and a half lines of ten", 10, false, 4 * h + h / 2, 6},
        {"hidden lines take no room", 10, true, 3 * h + h / 2, 2},
        {"a box lower than a line", 3, false, h - 1, 3},
    };
    for (const Case& c : cases) {
        IndexFixture f(400, 400, Box(300, c.boxHeight));
        IndexBuilder b;
        for (int i = 0; i < c.entries; i++)
            b.Entry((uint16_t)(0x4001 + i), c.alternateHidden && i % 2 == 1 ? 0x01 : 0x81, 1, "ab");
        ASSERT_EQ(f.Lay(b), 0) << c.name;
        EXPECT_EQ(f.list->maxTopLine, c.expected) << c.name;
    }
}

}  // namespace
