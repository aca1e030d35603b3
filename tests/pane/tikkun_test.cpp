// The tikkun's scroll text and its two panes: the text as the scroll writes
// it (Genesis 8:17's ketiv alone, the sections' breaks), a closed section's
// space drawn nine letters wide, and both panes at one verse whichever is
// scrolled. The ten-chapter book: section n is Genesis n.
#include <stdlib.h>

#include <string>
#include <vector>

#include "clipboard/copy_text.h"
#include "content/char_tables.h"
#include "content/scroll_text.h"
#include "content/section_loader.h"
#include "pane/tikkun_sync.h"
#include "pane_fixture.h"
#include "program/app_state.h"
#include "program/flags.h"

namespace {

struct Scroll {
    BYTE* section = nullptr;
    BYTE* stream = nullptr;
    ScrollText text = {};
    explicit Scroll(int n)
    {
        section = LoadSection(n, nullptr);
        stream = BuildScrollText(section, &text);
    }
    ~Scroll()
    {
        FreeScrollText(&text);
        free(stream);
        free(section);
    }
    Scroll(const Scroll&) = delete;
    Scroll& operator=(const Scroll&) = delete;
};

// The text as Copy gives it from the scroll pane, in reading order.
std::u16string Copied(const BYTE* stream)
{
    appState.fontSpec.charBase = CHAR_BASE_UNICODE;
    size_t size = 0;
    WCHAR* block = SizeCopyText(stream, &size, VIEW_SCROLL);
    if (block == nullptr)
        return u"<no block>";
    std::u16string text = WriteReadingOrderText(stream, block, size, VIEW_SCROLL) == 0 ? (const char16_t*)block
                                                                                       : u"<failed>";
    free(block);
    return text;
}

bool Holds(const std::u16string& text, const std::u16string& part)
{
    return text.find(part) != std::u16string::npos;
}

TEST(ScrollText, WritesTheKetivAloneAndTheWordsAsTheScrollHasThem)
{
    Scroll s(8);
    ASSERT_NE(s.stream, nullptr);
    const std::u16string text = Copied(s.stream);
    EXPECT_TRUE(Holds(text, u"\u05E2\u05DC \u05D4\u05D0\u05E8\u05E5 \u05D4\u05D5\u05E6\u05D0 \u05D0\u05EA\u05DA"))
        << "על הארץ הוצא אתך: the ketiv, without its brackets, between its words";
    EXPECT_FALSE(Holds(text, u"\u05D4\u05D9\u05E6\u05D0")) << "no qere";
    EXPECT_TRUE(Holds(text, u"\u05DB\u05DC \u05D4\u05D7\u05D9\u05D4 \u05D0\u05E9\u05E8 \u05D0\u05EA\u05DA"))
        << "כל החיה אשר אתך: the words a maqaf joins stand apart";
    EXPECT_EQ(text.rfind(u"\u05D5\u05D9\u05D6\u05DB\u05E8 ", 0), 0u) << "ויזכר first: no title, heading or number";
    for (char16_t u : text) {
        const bool letter = u >= 0x05D0 && u <= 0x05EA;
        EXPECT_TRUE(letter || u == u' ' || u == 0x00A0 || u == u'\r' || u == u'\n') << std::hex << (int)u;
        if (!(letter || u == u' ' || u == 0x00A0 || u == u'\r' || u == u'\n'))
            break;
    }
    // A search hit on the ketiv shows on the same letters of the scroll.
    const std::u16string ketiv = u"\u05D4\u05D5\u05E6\u05D0";
    int found = -1;
    for (int v = 0; v < s.text.verseCount && found < 0; v++) {
        const ScrollVerse& verse = s.text.verses[v];
        for (int i = verse.sourceStart; i + 3 < verse.sourceEnd; i++)
            if (s.section[i] == 97 && s.section[i + 1] == 119 && s.section[i + 2] == 102 && s.section[i + 3] == 101)
                found = i;  // stored last letter first: א צ ו ה
    }
    ASSERT_GE(found, 0);
    uint16_t start = 0, end = 0;
    ASSERT_TRUE(ScrollSpanOf(&s.text, (unsigned)found, (unsigned)found + 4, &start, &end));
    ASSERT_EQ(end - start, 4);
    EXPECT_EQ(std::u16string({(char16_t)(0x05D0 + s.stream[start + 3] - 97), (char16_t)(0x05D0 + s.stream[start + 2] - 97),
                              (char16_t)(0x05D0 + s.stream[start + 1] - 97), (char16_t)(0x05D0 + s.stream[start] - 97)}),
              ketiv);
}

// The paragraphs of a scroll text, in reading order, as copied lines.
std::vector<std::u16string> Paragraphs(const BYTE* stream)
{
    std::vector<std::u16string> lines;
    const std::u16string text = Copied(stream);
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find(u"\r\n", at);
        lines.push_back(text.substr(at, end == std::u16string::npos ? std::u16string::npos : end - at));
        at = end == std::u16string::npos ? text.size() : end + 2;
    }
    return lines;
}

