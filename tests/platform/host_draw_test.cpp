// Drawing on host surfaces: where points land, what any coordinates do,
// handles that are not (or no longer) objects, and the surfaces themselves.
#include <gtest/gtest.h>

#include <limits.h>

#include <vector>

#include "platform/host/host_glyph_ink.h"
#include "platform/host/host_surface.h"
#include "support/test_surface.h"
#include "test_fonts.h"

// SINGLE keeps a run on one line and draws '&' as itself; CENTRED also centres it both ways, which
// puts a point alone in the middle of a letter's box.
enum { SINGLE = DT_SINGLELINE | DT_NOPREFIX, CENTRED = DT_CENTER | DT_VCENTER | SINGLE };

// Draws n units in face at height 40 into box on a fresh 120 by 90 surface and returns the box
// around the ink. If the surface or font can't be made it returns a zeroed InkBox, and callers
// assert that it was found.
static InkBox DrawOne(const char* face, const WCHAR* units, int n, RECT box, UINT flags)
{
    TestSurface s = CreateTestSurface(120, 90);
    HFONT font = MakeFont(face, 40);
    InkBox ink = {};
    if (s.dc != nullptr && font != nullptr) {
        HGDIOBJ previous = SelectObject(s.dc, font);
        SetBkMode(s.dc, TRANSPARENT);
        DrawTextW(s.dc, units, n, &box, flags);
        ink = FindInk(s, RECT{0, 0, 120, 90});
        // The earlier font goes back first, so our font is no longer selected when it is deleted
        // below.
        SelectObject(s.dc, previous);
    }
    DeleteObject(font);
    DestroyTestSurface(&s);
    return ink;
}

TEST(HostPoints, APointDrawnInItsLettersBoxIsCentredOverTheLetter)
{
    // The Culmus faces centre their points on the pen, so a point alone in
    // the letter's box lands on the middle of the letter.
    const unsigned letters[] = {0x05D0, 0x05D1, 0x05DE, 0x05E9};
    const unsigned points[] = {0x05B0, 0x05B4, 0x05B5, 0x05B7, 0x05B8, 0x05BB, 0x05BC};
    for (const char* face : {"Frank Ruehl CLM", "David CLM", "Miriam CLM"}) {
        for (unsigned l : letters) {
            const WCHAR letter = (WCHAR)l;
            const RECT box = {40, 10, 40 + 30, 80};
            const InkBox letterInk = DrawOne(face, &letter, 1, box, CENTRED);
            ASSERT_TRUE(letterInk.found) << face;
            for (unsigned p : points) {
                const WCHAR point = (WCHAR)p;
                const InkBox ink = DrawOne(face, &point, 1, box, CENTRED);
                ASSERT_TRUE(ink.found) << face << " " << std::hex << p;
                // Twice the ink's centre is compared with left plus right of the box, which keeps
                // the check in integers: box 40..70 sums to 110, so the point's ink must centre on
                // 55 within 1.5 pixels.
                const int centreTwice = ink.left + ink.right;
                EXPECT_NEAR(centreTwice, box.left + box.right, 3) << face << " " << std::hex << l << " " << p;
                // The point also stays inside the letter's own ink, with one pixel of slack on
                // each side.
                EXPECT_GE(ink.left, letterInk.left - 1) << face << " " << std::hex << l << " " << p;
                EXPECT_LE(ink.right, letterInk.right + 1) << face << " " << std::hex << l << " " << p;
            }
        }
    }
}

TEST(HostPoints, APointAfterItsLetterInARunLandsOnTheLettersEnd)
{
    for (const char* face : {"Frank Ruehl CLM", "David CLM"}) {
        const WCHAR letter[] = {0x05D0};
        const WCHAR pointed[] = {0x05D0, 0x05B8};
        const RECT box = {20, 10, 110, 80};
        // Measures the letter's advance on a surface of its own, which is gone before the two
        // drawings below, each of which makes its own.
        TestSurface s = CreateTestSurface(120, 90);
        HFONT font = MakeFont(face, 40);
        HGDIOBJ previous = SelectObject(s.dc, font);
        const int advance = Extent(s.dc, letter, 1);
        SelectObject(s.dc, previous);
        DeleteObject(font);
        DestroyTestSurface(&s);

        const InkBox alone = DrawOne(face, letter, 1, box, DT_LEFT | DT_TOP | SINGLE);
        const InkBox both = DrawOne(face, pointed, 2, box, DT_LEFT | DT_TOP | SINGLE);
        ASSERT_TRUE(alone.found && both.found) << face;
        // The qamats hangs below the letter, centred on the pen that the
        // letter's advance left at box.left + advance.
        EXPECT_GT(both.bottom, alone.bottom) << face;
        // The pointed run's ink must start before box.left + advance + 1 and end after box.left +
        // advance - 1: with box.left 20 and an advance of 25 it has to cover x = 45.
        EXPECT_LT(both.left, box.left + advance + 1) << face;
        EXPECT_GT(both.right, box.left + advance - 1) << face;
    }
}

