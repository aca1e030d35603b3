// The records behind a host font, shared by the files that make fonts,
// keep their faces and render their glyphs. Private to platform/host.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "host_fonts.h"

// Advances and images of the units below this are remembered per font:
// ASCII and Hebrew.
enum { CACHED_UNITS = 0x600 };
// Advances and images of the presentation forms too: the letters with
// dagesh and the like that a pointed text draws.
enum { FORMS_FIRST = 0xFB00, FORMS_END = 0xFB50, IMAGE_SLOTS = CACHED_UNITS + FORMS_END - FORMS_FIRST };

// One FT_Face per face file and index, shared by every font made from it;
// each font has its own FT_Size on it.
struct HostFace {
    HostFace* next;
    FT_Face face;
    int index;
    int users;
    char path[HOST_FONT_PATH_MAX];
};

// A copy of a rendered glyph's image, its rows top down.
struct RenderedGlyph {
    int width;
    int height;
    int pitch;  // bytes a row, never negative
    int left;
    int top;
    bool mono;
    uint8_t rows[1];  // pitch * height bytes
};

struct HostFont {
    HostFace* face;
    FT_Size size;
    FT_Pos embolden;  // extra stroke width in 26.6, a whole number of pixels; 0: none
    HostFontMetrics metrics;
    int16_t advances[IMAGE_SLOTS];  // -1: not measured yet
    // Rendered images, made once: rendering from the outline costs far more
    // than drawing the pixels, and a page draws the same few letters again
    // and again. Null: not rendered yet.
    RenderedGlyph* images[IMAGE_SLOTS];
};

// The face for a choice, shared with every font already made from it; null
// when FreeType cannot open it as a scalable face.
HostFace* HostAcquireFace(const HostFaceChoice& choice);
// Lets go of one use of a face; the last use closes it.
void HostReleaseFace(HostFace* face);
