// The hit banner on a real surface: where the box lands, its rows, the
// frame's colours from the outside in, the title in red on yellow, and the
// DC's state afterwards.
#include <stdio.h>

#include <string>
#include <vector>

#include "pane/pane_fixture.h"
#include "program/app_state.h"
#include "search/hit_scroll.h"
#include "search/search_banner.h"

namespace {

const COLORREF RED = RGB(255, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF BLUE = RGB(0, 0, 255);
const COLORREF YELLOW = RGB(255, 255, 0);

enum : BYTE { PLAIN = 0x31 };

// A pane at 10, 30, 220 x 200 of a white 240 x 260 surface.
const RECT PANE_BOX = {10, 30, 230, 230};

// The banner reads in the reading text's font.
int BannerRowHeight(PaneFixture& f)
{
    return f.LineHeight(STYLE_PLAIN);
}

// The box of everything the banner drew (the pane itself is never painted).
InkBox BannerBox(const PaneFixture& f)
{
    return FindInk(f.surface, RECT{0, 0, f.surface.width, f.surface.height});
}

struct BannerCase {
    const char* name;
    BYTE first;       // the first paragraph's attribute
    BYTE second;      // the second's
    int rows;         // 0: no banner
};

const BannerCase BANNER_CASES[] = {
    {"a title alone: one row", TITLE_ATTRIBUTE, PLAIN, 1},
    {"a title and a subtitle: two rows", TITLE_ATTRIBUTE, RANGE_ATTRIBUTE, 2},
    {"a subtitle alone: one row", RANGE_ATTRIBUTE, PLAIN, 1},
    {"neither: no banner", PLAIN, PLAIN, 0},
    {"a subtitle that does not come first or second is none", PLAIN, TITLE_ATTRIBUTE, 0},
};

TEST(SearchBanner, SitsCentredAtThePaneBottomWithItsRows)
{
    for (const BannerCase& c : BANNER_CASES) {
        PaneFixture f(240, 260, PANE_BOX, TEST_FACE, -18);
        ASSERT_NE(f.pane, nullptr);
        ASSERT_EQ(f.Lay(StreamBuilder().Text(c.first, 0, Codes("abc")).Text(c.second, 0, Codes("def"))
                             .Text(PLAIN, 0, Codes("gh"))),
                  0);
        DrawSearchBanner(f.pane);
        const InkBox box = BannerBox(f);
        if (c.rows == 0) {
            EXPECT_FALSE(box.found) << c.name;
            continue;
        }
        ASSERT_TRUE(box.found) << c.name;
        const int h = BannerRowHeight(f);
        EXPECT_EQ(box.bottom, PANE_BOX.bottom - 2) << c.name;
        EXPECT_EQ(box.bottom - box.top, c.rows * h + 10) << c.name;
        // Centred: as much room on either side, give or take the odd pixel.
        EXPECT_LE(abs((box.left - PANE_BOX.left) - (PANE_BOX.right - box.right)), 1) << c.name;
    }
}

TEST(SearchBanner, FrameIsRedWhiteBlueAroundYellowWithARedTitle)
{
    PaneFixture f(240, 260, PANE_BOX, TEST_FACE, -18);
    ASSERT_EQ(f.Lay(StreamBuilder().Text(TITLE_ATTRIBUTE, 0, Codes("abcdef")).Text(PLAIN, 0, Codes("gh"))), 0);
    const COLORREF oldText = SetTextColor(f.surface.dc, RGB(1, 2, 3));
    const int oldMode = SetBkMode(f.surface.dc, TRANSPARENT);
    // The font the DC holds, seen by swapping the stock font in and out.
    const HGDIOBJ oldFont = SelectObject(f.surface.dc, GetStockObject(SYSTEM_FONT));
    SelectObject(f.surface.dc, oldFont);
    DrawSearchBanner(f.pane);
    const InkBox box = BannerBox(f);
    ASSERT_TRUE(box.found);

    // Down the box's left part, clear of the centred title: the frame, then
    // the fill; the same from the bottom up.
    const int x = box.left + 6;
    const COLORREF ring[] = {RED, RED, WHITE, BLUE, BLUE, YELLOW};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(TestPixel(f.surface, x, box.top + i), ring[i]) << "row " << i << " from the top";
        EXPECT_EQ(TestPixel(f.surface, x, box.bottom - 1 - i), ring[i]) << "row " << i << " from the bottom";
    }
    const int y = (box.top + box.bottom) / 2;
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(TestPixel(f.surface, box.left + i, y), ring[i]) << "column " << i << " from the left";
    // The title's ink: red on the yellow inside the frame.
    const RECT inside = {box.left + 5, box.top + 5, box.right - 5, box.bottom - 5};
    EXPECT_GT(CountPixels(f.surface, inside, RED), 10);
    EXPECT_EQ(CountPixels(f.surface, inside, WHITE), 0);

    EXPECT_EQ(GetTextColor(f.surface.dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(f.surface.dc), TRANSPARENT);
    EXPECT_EQ(SelectObject(f.surface.dc, GetStockObject(SYSTEM_FONT)), oldFont);
    SelectObject(f.surface.dc, oldFont);
    SetTextColor(f.surface.dc, oldText);
    SetBkMode(f.surface.dc, oldMode);
}

TEST(SearchBanner, TitleWiderThanThePaneIsCutAndTheBoxTakesTheWidth)
{
    PaneFixture f(240, 260, PANE_BOX, TEST_FACE, -18);
    std::string wide(120, 'a');
    ASSERT_EQ(f.Lay(StreamBuilder().Text(TITLE_ATTRIBUTE, 0, Codes(wide.c_str())).Text(PLAIN, 0, Codes("gh"))), 0);
    DrawSearchBanner(f.pane);
    const InkBox box = BannerBox(f);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.left, PANE_BOX.left);
    EXPECT_EQ(box.right, PANE_BOX.right);
    EXPECT_EQ(box.bottom - box.top, BannerRowHeight(f) + 10);
}

// The title's row is as high as a verse's line at the reading size and
// DPI: it was the smaller style's, under the reading text's size.
TEST(SearchBanner, TextFollowsTheReadingSizeAndDpi)
{
    const struct {
        int dpi;
        int size;
    } cases[] = {{96, -16}, {96, -28}, {192, -16}};
    int rowAt96 = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " DPI, size " + std::to_string(c.size));
        PaneFixture f(480, 400, RECT{10, 10, 470, 390}, TEST_FACE, c.size);
        appState.dpi = c.dpi;
        SetPaneFont(f.pane, &appState.fontSpec);  // the fonts made again for the DPI
        ASSERT_EQ(f.Lay(StreamBuilder().Text(TITLE_ATTRIBUTE, 0, Codes("abcdef")).Text(PLAIN, 0, Codes("gh"))), 0);
        const std::vector<LineRecord> lines = Lines(f.pane);
        ASSERT_EQ(lines.size(), 2u);
        const int verseLine = lines[1].height;
        EXPECT_GE(verseLine, -c.size * c.dpi / 96) << "the reading text itself";
        DrawSearchBanner(f.pane);
        const InkBox box = BannerBox(f);
        ASSERT_TRUE(box.found);
        const int frame = 10 * c.dpi / 96;
        EXPECT_EQ(box.bottom - box.top - frame, verseLine);
        EXPECT_EQ(box.top, SearchBannerTop(f.pane));
        if (c.dpi == 96 && c.size == -16) {
            rowAt96 = verseLine;
        } else if (c.size == -16) {
            EXPECT_NEAR(box.bottom - box.top - frame, 2 * rowAt96, 2) << "twice the row of 96 DPI";
        }
    }
}

