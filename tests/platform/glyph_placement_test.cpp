// Placing glyphs one by one: ExtTextOutW with pen steps, clipping and
// filling, the ink box GetGlyphOutlineW reports and the glyphs a face has.
// Runs in both builds, so the host layer is held to what GDI does.
#include <gtest/gtest.h>

#include <vector>

#include "support/test_surface.h"
#include "test_fonts.h"

namespace {

const WCHAR ALEF = 0x05D0;
const WCHAR LAMED = 0x05DC;
const WCHAR MEM = 0x05DE;
const WCHAR QAMATS = 0x05B8;
const WCHAR HIRIQ = 0x05B4;
const WCHAR HOLAM = 0x05B9;

struct Surface {
    TestSurface s;
    HFONT font;
    HGDIOBJ previousFont;

    explicit Surface(LONG height = -28) : s(CreateTestSurface(200, 100)), font(MakeFont(QM_TEST_FACE, height))
    {
        previousFont = s.dc != nullptr && font != nullptr ? SelectObject(s.dc, font) : nullptr;
        if (s.dc != nullptr)
            SetBkMode(s.dc, TRANSPARENT);
    }
    ~Surface()
    {
        if (previousFont != nullptr)
            SelectObject(s.dc, previousFont);
        DeleteObject(font);
        DestroyTestSurface(&s);
    }
    std::vector<uint32_t> Pixels() const
    {
        GdiFlush();
        return std::vector<uint32_t>(s.bits, s.bits + (size_t)s.width * s.height);
    }
};

TEST(GlyphPlacement, PenStepsPlaceEachUnitAsIfDrawnAlone)
{
    // Steps to the left and back, as code by code drawing goes right to left
    // with points over letters already drawn.
    const WCHAR units[] = {MEM, QAMATS, LAMED, HIRIQ, ALEF};
    const INT steps[] = {-25, 4, -30, -2, 0};
    Surface together;
    ASSERT_NE(together.previousFont, nullptr);
    ASSERT_TRUE(ExtTextOutW(together.s.dc, 150, 30, ETO_IGNORELANGUAGE, nullptr, units, 5, steps));

    Surface alone;
    int x = 150;
    for (int i = 0; i < 5; i++) {
        ExtTextOutW(alone.s.dc, x, 30, ETO_IGNORELANGUAGE, nullptr, &units[i], 1, nullptr);
        x += steps[i];
    }
    EXPECT_TRUE(together.Pixels() == alone.Pixels());
    EXPECT_TRUE(FindInk(together.s, RECT{0, 0, 200, 100}).found);

    // Without steps each unit advances by its extent, from the cell's top left,
    // as DrawTextW draws at the top left of its box.
    Surface advancing;
    ExtTextOutW(advancing.s.dc, 20, 30, ETO_IGNORELANGUAGE, nullptr, units, 1, nullptr);
    Surface drawn;
    RECT box = {20, 30, 200, 100};
    DrawTextW(drawn.s.dc, units, 1, &box, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_TRUE(advancing.Pixels() == drawn.Pixels());
}

TEST(GlyphPlacement, ClippedAndOpaqueRectangles)
{
    const WCHAR units[] = {MEM, ALEF, MEM, ALEF, MEM};
    const RECT rect = {60, 20, 90, 70};
    {
        Surface t;
        ASSERT_NE(t.previousFont, nullptr);
        ExtTextOutW(t.s.dc, 30, 30, ETO_CLIPPED | ETO_IGNORELANGUAGE, &rect, units, 5, nullptr);
        const InkBox ink = FindInk(t.s, RECT{0, 0, 200, 100});
        ASSERT_TRUE(ink.found);
        EXPECT_GE(ink.left, rect.left);
        EXPECT_LE(ink.right, rect.right);
    }
    {
        Surface t;
        SetBkColor(t.s.dc, RGB(255, 255, 0));
        ExtTextOutW(t.s.dc, 30, 30, ETO_OPAQUE | ETO_IGNORELANGUAGE, &rect, nullptr, 0, nullptr);
        EXPECT_EQ(CountPixels(t.s, RECT{0, 0, 200, 100}, RGB(255, 255, 0)), 30 * 50);
        EXPECT_EQ(CountPixels(t.s, rect, RGB(255, 255, 0)), 30 * 50);
    }
}

TEST(GlyphPlacement, TheInkBoxHoldsEveryPixelTheGlyphDraws)
{
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (LONG height : {-14, -22, -40}) {
        for (WCHAR unit : {ALEF, LAMED, MEM, QAMATS, HIRIQ, HOLAM, (WCHAR)0x05E9}) {
            Surface t(height);
            ASSERT_NE(t.previousFont, nullptr);
            TEXTMETRICW tm = {};
            GetTextMetricsW(t.s.dc, &tm);
            GLYPHMETRICS gm = {};
            ASSERT_NE(GetGlyphOutlineW(t.s.dc, unit, GGO_METRICS, &gm, 0, nullptr, &identity), GDI_ERROR) << unit;
            const int penX = 100;
            const int top = 20;
            ExtTextOutW(t.s.dc, penX, top, ETO_IGNORELANGUAGE, nullptr, &unit, 1, nullptr);
            const InkBox ink = FindInk(t.s, RECT{0, 0, 200, 100});
            ASSERT_TRUE(ink.found) << unit;
            const int baseline = top + tm.tmAscent;
            EXPECT_GE(ink.left, penX + gm.gmptGlyphOrigin.x) << unit << " at " << height;
            EXPECT_LE(ink.right, penX + gm.gmptGlyphOrigin.x + (int)gm.gmBlackBoxX) << unit << " at " << height;
            EXPECT_GE(ink.top, baseline - gm.gmptGlyphOrigin.y) << unit << " at " << height;
            EXPECT_LE(ink.bottom, baseline - gm.gmptGlyphOrigin.y + (int)gm.gmBlackBoxY) << unit << " at " << height;
        }
    }
}

TEST(GlyphPlacement, GlyphIndicesMarkWhatTheFaceLacks)
{
    Surface t;
    ASSERT_NE(t.previousFont, nullptr);
    const WCHAR units[] = {ALEF, QAMATS, 0x4E00, 0xE123};  // a Hebrew letter and point, CJK, private use
    WORD glyphs[4] = {0, 0, 0, 0};
    ASSERT_EQ(GetGlyphIndicesW(t.s.dc, units, 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS), 4u);
    EXPECT_NE(glyphs[0], 0xFFFF);
    EXPECT_NE(glyphs[1], 0xFFFF);
    EXPECT_EQ(glyphs[2], 0xFFFF);
    EXPECT_EQ(glyphs[3], 0xFFFF);
    ASSERT_EQ(GetGlyphIndicesW(t.s.dc, units, 4, glyphs, 0), 4u);
    EXPECT_EQ(glyphs[2], 0);
}

TEST(GlyphPlacement, CentringInABoxNarrowerThanTheTextHalvesTheSum)
{
    // DrawTextW centres at (left + right - extent) / 2, rounding toward zero;
    // code by code drawing and its batches rely on the same place.
    Surface probe;
    ASSERT_NE(probe.previousFont, nullptr);
    SIZE size = {0, 0};
    GetTextExtentExPointW(probe.s.dc, &MEM, 1, 0, nullptr, nullptr, &size);
    ASSERT_GT(size.cx, 4);
    for (int narrower : {1, 2, 3, 4}) {
        RECT box = {40, 20, 40 + size.cx - narrower, 90};
        Surface centred;
        DrawTextW(centred.s.dc, &MEM, 1, &box, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        Surface placed;
        ExtTextOutW(placed.s.dc, (box.left + box.right - size.cx) / 2, 20, ETO_IGNORELANGUAGE, nullptr, &MEM, 1,
                    nullptr);
        EXPECT_TRUE(centred.Pixels() == placed.Pixels()) << narrower;
    }
}

}  // namespace
