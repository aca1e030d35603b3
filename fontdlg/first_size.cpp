#include "first_size.h"

#include "../content/char_tables.h"
#include "../content/paragraph_stream.h"
#include "../pane/text_pane.h"
#include "font_choice.h"

static WCHAR BetAtBase(int charBase)
{
    // The 8-bit bases keep the letters from alef at the base on.
    return charBase == CHAR_BASE_WINDOWS || charBase == CHAR_BASE_LATIN ? (WCHAR)(charBase + 1) : (WCHAR)0x05D1;
}

int LetterInkHeight(HDC dc, const FontSpec* spec, int size, int dpi)
{
    if (dc == nullptr || spec == nullptr)
        return 0;
    FontSpec sized = *spec;
    sized.size = size;
    HFONT font = MakeStyleFontAt(&sized, STYLE_PLAIN, dpi);
    if (font == nullptr)
        return 0;
    HGDIOBJ previous = SelectObject(dc, font);
    if (previous == nullptr) {
        DeleteObject(font);
        return 0;
    }
    const WCHAR bet = BetAtBase(spec->charBase);
    WORD glyph = 0xFFFF;
    GLYPHMETRICS metrics = {};
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    // A letter the face lacks would be measured in another face, or as its box.
    const bool measured = GetGlyphIndicesW(dc, &bet, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1
                          && glyph != 0xFFFF
                          && GetGlyphOutlineW(dc, bet, GGO_METRICS, &metrics, 0, nullptr, &identity) != GDI_ERROR;
    SelectObject(dc, previous);
    DeleteObject(font);
    return measured ? (int)metrics.gmBlackBoxY : 0;
}

int FirstReadingSize(HDC dc, const FontSpec* spec, int dpi)
{
    const int wanted = ScaleForDpi(FIRST_SIZE_LETTER_HEIGHT, dpi);
    bool anyMeasured = false;
    // Through the sizes Ctrl+Plus steps through, so that no face ends far
    // above the height where the dialog's own sizes leave a gap (32 to 52).
    int size = FONT_SIZES[0];
    for (;;) {
        const int height = LetterInkHeight(dc, spec, size, dpi);
        if (height >= wanted)
            return size;
        anyMeasured = anyMeasured || height > 0;
        const int next = NextFontSize(size, 1);
        if (next <= size)
            break;
        size = next;
    }
    return anyMeasured ? size : FIRST_SIZE_FALLBACK;
}