// The lowest row of the highlight's yellow in the pane, or -1.
int LowestHighlightRow(const PaneFixture& f)
{
    for (int y = PANE_BOX.bottom - 1; y >= PANE_BOX.top; y--)
        if (CountPixels(f.surface, RECT{PANE_BOX.left, y, PANE_BOX.right, y + 1}, YELLOW) > 0)
            return y;
    return -1;
}

// A hit in the text's last line: the top line stops where the pane is
// still full, which put the line at the pane's bottom, under the banner.
// It now stands above the banner, and Search Again goes on below it.
TEST(ScrollToHit, HitNearTheTextsEndStandsAboveTheBanner)
{
    PaneFixture f(240, 260, PANE_BOX, TEST_FACE, -18);
    StreamBuilder stream;
    stream.Text(TITLE_ATTRIBUTE, 0, Codes("abcdef"));
    for (int i = 0; i < 30; i++)
        stream.Text(PLAIN, 0, Codes("gh ij"));
    const uint16_t last = (uint16_t)(stream.Size() + 2);  // the last paragraph's first code
    stream.Text(PLAIN, 0, Codes("kl mn"));
    ASSERT_EQ(f.Lay(stream), 0);
    f.pane->highlightStart = last;
    f.pane->highlightEnd = (uint16_t)(last + 2);

    // Before: the top line as ScrollToOffset leaves it.
    ASSERT_EQ(ScrollToOffset(f.pane, last), 1);
    ASSERT_EQ(f.pane->topLine, f.pane->maxTopLine);
    PaintPane(f.pane, 1);
    const int bannerTop = SearchBannerTop(f.pane);
    ASSERT_LT(bannerTop, PANE_BOX.bottom);
    ASSERT_GE(LowestHighlightRow(f), bannerTop) << "the fixture's hit lies under the banner";

    EXPECT_EQ(ScrollToHit(f.pane, last), 1);
    EXPECT_GT(f.pane->topLine, f.pane->maxTopLine);
    PaintPane(f.pane, 1);
    const int lowest = LowestHighlightRow(f);
    ASSERT_GE(lowest, PANE_BOX.top) << "the hit is shown";
    EXPECT_LT(lowest, bannerTop);
    DrawSearchBanner(f.pane);
    EXPECT_GT(CountPixels(f.surface, RECT{PANE_BOX.left, PANE_BOX.top, PANE_BOX.right, bannerTop}, BLUE), 3)
        << "the highlighted codes show above the banner";
    // Not further than needed: one line less and the hit would be under it.
    f.pane->topLine--;
    PaintPane(f.pane, 1);
    EXPECT_GE(LowestHighlightRow(f), bannerTop);

    EXPECT_EQ(ScrollToHit(f.pane, 0xFFF0), 0) << "an offset no line holds";
}

TEST(DrawFrameRing, ShrinksTheBoxAlsoWithoutDrawing)
{
    TestSurface s = CreateTestSurface(40, 40);
    RECT box = {5, 5, 35, 35};
    DrawFrameRing(s.dc, &box, RED, 3);
    EXPECT_EQ(box.left, 8);
    EXPECT_EQ(box.bottom, 32);
    EXPECT_EQ(TestPixel(s, 5, 20), RED);
    EXPECT_EQ(TestPixel(s, 7, 20), RED);
    RECT none = {5, 5, 35, 35};
    DrawFrameRing(s.dc, &none, RED, 0);
    EXPECT_EQ(none.left, 5);
    DestroyTestSurface(&s);
}

}  // namespace
