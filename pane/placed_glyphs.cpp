#include "placed_glyphs.h"

#include <string.h>

#include "text_pane.h"

enum {
    HOLAM_UNIT = 0x05B9,
    HOLAM_BOX = 3,
    // Glyphs one ExtTextOutW takes before the batch is drawn and a new one begun.
    BATCH_UNITS = 128,
};

void WalkRunByCode(const uint16_t* table, const BYTE* codes, int count, RECT box, UnitDrawer drawer, void* context)
{
    // Nothing is drawn to the right of the box yet: a point that comes before
    // any letter gets an empty box at the right end instead of the whole box.
    RECT r = box;
    r.left = r.right;
    int last = 0;  // width of the last letter drawn
    for (int i = count - 1; i >= 0; i--) {
        const BYTE b = codes[i];
        if (b >= FIRST_POINT_CODE && b < HOLAM_CODE) {
            r.right += last;  // the letter's own box
        } else if (b == HOLAM_CODE) {
            r.right = r.left + HOLAM_BOX;
            last = HOLAM_BOX;
        } else {
            const int w = table != nullptr && b >= FIRST_WIDTH_CODE && b < FIRST_WIDTH_CODE + WIDTH_TABLE_CODES
                              ? table[b - FIRST_WIDTH_CODE]
                              : 0;
            r.left = r.right - w;
            last = w;
        }
        UnitDraw draw = {(WCHAR)b, b, 0, r};
        WCHAR second = 0;
        if (IsTableCode(b)) {
            const GlyphEntry& glyph = GLYPH_TABLE[b - FIRST_TABLE_CODE];
            draw.unit = glyph.first;
            second = glyph.second;
            if (second != 0 && draw.unit == HOLAM_UNIT) {
                second = draw.unit;
                draw.unit = glyph.second;
            }
        }
        drawer(context, draw);
        if (second == HOLAM_UNIT) {
            // A holam sits on its letter's left edge.
            const RECT holam = {r.left - 2, r.top, r.left + 1, r.bottom};
            drawer(context, UnitDraw{second, b, 1, holam});
            last = HOLAM_BOX;
        } else if (second != 0) {
            drawer(context, UnitDraw{second, b, 1, r});
        }
        r.right = r.left;
    }
}

static int16_t Narrow(long v)
{
    return (int16_t)(v > INT16_MAX ? INT16_MAX : v < INT16_MIN ? INT16_MIN : v);
}

// Batchable only when the face has the glyph and the platform gives its ink.
static void MeasureUnit(HDC dc, WCHAR unit, long ascent, PlacedUnit* out)
{
    memset(out, 0, sizeof *out);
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
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (GetGlyphOutlineW(dc, unit, GGO_METRICS, &metrics, 0, nullptr, &identity) == GDI_ERROR)
        return;
    const long left = metrics.gmptGlyphOrigin.x;
    const long top = ascent - metrics.gmptGlyphOrigin.y;
    out->inkLeft = Narrow(left);
    out->inkRight = Narrow(left + (long)metrics.gmBlackBoxX);
    out->inkTop = Narrow(top);
    out->inkBottom = Narrow(top + (long)metrics.gmBlackBoxY);
    out->batchable = size.cx == out->extent && size.cy == out->cellHeight;
}

static void MeasurePlacedGlyphs(HDC dc, FontCacheEntry* entry)
{
    HGDIOBJ previous = SelectObject(dc, entry->font);
    TEXTMETRICW tm;
    const bool metrics = GetTextMetricsW(dc, &tm) != 0;
    for (int k = 0; k < TABLE_CODE_COUNT; k++) {
        WCHAR first = GLYPH_TABLE[k].first;
        WCHAR second = GLYPH_TABLE[k].second;
        if (second != 0 && first == HOLAM_UNIT) {
            first = second;
            second = HOLAM_UNIT;
        }
        PlacedUnit* units = entry->placed.units[k];
        memset(units, 0, 2 * sizeof *units);
        if (!metrics)
            continue;
        MeasureUnit(dc, first, tm.tmAscent, &units[0]);
        if (second != 0)
            MeasureUnit(dc, second, tm.tmAscent, &units[1]);
    }
    entry->placed.measured = true;
    if (previous != nullptr)
        SelectObject(dc, previous);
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

namespace {

struct Batch {
    HDC dc;
    const PlacedGlyphs* placed;
    WCHAR units[BATCH_UNITS];
    INT dx[BATCH_UNITS];
    int x[BATCH_UNITS];
    int n;
    int y;
};

void DrawBatch(Batch* batch)
{
    if (batch->n == 0)
        return;
    for (int i = 0; i + 1 < batch->n; i++)
        batch->dx[i] = batch->x[i + 1] - batch->x[i];
    batch->dx[batch->n - 1] = 0;
    ExtTextOutW(batch->dc, batch->x[0], batch->y, ETO_IGNORELANGUAGE, nullptr, batch->units, (UINT)batch->n,
                batch->dx);
    batch->n = 0;
}

void DrawAlone(HDC dc, WCHAR unit, RECT box)
{
    DrawTextW(dc, &unit, 1, &box, RUN_TEXT_FORMAT);
}

// Where a lone DrawTextW centres the unit in its box, and whether its ink
// stays inside the box, so that the box's clipping changes nothing.
void AddUnit(void* context, const UnitDraw& draw)
{
    Batch* batch = (Batch*)context;
    const PlacedUnit* unit = nullptr;
    if (IsTableCode(draw.code)) {
        unit = &batch->placed->units[draw.code - FIRST_TABLE_CODE][draw.second];
        if (!unit->batchable)
            unit = nullptr;
    }
    const RECT& r = draw.box;
    if (unit != nullptr) {
        const int x = (r.left + r.right - unit->extent) / 2;
        const int y = r.top + (r.bottom - r.top) / 2 - unit->cellHeight / 2;
        const bool inside = x + unit->inkLeft >= r.left && x + unit->inkRight <= r.right
                            && y + unit->inkTop >= r.top && y + unit->inkBottom <= r.bottom;
        if (!inside) {
            // Clipped to its box, after everything before it.
            DrawBatch(batch);
            ExtTextOutW(batch->dc, x, y, ETO_CLIPPED | ETO_IGNORELANGUAGE, &r, &draw.unit, 1, nullptr);
            return;
        }
        if (batch->n == BATCH_UNITS || (batch->n > 0 && y != batch->y))
            DrawBatch(batch);
        batch->units[batch->n] = draw.unit;
        batch->x[batch->n] = x;
        batch->y = y;
        batch->n++;
        return;
    }
    // A glyph from another face, or one whose metrics are unknown, is left
    // to the platform as before.
    DrawBatch(batch);
    DrawAlone(batch->dc, draw.unit, r);
}

}  // namespace

void DrawRunPlaced(TextPane* pane, FontCacheEntry* entry, const BYTE* codes, int count, RECT box)
{
    if (pane == nullptr || entry == nullptr || codes == nullptr || count <= 0)
        return;
    if (!entry->placed.measured)
        MeasurePlacedGlyphs(pane->dc, entry);
    const int oldMode = SetBkMode(pane->dc, TRANSPARENT);
    Batch batch;
    batch.dc = pane->dc;
    batch.placed = &entry->placed;
    batch.n = 0;
    batch.y = 0;
    WalkRunByCode(pane->widthTable, codes, count, box, AddUnit, &batch);
    DrawBatch(&batch);
    SetBkMode(pane->dc, oldMode);
}