TEST(ScrollText, AnOpenSectionEndsItsParagraphAndAClosedOneLeavesAGap)
{
    // Genesis 3: closed sections after verses 15, 16 and 24, an open one after 21.
    Scroll s(3);
    ASSERT_NE(s.stream, nullptr);
    const std::vector<std::u16string> paragraphs = Paragraphs(s.stream);
    ASSERT_EQ(paragraphs.size(), 2u);
    const std::u16string gap = u" \u00A0 ";
    EXPECT_TRUE(Holds(paragraphs[0], u"\u05E2\u05E7\u05D1" + gap + u"\u05D0\u05DC \u05D4\u05D0\u05E9\u05D4"))
        << "עקב, the gap, אל האשה";
    EXPECT_EQ(paragraphs[0].substr(paragraphs[0].size() - 6), u"\u05D5\u05D9\u05DC\u05D1\u05E9\u05DD")
        << "the open section's paragraph ends with ויּלבשם";
    EXPECT_EQ(paragraphs[1].rfind(u"\u05D5\u05D9\u05D0\u05DE\u05E8 ", 0), 0u) << "and the next starts with ויאמר";
    EXPECT_FALSE(Holds(paragraphs[1], u"\u00A0")) << "the section's last closed mark leaves no gap at its end";
    EXPECT_EQ(s.text.verseCount, 24);
}

// Columns of the pane's band y0..y1 with ink, left to right.
std::vector<bool> InkColumns(const TestSurface& surface, int x0, int x1, int y0, int y1)
{
    std::vector<bool> ink;
    for (int x = x0; x < x1; x++) {
        bool any = false;
        for (int y = y0; y < y1 && !any; y++)
            any = (TestPixel(surface, x, y) & 0xFFFFFF) != 0xFFFFFF;
        ink.push_back(any);
    }
    return ink;
}

// Section n's scroll text laid out in f's pane, which takes it over.
bool LayScroll(PaneFixture& f, int n)
{
    f.pane->view = VIEW_SCROLL;
    Scroll s(n);
    BYTE* stream = s.stream;
    s.stream = nullptr;  // the pane's now
    return LayoutText(f.pane, stream, 1) == 0;
}

TEST(ScrollPane, DrawsAClosedSectionNineLettersWideAndJustifiesItsLines)
{
    PaneFixture f(480, 900, RECT{0, 0, 480, 900}, TEST_FACE, -20);
    ASSERT_TRUE(LayScroll(f, 3));
    PaintPane(f.pane, 1);
    const uint16_t* widths = f.Widths(SCROLL_ATTRIBUTE);
    const int asher = widths[97] + widths[97 + 25] + widths[97 + 24];
    const int space = widths[SPACE_CODE];
    int y = 0;
    int gaps = 0;
    int justified = 0;
    for (const LineRecord& line : Lines(f.pane)) {
        const std::vector<bool> ink = InkColumns(f.surface, 0, 480, y, y + line.height);
        int first = 0, last = (int)ink.size() - 1;
        while (first < last && !ink[first])
            first++;
        while (last > first && !ink[last])
            last--;
        int widest = 0, run = 0;
        for (int x = first; x <= last; x++) {
            run = ink[x] ? 0 : run + 1;
            widest = run > widest ? run : widest;
        }
        bool holdsGap = false;
        for (int i = line.offset; i < line.offset + line.length; i++)
            holdsGap = holdsGap || f.pane->text[i] == SCROLL_GAP_CODE;
        if (holdsGap) {
            gaps++;
            // Nine letters (three times אשר) with the spaces beside the gap,
            // give or take the bearings of the letters on either side.
            EXPECT_GE(widest, 3 * asher - space) << Describe(line);
            EXPECT_LE(widest, 3 * asher + 2 * space) << Describe(line);
        }
        const bool lastOfParagraph = f.pane->text[line.offset - 1] == 0;  // it starts at its paragraph
        if (!holdsGap && !lastOfParagraph && line.length > 0) {
            justified++;
            EXPECT_LE(first, 4) << "a line runs from the left edge " << Describe(line);
            EXPECT_GE(last, 480 - 6) << "to the right " << Describe(line);
        }
        y += line.height;
    }
    EXPECT_EQ(gaps, 2) << "after verses 15 and 16";
    EXPECT_GT(justified, 5);
}

