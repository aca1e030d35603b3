// One-bit bitmaps, compatible DCs and StretchBlt: what the index list needs
// to draw its tree glyphs.
#include <stdlib.h>

#include "host_gdi_objects.h"
#include "host_surface.h"

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    // Only one plane of one bit per pixel is taken; any other format, or a side that is not
    // positive or exceeds HOST_SURFACE_MAX_SIDE, gives null.
    if (planes != 1 || bitsPerPixel != 1 || width <= 0 || height <= 0 || width > HOST_SURFACE_MAX_SIDE
        || height > HOST_SURFACE_MAX_SIDE)
        return nullptr;
    const size_t count = (size_t)width * (size_t)height;
    // Each source bit becomes one 32-bit pixel: white for a set bit, black for a clear one.
    uint32_t* pixels = (uint32_t*)malloc(count * sizeof(uint32_t));
    HostObject* o = (HostObject*)calloc(1, sizeof(HostObject));
    if (pixels == nullptr || o == nullptr) {
        free(pixels);
        free(o);
        return nullptr;
    }
    const BYTE* rows = (const BYTE*)bits;
    // Source rows are padded to whole 16-bit words, so a width of 20 needs 3 bytes a row but takes
    // 4.
    const size_t stride = ((size_t)width + 15) / 16 * 2;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            // Without bits every pixel starts white; bit 7 of each byte is the leftmost of its
            // eight pixels.
            const bool white = rows == nullptr || (rows[(size_t)y * stride + (size_t)x / 8] & (0x80u >> (x % 8))) != 0;
            pixels[(size_t)y * (size_t)width + (size_t)x] = white ? 0x00FFFFFFu : 0;
        }
    }
    o->kind = HOST_OBJECT_BITMAP;
    o->bitmap = HostBitmap{pixels, width, height, true};
    HBITMAP handle = (HBITMAP)HostAddObject(o);
    if (handle == nullptr)
        free(pixels);
    return handle;
}

HDC CreateCompatibleDC(HDC)
{
    HostObject* o = (HostObject*)calloc(1, sizeof(HostObject));
    if (o == nullptr)
        return nullptr;
    o->dc.compatible = true;
    return HostAddDc(o);
}

BOOL DeleteDC(HDC dc)
{
    HostObject* o = HostLookup(dc, HOST_OBJECT_DC);
    // Only DCs made by CreateCompatibleDC are deleted here; any other DC gives FALSE.
    if (o == nullptr || !o->dc.compatible)
        return FALSE;
    HostRemoveDc(dc);
    return TRUE;
}

BOOL StretchBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop)
{
    HostObject* t = HostLookup(target, HOST_OBJECT_DC);
    HostObject* s = HostLookup(source, HOST_OBJECT_DC);
    if (t == nullptr || s == nullptr || rop != SRCCOPY || width <= 0 || height <= 0 || sourceWidth <= 0
        || sourceHeight <= 0)
        return FALSE;
    // Only a compatible DC with a mono bitmap selected has its pixels mapped to colours; every
    // other source is copied as it is.
    const HostObject* bitmap = s->dc.compatible ? HostLookup(s->dc.bitmap, HOST_OBJECT_BITMAP) : nullptr;
    const bool mono = bitmap != nullptr && bitmap->bitmap.mono;
    const uint32_t ink = HostPixelOf(t->dc.textColour);
    const uint32_t paper = HostPixelOf(t->dc.backColour);
    for (int row = 0; row < height; row++) {
        const int64_t ty = (int64_t)y + row;
        if (ty < 0 || ty >= t->dc.height)
            continue;
        // Nearest-neighbour scaling: target row r reads source row sourceY + r * sourceHeight /
        // height, so squeezing 8 rows into 4 reads rows 0, 2, 4 and 6.
        const int64_t sy = sourceY + (int64_t)row * sourceHeight / height;
        for (int col = 0; col < width; col++) {
            const int64_t tx = (int64_t)x + col;
            if (tx < 0 || tx >= t->dc.width)
                continue;
            const int64_t sx = sourceX + (int64_t)col * sourceWidth / width;
            // Pixels that fall outside either surface are skipped one by one, not clipped in
            // advance.
            if (sx < 0 || sy < 0 || sx >= s->dc.width || sy >= s->dc.height)
                continue;
            uint32_t p = s->dc.pixels[sy * s->dc.width + sx];
            // A black source pixel takes the target's text colour and any other pixel its
            // background colour.
            if (mono)
                p = p == 0 ? ink : paper;
            t->dc.pixels[ty * t->dc.width + tx] = p;
        }
    }
    return TRUE;
}
