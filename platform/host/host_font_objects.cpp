// Fonts as GDI objects: made from a LOGFONTW at the size it asks for, their
// metrics as GDI reports them, and their end.
#include <ft2build.h>
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "host_font_record.h"

// Heights beyond this many pixels are taken as this many.
enum { MAX_PIXEL_HEIGHT = 2048, DEFAULT_CELL_HEIGHT = 16 };

// The face name as UTF-8, at most LF_FACESIZE units, stopping at a 0.
static void FamilyOf(const LOGFONTW* logfont, char* out, size_t capacity)
{
    size_t n = 0;
    for (int i = 0; i < LF_FACESIZE && logfont->lfFaceName[i] != 0; i++) {
        uint32_t c = logfont->lfFaceName[i];
        // A high surrogate followed by a low one is joined into one code point, as U+D83D U+DE00
        // into U+1F600; the pair uses two of the LF_FACESIZE units.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < LF_FACESIZE && logfont->lfFaceName[i + 1] >= 0xDC00 &&
            logfont->lfFaceName[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (logfont->lfFaceName[i + 1] - 0xDC00u);
            i++;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        char bytes[4];
        size_t len;
        if (c < 0x80) {
            bytes[0] = (char)c;
            len = 1;
        } else if (c < 0x800) {
            bytes[0] = (char)(0xC0 | (c >> 6));
            bytes[1] = (char)(0x80 | (c & 0x3F));
            len = 2;
        } else if (c < 0x10000) {
            bytes[0] = (char)(0xE0 | (c >> 12));
            bytes[1] = (char)(0x80 | ((c >> 6) & 0x3F));
            bytes[2] = (char)(0x80 | (c & 0x3F));
            len = 3;
        } else {
            bytes[0] = (char)(0xF0 | (c >> 18));
            bytes[1] = (char)(0x80 | ((c >> 12) & 0x3F));
            bytes[2] = (char)(0x80 | ((c >> 6) & 0x3F));
            bytes[3] = (char)(0x80 | (c & 0x3F));
            len = 4;
        }
        // The >= keeps a byte for the terminator; a character that does not fit whole is dropped
        // together with everything after it.
        if (n + len >= capacity)
            break;
        memcpy(out + n, bytes, len);
        n += len;
    }
    out[n] = 0;
}

// The face's ascent and descent in font units as GDI takes them: the OS/2
// Windows values when the face has them, else the horizontal header's.
static void DesignExtents(FT_Face face, double* ascent, double* descent)
{
    const TT_OS2* os2 = (const TT_OS2*)FT_Get_Sfnt_Table(face, FT_SFNT_OS2);
    // Version 0xFFFF marks a face with no real OS/2 table; Windows extents that sum to zero also
    // fall back.
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        *ascent = os2->usWinAscent;
        *descent = os2->usWinDescent;
        return;
    }
    *ascent = face->ascender;
    *descent = -face->descender;
    // Without usable header extents either, the em is split 80/20, so a 2048-unit em gives 1638.4
    // and 409.6.
    if (*ascent + *descent <= 0) {
        *ascent = face->units_per_EM * 0.8;
        *descent = face->units_per_EM * 0.2;
    }
}

static int RoundToInt(double v)
{
    // Halves round up: 2.5 gives 3, and -2.5 gives -2.
    return (int)floor(v + 0.5);
}

// Sizes the font: lfHeight > 0 asks for a cell (ascent + descent) of that
// height, < 0 for an em of that height, 0 for the default cell.
static bool SetSize(HostFont* font, LONG lfHeight, int weight)
{
    FT_Face face = font->face->face;
    double ascentUnits;
    double descentUnits;
    DesignExtents(face, &ascentUnits, &descentUnits);
    const double upem = face->units_per_EM;
    // The absolute height is capped at MAX_PIXEL_HEIGHT, so -5000 asks for a 2048-pixel em.
    int64_t height = lfHeight == 0 ? DEFAULT_CELL_HEIGHT : lfHeight;
    const bool cell = height > 0;
    if (!cell)
        height = -height;
    if (height > MAX_PIXEL_HEIGHT)
        height = MAX_PIXEL_HEIGHT;

    double em;
    HostFontMetrics& m = font->metrics;
    if (cell) {
        // Cell sizing: 16 pixels on a face with ascent 1900, descent 500 and a 2048 em gives an em
        // of 13.65, ascent 13 and descent 3; the descent takes the remainder, so the two always
        // sum to the height.
        em = (double)height * upem / (ascentUnits + descentUnits);
        m.ascent = RoundToInt((double)height * ascentUnits / (ascentUnits + descentUnits));
        m.descent = (int)height - m.ascent;
    } else {
        em = (double)height;
        // Em sizing: -12 on the same face gives ascent 11 and descent 3, a cell of 14.
        m.ascent = RoundToInt(ascentUnits * em / upem);
        m.descent = RoundToInt(descentUnits * em / upem);
    }
    // The em in 26.6 fixed point, at least one pixel.
    FT_F26Dot6 em26 = (FT_F26Dot6)floor(em * 64 + 0.5);
    if (em26 < 64)
        em26 = 64;
    // At 72 DPI a point is a pixel, so the char size is the em in pixels; this font's own FT_Size
    // must be active first because the face is shared.
    if (FT_Activate_Size(font->size) != 0 || FT_Set_Char_Size(face, 0, em26, 72, 72) != 0)
        return false;

    const double scale = em / upem;
    if (font->embolden != 0) {
        // As FreeType's own emboldening: a twenty-fourth of the em, at least a pixel.
        int px = RoundToInt(em / 24);
        // An em of 13.65 gives one pixel and an em of 48 gives two; this replaces the 64 that
        // NewFont set only as a flag.
        font->embolden = (FT_Pos)(px < 1 ? 1 : px) * 64;
    }
    const int extra = (int)(font->embolden / 64);
    // Internal leading is the part of the cell above the em: 16 - 14 = 2 in the cell example; it
    // is never negative.
    m.internalLeading = m.ascent + m.descent - RoundToInt(em);
    if (m.internalLeading < 0)
        m.internalLeading = 0;
    m.externalLeading = 0;
    const TT_HoriHeader* hhea = (const TT_HoriHeader*)FT_Get_Sfnt_Table(face, FT_SFNT_HHEA);
    if (hhea != nullptr) {
        // The hhea line gap, less however much the chosen extents already exceed the hhea ones; a
        // face whose Windows extents swallow the gap gets 0.
        const double gap = hhea->Line_Gap - ((ascentUnits + descentUnits) - (hhea->Ascender - hhea->Descender));
        if (gap > 0)
            m.externalLeading = RoundToInt(gap * scale);
    }
    m.maxCharWidth = RoundToInt(face->max_advance_width * scale) + extra;
    const TT_OS2* os2 = (const TT_OS2*)FT_Get_Sfnt_Table(face, FT_SFNT_OS2);
    // The OS/2 average width is used when present; otherwise the -1 makes NewFont measure 'x'.
    if (os2 != nullptr && os2->version != 0xFFFF && os2->xAvgCharWidth > 0)
        m.aveCharWidth = RoundToInt(os2->xAvgCharWidth * scale) + extra;
    else
        m.aveCharWidth = -1;  // measured from 'x' once the font is usable
    m.weight = weight;
    return true;
}

