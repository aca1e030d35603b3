// Painting the index: the glyphs at their pixels beside the text, the text
// inside its line, blue for the blue style, whole lines only, scrolling,
// and the DC as it was.
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>

#include "content/conversion.h"
#include "content/paragraph_stream.h"
#include "index_fixture.h"
#include "pane/text_pane.h"
#include "pane/text_runs.h"
#include "program/app_state.h"

namespace {

const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF BLACK = RGB(0, 0, 0);

const int BOX_X = 10;
const int BOX_Y = 20;

// The glyph's rows as drawn at (x, y) in ink: '#' where the pixel is ink.
std::string GlyphAt(const TestSurface& s, int x, int y, COLORREF ink)
{
    std::string rows;
    for (int r = 0; r < INDEX_GLYPH_SIZE; r++) {
        for (int c = 0; c < INDEX_GLYPH_SIZE; c++)
            rows.push_back(TestPixel(s, x + c, y + r) == ink ? '#' : '.');
        rows.push_back('\n');
    }
    return rows;
}

std::string Expected(int which)
{
    std::string rows;
    for (const char* row : GLYPH_ROWS[which])
        rows += std::string(row) + "\n";
    return rows;
}

void SavePicture(const TestSurface& s, const char* name)
{
    char path[512];
    snprintf(path, sizeof path, "%s/%s.png", QM_PICTURE_DIR, name);
    SaveTestSurfacePng(s, path);
}

TEST(IndexPaint, GlyphsAndTextWhereTheLinesSay)
{
    IndexFixture f(320, 240, RECT{BOX_X, BOX_Y, BOX_X + 300, BOX_Y + 200}, -20);
    IndexBuilder b;
    b.Entry(0x8002, 0xC1, 1, "folder")     // open folder: minus
        .Entry(0x4001, 0x81, 2, "abc def")  // section: page
        .Entry(0x8003, 0x81, 2, "closed")   // closed folder: plus
        .Entry(0x4003, 0x01, 3, "hidden")   // not listed: nothing
        .Entry(0xC001, 0x81, 2, "action");  // an action, though its key has the folder bit: page
    ASSERT_EQ(f.Lay(b), 0);
    SetTextColor(f.surface.dc, RGB(1, 2, 3));
    HGDIOBJ font = SelectObject(f.surface.dc, GetStockObject(SYSTEM_FONT));
    SelectObject(f.surface.dc, font);
    ASSERT_EQ(PaintIndexList(f.list, 1), 0);
    SavePicture(f.surface, "index_paint");
    EXPECT_EQ(f.list->linesShown, 4);
    EXPECT_EQ(GetTextColor(f.surface.dc), RGB(1, 2, 3)) << "the colour goes back";
    EXPECT_EQ(SelectObject(f.surface.dc, font), font) << "the font goes back";

    const int glyphOf[] = {1, 2, 0, 2};
    std::vector<IndexLine> lines = Lines(f.list);
    lines.erase(lines.begin() + 3);  // the hidden one
    int y = BOX_Y;
    for (int i = 0; i < 4; i++) {
        const IndexLine& line = lines[i];
        const int glyphX = line.x + line.width + INDEX_GLYPH_GAP;
        const int glyphY = y + (line.height - INDEX_GLYPH_SIZE) / 2;
        EXPECT_EQ(GlyphAt(f.surface, glyphX, glyphY, BLACK), Expected(glyphOf[i])) << "line " << i;
        const RECT text = {line.x, y, line.x + line.width, y + line.height};
        const InkBox ink = FindInk(f.surface, text);
        EXPECT_TRUE(ink.found) << "line " << i;
        // Nothing between the text's box and the glyph, nor left of the text.
        const RECT gap = {line.x + line.width + 1, y, glyphX, y + line.height};
        EXPECT_FALSE(FindInk(f.surface, gap).found) << "line " << i;
        const RECT left = {BOX_X, y, line.x - 1, y + line.height};
        EXPECT_FALSE(FindInk(f.surface, left).found) << "line " << i;
        y += line.height;
    }
    EXPECT_FALSE(FindInk(f.surface, RECT{0, y, 320, 240}).found) << "the hidden line is not drawn";
}

// A bookmark of a section as the bookmarks chapter's last line, then the
// book's own entry for it: the same key, but two entries, each with its
// glyph; so too two entries of one key at one level.
TEST(IndexPaint, EachEntryOfAKeyGetsItsGlyph)
{
    static uint16_t marks[] = {1, 0};
    uint32_t size = 0;
    BYTE* joined = JoinedIndex(marks, 1, &size);
    IndexBuilder twice;
    twice.Entry(0x4001, 0x81, 1, "abc").Entry(0x4001, 0x81, 1, "abc").Entry(0x4003, 0x81, 1, "bcd");
    struct {
        const char* name;
        BYTE* stream;
        uint32_t size;
        std::vector<int> glyphs;  // per listed line
    } cases[] = {
        {"bookmark then the book's entry", joined, size, {1, 2, 2, 2, 2, 2, 2}},
        {"one key twice at one level", twice.Finish(), twice.Size(), {2, 2, 2}},
    };
    for (auto& c : cases) {
        IndexFixture f(320, 400, RECT{BOX_X, BOX_Y, BOX_X + 300, BOX_Y + 380}, -20);
        ASSERT_EQ(LayoutIndex(f.list, c.stream, c.size), 0) << c.name;
        ASSERT_EQ(PaintIndexList(f.list, 1), 0) << c.name;
        const std::vector<IndexLine> lines = Lines(f.list);
        ASSERT_EQ(lines.size(), c.glyphs.size()) << c.name;
        int y = BOX_Y;
        for (size_t i = 0; i < lines.size(); i++) {
            const IndexLine& line = lines[i];
            const int glyphY = y + (line.height - INDEX_GLYPH_SIZE) / 2;
            EXPECT_EQ(GlyphAt(f.surface, line.x + line.width + INDEX_GLYPH_GAP, glyphY, BLACK), Expected(c.glyphs[i]))
                << c.name << ": line " << i;
            y += line.height;
        }
    }
}

TEST(IndexPaint, BlueStyleIsBlueAndOthersBlack)
{
    IndexFixture f(320, 200, RECT{BOX_X, BOX_Y, BOX_X + 300, BOX_Y + 160}, -20);
    IndexBuilder b;
    b.Entry(0x4001, 0x81, 1, "abc").Entry(0x4003, 0x8D, 1, "abc").Entry(0x4005, 0x89, 1, "abc");
    ASSERT_EQ(f.Lay(b), 0);
    ASSERT_EQ(PaintIndexList(f.list, 1), 0);
    const std::vector<IndexLine> lines = Lines(f.list);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_GT(lines[1].height, lines[0].height) << "0x04 makes it larger";
    // Smoothed text: grey ink for black, ink with more blue than red for blue.
    int y = BOX_Y;
    const bool blue[] = {false, true, false};
    for (int i = 0; i < 3; i++) {
        int grey = 0, bluish = 0;
        for (int py = y; py < y + lines[i].height; py++) {
            for (int px = lines[i].x; px < lines[i].x + lines[i].width; px++) {
                const COLORREF c = TestPixel(f.surface, px, py);
                if (c == WHITE)
                    continue;
                if (GetBValue(c) > GetRValue(c) + 40)
                    bluish++;
                else if (GetRValue(c) == GetBValue(c))
                    grey++;
            }
        }
        EXPECT_GT(blue[i] ? bluish : grey, 0) << "line " << i;
        EXPECT_EQ(blue[i] ? grey : bluish, 0) << "line " << i;
        y += lines[i].height;
    }
}

// Letters whose ink reaches past their advance (the ש of ויגש, the ו of
// וארא in Ezra SIL on Windows; here the כ of כי תשא and the ל of לך לך at
// small sizes) were cut at the edge of their box, and the current entry's
// blue, the text's cell, did not take in the rest. Each list is compared
// with its texts drawn unclipped in black on white at the same places: the
// blue is one box holding every ink pixel of the current entry, white ink
// exactly where the reference has ink; everywhere else the picture is the
// reference's.
TEST(IndexPaint, TextIsWholeAndTheCurrentEntrysBlueHoldsAllItsInk)
{
    struct Case {
        const WCHAR* face;
        int size;
        const char* entries[2];  // in reading order
        int current;
    };
    const Case cases[] = {
        {TEXT("Ezra SIL"), -20, {"fjcz", "faya"}, 0},  // ויגש, וארא
        {TEXT("Ezra SIL"), -20, {"fjcz", "faya"}, 1},
        {TEXT("Ezra SIL"), -12, {"lj {za", "faya"}, 0},  // כי תשא
        {TEXT("Frank Ruehl CLM"), -12, {"mk mk", "fjcz"}, 0},  // לך לך
        {TEXT("Frank Ruehl CLM"), -40, {"fjcz", "faya"}, 1},
    };
    const COLORREF BLUE = INDEX_CURRENT_BACK;
    for (const Case& c : cases) {
        char name[80];
        snprintf(name, sizeof name, "%s at %d, entry %d", std::string(c.face, c.face + UnitLength(c.face)).c_str(),
                 c.size, c.current);
        SCOPED_TRACE(name);
        const RECT box = {BOX_X, BOX_Y, BOX_X + 300, BOX_Y + 200};
        IndexFixture f(320, 240, box, c.size);
        UnitCopy(f.list->fontSpec.faceName, FACE_NAME_UNITS, c.face);
        IndexBuilder b;
        b.Entry(0x4001, 0x81, 1, c.entries[0]).Entry(0x4003, 0x81, 1, c.entries[1]);
        ASSERT_EQ(f.Lay(b), 0);
        f.list->currentEntry = c.current;
        ASSERT_EQ(PaintIndexList(f.list, 1), 0);
        const std::vector<IndexLine> lines = Lines(f.list);
        ASSERT_EQ(lines.size(), 2u);

        TestSurface reference = CreateTestSurface(320, 240);
        ASSERT_NE(reference.dc, nullptr);
        HFONT font = MakeStyleFont(&f.list->fontSpec, 0x81 & ATTR_STYLE_MASK);
        HGDIOBJ previous = SelectObject(reference.dc, font);
        SetBkMode(reference.dc, TRANSPARENT);
        std::vector<RECT> glyphs;
        int y = BOX_Y;
        for (const IndexLine& line : lines) {
            // In the order the program gives the platform: reading order
            // where the platform lays Hebrew out right to left itself.
            std::vector<BYTE> codes(f.list->stream + line.offset, f.list->stream + line.offset + line.length);
            if (PLATFORM_ORDERS_RTL_TEXT)
                std::reverse(codes.begin(), codes.end());
            WCHAR* units = ConvertToUnicode(codes.data(), nullptr, (int)codes.size(), nullptr, INDEX_VIEW);
            ASSERT_NE(units, nullptr);
            RECT cell = {line.x, y, line.x + line.width, y + line.height};
            DrawTextW(reference.dc, units, (int)UnitLength(units), &cell, RUN_TEXT_FORMAT | DT_NOCLIP);
            free(units);
            const int glyphX = line.x + line.width + INDEX_GLYPH_GAP;
            const int glyphY = y + (line.height - INDEX_GLYPH_SIZE) / 2;
            glyphs.push_back(RECT{glyphX, glyphY, glyphX + INDEX_GLYPH_SIZE, glyphY + INDEX_GLYPH_SIZE});
            y += line.height;
        }
        SelectObject(reference.dc, previous);
        DeleteObject(font);

        // The blue's box, and the current entry's ink in the reference.
        InkBox blue = {false, 320, 240, 0, 0};
        for (int py = 0; py < 240; py++)
            for (int px = 0; px < 320; px++)
                if (TestPixel(f.surface, px, py) == BLUE)
                    blue = InkBox{true, std::min(blue.left, px), std::min(blue.top, py), std::max(blue.right, px + 1),
                                  std::max(blue.bottom, py + 1)};
        ASSERT_TRUE(blue.found);
        const int top = BOX_Y + (c.current == 0 ? 0 : lines[0].height);
        const InkBox ink = FindInk(reference, RECT{0, top, 320, top + lines[c.current].height});
        ASSERT_TRUE(ink.found);
        EXPECT_LE(blue.left, ink.left);
        EXPECT_LE(blue.top, ink.top);
        EXPECT_GE(blue.right, ink.right);
        EXPECT_GE(blue.bottom, ink.bottom);

        int wrong = 0;
        std::string first;
        for (int py = 0; py < 240; py++) {
            for (int px = 0; px < 320; px++) {
                bool onGlyph = false;
                for (const RECT& g : glyphs)
                    onGlyph = onGlyph || (px >= g.left && px < g.right && py >= g.top && py < g.bottom);
                if (onGlyph)
                    continue;
                const COLORREF got = TestPixel(f.surface, px, py);
                const COLORREF want = TestPixel(reference, px, py);
                const bool inBlue = px >= blue.left && px < blue.right && py >= blue.top && py < blue.bottom;
                const bool fine = inBlue ? (got != BLUE) == (want != WHITE) : got == want;
                if (!fine && wrong++ == 0)
                    first = std::to_string(px) + "," + std::to_string(py);
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels unlike the unclipped text, the first at " << first;
        if (wrong != 0 || HasFailure()) {
            SavePicture(f.surface, "index_current_ink");
            SavePicture(reference, "index_current_ink_reference");
        }
        DestroyTestSurface(&reference);
    }
}

TEST(IndexPaint, WholeLinesOnlyAndScrollingStopsAtTheEnds)
{
    IndexFixture probe(320, 400, RECT{BOX_X, BOX_Y, BOX_X + 300, BOX_Y + 300});
    const int h = probe.LineHeight();
    IndexFixture f(320, 400, RECT{BOX_X, BOX_Y, BOX_X + 300, BOX_Y + 4 * h + h / 2});
    IndexBuilder b;
    const char* texts[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (int i = 0; i < 10; i++)
        b.Entry((uint16_t)(0x4001 + i), 0x81, 1, texts[i]);
    ASSERT_EQ(f.Lay(b), 0);
    ASSERT_EQ(f.list->maxTopLine, 6);
    ASSERT_EQ(PaintIndexList(f.list, 1), 0);
    EXPECT_EQ(f.list->linesShown, 4);
    EXPECT_FALSE(FindInk(f.surface, RECT{0, BOX_Y + 4 * h, 320, 400}).found) << "the half line stays white";

    struct Step {
        int delta;
        int result;
        int topLine;
    };
    const Step steps[] = {{-1, 1, 0}, {2, 0, 2}, {100, 0, 6}, {1, 1, 6}, {-100, 0, 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(ScrollIndexList(f.list, s.delta), s.result) << s.delta;
        EXPECT_EQ(f.list->topLine, s.topLine) << s.delta;
    }
    // At the end the last listed line is drawn at the bottom of the page.
    ScrollIndexList(f.list, 100);
    EXPECT_EQ(HitTestIndex(f.list, f.list->lines[9].x + 1, BOX_Y + 3 * h + 1), 10);
    EXPECT_EQ(ScrollIndexList(nullptr, 1), -1);
}

}  // namespace
