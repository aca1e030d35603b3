// Measuring the glyphs code by code drawing places: each unit's extent and
// ink in one font and its rows, the gap kept around marks, and a final
// kaf's bowl.
#include <stdlib.h>
#include <string.h>

#include "../platform/allocation.h"
#include "placed_glyphs.h"
#include "text_pane.h"
#include "view_units.h"

enum {
    FINAL_KAF_UNIT = 0x05DA,
    FINAL_KAF_DAGESH_UNIT = 0xFB3A,
    // Larger glyph pictures are not searched for a bowl.
    BOWL_PICTURE_LIMIT = 1 << 20,
};

static int16_t Narrow(long v)
{
    return (int16_t)(v > INT16_MAX ? INT16_MAX : v < INT16_MIN ? INT16_MIN : v);
}

static const MAT2 IDENTITY = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// Batchable only when the face has the glyph and the platform gives its ink.
static void MeasureUnit(HDC dc, WCHAR unit, long ascent, PlacedUnit* out)
{
    memset(out, 0, sizeof *out);
    out->shape = NO_SHAPE;
    SIZE size = {0, 0};
    if (!GetTextExtentExPointW(dc, &unit, 1, 0, nullptr, nullptr, &size))
        return;
    out->extent = Narrow(size.cx);
    out->cellHeight = Narrow(size.cy);
    WORD glyph = 0xFFFF;
    // A glyph the face lacks may come from another face when drawn alone.
    if (GetGlyphIndicesW(dc, &unit, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) != 1 || glyph == 0xFFFF)
        return;
    GLYPHMETRICS metrics;
    if (GetGlyphOutlineW(dc, unit, GGO_METRICS, &metrics, 0, nullptr, &IDENTITY) == GDI_ERROR)
        return;
    const long left = metrics.gmptGlyphOrigin.x;
    const long top = ascent - metrics.gmptGlyphOrigin.y;
    out->inkLeft = Narrow(left);
    out->inkRight = Narrow(left + (long)metrics.gmBlackBoxX);
    out->inkTop = Narrow(top);
    out->inkBottom = Narrow(top + (long)metrics.gmBlackBoxY);
    out->batchable = size.cx == out->extent && size.cy == out->cellHeight;
}

static bool InkAt(const BYTE* bits, int rowBytes, int col, int row)
{
    return (bits[(size_t)row * (size_t)rowBytes + (size_t)(col >> 3)] & (0x80 >> (col & 7))) != 0;
}

// Reads a measured unit's picture: its rows go to placed's spans while they
// have room. GDI gives a blank glyph (a space) a one-pixel box at the pen's
// baseline; it has no ink, lest that pixel stand in the marks' way.
static void MeasureShape(HDC dc, WCHAR unit, PlacedUnit* out, PlacedGlyphs* placed)
{
    const int width = out->inkRight - out->inkLeft;
    const int height = out->inkBottom - out->inkTop;
    if (!out->batchable || width <= 0 || height <= 0)
        return;
    GLYPHMETRICS m;
    const DWORD size = GetGlyphOutlineW(dc, unit, GGO_BITMAP, &m, 0, nullptr, &IDENTITY);
    if (size == 0 && width == 1 && height == 1) {
        out->inkRight = out->inkLeft;
        return;
    }
    const int rowBytes = (width + 31) / 32 * 4;
    if (size == GDI_ERROR || size > BOWL_PICTURE_LIMIT || (int)m.gmBlackBoxX != width
        || (int)m.gmBlackBoxY != height || (size_t)rowBytes * (size_t)height > size)
        return;
    BYTE* bits = (BYTE*)Allocate(size);
    if (bits == nullptr)
        return;
    const bool read = GetGlyphOutlineW(dc, unit, GGO_BITMAP, &m, size, bits, &IDENTITY) == size;
    const bool room = placed->spanCount + height <= SHAPE_SPANS;
    bool any = false;
    for (int row = 0; read && row < height; row++) {
        int left = 0;
        while (left < width && !InkAt(bits, rowBytes, left, row))
            left++;
        int right = width;
        while (right > left && !InkAt(bits, rowBytes, right - 1, row))
            right--;
        any = any || left < right;
        if (room)
            placed->spans[placed->spanCount + row] = InkSpan{Narrow(left), Narrow(right)};
    }
    free(bits);
    if (read && !any && width == 1 && height == 1) {
        out->inkRight = out->inkLeft;
        return;
    }
    if (read && any && room) {
        out->shape = (uint16_t)placed->spanCount;
        placed->spanCount += height;
    }
}