static HostFont* NewFont(const LOGFONTW* logfont)
{
    char family[4 * LF_FACESIZE + 1];
    FamilyOf(logfont, family, sizeof family);
    // Weight 0 or below means FW_NORMAL, and anything over 1000 becomes 1000; 600 and above asks
    // the matcher for a bold face.
    const int weight = logfont->lfWeight <= 0 ? FW_NORMAL : logfont->lfWeight > 1000 ? 1000 : (int)logfont->lfWeight;
    const bool bold = weight >= 600;
    HostFaceChoice choice;
    if (!HostMatchFace(family, bold, &choice))
        return nullptr;
    HostFont* font = (HostFont*)calloc(1, sizeof(HostFont));
    if (font == nullptr)
        return nullptr;
    font->face = HostAcquireFace(choice);
    if (font->face == nullptr) {
        free(font);
        return nullptr;
    }
    if (FT_New_Size(font->face->face, &font->size) != 0) {
        HostReleaseFace(font->face);
        free(font);
        return nullptr;
    }
    // When the match asks for synthetic bold, 64 only marks it; SetSize turns it into the width
    // for the size.
    font->embolden = choice.embolden ? 64 : 0;
    // Every byte 0xFF makes every int16_t advance -1, meaning not measured.
    memset(font->advances, 0xFF, sizeof font->advances);
    // On failure, HostDestroyFont undoes the size and the face hold; the images are all still null
    // from calloc.
    if (!SetSize(font, logfont->lfHeight, weight)) {
        HostDestroyFont(font);
        return nullptr;
    }
    // Measured only after SetSize, since HostAdvance loads the glyph at the size just set.
    if (font->metrics.aveCharWidth < 0)
        font->metrics.aveCharWidth = HostAdvance(font, u'x');
    return font;
}

void HostDestroyFont(HostFont* font)
{
    if (font == nullptr)
        return;
    if (font->size != nullptr)
        FT_Done_Size(font->size);
    // Frees every cached glyph image; the slots still null cost nothing.
    for (RenderedGlyph* image : font->images)
        free(image);
    HostReleaseFace(font->face);
    free(font);
}

HFONT CreateFontIndirectW(const LOGFONTW* logfont)
{
    if (logfont == nullptr)
        return nullptr;
    HostFont* font = NewFont(logfont);
    if (font == nullptr)
        return nullptr;
    HostObject* o = (HostObject*)calloc(1, sizeof(HostObject));
    if (o == nullptr) {
        HostDestroyFont(font);
        return nullptr;
    }
    o->kind = HOST_OBJECT_FONT;
    o->font = font;
    HFONT handle = (HFONT)HostAddObject(o);
    // If the object cannot be registered, the font is destroyed and null is returned.
    if (handle == nullptr)
        HostDestroyFont(font);
    return handle;
}

HostFont* HostFontOf(HFONT handle)
{
    HostObject* o = HostLookup(handle, HOST_OBJECT_FONT);
    if (o == nullptr)
        return nullptr;
    // A stock font object gets its font on first use, made with an empty face name and height 0,
    // so it is HostMatchFace's pick for no name at a 16-pixel cell; a failure leaves it null and
    // is tried again on the next call.
    if (o->font == nullptr && o->stock) {
        LOGFONTW system = {};
        system.lfWeight = FW_NORMAL;
        o->font = NewFont(&system);
    }
    return o->font;
}

const HostFontMetrics* HostMetricsOf(const HostFont* font)
{
    // font must not be null; HostFontOf gives null for a handle that is not a font.
    return &font->metrics;
}
