#include <limits.h>
#include <string.h>

#include "host_fonts.h"
#include "host_glyph_ink.h"

// Text of the host layer: no shaping and no bidirectional reordering. Units
// are laid left to right, each by its own advance, so the extent of a run is
// the sum of the extents of its units. A mark the font gives no advance is
// drawn at the pen as the font places it.

static HostDc* DcOf(HDC dc)
{
    HostObject* o = HostLookup(dc, HOST_OBJECT_DC);
    return o != nullptr ? &o->dc : nullptr;
}

static int Clamp(int64_t v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : (int)v;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* tm)
{
    HostDc* d = DcOf(dc);
    HostFont* font = d != nullptr ? HostFontOf(d->font) : nullptr;
    if (font == nullptr || tm == nullptr)
        return FALSE;
    const HostFontMetrics* m = HostMetricsOf(font);
    *tm = TEXTMETRICW{};
    tm->tmHeight = m->ascent + m->descent;
    tm->tmAscent = m->ascent;
    tm->tmDescent = m->descent;
    tm->tmInternalLeading = m->internalLeading;
    tm->tmExternalLeading = m->externalLeading;
    tm->tmAveCharWidth = m->aveCharWidth;
    tm->tmMaxCharWidth = m->maxCharWidth;
    tm->tmWeight = m->weight;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFFFC;
    tm->tmDefaultChar = 0x25A1;
    tm->tmBreakChar = 0x20;
    tm->tmPitchAndFamily = 0x06;  // a scalable outline face of variable pitch
    return TRUE;
}

BOOL GetTextExtentExPointW(HDC dc, LPCWSTR units, int n, int maxExtent, int* fit, int* dx, SIZE* size)
{
    HostDc* d = DcOf(dc);
    HostFont* font = d != nullptr ? HostFontOf(d->font) : nullptr;
    if (font == nullptr || n < 0 || (units == nullptr && n > 0))
        return FALSE;
    // The room is compared as unsigned, as GDI does: a negative one holds everything.
    const uint64_t room = (uint32_t)maxExtent;
    int64_t total = 0;
    int fitted = 0;
    bool full = false;
    for (int i = 0; i < n; i++) {
        total += HostAdvance(font, units[i]);
        if (dx != nullptr)
            dx[i] = Clamp(total);
        if (!full && (uint64_t)total <= room)
            fitted = i + 1;
        else
            full = true;
    }
    if (fit != nullptr)
        *fit = fitted;
    if (size != nullptr) {
        const HostFontMetrics* m = HostMetricsOf(font);
        size->cx = Clamp(total);
        size->cy = n > 0 ? m->ascent + m->descent : 0;
    }
    return TRUE;
}

// Without DT_NOPREFIX an ampersand is not drawn and marks the unit after it
// for an underline; a doubled one draws one ampersand.
struct PrefixReader {
    const WCHAR* units;
    int count;
    int at;
    bool prefix;
};

static bool NextUnit(PrefixReader* r, WCHAR* unit, bool* underline)
{
    while (r->at < r->count) {
        WCHAR u = r->units[r->at++];
        *underline = false;
        if (r->prefix && u == u'&') {
            if (r->at >= r->count)
                return false;
            u = r->units[r->at++];
            *underline = u != u'&';
        }
        *unit = u;
        return true;
    }
    return false;
}

static int64_t LineExtent(HostFont* font, const WCHAR* units, int count, bool prefix)
{
    PrefixReader r = {units, count, 0, prefix};
    WCHAR unit;
    bool underline;
    int64_t total = 0;
    while (NextUnit(&r, &unit, &underline))
        total += HostAdvance(font, unit);
    return total;
}

static void FillClipped(HostDc* d, int64_t left, int64_t top, int64_t right, int64_t bottom, const HostClip& clip,
                        COLORREF colour)
{
    HostFillPixels(d, left > clip.left ? left : clip.left, top > clip.top ? top : clip.top,
                   right < clip.right ? right : clip.right, bottom < clip.bottom ? bottom : clip.bottom, colour);
}

