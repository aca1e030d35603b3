// A font's glyphs: whether the face has one, its advance, its rendered image,
// the ones a page draws again and again kept per font.
#include <ft2build.h>
#include FT_OUTLINE_H
#include FT_SIZES_H
#include <stdlib.h>
#include <string.h>

#include "host_font_record.h"

// Loads unit's glyph, hinted, into the face's slot at this font's size.
static FT_GlyphSlot LoadGlyph(HostFont* font, WCHAR unit)
{
    FT_Face face = font->face->face;
    if (FT_Activate_Size(font->size) != 0)
        return nullptr;
    const FT_UInt glyph = FT_Get_Char_Index(face, (FT_ULong)unit);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0 &&
        (glyph == 0 || FT_Load_Glyph(face, 0, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0))
        return nullptr;
    return face->glyph;
}

bool HostHasGlyph(HostFont* font, WCHAR unit)
{
    return FT_Get_Char_Index(font->face->face, (FT_ULong)unit) != 0;
}

// Where unit's advance and image are kept in a font; -1: not kept.
static int KeptSlot(WCHAR unit)
{
    if (unit < CACHED_UNITS)
        return unit;
    if (unit >= FORMS_FIRST && unit < FORMS_END)
        return CACHED_UNITS + (unit - FORMS_FIRST);
    return -1;
}

int HostAdvance(HostFont* font, WCHAR unit)
{
    const int kept = KeptSlot(unit);
    if (kept >= 0 && font->advances[kept] >= 0)
        return font->advances[kept];
    FT_GlyphSlot slot = LoadGlyph(font, unit);
    int advance = 0;
    if (slot != nullptr) {
        const FT_Pos a = (slot->advance.x + 32) / 64;
        // Emboldening widens letters; marks that take no room still take none.
        advance = a <= 0 ? 0 : a > 0x7FFF ? 0x7FFF : (int)(a + font->embolden / 64);
    }
    if (kept >= 0)
        font->advances[kept] = (int16_t)advance;
    return advance;
}

static void ImageOfRendered(const RenderedGlyph* r, HostGlyphImage* image)
{
    image->width = r->width;
    image->height = r->height;
    image->pitch = r->pitch;
    image->rows = r->rows;
    image->mono = r->mono;
    image->left = r->left;
    image->top = r->top;
}

// A copy of image that outlives the glyph slot; null without the memory.
static RenderedGlyph* KeepImage(const HostGlyphImage& image)
{
    const int pitch = image.pitch < 0 ? -image.pitch : image.pitch;
    const size_t bytes = (size_t)pitch * (size_t)image.height;
    RenderedGlyph* r = (RenderedGlyph*)malloc(sizeof(RenderedGlyph) + bytes);
    if (r == nullptr)
        return nullptr;
    r->width = image.width;
    r->height = image.height;
    r->pitch = pitch;
    r->left = image.left;
    r->top = image.top;
    r->mono = image.mono;
    for (int row = 0; row < image.height && pitch > 0; row++)
        memcpy(r->rows + (size_t)row * (size_t)pitch, image.rows + (ptrdiff_t)row * image.pitch, (size_t)pitch);
    return r;
}

static bool RenderGlyph(HostFont* font, WCHAR unit, HostGlyphImage* image)
{
    FT_GlyphSlot slot = LoadGlyph(font, unit);
    if (slot == nullptr)
        return false;
    if (font->embolden != 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Thicken sideways only, and keep the left edge where it was.
        FT_Outline_EmboldenXY(&slot->outline, font->embolden, 0);
        FT_Outline_Translate(&slot->outline, font->embolden / 2, 0);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return false;
    const FT_Bitmap& b = slot->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_GRAY && b.pixel_mode != FT_PIXEL_MODE_MONO)
        return false;
    image->width = (int)b.width;
    image->height = (int)b.rows;
    image->pitch = b.pitch;
    image->rows = b.pitch >= 0 || b.rows == 0 ? b.buffer : b.buffer - (ptrdiff_t)(b.rows - 1) * b.pitch;
    image->mono = b.pixel_mode == FT_PIXEL_MODE_MONO;
    image->left = slot->bitmap_left;
    image->top = slot->bitmap_top;
    return b.buffer != nullptr || b.rows == 0 || b.width == 0;
}

bool HostGlyphImageOf(HostFont* font, WCHAR unit, HostGlyphImage* image)
{
    const int slot = KeptSlot(unit);
    if (slot >= 0 && font->images[slot] != nullptr) {
        ImageOfRendered(font->images[slot], image);
        return true;
    }
    if (!RenderGlyph(font, unit, image))
        return false;
    if (slot >= 0 && (image->rows != nullptr || image->height == 0 || image->pitch == 0)) {
        // Without the memory the slot's image serves this once.
        font->images[slot] = KeepImage(*image);
        if (font->images[slot] != nullptr)
            ImageOfRendered(font->images[slot], image);
    }
    return true;
}