// A justified line goes to the platform in one batch, its words each where
// drawing them one by one puts them: the same pixels as code by code.
TEST(ScrollPane, AJustifiedLineInOneBatchDrawsTheSamePixels)
{
    PaneFixture f(480, 900, RECT{0, 0, 480, 900}, TEST_FACE, -20);
    ASSERT_TRUE(LayScroll(f, 3));
    std::vector<uint32_t> pages[2];
    for (int batched = 0; batched < 2; batched++) {
        SetRunBatching(batched != 0);
        PaintPane(f.pane, 1);
        pages[batched].assign(f.surface.bits, f.surface.bits + (size_t)f.surface.width * f.surface.height);
    }
    SetRunBatching(true);
    EXPECT_TRUE(FindInk(f.surface, RECT{0, 0, 480, 900}).found);
    EXPECT_TRUE(pages[0] == pages[1]);
}

struct TwoPanes {
    PaneFixture f{640, 400, RECT{0, 0, 320, 400}, TEST_FACE, -18};
    TextPane* scroll = nullptr;
    Scroll s{8};
    TwoPanes()
    {
        const RECT right = {320, 0, 640, 400};
        scroll = CreateTextPane(f.surface.dc, &right, &appState.fontSpec, 100);
        scroll->view = VIEW_SCROLL;
        f.pane->view = VIEW_POINTS;
        EXPECT_EQ(LayoutText(f.pane, LoadSection(8, nullptr), 1), 0);
        EXPECT_EQ(LayoutText(scroll, s.stream, 1), 0);
        s.stream = nullptr;
    }
    ~TwoPanes() { DestroyTextPane(scroll, 1); }
};

// Whether the scroll pane's top line holds the verse's first letter.
bool ScrollTopHoldsVerseStart(const TextPane* scroll, const ScrollVerse& verse)
{
    unsigned units = 0;
    const LineRecord* line = scroll->lines;
    while (line->flags != 0 && units < scroll->topLine) {
        units++;
        line++;
    }
    return line->flags != 0 && line->offset <= verse.scroll && verse.scroll < line->offset + line->length;
}

TEST(TikkunPanes, KeepOneVerseAtTheTopWhicheverIsScrolled)
{
    TwoPanes t;
    ASSERT_GT(t.s.text.verseCount, 20);
    EXPECT_EQ(ChantedTopVerse(t.f.pane, &t.s.text), 0) << "the title's next verse: 8:1";
    for (int step : {3, 7, 12, 1, 20}) {
        SCOPED_TRACE(step);
        ScrollPane(t.f.pane, step, 0, 1);
        AlignScrollPane(t.f.pane, t.scroll, &t.s.text);
        const int verse = ChantedTopVerse(t.f.pane, &t.s.text);
        ASSERT_GE(verse, 0);
        EXPECT_TRUE(ScrollTopHoldsVerseStart(t.scroll, t.s.text.verses[verse]) || t.scroll->topLine == t.scroll->maxTopLine)
            << "the verse's first word on the scroll pane's top line";
    }
    ScrollPane(t.f.pane, -10000, 0, 1);
    for (int step : {2, 1, 3}) {
        SCOPED_TRACE(step);
        ScrollPane(t.scroll, step, 0, 1);
        AlignChantedPane(t.f.pane, t.scroll, &t.s.text);
        const int verse = ScrollTopVerse(t.scroll, &t.s.text);
        ASSERT_GE(verse, 0);
        EXPECT_EQ(ChantedTopVerse(t.f.pane, &t.s.text), verse) << "the chanted pane starts with the scroll's top verse";
        const LineRecord* top = &t.f.pane->lines[0];
        for (unsigned units = 0; units < t.f.pane->topLine; top++)
            units += (top->flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1;
        EXPECT_NE(top->hangWidth, 0) << "at the verse's first line, its number";
    }
}

}  // namespace