// dx (or null) gives the pen's step after each unit instead of its advance.
static void DrawLine(HostDc* d, HostFont* font, const WCHAR* units, int count, bool prefix, int64_t x, int64_t baseline,
                     const HostClip& clip, const INT* dx = nullptr)
{
    const HostFontMetrics* m = HostMetricsOf(font);
    // Ink may reach past a unit's advance by its bearings; beyond this much
    // a glyph cannot touch the clip, so it is not rendered at all.
    const int64_t reach = 2 * (int64_t)(m->ascent + m->descent) + m->maxCharWidth;
    if (baseline + reach <= clip.top || baseline - reach >= clip.bottom)
        return;
    const uint32_t colour = HostPixelOf(d->textColour);
    PrefixReader r = {units, count, 0, prefix};
    WCHAR unit;
    bool underline;
    int64_t pen = x;
    while (NextUnit(&r, &unit, &underline)) {
        const int advance = HostAdvance(font, unit);
        if (pen + advance + reach > clip.left && pen - reach < clip.right) {
            HostGlyphImage image;
            if (HostGlyphImageOf(font, unit, &image))
                HostDrawGlyph(d, image, pen, baseline, clip, colour);
            if (underline)
                FillClipped(d, pen, baseline + 1, pen + advance, baseline + 2, clip, d->textColour);
        }
        pen += dx != nullptr ? dx[r.at - 1] : advance;
    }
}

int DrawTextW(HDC dc, LPCWSTR units, int n, RECT* box, UINT format)
{
    HostDc* d = DcOf(dc);
    HostFont* font = d != nullptr ? HostFontOf(d->font) : nullptr;
    if (font == nullptr || box == nullptr || (units == nullptr && n != 0))
        return 0;
    if (n < 0) {
        const size_t length = UnitLength(units);
        n = length > (size_t)INT_MAX ? INT_MAX : (int)length;
    }
    const HostFontMetrics* m = HostMetricsOf(font);
    const int64_t lineHeight = m->ascent + m->descent;
    const bool prefix = (format & DT_NOPREFIX) == 0;
    const bool singleLine = (format & DT_SINGLELINE) != 0;

    HostClip clip = {0, 0, d->width, d->height};
    if ((format & DT_NOCLIP) == 0) {
        clip.left = box->left > clip.left ? box->left : clip.left;
        clip.top = box->top > clip.top ? box->top : clip.top;
        clip.right = box->right < clip.right ? box->right : clip.right;
        clip.bottom = box->bottom < clip.bottom ? box->bottom : clip.bottom;
    }
    const int64_t left = box->left;
    const int64_t top = box->top;
    const int64_t right = box->right;
    const int64_t bottom = box->bottom;

    // Without DT_SINGLELINE, CR, LF and CR LF end lines, stacked from the top.
    int64_t y = top;
    int start = 0;
    do {
        int end = start;
        if (!singleLine)
            while (end < n && units[end] != u'\r' && units[end] != u'\n')
                end++;
        else
            end = n;
        const int64_t width = LineExtent(font, units + start, end - start, prefix);
        int64_t x = left;
        if (format & DT_CENTER)
            x = (left + right - width) / 2;
        else if (format & DT_RIGHT)
            x = right - width;
        if (singleLine) {
            // Halved separately, as GDI rounds it.
            if (format & DT_VCENTER)
                y = top + (bottom - top) / 2 - lineHeight / 2;
            else if (format & DT_BOTTOM)
                y = bottom - lineHeight;
        }
        if (d->backMode == OPAQUE)
            FillClipped(d, x, y, x + width, y + lineHeight, clip, d->backColour);
        DrawLine(d, font, units + start, end - start, prefix, x, y + m->ascent, clip);
        y += lineHeight;
        start = end;
        if (start < n && units[start] == u'\r')
            start++;
        if (start < n && units[start] == u'\n')
            start++;
    } while (start < n);

    // The height of the text; with DT_VCENTER or DT_BOTTOM, as in GDI, the
    // offset from the box's top to the bottom of the text.
    return Clamp(y - top);
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR units, UINT n, const INT* dx)
{
    HostDc* d = DcOf(dc);
    HostFont* font = d != nullptr ? HostFontOf(d->font) : nullptr;
    if (font == nullptr || (units == nullptr && n != 0) || n > (UINT)INT_MAX)
        return FALSE;
    const int count = (int)n;
    HostClip clip = {0, 0, d->width, d->height};
    if (rect != nullptr && (options & ETO_OPAQUE) != 0)
        FillClipped(d, rect->left, rect->top, rect->right, rect->bottom, clip, d->backColour);
    if (rect != nullptr && (options & ETO_CLIPPED) != 0) {
        clip.left = rect->left > clip.left ? rect->left : clip.left;
        clip.top = rect->top > clip.top ? rect->top : clip.top;
        clip.right = rect->right < clip.right ? rect->right : clip.right;
        clip.bottom = rect->bottom < clip.bottom ? rect->bottom : clip.bottom;
    }
    const HostFontMetrics* m = HostMetricsOf(font);
    if (d->backMode == OPAQUE && count > 0) {
        int64_t width = 0;
        for (int i = 0; i < count; i++)
            width += dx != nullptr ? dx[i] : HostAdvance(font, units[i]);
        const int64_t from = width < 0 ? x + width : x;
        FillClipped(d, from, y, from + (width < 0 ? -width : width), (int64_t)y + m->ascent + m->descent, clip,
                    d->backColour);
    }
    DrawLine(d, font, units, count, false, x, (int64_t)y + m->ascent, clip, dx);
    return TRUE;
}

