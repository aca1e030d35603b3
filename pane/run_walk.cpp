// The walk of a run: the marks' clusters, the inks they keep clear of
// (behind and ahead), and each mark placed among them.
#include <string.h>

#include "mark_placement.h"
#include "run_walk.h"
#include "text_pane.h"
#include "unit_pens.h"

enum {
    // Inks of the letters, points and marks drawn last that a mark keeps
    // clear of: its own cluster's and its neighbours'.
    RECENT_INKS = 24,
    AHEAD_INKS = 12,
    // The most inks one sign ahead and its points leave: a pair, a dagesh, a vowel, a holam.
    AHEAD_CLUSTER = 4,
};

namespace {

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
    RECT clip;
    UnitDrawer drawer;
    void* context;
    // The letter drawn last, which the points after it ride on.
    int letterX;
    int letterY;
    const InkRect* bowl;  // its bowl, a final kaf's
    // The cluster of the letter drawn last.
    bool inCluster;
    RECT letterBox;
    InkRect letter;
    bool hasVowel;
    InkRect vowel;
    bool lookedAhead;
    InkRect ahead[AHEAD_INKS];
    const InkSpan* aheadShape[AHEAD_INKS];
    bool aheadLetter[AHEAD_INKS];
    int aheadCount;
    InkRect recent[RECENT_INKS];  // oldest first
    const InkSpan* recentShape[RECENT_INKS];
    bool recentLetter[RECENT_INKS];  // a letter's or a sign's, not a point's or a mark's
    int recentCount;
};

int WidthOf(const Walk& w, BYTE b)
{
    return w.table != nullptr ? w.table[b - FIRST_WIDTH_CODE] : 0;
}

void Remember(Walk* w, const InkRect& ink, const InkSpan* shape, bool letter = false)
{
    if (w->recentCount == RECENT_INKS) {
        memmove(w->recent, w->recent + 1, (RECENT_INKS - 1) * sizeof w->recent[0]);
        memmove(w->recentShape, w->recentShape + 1, (RECENT_INKS - 1) * sizeof w->recentShape[0]);
        memmove(w->recentLetter, w->recentLetter + 1, (RECENT_INKS - 1) * sizeof w->recentLetter[0]);
        w->recentCount--;
    }
    w->recentShape[w->recentCount] = shape;
    w->recentLetter[w->recentCount] = letter;
    w->recent[w->recentCount++] = ink;
}

// Places the units of a base or point code: a letter first, as its points
// ride on it, then the points in the box of the letter before them.
void PlaceUnits(Walk* w, CodeUnits* units, bool point)
{
    int order[2] = {0, 1};
    if (units->n == 2 && !IsPointUnit(units->draws[1].unit)) {
        order[0] = 1;  // a pair's letter is drawn second but placed first
        order[1] = 0;
    }
    for (int k = 0; k < units->n; k++) {
        UnitDraw* draw = &units->draws[order[k]];
        draw->clip = w->clip;
        const bool letter = !point && !IsPointUnit(draw->unit) && draw->unit != HOLAM_UNIT;
        draw->placed = PlacePen(w->placed, draw, letter ? nullptr : w->bowl, w->letterX, w->letterY);
        if (letter) {
            w->letterX = draw->penX;
            w->letterY = draw->penY;
            w->bowl = draw->placed ? BowlOf(w->placed, draw->unit) : nullptr;
        }
    }
}

void AddAhead(Walk* w, const CodeUnits& units)
{
    for (int k = 0; k < units.n && w->aheadCount < AHEAD_INKS; k++) {
        InkRect ink;
        if (!InkOf(w->placed, units.draws[k], &ink))
            continue;
        const WCHAR unit = units.draws[k].unit;
        w->aheadLetter[w->aheadCount] = !IsPointUnit(unit) && unit != HOLAM_UNIT;
        w->aheadShape[w->aheadCount] = DrawnShape(w->placed, units.draws[k]);
        w->ahead[w->aheadCount++] = ink;
    }
}

// The ink of the signs and letters after the cluster (to its left) and of
// their points, which are drawn later but where the walk will put them: as
// many as lie within an em of the cluster, as a mark beside its vowel may
// reach past a narrow letter to the one after it.
void LookAhead(Walk* w, int i)
{
    w->lookedAhead = true;
    w->aheadCount = 0;
    // A scratch walk, so that the points ahead ride on their own letter.
    Walk ahead = *w;
    RECT r = w->letterBox;
    r.right = r.left;
    const int reach = w->letterBox.left - w->placed->cellHeight;
    int j = i - 1;
    while (j >= 0 && r.left > reach && w->aheadCount + AHEAD_CLUSTER <= AHEAD_INKS) {
        // The next sign with ink: past the spaces, to the next word's letter.
        BYTE b = 0;
        bool found = false;
        CodeUnits units;
        for (; j >= 0 && !found; j--) {
            b = w->codes[j];
            const ShownUnits shown = UnitsShown(b, 0, w->view);
            if (shown.role != ROLE_BASE || SpaceLeftOut(w->codes, j, j + 2, w->view))
                continue;
            r.left = r.right - WidthOf(*w, b);
            units = UnitsInBox(shown, b, r);
            PlaceUnits(&ahead, &units, false);
            const int before = w->aheadCount;
            AddAhead(w, units);
            found = w->aheadCount > before;
            r.right = r.left;
        }
        if (!found)
            return;
        // Its points, stored before it, in its box.
        int last = WidthOf(*w, b);
        for (; j >= 0 && ClassOfCode(b) == CODE_LETTER; j--) {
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
            units = UnitsInBox(shown, p, r);
            PlaceUnits(&ahead, &units, true);
            AddAhead(w, units);
            r.right = r.left;
        }
    }
}