TEST(HostDrawing, AnyCoordinatesAreSafe)
{
    const LONG big = INT_MAX;
    const LONG small = INT_MIN;
    // The boxes reach INT_MIN and INT_MAX, run backwards, shrink to a point or lie far off the 64
    // by 48 surface. Each one is drawn with every flag set, filled, and outlined with a 200-pixel
    // pen, and the test asks only that this all returns and leaves the box as it was.
    const RECT boxes[] = {
        {small, small, big, big}, {big, big, small, small}, {small, small, small, small}, {big, big, big, big},
        {-100000, -5, -99990, 50}, {5, -100000, 60, -99950}, {small, 10, 50, 40}, {10, small, 50, big},
        {100000, 10, 100100, 50}, {-3, -3, 3, 3},
    };
    const UINT flags[] = {CENTRED, CENTRED | DT_NOCLIP, DT_RIGHT | DT_BOTTOM | SINGLE | DT_NOCLIP, DT_LEFT | DT_TOP,
                          DT_CENTER | DT_VCENTER | DT_SINGLELINE};
    // Mixes a pointed letter, '&' (a prefix unless DT_NOPREFIX), a Latin letter and a line break,
    // and ends in 0 so the -1 length below stops there.
    const WCHAR text[] = {0x05D0, 0x05B8, '&', 'W', '\n', 0x05E9, 0x05C1, 0};
    // The second font asks for a bold face 2048 pixels high, far larger than the surface.
    HFONT fonts[] = {MakeFont("Frank Ruehl CLM", 40), MakeFont("Ezra SIL", -2048, FW_BOLD)};
    HPEN wide = CreatePen(PS_SOLID, 200, RGB(0, 0, 255));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    TestSurface s = CreateTestSurface(64, 48);
    ASSERT_NE(s.dc, nullptr);
    HGDIOBJ oldFont = SelectObject(s.dc, fonts[0]);
    HGDIOBJ oldPen = SelectObject(s.dc, wide);
    HGDIOBJ oldBrush = SelectObject(s.dc, red);
    for (HFONT font : fonts) {
        SelectObject(s.dc, font);
        for (const RECT& b : boxes) {
            for (UINT f : flags) {
                RECT box = b;
                DrawTextW(s.dc, text, -1, &box, f);
                EXPECT_EQ(box.left, b.left);  // the box is not changed
            }
            FillRect(s.dc, &b, red);
            Rectangle(s.dc, b.left, b.top, b.right, b.bottom);
        }
    }
    // Reads outside the surface in x or in y give CLR_INVALID, not a pixel.
    for (int x : {INT_MIN, -1, 64, INT_MAX})
        EXPECT_EQ(TestPixel(s, x, 0), CLR_INVALID);
    EXPECT_EQ(HostSurfacePixel(s.dc, 0, INT_MIN), CLR_INVALID);
    // The original objects go back first, so none of the objects deleted below is still selected.
    SelectObject(s.dc, oldFont);
    SelectObject(s.dc, oldPen);
    SelectObject(s.dc, oldBrush);
    DestroyTestSurface(&s);
    for (HFONT font : fonts)
        DeleteObject(font);
    DeleteObject(wide);
    DeleteObject(red);
}

