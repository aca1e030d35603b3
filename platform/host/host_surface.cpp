/*
 * Creates in-memory drawing surfaces as device contexts, reads their pixels back, saves them as
 * PNG, and fills clipped rectangles for the drawing code. A surface's pixel buffer is allocated
 * here and attached to a DC object before HostAddDc registers it. HostDestroySurface frees that
 * buffer before HostRemoveDc releases the DC's selections. It refuses compatible DCs, whose pixels
 * come from the bitmap selected into them.
 */
#include "host_surface.h"

#include <stdlib.h>

#include "../png_writer.h"
#include "host_gdi_objects.h"

HDC HostCreateSurface(int width, int height)
{
    if (width <= 0 || height <= 0 || width > HOST_SURFACE_MAX_SIDE || height > HOST_SURFACE_MAX_SIDE)
        return nullptr;
    // The product is taken in size_t so that two sides within the side limit cannot overflow
    // before the pixel-count limit is checked.
    const size_t count = (size_t)width * (size_t)height;
    if (count > (size_t)HOST_SURFACE_MAX_PIXELS)
        return nullptr;
    uint32_t* pixels = (uint32_t*)malloc(count * sizeof(uint32_t));
    if (pixels == nullptr)
        return nullptr;
    for (size_t i = 0; i < count; i++)
        pixels[i] = 0x00FFFFFFu;
    HostObject* o = (HostObject*)calloc(1, sizeof(HostObject));
    if (o == nullptr) {
        free(pixels);
        return nullptr;
    }
    o->dc.pixels = pixels;
    o->dc.width = width;
    o->dc.height = height;
    HDC dc = HostAddDc(o);
    if (dc == nullptr)
        free(pixels);
    return dc;
}

void HostDestroySurface(HDC dc)
{
    HostObject* o = HostLookup(dc, HOST_OBJECT_DC);
    // A compatible DC's pixels belong to its selected bitmap, so they are not freed here.
    if (o == nullptr || o->dc.compatible)
        return;
    free(o->dc.pixels);
    // Cleared before HostRemoveDc, so the DC never points at the freed buffer while its selections
    // are released.
    o->dc.pixels = nullptr;
    HostRemoveDc(dc);
}

static HostDc* SurfaceOf(HDC dc)
{
    HostObject* o = HostLookup(dc, HOST_OBJECT_DC);
    return o != nullptr ? &o->dc : nullptr;
}

COLORREF HostSurfacePixel(HDC dc, int x, int y)
{
    HostDc* d = SurfaceOf(dc);
    if (d == nullptr || x < 0 || y < 0 || x >= d->width || y >= d->height)
        return CLR_INVALID;
    // Rows are stored top to bottom with no padding: on a surface 10 wide, (3, 2) is element 2 *
    // 10 + 3 = 23.
    return HostColourOf(d->pixels[(size_t)y * (size_t)d->width + (size_t)x]);
}

const uint32_t* HostSurfacePixels(HDC dc, int* width, int* height)
{
    HostDc* d = SurfaceOf(dc);
    if (d == nullptr)
        return nullptr;
    if (width != nullptr)
        *width = d->width;
    if (height != nullptr)
        *height = d->height;
    return d->pixels;
}

bool HostSaveSurfacePng(HDC dc, const char* path)
{
    HostDc* d = SurfaceOf(dc);
    if (d == nullptr)
        return false;
    return WritePngFile(path, d->pixels, d->width, d->height, (size_t)d->width);
}

// Right and bottom are exclusive. The 64-bit bounds let callers pass sums such as x + width
// without overflow, and clipping happens before any index is formed. For example, left -5 and
// right 3 on a 10-wide surface fill columns 0 to 2.
void HostFillPixels(HostDc* dc, int64_t left, int64_t top, int64_t right, int64_t bottom, COLORREF colour)
{
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    if (right > dc->width)
        right = dc->width;
    if (bottom > dc->height)
        bottom = dc->height;
    if (left >= right || top >= bottom)
        return;
    const uint32_t pixel = HostPixelOf(colour);
    for (int64_t y = top; y < bottom; y++) {
        uint32_t* row = dc->pixels + (size_t)y * (size_t)dc->width;
        for (int64_t x = left; x < right; x++)
            row[x] = pixel;
    }
}
