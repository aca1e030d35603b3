#include "placed_glyphs.h"

#include <string.h>

#include "mark_placement.h"
#include "text_pane.h"
#include "view_units.h"

enum {
    HOLAM_UNIT = 0x05B9,
    HOLAM_BOX = 3,
    // Glyphs one ExtTextOutW takes before the batch is drawn and a new one begun.
    BATCH_UNITS = 128,
    // Inks of the letters, points and marks drawn last that a mark keeps
    // clear of: its own cluster's and its neighbours'.
    RECENT_INKS = 24,
    AHEAD_INKS = 8,
    // Batches of marks, one per pen height, drawn when full or at the end.
    MARK_LANES = 4,
};

// Where a lone centred DrawTextW in box puts the unit's pen.
static void CentredPen(const PlacedUnit& unit, const RECT& r, int* x, int* y)
{
    *x = (r.left + r.right - unit.extent) / 2;
    *y = r.top + (r.bottom - r.top) / 2 - unit.cellHeight / 2;
}

namespace {

// The units of one code that advance or ride on a letter, with their boxes.
struct CodeUnits {
    UnitDraw draws[2];
    int n;
};

// The units of a base or point code, as code by code drawing boxes them.
CodeUnits UnitsInBox(const ShownUnits& shown, BYTE code, const RECT& r)
{
    CodeUnits out;
    out.n = 0;
    WCHAR first = shown.first;
    WCHAR second = shown.second;
    if (second != 0 && first == HOLAM_UNIT) {
        second = first;
        first = shown.second;
    }
    out.draws[out.n++] = UnitDraw{first, code, 0, r, false, 0, 0, 0};
    if (second == HOLAM_UNIT) {
        // A holam sits on its letter's left edge.
        const RECT holam = {r.left - 2, r.top, r.left + 1, r.bottom};
        out.draws[out.n++] = UnitDraw{second, code, 1, holam, false, 0, 0, 0};
    } else if (second != 0) {
        out.draws[out.n++] = UnitDraw{second, code, 1, r, false, 0, 0, 0};
    }
    return out;
}

// The ink a unit leaves drawn centred in its box; false when unknown.
bool InkOf(const PlacedGlyphs* placed, const UnitDraw& draw, InkRect* ink)
{
    if (placed == nullptr)
        return false;
    const PlacedUnit& unit = placed->units[draw.code][draw.second];
    if (!unit.batchable || unit.inkRight <= unit.inkLeft)
        return false;
    int x = 0;
    int y = 0;
    CentredPen(unit, draw.box, &x, &y);
    *ink = InkRect{x + unit.inkLeft, y + unit.inkTop, x + unit.inkRight, y + unit.inkBottom};
    return true;
}

void Unite(InkRect* into, const InkRect& ink, bool* any)
{
    if (!*any) {
        *into = ink;
        *any = true;
        return;
    }
    if (ink.left < into->left)
        into->left = ink.left;
    if (ink.top < into->top)
        into->top = ink.top;
    if (ink.right > into->right)
        into->right = ink.right;
    if (ink.bottom > into->bottom)
        into->bottom = ink.bottom;
}

struct Walk {
    const uint16_t* table;
    const PlacedGlyphs* placed;
    const BYTE* codes;
    int view;
    InkRect bounds;
    UnitDrawer drawer;
    void* context;
    // The cluster of the letter drawn last.
    bool inCluster;
    RECT letterBox;
    InkRect letter;
    bool hasVowel;
    InkRect vowel;
    bool lookedAhead;
    InkRect ahead[AHEAD_INKS];
    int aheadCount;
    InkRect recent[RECENT_INKS];  // oldest first
    int recentCount;
};

int WidthOf(const Walk& w, BYTE b)
{
    return w.table != nullptr ? w.table[b - FIRST_WIDTH_CODE] : 0;
}

void Remember(Walk* w, const InkRect& ink)
{
    if (w->recentCount == RECENT_INKS) {
        memmove(w->recent, w->recent + 1, (RECENT_INKS - 1) * sizeof w->recent[0]);
        w->recentCount--;
    }
    w->recent[w->recentCount++] = ink;
}

void AddAhead(Walk* w, const CodeUnits& units)
{
    for (int k = 0; k < units.n && w->aheadCount < AHEAD_INKS; k++) {
        InkRect ink;
        if (InkOf(w->placed, units.draws[k], &ink))
            w->ahead[w->aheadCount++] = ink;
    }
}

// The ink of the letter after the cluster (to its left) and of its points,
// which are drawn later but where the walk will put them.
void LookAhead(Walk* w, int i)
{
    w->lookedAhead = true;
    w->aheadCount = 0;
    int j = i - 1;
    while (j >= 0 && UnitsShown(w->codes[j], 0, w->view).role != ROLE_BASE)
        j--;
    if (j < 0 || ClassOfCode(w->codes[j]) != CODE_LETTER)
        return;
    const BYTE b = w->codes[j];
    const int width = WidthOf(*w, b);
    RECT r = {w->letterBox.left - width, w->letterBox.top, w->letterBox.left, w->letterBox.bottom};
    AddAhead(w, UnitsInBox(UnitsShown(b, 0, w->view), b, r));
    int last = width;
    r.right = r.left;
    for (j--; j >= 0; j--) {
        const BYTE p = w->codes[j];
        const ShownUnits shown = UnitsShown(p, 0, w->view);
        if (shown.role == ROLE_MARK || shown.role == ROLE_NONE)
            continue;
        if (shown.role != ROLE_POINT)
            break;
        if (p == HOLAM_CODE) {
            r.right = r.left + HOLAM_BOX;
            last = HOLAM_BOX;
        } else {
            r.right += last;
        }
        AddAhead(w, UnitsInBox(shown, p, r));
        r.right = r.left;
    }
}

void StartCluster(Walk* w, BYTE b, const CodeUnits& units, const RECT& r)
{
    w->inCluster = false;
    w->hasVowel = false;
    w->lookedAhead = false;
    if (ClassOfCode(b) != CODE_LETTER)
        return;
    bool any = false;
    for (int k = 0; k < units.n; k++) {
        InkRect ink;
        if (InkOf(w->placed, units.draws[k], &ink)) {
            Unite(&w->letter, ink, &any);
            Remember(w, ink);
        }
    }
    w->inCluster = any;
    w->letterBox = r;
}

void NotePoint(Walk* w, const CodeUnits& units)
{
    if (!w->inCluster)
        return;
    for (int k = 0; k < units.n; k++) {
        InkRect ink;
        if (!InkOf(w->placed, units.draws[k], &ink))
            continue;
        Remember(w, ink);
        // A point that starts in the lowest quarter of the letter or under it.
        const int low = w->letter.bottom - (w->letter.bottom - w->letter.top) / 4;
        if (!w->hasVowel && ink.top >= low) {
            w->vowel = ink;
            w->hasVowel = true;
        }
    }
}

void PlaceCodeMark(Walk* w, BYTE b, WCHAR unit, int i)
{
    if (!w->inCluster || w->placed == nullptr)
        return;
    const PlacedUnit& glyph = w->placed->units[b][0];
    // A face without the mark draws nothing rather than a box.
    if (!glyph.batchable || glyph.inkRight <= glyph.inkLeft)
        return;
    if (!w->lookedAhead)
        LookAhead(w, i);
    MarkSetting s;
    s.letter = w->letter;
    s.vowel = w->vowel;
    s.hasVowel = w->hasVowel;
    s.gap = w->placed->gap;
    s.bounds = w->bounds;
    s.obstacleCount = 0;
    for (int k = 0; k < w->recentCount; k++)
        s.obstacles[s.obstacleCount++] = w->recent[k];
    for (int k = 0; k < w->aheadCount; k++)
        s.obstacles[s.obstacleCount++] = w->ahead[k];

    bool below = false;
    MarkAlign align = MARK_CENTRED;
    switch (ClassOfCode(b)) {
    case CODE_MARK_BELOW:
    case CODE_METEG: below = true; align = MARK_BESIDE; break;
    case CODE_MARK_POSTPOSITIVE: below = IsMarkBelow(b); align = MARK_LEFT_EDGE; break;
    case CODE_MARK_PREPOSITIVE: below = IsMarkBelow(b); align = MARK_RIGHT_EDGE; break;
    default: break;  // marks above and rafe
    }
    const InkRect ink = PlaceMark(s, glyph.inkRight - glyph.inkLeft, glyph.inkBottom - glyph.inkTop, below, align);
    Remember(w, ink);
    UnitDraw draw = {unit, b, 0, w->letterBox, true, ink.left - glyph.inkLeft, ink.top - glyph.inkTop, i};
    w->drawer(w->context, draw);
}

}  // namespace

