#include "host_glyph_ink.h"

// Text is most of what a page's painting costs, and nearly every pixel a
// glyph's box covers still holds the colour behind the text. The blends of
// one text colour over one such colour are kept in a table, a few tables in
// turn; a pixel of any other colour is blended in full, to the same value.

uint32_t HostBlendPixel(uint32_t pixel, uint32_t colour, unsigned coverage)
{
    if (coverage == 0)
        return pixel;
    if (coverage >= 255)
        return colour;
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned src = (colour >> shift) & 0xFF;
        const unsigned dst = (pixel >> shift) & 0xFF;
        out |= ((src * coverage + dst * (255 - coverage) + 127) / 255) << shift;
    }
    return out;
}

enum { BLEND_TABLES = 4, MONO_SPAN = 64 };

struct BlendTable {
    bool filled;
    uint32_t colour;
    uint32_t behind;
    uint32_t out[256];  // by coverage
};

static BlendTable tables[BLEND_TABLES];
static int nextTable;
static const BlendTable* lastTable;  // the one asked for last, most often asked for again

static const BlendTable* TableFor(uint32_t colour, uint32_t behind)
{
    if (lastTable != nullptr && lastTable->colour == colour && lastTable->behind == behind)
        return lastTable;
    for (const BlendTable& t : tables) {
        if (t.filled && t.colour == colour && t.behind == behind) {
            lastTable = &t;
            return &t;
        }
    }
    BlendTable* t = &tables[nextTable];
    nextTable = (nextTable + 1) % BLEND_TABLES;
    t->filled = true;
    t->colour = colour;
    t->behind = behind;
    for (unsigned coverage = 0; coverage < 256; coverage++)
        t->out[coverage] = HostBlendPixel(behind, colour, coverage);
    lastTable = t;
    return t;
}

// No branch on the coverage itself: at a glyph's edges it changes from
// pixel to pixel and would be mispredicted half the time.
static void BlendRow(uint32_t* dst, const uint8_t* coverage, int64_t n, const BlendTable* table)
{
    const uint32_t behind = table->behind;
    for (int64_t i = 0; i < n; i++) {
        const uint32_t pixel = dst[i];
        const unsigned c = coverage[i];
        if (pixel == behind)
            dst[i] = table->out[c];
        else if (c != 0)
            dst[i] = HostBlendPixel(pixel, table->colour, c);
    }
}

void HostBlendRow(uint32_t* dst, const uint8_t* coverage, int64_t n, uint32_t colour)
{
    if (n > 0)
        BlendRow(dst, coverage, n, TableFor(colour, dst[0]));
}

// A one-bit row, as full and empty coverage a span at a time.
static void BlendMonoRow(uint32_t* dst, const uint8_t* bits, int64_t from, int64_t to, const BlendTable* table)
{
    uint8_t coverage[MONO_SPAN];
    while (from < to) {
        const int64_t n = to - from < (int64_t)MONO_SPAN ? to - from : (int64_t)MONO_SPAN;
        for (int64_t i = 0; i < n; i++) {
            const int64_t col = from + i;
            coverage[i] = (uint8_t)(((bits[col >> 3] >> (7 - (col & 7))) & 1) * 255u);
        }
        BlendRow(dst + from, coverage, n, table);
        from += n;
    }
}

void HostDrawGlyph(HostDc* d, const HostGlyphImage& g, int64_t originX, int64_t originY, const HostClip& clip,
                   uint32_t colour)
{
    const int64_t x0 = originX + g.left;
    const int64_t y0 = originY - g.top;
    const int64_t rowFrom = clip.top > y0 ? clip.top - y0 : 0;
    const int64_t rowTo = clip.bottom - y0 < g.height ? clip.bottom - y0 : g.height;
    const int64_t colFrom = clip.left > x0 ? clip.left - x0 : 0;
    const int64_t colTo = clip.right - x0 < g.width ? clip.right - x0 : g.width;
    if (rowFrom >= rowTo || colFrom >= colTo)
        return;
    uint32_t* dst = d->pixels + (size_t)(y0 + rowFrom) * (size_t)d->width + x0;
    // A glyph's ink rarely reaches the corner of its box: the colour there
    // is taken for the one behind the text.
    const BlendTable* table = TableFor(colour, dst[colFrom]);
    for (int64_t row = rowFrom; row < rowTo; row++, dst += d->width) {
        const uint8_t* src = g.rows + (ptrdiff_t)row * g.pitch;
        if (g.mono)
            BlendMonoRow(dst, src, colFrom, colTo, table);
        else
            BlendRow(dst + colFrom, src + colFrom, colTo - colFrom, table);
    }
}
