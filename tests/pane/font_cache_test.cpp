// The font cache: sizes and weights per style, colours, one font per style
// reused, widths measured once and again after SetPaneFont.
#include <string.h>

#include "content/char_tables.h"
#include "pane_fixture.h"
#include "program/app_state.h"

namespace {

// The rows show bit 0x04 scaling the size by five quarters and 0x02 by three quarters, cut toward
// zero: 15 gives 18 (from 18.75) and 11 (from 11.25), -15 gives -18 (from -18.75). With both bits
// set (0x06) the five quarters win, and sizes at the ends of the int range stay where they are.
TEST(StyleFontHeight, FollowsTheStyleBits)
{
    const struct {
        int32_t size;
        BYTE style;
        LONG height;
    } cases[] = {
        {0, 0x04, 20}, {0, 0x02, 14}, {0, 0x06, 20}, {0, 0x01, 0}, {0, 0x08, 0}, {0, 0x1C, 20},
        {15, 0x04, 18}, {15, 0x02, 11}, {15, 0x06, 18}, {15, 0x11, 15},
        {-16, 0x04, -20}, {-15, 0x02, -11}, {-15, 0x04, -18},  // toward zero
        {2147483647, 0x04, 2147483647}, {-2147483647 - 1, 0x04, -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StyleFontHeight(c.size, c.style), c.height) << "size " << c.size << " style " << (int)c.style;
}

// Each row is scaled by dpi/96 with halves rounded away from zero, then scaled back: 15 at 144 is
// 22.5, which becomes 23, and 23 back at 144 is 15.33, which becomes 15. At the int maximum and
// 192 the scaled value stops at the maximum, and halving that gives 1073741823.5, rounded to
// 1073741824.
TEST(ScaleForDpi, RoundsToTheNearestPixelAndIgnoresNoDisplaysDpi)
{
    const struct {
        int value, dpi, scaled, back;
    } cases[] = {
        {22, 96, 22, 22}, {22, 144, 33, 22}, {22, 192, 44, 22},
        {15, 144, 23, 15}, {-15, 144, -23, -15},  // halves away from zero: a size and a letter height alike
        {7, 120, 9, 7}, {1, 144, 2, 1}, {0, 192, 0, 0},
        {5, 0, 5, 5}, {5, 47, 5, 5}, {5, 961, 5, 5}, {5, -144, 5, 5},  // not a display's DPI: 96
        // Past the int range the scaled value stops at its end.
        {2147483647, 192, 2147483647, 1073741824}, {-2147483647, 192, -2147483647, -1073741824},
    };
    // Every row checks both directions, so a change to the rounding of either function shows up
    // here.
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleForDpi(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
        EXPECT_EQ(UnscaleForDpi(c.scaled, c.dpi), c.back) << c.scaled << " at " << c.dpi;
    }
}

// Walks the pane's singly linked cache through next, one count per entry whether or not it still
// holds a font.
int CacheEntries(const TextPane* pane)
{
    int n = 0;
    for (const FontCacheEntry* e = pane->fontCache; e != nullptr; e = e->next)
        n++;
    return n;
}

// Returns the first entry whose style byte matches exactly, so alignment bits are not masked here.
// The result is null when no entry matches, and also when the matching entry's font has been
// deleted.
HFONT FontOfStyle(const TextPane* pane, BYTE style)
{
    for (const FontCacheEntry* e = pane->fontCache; e != nullptr; e = e->next)
        if (e->style == style)
            return e->font;
    return nullptr;
}

// Every test gets a fresh 100 by 100 surface whose pane covers it all, in the test face at size
// -20, so cache counts start from an empty cache.
class FontCache : public testing::Test {
protected:
    FontCache() : f(100, 100, RECT{0, 0, 100, 100}, TEST_FACE, -20) {}
    PaneFixture f;
};

TEST_F(FontCache, SelectsTheStyleFontAndGivesBackThePreviousOne)
{
    HDC dc = f.surface.dc;
    HFONT first = SelectStyleFont(f.pane, 0x01);
    ASSERT_NE(first, nullptr);
    HFONT plain = FontOfStyle(f.pane, 0x01);
    ASSERT_NE(plain, nullptr);
    // The entry just made heads the list, and the pane's width table points into it.
    EXPECT_EQ(f.pane->widthTable, f.pane->fontCache->widths);
    // SelectStyleFont returns the font it replaced. Getting the plain font back here, with no
    // third entry counted at the end, shows that 0x21 reused the 0x01 font.
    EXPECT_EQ(SelectStyleFont(f.pane, 0x21), plain) << "alignment bits share the style's font";
    EXPECT_EQ(SelectStyleFont(f.pane, 0x08), plain);
    HFONT bold = FontOfStyle(f.pane, 0x08);
    TEXTMETRICW metrics;
    memset(&metrics, 0, sizeof metrics);
    GetTextMetricsW(dc, &metrics);
    EXPECT_EQ(metrics.tmWeight, FW_BOLD);
    // Putting the first font back returns the bold one, which proves that 0x08 left its own font
    // selected.
    EXPECT_EQ(SelectObject(dc, first), (HGDIOBJ)bold);
    EXPECT_EQ(CacheEntries(f.pane), 2);
    EXPECT_EQ(SelectStyleFont(nullptr, 0x01), nullptr);
}

// With bit 0x100 or 0x200 present, the colour is set: blue when 0x04 and 0x08 are both set, black
// otherwise. Without either bit, the sentinel colour stays.
TEST_F(FontCache, SetsTheTextColourOnlyWhenAsked)
{
    HDC dc = f.surface.dc;
    const struct {
        unsigned bits;
        COLORREF colour;
    } cases[] = {
        {0x30C, TEXT_BLUE}, {0x10C, TEXT_BLUE}, {0x20D, TEXT_BLUE}, {0x304, TEXT_BLACK},
        {0x308, TEXT_BLACK}, {0x31F, TEXT_BLUE}, {0x0C, RGB(1, 2, 3)}, {0x01, RGB(1, 2, 3)},
    };
    for (const auto& c : cases) {
        // The sentinel colour shows whether the selection touched the colour at all.
        SetTextColor(dc, RGB(1, 2, 3));
        HFONT previous = SelectStyleFont(f.pane, c.bits);
        EXPECT_EQ(GetTextColor(dc), c.colour) << std::hex << c.bits;
        SelectObject(dc, previous);
    }
}

// Bits 0x01 and 0x10 change neither size nor weight, yet each style gets its own entry and its own
// copy of equal widths.
TEST_F(FontCache, StylesDifferingInBitsOneOrSixteenHaveTheirOwnFontsMadeAlike)
{
    HFONT previous = SelectStyleFont(f.pane, 0x10);
    SelectStyleFont(f.pane, 0x11);
    SelectStyleFont(f.pane, 0x01);
    SelectObject(f.surface.dc, previous);
    EXPECT_EQ(CacheEntries(f.pane), 3);
    HFONT a = FontOfStyle(f.pane, 0x10);
    HFONT b = FontOfStyle(f.pane, 0x11);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    const uint16_t* widthsA = f.Widths(0x10);
    const uint16_t* widthsB = f.Widths(0x11);
    EXPECT_NE(widthsA, widthsB);
    EXPECT_EQ(memcmp(widthsA, widthsB, WIDTH_TABLE_CODES * sizeof(uint16_t)), 0);
    EXPECT_EQ(f.LineHeight(0x10), f.LineHeight(0x11));
}

TEST_F(FontCache, WidthTablesHoldEachCodesLetterAndZeroForPoints)
{
    // Widths are indexed by code minus FIRST_WIDTH_CODE, and each holds the extent of the code's
    // Unicode unit in the style's font.
    const uint16_t* widths = f.Widths(0x01);
    HFONT previous = SelectStyleFont(f.pane, 0x01);
    const struct {
        BYTE code;
        WCHAR unit;
    } cases[] = {
        {97, 0x05D0}, {123, 0x05EA}, {16, 0x05DA}, {17, 0xFB3A}, {89, 0xFB3C}, {90, 0x05DC},
        {65, 0xFB2A}, {32, 0x0020}, {48, 0x0030}, {MAQAF_CODE, 0x05BE}, {SOF_PASUQ_CODE, 0x05C3},
        {PASEQ_CODE, 0x05C0},
    };
    for (const auto& c : cases) {
        SIZE size = {0, 0};
        GetTextExtentExPointW(f.surface.dc, &c.unit, 1, 0, nullptr, nullptr, &size);
        EXPECT_EQ(widths[c.code - FIRST_WIDTH_CODE], size.cx) << (int)c.code;
    }
    for (int code = FIRST_POINT_CODE; code <= LAST_POINT_CODE; code++)
        EXPECT_EQ(widths[code - FIRST_WIDTH_CODE], 0) << code;
    // Marks ride on their letters; codes without a unit are not drawn.
    for (int code : {0, (int)TIPEHA_CODE, (int)METEG_CODE, (int)ETNAHTA_CODE, (int)QADMA_CODE, (int)PASHTA_CODE,
                     (int)RAFE_CODE, 200})
        EXPECT_EQ(widths[code - FIRST_WIDTH_CODE], 0) << code;
    // Guards against the equalities above passing as zero against zero.
    EXPECT_GT(widths[97 - FIRST_WIDTH_CODE], 0);
    SelectObject(f.surface.dc, previous);
}

TEST_F(FontCache, EightBitBasesMeasureTheEightBitForms)
{
    // Set before the first measurement, so the table is filled from each code's eight-bit unit.
    appState.fontSpec.charBase = CHAR_BASE_WINDOWS;
    const uint16_t* widths = f.Widths(0x01);
    HFONT previous = SelectStyleFont(f.pane, 0x01);
    for (BYTE code : {97, 16, 65, 120}) {
        const WCHAR unit = CODE_TABLE[code].eightBit;
        SIZE size = {0, 0};
        GetTextExtentExPointW(f.surface.dc, &unit, 1, 0, nullptr, nullptr, &size);
        EXPECT_EQ(widths[code - FIRST_WIDTH_CODE], size.cx) << (int)code;
    }
    SelectObject(f.surface.dc, previous);
}

TEST_F(FontCache, AStyleIsMeasuredOnceAndAgainAfterSetPaneFont)
{
    uint16_t* widths = const_cast<uint16_t*>(f.Widths(0x01));
    const uint16_t alef = widths[97 - FIRST_WIDTH_CODE];
    HFONT font = FontOfStyle(f.pane, 0x01);
    // A mark in the table: a second selection must not measure again.
    widths[97 - FIRST_WIDTH_CODE] = 4321;
    // A second selection of the same style must leave the planted value in place.
    f.Widths(0x01);
    EXPECT_EQ(widths[97 - FIRST_WIDTH_CODE], 4321) << "measured again without need";
    EXPECT_EQ(FontOfStyle(f.pane, 0x01), font) << "the font is reused";
    EXPECT_EQ(CacheEntries(f.pane), 1);

    // A larger font: every style is made and measured again, in its entry.
    FontSpec larger = appState.fontSpec;
    larger.size = -40;
    appState.fontSpec = larger;
    // Only the font changes here; with no text laid out, the call returns 1.
    EXPECT_EQ(SetPaneFont(f.pane, &larger), 1) << "no text: the layout fails and nothing is painted";
    EXPECT_EQ(f.pane->fontSpec.size, -40);
    EXPECT_EQ(widths[0], 0xFFFF);
    EXPECT_EQ(widths[1], 0xBAAD);
    f.Widths(0x01);
    EXPECT_EQ(CacheEntries(f.pane), 1);
    // The pointer taken before SetPaneFont sees the larger alef, so the entry was measured again
    // in the same storage.
    EXPECT_GT(widths[97 - FIRST_WIDTH_CODE], alef);
    EXPECT_NE(widths[97 - FIRST_WIDTH_CODE], 4321);
}

TEST_F(FontCache, SetPaneFontLaysOutAndPaintsWithTheNewFont)
{
    StreamBuilder stream;
    stream.Text(0x31, 0, Codes("abgd"));
    ASSERT_EQ(f.Lay(stream), 0);
    const int smallHeight = Lines(f.pane)[0].height;
    const int smallWidth = Lines(f.pane)[0].width;
    f.pane->topLine = 0;
    FontSpec larger = appState.fontSpec;
    larger.size = -40;
    appState.fontSpec = larger;
    // Black beforehand, so a white pixel afterwards can only come from the erase.
    FillBox(f.surface.dc, 0, 0, 100, 100, BLACK_BRUSH);
    EXPECT_EQ(SetPaneFont(f.pane, &larger), 0);
    const LineRecord line = Lines(f.pane)[0];
    EXPECT_GT(line.height, smallHeight);
    EXPECT_GT(line.width, smallWidth);
    EXPECT_EQ(TestPixel(f.surface, 0, 99), RGB(255, 255, 255)) << "painted with erase";
    EXPECT_TRUE(FindInk(f.surface, RECT{0, 0, 100, line.height}).found);
}

TEST_F(FontCache, ANullSpecDeletesTheFontsAndTheNextSelectionRemakesThemInPlace)
{
    f.Widths(0x01);
    f.Widths(0x0C);
    ASSERT_EQ(CacheEntries(f.pane), 2);
    // The entries survive with their fonts deleted; the count staying at 2 below shows that
    // reselection refills them in place.
    EXPECT_EQ(SetPaneFont(f.pane, nullptr), 0);
    EXPECT_EQ(FontOfStyle(f.pane, 0x01), nullptr);
    EXPECT_EQ(FontOfStyle(f.pane, 0x0C), nullptr);
    // Repeated selections must not grow the cache.
    for (int i = 0; i < 5; i++)
        f.Widths(0x01);
    EXPECT_EQ(CacheEntries(f.pane), 2);
    EXPECT_NE(FontOfStyle(f.pane, 0x01), nullptr);
    EXPECT_EQ(SetPaneFont(nullptr, nullptr), -1);
}

// The stored size is at 96 DPI: at 192 the pane's font is the one that
// size twice as high makes at 96.
TEST_F(FontCache, FontsFollowTheDpiWhileTheSizeKeepsItsMeaning)
{
    // Makes a plain-style font at the given DPI, reads its cell height and restores DPI 0, so
    // later cases and tests see the default again.
    auto heightAt = [&](int32_t size, int dpi) {
        appState.dpi = dpi;
        FontSpec spec = f.pane->fontSpec;
        spec.size = size;
        HFONT font = MakeStyleFont(&spec, STYLE_PLAIN);
        HGDIOBJ old = SelectObject(f.pane->dc, font);
        TEXTMETRICW metrics = {};
        GetTextMetricsW(f.pane->dc, &metrics);
        SelectObject(f.pane->dc, old);
        DeleteObject(font);
        appState.dpi = 0;
        return (int)metrics.tmHeight;
    };
    EXPECT_EQ(heightAt(-20, 192), heightAt(-40, 96));
    // DPI 0 counts as 96, so -20 at 144 should match -30 at 96.
    EXPECT_EQ(heightAt(-20, 144), heightAt(-30, 0));
    EXPECT_EQ(heightAt(-20, 0), heightAt(-20, 96));
    EXPECT_GT(heightAt(-20, 192), heightAt(-20, 96));
}

}  // namespace
