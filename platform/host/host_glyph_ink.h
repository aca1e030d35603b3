// Drawing a glyph's coverage image into a DC's pixels. Private to
// platform/host.
#pragma once

#include "host_fonts.h"

// Pixel bounds that drawing may touch, right and bottom exclusive.
struct HostClip {
    int64_t left;
    int64_t top;
    int64_t right;
    int64_t bottom;
};

// Blends colour (0x00RRGGBB) over the pixels the image covers, its origin
// at (originX, originY), within clip (which lies inside the DC's bitmap).
void HostDrawGlyph(HostDc* d, const HostGlyphImage& g, int64_t originX, int64_t originY, const HostClip& clip,
                   uint32_t colour);

// colour over pixel at coverage (0 to 255), channel by channel, rounded to
// the nearest; an uncovered pixel keeps all its bits.
uint32_t HostBlendPixel(uint32_t pixel, uint32_t colour, unsigned coverage);
// The same over n pixels with a coverage each (what drawing a glyph does row
// by row).
void HostBlendRow(uint32_t* dst, const uint8_t* coverage, int64_t n, uint32_t colour);
