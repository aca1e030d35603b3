// The size a first start reads at, measured from each face's own letters.
#include <gtest/gtest.h>

#include <string>

#include "fontdlg/first_size.h"
#include "fontdlg/font_choice.h"

namespace {

std::string Narrow(const WCHAR* text)
{
    std::string out;
    for (; *text != 0; text++)
        out.push_back(*text < 128 ? (char)*text : '?');
    return out;
}

FontSpec Spec(const WCHAR* face)
{
    FontSpec spec = {};
    UnitCopy(spec.faceName, FACE_NAME_UNITS, face);
    spec.charBase = 1488;
    return spec;
}

// At "20" the three faces draw a bet 8 to 11 pixels high, and the
// accents beside it are a pixel or two. Each face gets the smallest reading
// size whose bet is 16 pixels high at 96 DPI, and as many times that as the
// DPI is times 96; the size below falls short. The host layer (FreeType)
// and the win build's platform hint the outlines apart, a pixel either way,
// so a face may land one step apart in the two.
TEST(FirstReadingSize, SmallestSizeWhoseLettersReachTheHeight)
{
    struct Case {
        const WCHAR* face;
        int dpi;
        int hostSize;
        int winSize;
    };
    const Case cases[] = {
        {TEXT("Ezra SIL"), 96, 32, 35},        {TEXT("Ezra SIL"), 192, 35, 35},
        {TEXT("Keter YG"), 96, 39, 39},        {TEXT("Keter YG"), 192, 39, 39},
        {TEXT("Frank Ruehl CLM"), 96, 30, 30}, {TEXT("Frank Ruehl CLM"), 192, 32, 32},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    for (const Case& c : cases) {
        const FontSpec spec = Spec(c.face);
        const std::string name = Narrow(c.face) + " at " + std::to_string(c.dpi);
        const int wanted = FIRST_SIZE_LETTER_HEIGHT * c.dpi / 96;
        const int size = FirstReadingSize(dc, &spec, c.dpi);
#if defined(_WIN32)
        EXPECT_EQ(size, c.winSize) << name;
#else
        EXPECT_EQ(size, c.hostSize) << name;
#endif
        EXPECT_GE(LetterInkHeight(dc, &spec, size, c.dpi), wanted) << name;
        const int below = NextFontSize(size, -1);
        ASSERT_LT(below, size) << name << ": the smallest size of all";
        EXPECT_LT(LetterInkHeight(dc, &spec, below, c.dpi), wanted) << name << " at " << below;
    }
    DeleteDC(dc);
}

// A face without the letter at its base is not measured in another face:
// the start takes the size that suits the usual faces.
TEST(FirstReadingSize, UnmeasurableFaceTakesTheFallback)
{
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    const FontSpec latin = Spec(TEXT("Liberation Serif"));
    EXPECT_EQ(LetterInkHeight(dc, &latin, 20, 96), 0);
    EXPECT_EQ(FirstReadingSize(dc, &latin, 96), FIRST_SIZE_FALLBACK);
    const FontSpec hebrew = Spec(TEXT("Ezra SIL"));
    EXPECT_EQ(FirstReadingSize(nullptr, &hebrew, 96), FIRST_SIZE_FALLBACK);
    DeleteDC(dc);
}

}  // namespace