TEST(HostDrawing, BoxesOffTheSurfaceLeaveItUntouched)
{
    // Each box lies wholly outside the 64 by 48 surface. Those that touch an edge touch it only
    // with a side that is not drawn: {-200, 0, -1, 48} stops before x = -1 and {0, 48, 64, 900}
    // begins just past the last row.
    const RECT boxes[] = {{-200, 0, -1, 48}, {64, 0, 400, 48}, {0, -300, 64, 0}, {0, 48, 64, 900}};
    TestSurface s = CreateTestSurface(64, 48);
    ASSERT_NE(s.dc, nullptr);
    HFONT font = MakeFont("Frank Ruehl CLM", 30);
    HGDIOBJ oldFont = SelectObject(s.dc, font);
    HGDIOBJ oldBrush = SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
    const WCHAR text[] = {0x05D0, 0x05D1, 0x05D2, 0};
    for (const RECT& b : boxes) {
        RECT box = b;
        DrawTextW(s.dc, text, 3, &box, CENTRED);
        FillRect(s.dc, &b, (HBRUSH)GetStockObject(BLACK_BRUSH));
        Rectangle(s.dc, b.left, b.top, b.right, b.bottom);
    }
    // Text, fill and outline together leave no ink anywhere on the surface.
    EXPECT_FALSE(FindInk(s, RECT{0, 0, 64, 48}).found);
    SelectObject(s.dc, oldFont);
    SelectObject(s.dc, oldBrush);
    DeleteObject(font);
    DestroyTestSurface(&s);
}