// A final kaf with its vowel in the bowl stands in the way as its roof and
// its stem, not as the box around both, so that marks may sit under the bowl.
void RememberLetter(Walk* w, const InkRect& ink, const InkSpan* shape)
{
    if (w->bowl == nullptr) {
        Remember(w, ink, shape, true);
        return;
    }
    const int stem = w->letterX + w->bowl->right;
    const int roof = w->letterY + w->bowl->top;
    Remember(w, InkRect{ink.left, ink.top, ink.right, roof}, nullptr, true);
    Remember(w, InkRect{stem, ink.top, ink.right, ink.bottom}, nullptr, true);
}

// Any sign with ink (a bracket, paseq, maqaf) stands in the marks' way;
// only a letter starts a cluster that marks ride on.
void StartCluster(Walk* w, BYTE b, const CodeUnits& units, const RECT& r)
{
    w->inCluster = false;
    w->hasVowel = false;
    w->lookedAhead = false;
    const bool letter = ClassOfCode(b) == CODE_LETTER;
    bool any = false;
    for (int k = 0; k < units.n; k++) {
        InkRect ink;
        if (!InkOf(w->placed, units.draws[k], &ink))
            continue;
        const InkSpan* shape = DrawnShape(w->placed, units.draws[k]);
        if (!letter) {
            Remember(w, ink, shape, true);
            continue;
        }
        if (IsPointUnit(units.draws[k].unit) || units.draws[k].unit == HOLAM_UNIT) {
            Remember(w, ink, shape);
            continue;
        }
        Unite(&w->letter, ink, &any);
        RememberLetter(w, ink, shape);
    }
    if (letter && any && w->bowl != nullptr) {
        // Marks below go under the bowl, not under the stem's foot.
        w->letter.bottom = w->letterY + w->bowl->bottom;
    }
    w->inCluster = letter && any;
    w->letterBox = r;
    // A pair code's point: the vowel of its letter.
    for (int k = 0; k < units.n && w->inCluster; k++) {
        InkRect ink;
        if (IsPointUnit(units.draws[k].unit) && InkOf(w->placed, units.draws[k], &ink)) {
            const int low = w->letter.bottom - (w->letter.bottom - w->letter.top) / 4;
            if (!w->hasVowel && ink.top >= low) {
                w->vowel = ink;
                w->hasVowel = true;
            }
        }
    }
}

void NotePoint(Walk* w, const CodeUnits& units)
{
    if (!w->inCluster)
        return;
    for (int k = 0; k < units.n; k++) {
        InkRect ink;
        if (!InkOf(w->placed, units.draws[k], &ink))
            continue;
        Remember(w, ink, DrawnShape(w->placed, units.draws[k]));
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
    for (int k = 0; k < w->recentCount; k++) {
        s.letterLike[s.obstacleCount] = w->recentLetter[k];
        s.shapes[s.obstacleCount] = w->recentShape[k];
        s.obstacles[s.obstacleCount++] = w->recent[k];
    }
    for (int k = 0; k < w->aheadCount; k++) {
        s.letterLike[s.obstacleCount] = w->aheadLetter[k];
        s.shapes[s.obstacleCount] = w->aheadShape[k];
        s.obstacles[s.obstacleCount++] = w->ahead[k];
    }

    bool below = false;
    MarkAlign align = MARK_CENTRED;
    switch (ClassOfCode(b)) {
    case CODE_MARK_BELOW:
    case CODE_METEG: below = true; align = MARK_BESIDE; break;
    case CODE_MARK_POSTPOSITIVE: below = IsMarkBelow(b); align = MARK_LEFT_EDGE; break;
    case CODE_MARK_PREPOSITIVE: below = IsMarkBelow(b); align = MARK_RIGHT_EDGE; break;
    default: break;  // marks above and rafe
    }
    const InkSpan* shape = ShapeOf(w->placed, glyph);
    const InkRect ink = PlaceMark(s, glyph.inkRight - glyph.inkLeft, glyph.inkBottom - glyph.inkTop, shape, below,
                                  align);
    Remember(w, ink, shape);
    UnitDraw draw = InBox(unit, b, 0, w->letterBox);
    draw.placed = true;
    draw.mark = true;
    draw.penX = ink.left - glyph.inkLeft;
    draw.penY = ink.top - glyph.inkTop;
    draw.clip = w->clip;
    draw.index = i;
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
    w.clip = bounds;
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
        if (!point)
            w.bowl = nullptr;
        PlaceUnits(&w, &units, point);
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