// A final kaf is a roof on a stem at its right: its bowl is what lies under
// the roof, left of the stem, above the baseline. Found on the glyph's
// picture: the stem's left edge halfway down to the baseline, the roof's
// underside over the bowl's middle. Relative to the pen and the cell's top.
static InkRect MeasureBowl(HDC dc, WCHAR unit, long ascent)
{
    const InkRect none = {0, 0, 0, 0};
    GLYPHMETRICS m;
    const DWORD size = GetGlyphOutlineW(dc, unit, GGO_BITMAP, &m, 0, nullptr, &IDENTITY);
    if (size == GDI_ERROR || size == 0 || size > BOWL_PICTURE_LIMIT)
        return none;
    const int width = (int)m.gmBlackBoxX;
    const int height = (int)m.gmBlackBoxY;
    const int baseline = m.gmptGlyphOrigin.y;  // rows from the ink's top
    const int rowBytes = (width + 31) / 32 * 4;
    if (width < 3 || baseline < 3 || baseline > height || (size_t)rowBytes * (size_t)height > size)
        return none;
    BYTE* bits = (BYTE*)Allocate(size);
    if (bits == nullptr)
        return none;
    InkRect bowl = none;
    if (GetGlyphOutlineW(dc, unit, GGO_BITMAP, &m, size, bits, &IDENTITY) == size) {
        const int middle = baseline / 2;
        int stem = 0;
        while (stem < width && !InkAt(bits, rowBytes, stem, middle))
            stem++;
        const int column = stem / 2;
        int roof = 0;
        while (roof < baseline && !InkAt(bits, rowBytes, column, roof))
            roof++;
        while (roof < baseline && InkAt(bits, rowBytes, column, roof))
            roof++;
        if (stem >= 2 && stem < width && roof < baseline) {
            const int left = m.gmptGlyphOrigin.x;
            const int top = (int)ascent - m.gmptGlyphOrigin.y;
            bowl = InkRect{left, top + roof, left + stem, top + baseline};
        }
    }
    free(bits);
    return bowl;
}

static int GapOf(const TEXTMETRICW& tm)
{
    // Print sets the marks a hairline apart: a twentieth of the em.
    const int em = tm.tmHeight - tm.tmInternalLeading;
    const int gap = (em + 10) / 20;
    return gap > 1 ? gap : 1;
}

// The units a code draws as measured: every mark whatever the view, a
// holam after the letter it rides on. ROLE_NONE for a code that draws none.
static UnitRole MeasuredUnits(int code, int view, WCHAR* first, WCHAR* second)
{
    ShownUnits shown = UnitsShown((unsigned)code, 0, view);
    if (shown.role == ROLE_NONE)
        shown = UnitsShown((unsigned)code, 0, VIEW_CANTILLATION);
    if (shown.first == 0)
        return ROLE_NONE;
    *first = shown.first;
    *second = shown.second;
    if (*second != 0 && *first == HOLAM_UNIT) {
        *first = *second;
        *second = HOLAM_UNIT;
    }
    return shown.role;
}

