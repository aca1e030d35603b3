// The handle table behind every GDI object of the host layer, with the stock
// objects in its first slots.
#include <stdlib.h>

#include "host_gdi_objects.h"

// Handles are (generation << 16) | (slot + 1): never null, and a retired
// handle stops matching once its slot's generation moves on. The first
// STOCK_SLOTS slots hold the stock objects at their GetStockObject index.
enum { MAX_SLOTS = 0xFFFF, STOCK_SLOTS = 18, MAX_GENERATION = 0x7FFF };

// A slot is free while object is null; its generation, 1 to MAX_GENERATION, is the high half of
// the handle it gives out.
struct Slot {
    HostObject* object;
    uint16_t generation;
};

// Made on first use by EnsureTable with 256 slots, then doubled by Grow; slotCount is its length.
static Slot* slots;
static int slotCount;
// Where HostAddObject starts looking for a free slot; it never points into the stock slots.
static int searchFrom = STOCK_SLOTS;
// Stock objects live here, not on the heap, so HostRemoveObject never frees them.
static HostObject stockObjects[STOCK_SLOTS];

static void* HandleOf(int slot)
{
    // Slot 20 at generation 3 gives 0x30015; the +1 keeps slot 0 from giving null.
    return (void*)(((uintptr_t)slots[slot].generation << 16) | (uintptr_t)(slot + 1));
}

static void SetStockBrush(int index, COLORREF colour, bool null)
{
    HostObject* o = &stockObjects[index];
    o->kind = HOST_OBJECT_BRUSH;
    o->stock = true;
    o->brush = HostBrush{colour, null};
    slots[index].object = o;
}

static void SetStockPen(int index, COLORREF colour, bool null)
{
    HostObject* o = &stockObjects[index];
    o->kind = HOST_OBJECT_PEN;
    o->stock = true;
    o->pen = HostPen{colour, 1, null};
    slots[index].object = o;
}

// Every path that hands out a handle calls this first; stock indices not set here (9 to 12, 14 to
// 16) stay null.
static bool EnsureTable()
{
    if (slots != nullptr)
        return true;
    const int initial = 256;
    slots = (Slot*)calloc((size_t)initial, sizeof(Slot));
    if (slots == nullptr)
        return false;
    slotCount = initial;
    for (int i = 0; i < initial; i++)
        slots[i].generation = 1;
    SetStockBrush(WHITE_BRUSH, RGB(255, 255, 255), false);
    SetStockBrush(LTGRAY_BRUSH, RGB(192, 192, 192), false);
    SetStockBrush(GRAY_BRUSH, RGB(128, 128, 128), false);
    SetStockBrush(DKGRAY_BRUSH, RGB(64, 64, 64), false);
    SetStockBrush(BLACK_BRUSH, RGB(0, 0, 0), false);
    SetStockBrush(NULL_BRUSH, RGB(0, 0, 0), true);
    SetStockPen(WHITE_PEN, RGB(255, 255, 255), false);
    SetStockPen(BLACK_PEN, RGB(0, 0, 0), false);
    SetStockPen(NULL_PEN, RGB(0, 0, 0), true);
    // The system font is realised when first used (host_font_objects.cpp).
    stockObjects[SYSTEM_FONT].kind = HOST_OBJECT_FONT;
    stockObjects[SYSTEM_FONT].stock = true;
    slots[SYSTEM_FONT].object = &stockObjects[SYSTEM_FONT];
    // One white pixel, marked one-bit, as the bitmap a new compatible DC holds.
    static uint32_t stockBitmapPixel = 0x00FFFFFFu;
    stockObjects[HOST_STOCK_BITMAP].kind = HOST_OBJECT_BITMAP;
    stockObjects[HOST_STOCK_BITMAP].stock = true;
    stockObjects[HOST_STOCK_BITMAP].bitmap = HostBitmap{&stockBitmapPixel, 1, 1, true};
    slots[HOST_STOCK_BITMAP].object = &stockObjects[HOST_STOCK_BITMAP];
    return true;
}

static int SlotOf(const void* handle)
{
    const uintptr_t v = (uintptr_t)handle;
    // The largest handle that can exist is (0x7FFF << 16) | 0xFFFF = 0x7FFFFFFF, so anything above
    // it is refused without touching the table.
    if (slots == nullptr || v == 0 || v > 0x7FFFFFFFu)
        return -1;
    const int slot = (int)(v & 0xFFFF) - 1;
    if (slot < 0 || slot >= slotCount || slots[slot].object == nullptr)
        return -1;
    // A handle whose slot was freed and reused carries the older generation and stops here.
    if (slots[slot].generation != (uint16_t)(v >> 16))
        return -1;
    return slot;
}

HostObject* HostLookupAny(const void* handle)
{
    const int slot = SlotOf(handle);
    return slot < 0 ? nullptr : slots[slot].object;
}

HostObject* HostLookup(const void* handle, HostObjectKind kind)
{
    HostObject* o = HostLookupAny(handle);
    return o != nullptr && o->kind == kind ? o : nullptr;
}

static bool Grow()
{
    if (slotCount >= MAX_SLOTS)
        return false;
    // Doubles up to MAX_SLOTS. On a failed realloc the old table is kept as it was.
    int count = slotCount * 2;
    if (count > MAX_SLOTS)
        count = MAX_SLOTS;
    Slot* grown = (Slot*)realloc(slots, (size_t)count * sizeof(Slot));
    if (grown == nullptr)
        return false;
    for (int i = slotCount; i < count; i++)
        grown[i] = Slot{nullptr, 1};
    // Only the new slots can be free after a full pass, so the search resumes at the first of
    // them.
    searchFrom = slotCount;
    slots = grown;
    slotCount = count;
    return true;
}

void* HostAddObject(HostObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (!EnsureTable()) {
        free(object);
        return nullptr;
    }
    for (int pass = 0; pass < 2; pass++) {
        for (int n = 0; n < slotCount - STOCK_SLOTS; n++) {
            // Wraps round the non-stock slots. With 256 slots and searchFrom 255, n = 0 tries slot
            // 255 and n = 1 tries slot 18.
            const int slot = STOCK_SLOTS + (searchFrom - STOCK_SLOTS + n) % (slotCount - STOCK_SLOTS);
            if (slots[slot].object == nullptr) {
                slots[slot].object = object;
                searchFrom = slot + 1 < slotCount ? slot + 1 : STOCK_SLOTS;
                return HandleOf(slot);
            }
        }
        // The table grows at most once per call; a failed grow ends the search.
        if (pass == 0 && !Grow())
            break;
    }
    free(object);
    return nullptr;
}

void HostRemoveObject(const void* handle)
{
    const int slot = SlotOf(handle);
    // Also covers -1, an unknown or stale handle, so neither frees anything.
    if (slot < STOCK_SLOTS)
        return;
    free(slots[slot].object);
    slots[slot].object = nullptr;
    // Wraps to 1 after MAX_GENERATION, keeping handles within what SlotOf accepts.
    slots[slot].generation = slots[slot].generation >= MAX_GENERATION ? 1 : slots[slot].generation + 1;
}

HGDIOBJ GetStockObject(int index)
{
    // An index in range but with no stock object, such as 9, gives null.
    if (index < 0 || index >= STOCK_SLOTS || !EnsureTable() || slots[index].object == nullptr)
        return nullptr;
    return HandleOf(index);
}
