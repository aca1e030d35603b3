// Selecting and deleting GDI objects, pens and brushes: the API over the
// handle table, which hands each kind's end to the file that made it.
#include <stdlib.h>

#include "host_fonts.h"

static void Destroy(const void* handle)
{
    HostObject* o = HostLookupAny(handle);
    if (o != nullptr && o->kind == HOST_OBJECT_FONT)
        HostDestroyFont(o->font);
    if (o != nullptr && o->kind == HOST_OBJECT_BITMAP)
        free(o->bitmap.pixels);
    HostRemoveObject(handle);
}

void HostReleaseSelection(const void* handle)
{
    HostObject* o = HostLookupAny(handle);
    if (o == nullptr || o->selections <= 0)
        return;
    o->selections--;
    if (o->selections == 0 && o->deletePending)
        Destroy(handle);
}

HDC HostAddDc(HostObject* o)
{
    o->kind = HOST_OBJECT_DC;
    o->dc.textColour = RGB(0, 0, 0);
    o->dc.backColour = RGB(255, 255, 255);
    o->dc.backMode = OPAQUE;
    HDC dc = (HDC)HostAddObject(o);
    if (dc == nullptr)
        return nullptr;
    // A new DC holds the stock objects, as GDI's do; only a compatible DC
    // draws into a selected bitmap.
    if (o->dc.compatible)
        SelectObject(dc, GetStockObject(HOST_STOCK_BITMAP));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    return dc;
}

void HostRemoveDc(HDC dc)
{
    HostObject* o = HostLookup(dc, HOST_OBJECT_DC);
    if (o == nullptr)
        return;
    const void* selected[4] = {o->dc.bitmap, o->dc.font, o->dc.pen, o->dc.brush};
    HostRemoveObject(dc);
    for (const void* handle : selected)
        HostReleaseSelection(handle);
}

static void* AddBrush(COLORREF colour)
{
    HostObject* o = (HostObject*)calloc(1, sizeof(HostObject));
    if (o == nullptr)
        return nullptr;
    o->kind = HOST_OBJECT_BRUSH;
    o->brush = HostBrush{colour, false};
    return HostAddObject(o);
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    return (HBRUSH)AddBrush(colour);
}

HPEN CreatePen(int style, int width, COLORREF colour)
{
    HostObject* o = (HostObject*)calloc(1, sizeof(HostObject));
    if (o == nullptr)
        return nullptr;
    o->kind = HOST_OBJECT_PEN;
    // Wider pens than this would only cost time; nothing the program draws needs them.
    const int maxWidth = 256;
    const int w = width < 1 ? 1 : width > maxWidth ? maxWidth : width;
    o->pen = HostPen{colour, w, style == PS_NULL};
    return (HPEN)HostAddObject(o);
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    HostObject* d = HostLookup(dc, HOST_OBJECT_DC);
    if (d == nullptr)
        return nullptr;
    switch (type) {
    case OBJ_PEN: return d->dc.pen;
    case OBJ_BRUSH: return d->dc.brush;
    case OBJ_FONT: return d->dc.font;
    default: return nullptr;
    }
}

// Selects a bitmap into a compatible DC and returns the one it replaces.
static void* SelectBitmap(HostDc* dc, HBITMAP handle, HostObject* bitmap)
{
    void* previous = dc->bitmap != nullptr ? (void*)dc->bitmap : GetStockObject(HOST_STOCK_BITMAP);
    dc->bitmap = handle;
    dc->pixels = bitmap->bitmap.pixels;
    dc->width = bitmap->bitmap.width;
    dc->height = bitmap->bitmap.height;
    return previous;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    HostObject* d = HostLookup(dc, HOST_OBJECT_DC);
    HostObject* o = HostLookupAny(object);
    if (d == nullptr || o == nullptr || o->deletePending)
        return nullptr;
    void* previous;
    switch (o->kind) {
    case HOST_OBJECT_FONT:
        previous = d->dc.font;
        d->dc.font = (HFONT)object;
        break;
    case HOST_OBJECT_PEN:
        previous = d->dc.pen;
        d->dc.pen = (HPEN)object;
        break;
    case HOST_OBJECT_BRUSH:
        previous = d->dc.brush;
        d->dc.brush = (HBRUSH)object;
        break;
    case HOST_OBJECT_BITMAP:
        // Only a compatible DC draws into a selected bitmap; a surface keeps its own.
        if (!d->dc.compatible)
            return nullptr;
        previous = SelectBitmap(&d->dc, (HBITMAP)object, o);
        break;
    default:
        return nullptr;
    }
    o->selections++;
    HostReleaseSelection(previous);
    return previous;
}

BOOL DeleteObject(HGDIOBJ object)
{
    HostObject* o = HostLookupAny(object);
    if (o == nullptr || o->kind == HOST_OBJECT_DC)
        return FALSE;
    if (o->stock)
        return TRUE;
    // As GDI does, an object still selected goes when its last DC lets go.
    if (o->selections > 0) {
        o->deletePending = true;
        return TRUE;
    }
    Destroy(object);
    return TRUE;
}
