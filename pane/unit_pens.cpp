// Boxing and placing the letters and points of a run.
#include "unit_pens.h"

// Where a lone centred DrawTextW in box puts the unit's pen.
static void CentredPen(const PlacedUnit& unit, const RECT& r, int* x, int* y)
{
    *x = (r.left + r.right - unit.extent) / 2;
    *y = r.top + (r.bottom - r.top) / 2 - unit.cellHeight / 2;
}

UnitDraw InBox(WCHAR unit, BYTE code, BYTE second, const RECT& r)
{
    // Zero-initialized, so placed is false, the pen is 0, 0 and index is 0 until the caller sets
    // them.
    UnitDraw draw = {};
    draw.unit = unit;
    draw.code = code;
    draw.second = second;
    draw.box = r;
    return draw;
}

CodeUnits UnitsInBox(const ShownUnits& shown, BYTE code, const RECT& r)
{
    CodeUnits out;
    out.n = 0;
    WCHAR first = shown.first;
    WCHAR second = shown.second;
    // A pair whose point is a holam is swapped so the letter is drawn first and the holam second.
    if (second != 0 && first == HOLAM_UNIT) {
        second = first;
        first = shown.second;
    }
    out.draws[out.n++] = InBox(first, code, 0, r);
    // The holam's box runs from r.left - 2 to r.left + 1, which is HOLAM_BOX wide. Any other
    // second unit shares the letter's box.
    if (second == HOLAM_UNIT) {
        // A holam sits on its letter's left edge.
        const RECT holam = {r.left - 2, r.top, r.left + 1, r.bottom};
        out.draws[out.n++] = InBox(second, code, 1, holam);
    } else if (second != 0) {
        out.draws[out.n++] = InBox(second, code, 1, r);
    }
    return out;
}

static const PlacedUnit* KnownUnit(const PlacedGlyphs* placed, const UnitDraw& draw)
{
    if (placed == nullptr)
        return nullptr;
    // Looked up by code and by unit of the pair; only batchable entries count as known.
    const PlacedUnit& unit = placed->units[draw.code][draw.second];
    return unit.batchable ? &unit : nullptr;
}

bool PlacePen(const PlacedGlyphs* placed, UnitDraw* draw, const InkRect* bowl, int letterX, int letterY)
{
    const PlacedUnit* unit = KnownUnit(placed, *draw);
    if (unit == nullptr)
        return false;
    CentredPen(*unit, draw->box, &draw->penX, &draw->penY);
    // Letters, and points without ink, keep the centred pen.
    if (!IsPointUnit(draw->unit) || unit->inkRight <= unit->inkLeft)
        return true;
    if (bowl != nullptr && draw->unit != HOLAM_UNIT) {
        // Inside a bowl, the point's ink is centred on the bowl relative to the letter's pen.
        draw->penX = letterX + (bowl->left + bowl->right - unit->inkLeft - unit->inkRight) / 2;
        draw->penY = letterY + (bowl->top + bowl->bottom - unit->inkTop - unit->inkBottom) / 2;
        return true;
    }
    const int left = draw->penX + unit->inkLeft;
    const int right = draw->penX + unit->inkRight;
    // A point whose ink would cross the box is centred from its ink instead. For example, box
    // 10..20 with ink 0..14 gives penX 8, and the ink spans 8..22 around the middle, 15.
    if (left < draw->box.left || right > draw->box.right)
        draw->penX = (draw->box.left + draw->box.right - unit->inkLeft - unit->inkRight) / 2;
    return true;
}

const InkSpan* DrawnShape(const PlacedGlyphs* placed, const UnitDraw& draw)
{
    const PlacedUnit* unit = KnownUnit(placed, draw);
    return unit != nullptr ? ShapeOf(placed, *unit) : nullptr;
}

bool InkOf(const PlacedGlyphs* placed, const UnitDraw& draw, InkRect* ink)
{
    const PlacedUnit* unit = KnownUnit(placed, draw);
    // Ink is reported only for a unit that was placed and whose ink has width.
    if (unit == nullptr || !draw.placed || unit->inkRight <= unit->inkLeft)
        return false;
    *ink = InkRect{draw.penX + unit->inkLeft, draw.penY + unit->inkTop, draw.penX + unit->inkRight,
                   draw.penY + unit->inkBottom};
    return true;
}