void WalkRunByCode(const uint16_t* table, const PlacedGlyphs* placed, const BYTE* codes, int count, RECT box,
                   RECT bounds, int view, UnitDrawer drawer, void* context)
{
    Walk w;
    memset(&w, 0, sizeof w);
    w.table = table;
    w.placed = placed;
    w.codes = codes;
    w.view = view;
    w.bounds = InkRect{bounds.left, bounds.top, bounds.right, bounds.bottom};
    w.drawer = drawer;
    w.context = context;
    // Nothing is drawn to the right of the box yet: a point that comes before
    // any letter gets an empty box at the right end instead of the whole box.
    RECT r = box;
    r.left = r.right;
    int last = 0;  // width of the last letter drawn
    for (int i = count - 1; i >= 0; i--) {
        const BYTE b = codes[i];
        const ShownUnits shown = UnitsShown(b, 0, w.view);
        if (shown.role == ROLE_NONE || SpaceLeftOut(codes, i, count, w.view))
            continue;
        if (shown.role == ROLE_MARK) {
            PlaceCodeMark(&w, b, shown.first, i);
            continue;
        }
        const bool point = shown.role == ROLE_POINT;
        if (point && b != HOLAM_CODE) {
            r.right += last;  // the letter's own box
        } else if (b == HOLAM_CODE) {
            r.right = r.left + HOLAM_BOX;
            last = HOLAM_BOX;
        } else {
            const int width = WidthOf(w, b);
            r.left = r.right - width;
            last = width;
        }
        CodeUnits units = UnitsInBox(shown, b, r);
        for (int k = 0; k < units.n; k++) {
            units.draws[k].index = i;
            drawer(context, units.draws[k]);
        }
        if (units.n == 2 && units.draws[1].unit == HOLAM_UNIT)
            last = HOLAM_BOX;
        if (point)
            NotePoint(&w, units);
        else
            StartCluster(&w, b, units, r);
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

// How far above the cell and below it marks may reach: a mark over the
// highest letter or holam, or under the lowest letter or point, with its
// gaps, so that one line's marks stay clear of the next line's.
static int16_t MarkLeading(const PlacedGlyphs& placed, const TEXTMETRICW& tm)
{
    int top = tm.tmHeight;  // the highest ink of a letter or point, from the cell's top
    int bottom = 0;         // and the lowest
    int above = 0;
    int below = 0;
    for (int code = 0; code < CODE_COUNT; code++) {
        for (int k = 0; k < 2; k++) {
            const PlacedUnit& u = placed.units[code][k];
            if (!u.batchable || u.inkBottom <= u.inkTop)
                continue;
            const ShownUnits shown = UnitsShown((unsigned)code, 0, VIEW_CANTILLATION);
            const int height = u.inkBottom - u.inkTop;
            if (shown.role == ROLE_MARK) {
                if (IsMarkBelow((unsigned)code))
                    below = height > below ? height : below;
                else
                    above = height > above ? height : above;
            } else if (ClassOfCode((unsigned)code) == CODE_LETTER || shown.role == ROLE_POINT) {
                top = u.inkTop < top ? u.inkTop : top;
                bottom = u.inkBottom > bottom ? u.inkBottom : bottom;
            }
        }
    }
    if (above == 0 && below == 0)
        return 0;  // a face without marks
    const int over = above + 2 * placed.gap - top;
    const int under = bottom + below + 2 * placed.gap - tm.tmHeight;
    const int reach = over > under ? over : under;
    return Narrow(reach > 0 ? 2 * reach : 0);  // the cell sits in the middle of the line
}

static void MeasurePlacedGlyphs(HDC dc, FontCacheEntry* entry)
{
    HGDIOBJ previous = SelectObject(dc, entry->font);
    TEXTMETRICW tm;
    const bool metrics = GetTextMetricsW(dc, &tm) != 0;
    const int view = entry->view;
    memset(entry->placed.units, 0, sizeof entry->placed.units);
    for (int code = 1; code < CODE_COUNT && metrics; code++) {
        ShownUnits shown = UnitsShown((unsigned)code, 0, view);
        // The leading reserves room for every mark, whatever the view.
        if (shown.role == ROLE_NONE)
            shown = UnitsShown((unsigned)code, 0, VIEW_CANTILLATION);
        if (shown.role == ROLE_NONE || shown.first == 0)
            continue;
        WCHAR first = shown.first;
        WCHAR second = shown.second;
        if (second != 0 && first == HOLAM_UNIT) {
            first = second;
            second = HOLAM_UNIT;
        }
        PlacedUnit* units = entry->placed.units[code];
        MeasureUnit(dc, first, tm.tmAscent, &units[0]);
        if (second != 0)
            MeasureUnit(dc, second, tm.tmAscent, &units[1]);
    }
    entry->placed.gap = 1;
    entry->placed.leading = 0;
    if (metrics) {
        entry->placed.gap = Narrow(tm.tmHeight / 16 > 1 ? tm.tmHeight / 16 : 1);
        entry->placed.leading = MarkLeading(entry->placed, tm);
    }
    entry->placed.measured = true;
    if (previous != nullptr)
        SelectObject(dc, previous);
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

namespace {

struct Lane {
    WCHAR units[BATCH_UNITS];
    INT dx[BATCH_UNITS];
    int x[BATCH_UNITS];
    int n;
    int y;
};

struct Batch {
    HDC dc;
    const PlacedGlyphs* placed;
    int from;  // the codes drawn: from <= index < to
    int to;
    Lane text;
    Lane marks[MARK_LANES];
};

void DrawLane(HDC dc, Lane* lane)
{
    if (lane->n == 0)
        return;
    for (int i = 0; i + 1 < lane->n; i++)
        lane->dx[i] = lane->x[i + 1] - lane->x[i];
    lane->dx[lane->n - 1] = 0;
    ExtTextOutW(dc, lane->x[0], lane->y, ETO_IGNORELANGUAGE, nullptr, lane->units, (UINT)lane->n, lane->dx);
    lane->n = 0;
}

void Append(Lane* lane, WCHAR unit, int x, int y)
{
    lane->units[lane->n] = unit;
    lane->x[lane->n] = x;
    lane->y = y;
    lane->n++;
}

void DrawAlone(HDC dc, WCHAR unit, RECT box)
{
    DrawTextW(dc, &unit, 1, &box, RUN_TEXT_FORMAT);
}

// Marks never meet other ink, so the order they are drawn in changes no
// pixel: each goes to the batch of its pen height.
void AddMark(Batch* batch, const UnitDraw& draw)
{
    Lane* lane = nullptr;
    for (Lane& l : batch->marks)
        if (l.n > 0 && l.y == draw.penY && l.n < BATCH_UNITS)
            lane = &l;
    for (int k = 0; lane == nullptr && k < MARK_LANES; k++)
        if (batch->marks[k].n == 0)
            lane = &batch->marks[k];
    if (lane == nullptr) {
        lane = &batch->marks[0];
        for (Lane& l : batch->marks)
            if (l.n > lane->n)
                lane = &l;
        DrawLane(batch->dc, lane);
    }
    Append(lane, draw.unit, draw.penX, draw.penY);
}

// Where a lone DrawTextW centres the unit in its box, and whether its ink
// stays inside the box, so that the box's clipping changes nothing.
void AddUnit(void* context, const UnitDraw& draw)
{
    Batch* batch = (Batch*)context;
    if (draw.index < batch->from || draw.index >= batch->to)
        return;
    if (draw.placed) {
        AddMark(batch, draw);
        return;
    }
    const PlacedUnit* unit = &batch->placed->units[draw.code][draw.second];
    if (!unit->batchable)
        unit = nullptr;
    const RECT& r = draw.box;
    if (unit != nullptr) {
        int x = 0;
        int y = 0;
        CentredPen(*unit, r, &x, &y);
        const bool inside = x + unit->inkLeft >= r.left && x + unit->inkRight <= r.right
                            && y + unit->inkTop >= r.top && y + unit->inkBottom <= r.bottom;
        if (!inside) {
            // Clipped to its box, after everything before it.
            DrawLane(batch->dc, &batch->text);
            ExtTextOutW(batch->dc, x, y, ETO_CLIPPED | ETO_IGNORELANGUAGE, &r, &draw.unit, 1, nullptr);
            return;
        }
        if (batch->text.n == BATCH_UNITS || (batch->text.n > 0 && y != batch->text.y))
            DrawLane(batch->dc, &batch->text);
        Append(&batch->text, draw.unit, x, y);
        return;
    }
    // A glyph from another face, or one whose metrics are unknown, is left
    // to the platform as before.
    DrawLane(batch->dc, &batch->text);
    DrawAlone(batch->dc, draw.unit, r);
}

}  // namespace

void DrawRunPlaced(TextPane* pane, FontCacheEntry* entry, const BYTE* codes, int count, RECT box, int from, int to)
{
    if (pane == nullptr || entry == nullptr || codes == nullptr || count <= 0)
        return;
    const PlacedGlyphs* placed = EntryGlyphs(pane->dc, entry);
    const int oldMode = SetBkMode(pane->dc, TRANSPARENT);
    Batch batch;
    batch.dc = pane->dc;
    batch.placed = placed;
    batch.from = from;
    batch.to = to;
    batch.text.n = 0;
    for (Lane& lane : batch.marks)
        lane.n = 0;
    const RECT bounds = {pane->x, box.top, pane->x + pane->width, box.bottom};
    WalkRunByCode(pane->widthTable, placed, codes, count, box, bounds, pane->view, AddUnit, &batch);
    DrawLane(pane->dc, &batch.text);
    for (Lane& lane : batch.marks)
        DrawLane(pane->dc, &lane);
    SetBkMode(pane->dc, oldMode);
}