BOOL GdiFlush()
{
    return TRUE;
}

DWORD GetGlyphIndicesW(HDC dc, LPCWSTR units, int n, WORD* glyphs, DWORD flags)
{
    HostDc* d = DcOf(dc);
    HostFont* font = d != nullptr ? HostFontOf(d->font) : nullptr;
    if (font == nullptr || n < 0 || (n > 0 && (units == nullptr || glyphs == nullptr)))
        return GDI_ERROR;
    // The host has no glyph numbers of its own: a present glyph is named by
    // its unit, which is all the engine asks of it.
    for (int i = 0; i < n; i++)
        glyphs[i] = HostHasGlyph(font, units[i]) ? (WORD)units[i]
                    : (flags & GGI_MARK_NONEXISTING_GLYPHS) != 0 ? (WORD)0xFFFF : (WORD)0;
    return (DWORD)n;
}

// The ink box's picture as GDI's one-bit glyph bitmap: a pixel is ink when
// at least half covered.
static void FillGlyphBitmap(const HostGlyphImage& image, BYTE* out, DWORD rowBytes)
{
    for (int row = 0; row < image.height; row++) {
        const uint8_t* src = image.rows + (ptrdiff_t)row * image.pitch;
        BYTE* dst = out + (size_t)row * rowBytes;
        memset(dst, 0, rowBytes);
        for (int col = 0; col < image.width; col++) {
            const bool ink = image.mono ? ((src[col >> 3] >> (7 - (col & 7))) & 1) != 0 : src[col] >= 128;
            if (ink)
                dst[col >> 3] = (BYTE)(dst[col >> 3] | (0x80 >> (col & 7)));
        }
    }
}

DWORD GetGlyphOutlineW(HDC dc, UINT unit, UINT format, GLYPHMETRICS* metrics, DWORD size, LPVOID buffer,
                       const MAT2* matrix)
{
    HostDc* d = DcOf(dc);
    HostFont* font = d != nullptr ? HostFontOf(d->font) : nullptr;
    const bool identity = matrix != nullptr && matrix->eM11.value == 1 && matrix->eM11.fract == 0
                          && matrix->eM22.value == 1 && matrix->eM22.fract == 0 && matrix->eM12.value == 0
                          && matrix->eM12.fract == 0 && matrix->eM21.value == 0 && matrix->eM21.fract == 0;
    if (font == nullptr || metrics == nullptr || (format != GGO_METRICS && format != GGO_BITMAP) || !identity
        || unit > 0xFFFF)
        return GDI_ERROR;
    // The image lasts until the next glyph is loaded: the advance first.
    const int advance = HostAdvance(font, (WCHAR)unit);
    HostGlyphImage image;
    if (!HostGlyphImageOf(font, (WCHAR)unit, &image))
        return GDI_ERROR;
    const bool ink = image.width > 0 && image.height > 0;
    metrics->gmBlackBoxX = ink ? (UINT)image.width : 1;
    metrics->gmBlackBoxY = ink ? (UINT)image.height : 1;
    metrics->gmptGlyphOrigin.x = ink ? image.left : 0;
    metrics->gmptGlyphOrigin.y = ink ? image.top : 0;
    metrics->gmCellIncX = (short)advance;
    metrics->gmCellIncY = 0;
    if (format == GGO_METRICS)
        return 1;
    if (!ink)
        return 0;
    const DWORD rowBytes = (DWORD)((image.width + 31) / 32 * 4);
    const DWORD needed = rowBytes * (DWORD)image.height;
    if (buffer == nullptr || size == 0)
        return needed;
    if (size < needed)
        return GDI_ERROR;
    FillGlyphBitmap(image, (BYTE*)buffer, rowBytes);
    return needed;
}