static void MeasurePlacedGlyphs(HDC dc, FontCacheEntry* entry)
{
    HGDIOBJ previous = SelectObject(dc, entry->font);
    TEXTMETRICW tm;
    const bool metrics = GetTextMetricsW(dc, &tm) != 0;
    const int view = entry->view;
    PlacedGlyphs* placed = &entry->placed;
    memset(placed->units, 0, sizeof placed->units);
    memset(placed->bowls, 0, sizeof placed->bowls);
    for (int code = 1; code < CODE_COUNT && metrics; code++) {
        WCHAR first, second;
        if (MeasuredUnits(code, view, &first, &second) == ROLE_NONE)
            continue;
        PlacedUnit* units = placed->units[code];
        MeasureUnit(dc, first, tm.tmAscent, &units[0]);
        if (second != 0)
            MeasureUnit(dc, second, tm.tmAscent, &units[1]);
    }
    // The points' and marks' shapes first, then the letters' as room allows.
    placed->spanCount = 0;
    for (int pass = 0; pass < 2 && metrics; pass++) {
        for (int code = 1; code < CODE_COUNT; code++) {
            WCHAR first, second;
            const UnitRole role = MeasuredUnits(code, view, &first, &second);
            if (role == ROLE_NONE || (role == ROLE_BASE) != (pass == 1))
                continue;
            MeasureShape(dc, first, &placed->units[code][0], placed);
            if (second != 0)
                MeasureShape(dc, second, &placed->units[code][1], placed);
        }
    }
    placed->gap = 1;
    placed->cellHeight = 0;
    if (metrics) {
        placed->gap = Narrow(GapOf(tm));
        placed->cellHeight = Narrow(tm.tmHeight);
        placed->bowls[0] = MeasureBowl(dc, FINAL_KAF_UNIT, tm.tmAscent);
        placed->bowls[1] = MeasureBowl(dc, FINAL_KAF_DAGESH_UNIT, tm.tmAscent);
    }
    placed->measured = true;
    if (previous != nullptr)
        SelectObject(dc, previous);
}

const InkSpan* ShapeOf(const PlacedGlyphs* placed, const PlacedUnit& unit)
{
    if (placed == nullptr || unit.shape == NO_SHAPE || unit.shape + (unit.inkBottom - unit.inkTop) > placed->spanCount)
        return nullptr;
    return &placed->spans[unit.shape];
}

const InkRect* BowlOf(const PlacedGlyphs* placed, WCHAR letter)
{
    if (placed == nullptr)
        return nullptr;
    const InkRect* bowl = letter == FINAL_KAF_UNIT ? &placed->bowls[0]
                          : letter == FINAL_KAF_DAGESH_UNIT ? &placed->bowls[1]
                                                            : nullptr;
    return bowl != nullptr && bowl->right > bowl->left && bowl->bottom > bowl->top ? bowl : nullptr;
}

const PlacedGlyphs* EntryGlyphs(HDC dc, FontCacheEntry* entry)
{
    if (entry == nullptr || entry->font == nullptr)
        return nullptr;
    if (!entry->placed.measured)
        MeasurePlacedGlyphs(dc, entry);
    return &entry->placed;
}

FontCacheEntry* WidthTableEntry(TextPane* pane)
{
    // The glyphs are measured in the entry's font: a DC that holds another
    // font draws code by code.
    HGDIOBJ selected = GetCurrentObject(pane->dc, OBJ_FONT);
    for (FontCacheEntry* entry = pane->fontCache; entry != nullptr; entry = entry->next)
        if (entry->widths == pane->widthTable)
            return entry->font != nullptr && entry->font == selected ? entry : nullptr;
    return nullptr;
}

const PlacedGlyphs* PaneGlyphs(TextPane* pane)
{
    if (pane == nullptr)
        return nullptr;
    for (FontCacheEntry* entry = pane->fontCache; entry != nullptr; entry = entry->next)
        if (entry->widths == pane->widthTable)
            return EntryGlyphs(pane->dc, entry);
    return nullptr;
}