TEST(HostDrawing, WidePenCornersAreSquare)
{
    TestSurface s = CreateTestSurface(12, 12);
    ASSERT_NE(s.dc, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(s.dc, pen);
    HGDIOBJ oldBrush = SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    Rectangle(s.dc, 2, 2, 10, 10);
    // The outline's path is x = 2 and 9, y = 2 and 9; three pixels across it.
    const InkBox ink = FindInk(s, RECT{0, 0, 12, 12});
    EXPECT_TRUE(ink.found);
    // A 3-pixel pen on the path spreads one pixel to each side. The path at x = 2 gives ink from
    // 1, and the path at x = 9 gives ink up to 10, so the box's right edge, which is exclusive, is
    // 11.
    EXPECT_EQ(ink.left, 1);
    EXPECT_EQ(ink.top, 1);
    EXPECT_EQ(ink.right, 11);
    EXPECT_EQ(ink.bottom, 11);
    // Pixel (1, 1) lies only in the corner where the outer edges of the two strokes meet, so it is
    // ink only if the corner is square.
    EXPECT_EQ(TestPixel(s, 1, 1), RGB(0, 0, 0));
    EXPECT_EQ(TestPixel(s, 10, 10), RGB(0, 0, 0));
    // The inner edges of the strokes are at 3 and 8, so 4..7 stays blank and NULL_BRUSH fills
    // nothing.
    EXPECT_FALSE(FindInk(s, RECT{4, 4, 8, 8}).found);
    SelectObject(s.dc, oldPen);
    SelectObject(s.dc, oldBrush);
    DeleteObject(pen);
    DestroyTestSurface(&s);
}

TEST(HostDrawing, APrefixedUnitIsUnderlined)
{
    const WCHAR prefixed[] = {'&', 'x'};
    const WCHAR plain[] = {'x'};
    const RECT box = {10, 10, 110, 80};
    const InkBox underlined = DrawOne("Frank Ruehl CLM", prefixed, 2, box, DT_LEFT | DT_TOP | DT_SINGLELINE);
    const InkBox bare = DrawOne("Frank Ruehl CLM", plain, 1, box, DT_LEFT | DT_TOP | SINGLE);
    ASSERT_TRUE(underlined.found && bare.found);
    EXPECT_EQ(underlined.top, bare.top);
    EXPECT_GT(underlined.bottom, bare.bottom);
}

TEST(HostObjects, HandlesThatAreNotLiveObjectsAreRefused)
{
    TestSurface s = CreateTestSurface(8, 8);
    ASSERT_NE(s.dc, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    // Deleted at once, so the calls below hold a handle that was live and no longer is.
    ASSERT_TRUE(DeleteObject(brush));
    // A made-up handle that names no surface.
    HDC bogusDc = (HDC)(uintptr_t)0x12345;
    RECT r = {0, 0, 8, 8};
    const WCHAR a = 'a';

    EXPECT_EQ(SelectObject(s.dc, brush), nullptr);  // deleted
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(FillRect(s.dc, &r, brush), 0);
    EXPECT_EQ(SelectObject(s.dc, (HGDIOBJ)(uintptr_t)0xDEADBEEF), nullptr);
    EXPECT_EQ(SelectObject(s.dc, (HGDIOBJ)s.dc), nullptr);  // a DC is not selectable
    EXPECT_FALSE(DeleteObject((HGDIOBJ)s.dc));
    EXPECT_EQ(SelectObject(nullptr, GetStockObject(BLACK_PEN)), nullptr);
    EXPECT_EQ(FillRect(bogusDc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH)), 0);
    EXPECT_EQ(FillRect(s.dc, nullptr, (HBRUSH)GetStockObject(BLACK_BRUSH)), 0);
    EXPECT_FALSE(Rectangle(bogusDc, 0, 0, 4, 4));
    EXPECT_EQ(DrawTextW(bogusDc, &a, 1, &r, CENTRED), 0);
    EXPECT_EQ(DrawTextW(s.dc, &a, 1, nullptr, CENTRED), 0);
    EXPECT_EQ(DrawTextW(s.dc, nullptr, 1, &r, CENTRED), 0);
    EXPECT_EQ(SetTextColor(bogusDc, 0), CLR_INVALID);
    EXPECT_EQ(SetBkColor(nullptr, 0), CLR_INVALID);
    EXPECT_EQ(SetBkMode(bogusDc, OPAQUE), 0);
    EXPECT_EQ(GetBkMode(bogusDc), 0);
    for (int index : {-1, 9, 12, 14, 1000})
        EXPECT_EQ(GetStockObject(index), nullptr) << index;
    // None of the refused calls left ink on the surface.
    EXPECT_FALSE(FindInk(s, r).found);
    DestroyTestSurface(&s);
}

TEST(HostObjects, ManyObjectsComeAndGoWithoutReusingHandles)
{
    TestSurface s = CreateTestSurface(4, 4);
    ASSERT_NE(s.dc, nullptr);
    RECT pixel = {1, 1, 2, 2};
    std::vector<HBRUSH> brushes;
    // 1500 brushes are live at once, each coloured from its index: i = 300 gives RGB(44, 1, 7).
    for (int i = 0; i < 1500; i++) {
        HBRUSH b = CreateSolidBrush(RGB(i & 0xFF, i >> 8, 7));
        ASSERT_NE(b, nullptr) << i;
        brushes.push_back(b);
    }
    // Every 97th brush is checked by filling one pixel, so handles from across the whole run must
    // still give their own colour.
    for (int i = 0; i < 1500; i += 97) {
        ASSERT_NE(FillRect(s.dc, &pixel, brushes[(size_t)i]), 0);
        EXPECT_EQ(TestPixel(s, 1, 1), RGB(i & 0xFF, i >> 8, 7)) << i;
    }
    for (HBRUSH b : brushes)
        EXPECT_TRUE(DeleteObject(b));
    // New objects take the freed slots under new handles.
    std::vector<HBRUSH> again;
    // 1500 new brushes are made after all the old ones are gone. FillRect must then refuse each
    // old handle; it would fill if any new brush had been given a handle that was used before.
    for (int i = 0; i < 1500; i++)
        again.push_back(CreateSolidBrush(RGB(0, 0, 255)));
    for (HBRUSH b : brushes)
        ASSERT_EQ(FillRect(s.dc, &pixel, b), 0);
    for (HBRUSH b : again)
        DeleteObject(b);
    DestroyTestSurface(&s);
}

TEST(HostObjects, DestroyingASurfaceFinishesPendingDeletes)
{
    HDC dc = HostCreateSurface(8, 8);
    ASSERT_NE(dc, nullptr);
    HFONT font = MakeFont("David CLM", 20);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    SelectObject(dc, font);
    SelectObject(dc, pen);
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(SelectObject(dc, font), nullptr);  // waiting to be deleted
    TEXTMETRICW tm = {};
    EXPECT_TRUE(GetTextMetricsW(dc, &tm));  // but still in use
    // The font was made at height 20, so the metrics still come from the font that is waiting to
    // be deleted.
    EXPECT_EQ(tm.tmHeight, 20);
    // Destroying the surface lets go of what it still held, which completes both deletes:
    // DeleteObject then fails as it does for any dead handle.
    HostDestroySurface(dc);
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_FALSE(DeleteObject(pen));
    HostDestroySurface(dc);  // a second time does nothing
}

TEST(HostSurfaces, SizesOutOfRangeMakeNoSurface)
{
    struct Case {
        int width;
        int height;
        bool made;
    } cases[] = {
        {1, 1, true}, {0, 10, false}, {10, 0, false}, {-1, 10, false}, {INT_MIN, INT_MIN, false},
        {HOST_SURFACE_MAX_SIDE, 1, true}, {HOST_SURFACE_MAX_SIDE + 1, 1, false}, {1, INT_MAX, false},
        {HOST_SURFACE_MAX_SIDE, HOST_SURFACE_MAX_SIDE, false},
    };
    for (const Case& c : cases) {
        HDC dc = HostCreateSurface(c.width, c.height);
        EXPECT_EQ(dc != nullptr, c.made) << c.width << " x " << c.height;
        if (dc != nullptr) {
            int w = 0;
            int h = 0;
            EXPECT_NE(HostSurfacePixels(dc, &w, &h), nullptr);
            EXPECT_EQ(w, c.width);
            EXPECT_EQ(h, c.height);
            // A new surface starts white, checked at its last pixel.
            EXPECT_EQ(HostSurfacePixel(dc, c.width - 1, c.height - 1), RGB(255, 255, 255));
        }
        HostDestroySurface(dc);
    }
    EXPECT_EQ(HostSurfacePixels(nullptr, nullptr, nullptr), nullptr);
}

// The pixels of unit drawn at (4, 4) in face at height on a fresh surface.
static std::vector<uint32_t> DrawnUnit(WCHAR unit, const char* face, LONG height, LONG weight, InkBox* ink)
{
    TestSurface s = CreateTestSurface(120, 90);
    HFONT font = MakeFont(face, height, weight);
    std::vector<uint32_t> pixels;
    if (s.dc != nullptr && font != nullptr) {
        HGDIOBJ previous = SelectObject(s.dc, font);
        SetBkMode(s.dc, TRANSPARENT);
        ExtTextOutW(s.dc, 4, 4, 0, nullptr, &unit, 1, nullptr);
        // The pixels are copied before the surface is destroyed. If the surface or font is
        // missing, the vector stays empty, which the caller asserts against.
        pixels.assign(s.bits, s.bits + (size_t)s.width * (size_t)s.height);
        *ink = FindInk(s, RECT{0, 0, s.width, s.height});
        SelectObject(s.dc, previous);
    }
    DeleteObject(font);
    DestroyTestSurface(&s);
    return pixels;
}

// Glyph images are kept per font once rendered: a font never draws another
// size's, weight's or face's image of a letter (an alef, a bet with dagesh
// in its presentation form), and draws the same pixels again whatever was
// drawn in between.
TEST(HostDrawing, EachFontDrawsItsOwnImageOfALetter)
{
    struct Font {
        const char* face;
        LONG height;
        LONG weight;
    };
    // Fonts 1 and 2 differ from font 0 only in height or in weight; font 3 differs only in face.
    const Font fonts[] = {{"Ezra SIL", 20, FW_NORMAL},
                          {"Ezra SIL", 40, FW_NORMAL},
                          {"Ezra SIL", 20, FW_BOLD},
                          {"Frank Ruehl CLM", 20, FW_NORMAL}};
    for (WCHAR unit : {(WCHAR)0x05D0, (WCHAR)0xFB31}) {
        std::vector<uint32_t> first[4];
        InkBox ink[4];
        for (int i = 0; i < 4; i++) {
            first[i] = DrawnUnit(unit, fonts[i].face, fonts[i].height, fonts[i].weight, &ink[i]);
            ASSERT_FALSE(first[i].empty()) << i;
            ASSERT_GT(ink[i].bottom, ink[i].top) << i;
        }
        // Twice the height must give ink at least 1.8 times as tall, compared in integers as 10
        // times against 18 times: an alef 14 rows tall at 20 needs at least 26 rows at 40.
        EXPECT_GE((ink[1].bottom - ink[1].top) * 10, (ink[0].bottom - ink[0].top) * 18) << unit;
        // At the same height, bold ink must be strictly wider than normal.
        EXPECT_GT(ink[2].right - ink[2].left, ink[0].right - ink[0].left) << unit;
        EXPECT_TRUE(first[3] != first[0]) << unit;
        // Redrawing from the last font back to the first means each font's second drawing follows
        // a different font than its first did.
        for (int i = 3; i >= 0; i--) {
            InkBox again = {};
            EXPECT_TRUE(DrawnUnit(unit, fonts[i].face, fonts[i].height, fonts[i].weight, &again) == first[i])
                << unit << " " << i;
        }
    }
}

// One channel of text over a pixel at coverage c, worked out on its own.
static uint32_t Mixed(uint32_t text, uint32_t pixel, unsigned c)
{
    // Zero coverage returns the pixel with all its bits, top byte included, which the loop below
    // would drop.
    if (c == 0)
        return pixel;
    uint32_t out = 0;
    // Only the three low bytes are mixed, each rounded to the nearest by adding 0.5: text 0x80
    // over 0xFF at c = 64 is (8192 + 48705) / 255 = 223.1, which gives 223.
    for (int shift = 0; shift <= 16; shift += 8) {
        const double mixed = (((text >> shift) & 0xFF) * c + ((pixel >> shift) & 0xFF) * (255.0 - c)) / 255;
        out |= (uint32_t)(mixed + 0.5) << shift;
    }
    return out;
}

// Each channel of text over a pixel is (text c + pixel (255 - c)) / 255 to
// the nearest, whatever colour the row starts with and however the colours
// behind change along it; an uncovered pixel keeps all its bits.
TEST(HostDrawing, TextBlendsEveryPixelByItsCoverage)
{
    const uint32_t texts[] = {0x000000, 0x0000FF, 0x8040C0};
    // 0xFF123456 has a top byte, so the blend must keep it at coverage 0 and clear it at any other
    // coverage, as Mixed does.
    const uint32_t behinds[] = {0xFFFFFF, 0xFF123456, 0x00C8E0FF};
    for (uint32_t text : texts) {
        std::vector<uint32_t> row(256 * 3);
        std::vector<uint8_t> coverage(row.size());
        for (size_t i = 0; i < row.size(); i++) {
            // Mostly one colour, as behind text; every seventh pixel another.
            row[i] = i % 7 == 3 ? behinds[(i / 7) % 3] : behinds[i / 256];
            // Coverage runs 0..255 three times, and the background changes every 256 pixels, so
            // each background meets every coverage.
            coverage[i] = (uint8_t)(i % 256);
        }
        std::vector<uint32_t> out = row;
        HostBlendRow(out.data(), coverage.data(), (int64_t)out.size(), text);
        for (size_t i = 0; i < row.size(); i++)
            ASSERT_EQ(out[i], Mixed(text, row[i], coverage[i]))
                << std::hex << "text " << text << " over " << row[i] << " at coverage " << (unsigned)coverage[i];
    }
}

// A letter over two colours, one of them at the corner of its box and the
// other behind most of it, is blended over each by its coverage. Black over
// white gives the coverage itself: each channel is 255 - c.
TEST(HostDrawing, ALetterOverTwoColoursIsBlendedOverEach)
{
    HFONT font = MakeFont("Frank Ruehl CLM", 48);
    ASSERT_NE(font, nullptr);
    const WCHAR letter = 0x05E9;  // shin, wide and full of edges
    const RECT stripe = {0, 0, 30, 90};
    const COLORREF red = RGB(200, 0, 0);
    std::vector<uint32_t> pass[2];
    // Pass 0 draws on plain white; pass 1 first paints a red stripe over the left 30 columns and
    // then draws the same letter in the same place.
    for (int p = 0; p < 2; p++) {
        TestSurface s = CreateTestSurface(80, 90);
        ASSERT_NE(s.dc, nullptr);
        if (p == 1) {
            HBRUSH brush = CreateSolidBrush(red);
            FillRect(s.dc, &stripe, brush);
            DeleteObject(brush);
        }
        HGDIOBJ previous = SelectObject(s.dc, font);
        SetBkMode(s.dc, TRANSPARENT);
        SetTextColor(s.dc, RGB(0, 0, 0));
        ExtTextOutW(s.dc, 8, 8, 0, nullptr, &letter, 1, nullptr);
        SelectObject(s.dc, previous);
        pass[p].assign(s.bits, s.bits + (size_t)s.width * (size_t)s.height);
        DestroyTestSurface(&s);
    }
    DeleteObject(font);
    int crossed = 0;
    for (int y = 0; y < 90; y++) {
        for (int x = 0; x < 80; x++) {
            const size_t at = (size_t)y * 80 + (size_t)x;
            // On white, black text leaves each channel at 255 - c, so a pass-0 low byte of 0x40
            // means coverage 191 for the same pixel in pass 1.
            const unsigned c = 255 - (pass[0][at] & 0xFF);
            // Pixels hold red in their third byte, so the stripe's RGB(200, 0, 0) reads 0xC80000
            // here.
            const uint32_t behind = x < stripe.right ? 0xC80000 : 0xFFFFFF;
            // Counts the stripe pixels the letter covers, so the test fails if the stripe missed
            // the letter and the check above proved nothing.
            crossed += x < stripe.right && c != 0;
            ASSERT_EQ(pass[1][at], Mixed(0, behind, c)) << x << "," << y;
        }
    }
    EXPECT_GT(crossed, 20) << "the stripe should cross the letter";
}
