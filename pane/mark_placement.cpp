#include "mark_placement.h"

bool InksMeet(const InkRect& a, const InkRect& b, int gap)
{
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

// The columns of row y of an ink, on the page; false where the row is blank.
static bool RowOf(const InkRect& ink, const InkSpan* shape, int y, int* left, int* right)
{
    if (shape == nullptr) {
        *left = ink.left;
        *right = ink.right;
        return true;
    }
    const InkSpan& span = shape[y - ink.top];
    *left = ink.left + span.left;
    *right = ink.left + span.right;
    return span.left < span.right;
}

bool ShapesMeet(const InkRect& a, const InkSpan* aShape, const InkRect& b, const InkSpan* bShape, int gap)
{
    if (!InksMeet(a, b, gap))
        return false;
    if (aShape == nullptr && bShape == nullptr)
        return true;
    // Rows of a within the gap of b's, each against b's rows within the gap of it.
    const int from = a.top > b.top - gap ? a.top : b.top - gap;
    const int to = a.bottom < b.bottom + gap ? a.bottom : b.bottom + gap;
    for (int ya = from; ya < to; ya++) {
        int aLeft, aRight;
        if (!RowOf(a, aShape, ya, &aLeft, &aRight))
            continue;
        const int first = ya - gap > b.top ? ya - gap : b.top;
        const int last = ya + gap < b.bottom - 1 ? ya + gap : b.bottom - 1;
        for (int yb = first; yb <= last; yb++) {
            int bLeft, bRight;
            if (RowOf(b, bShape, yb, &bLeft, &bRight) && aLeft < bRight + gap && bLeft < aRight + gap)
                return true;
        }
    }
    return false;
}

static InkRect At(int left, int top, int width, int height)
{
    return InkRect{left, top, left + width, top + height};
}

// The first obstacle the ink meets, or null; with besideVowel the mark sits
// in the vowels' row, as close under the letters as the vowels do: a
// letter's or a sign's ink only has to be a pixel clear of it.
static const InkRect* Meets(const MarkSetting& s, const InkRect& ink, const InkSpan* shape,
                            bool besideVowel = false)
{
    for (int i = 0; i < s.obstacleCount; i++) {
        const InkRect& o = s.obstacles[i];
        if (ShapesMeet(ink, shape, o, s.shapes[i], besideVowel && s.letterLike[i] ? 1 : s.gap))
            return &o;
    }
    return nullptr;
}

// The top of the inks that lie over the columns left..right, or the
// bottom of those under them, starting from the letter's.
static int Reach(const MarkSetting& s, int left, int right, bool below)
{
    int reach = below ? s.letter.bottom : s.letter.top;
    for (int i = 0; i < s.obstacleCount; i++) {
        const InkRect& o = s.obstacles[i];
        if (o.left >= right || left >= o.right)
            continue;
        if (below && o.bottom > reach && o.top >= s.letter.top)
            reach = o.bottom;
        if (!below && o.top < reach && o.bottom <= s.letter.bottom)
            reach = o.top;
    }
    return reach;
}

// Moves ink outward past whatever it meets: each step clears one obstacle
// and never comes back, so a few steps suffice.
static InkRect Clear(const MarkSetting& s, InkRect ink, const InkSpan* shape, bool below)
{
    for (int step = 0; step <= s.obstacleCount; step++) {
        const InkRect* hit = Meets(s, ink, shape);
        if (hit == nullptr)
            break;
        const int height = ink.bottom - ink.top;
        ink.top = below ? hit->bottom + s.gap : hit->top - s.gap - height;
        ink.bottom = ink.top + height;
    }
    return ink;
}

static InkRect KeepInside(const InkRect& bounds, InkRect ink)
{
    const int width = ink.right - ink.left;
    const int height = ink.bottom - ink.top;
    if (ink.right > bounds.right)
        ink.left = bounds.right - width;
    if (ink.left < bounds.left)
        ink.left = bounds.left;
    if (ink.bottom > bounds.bottom)
        ink.top = bounds.bottom - height;
    if (ink.top < bounds.top)
        ink.top = bounds.top;
    return At(ink.left, ink.top, width, height);
}

static bool Fits(const MarkSetting& s, const InkRect& ink, const InkSpan* shape)
{
    return Meets(s, ink, shape, true) == nullptr && ink.left >= s.bounds.left && ink.right <= s.bounds.right
           && ink.top >= s.bounds.top && ink.bottom <= s.bounds.bottom;
}

// Tops that keep a mark height high in the vowel's row, or the row in the
// mark's, or as little lower as the gap under the letters asks.
static void RowTops(const InkRect& v, int height, int gap, int* highest, int* lowest)
{
    *highest = height <= v.bottom - v.top ? v.top : v.bottom - height;
    const int aligned = (height <= v.bottom - v.top ? v.bottom - height : v.top) + gap;
    *lowest = aligned > v.bottom + gap - 1 ? aligned : v.bottom + gap - 1;
}

// Beside the vowel, in its row: to its left first, as the eye reads on,
// else to its right; at each side as near the vowel's middle height as the
// inks around allow, the mark's ink sharing rows with the vowel's or, where
// a small size sets the vowel on the letters' last row, starting within
// the gap under it.
static bool BesideVowel(const MarkSetting& all, int width, int height, const InkSpan* shape, InkRect* out)
{
    const InkRect& v = all.vowel;
    // Only the inks near the vowel can meet the mark beside it: the others
    // are left out once rather than tried at every place.
    MarkSetting s = all;
    const InkRect near = {v.left - 2 * all.gap - width, v.top - 2 * all.gap - height, v.right + 2 * all.gap + width,
                          v.bottom + 2 * all.gap + height};
    s.obstacleCount = 0;
    for (int i = 0; i < all.obstacleCount; i++) {
        if (!InksMeet(all.obstacles[i], near, 0))
            continue;
        s.obstacles[s.obstacleCount] = all.obstacles[i];
        s.shapes[s.obstacleCount] = all.shapes[i];
        s.letterLike[s.obstacleCount] = all.letterLike[i];
        s.obstacleCount++;
    }
    const int middle = (v.top + v.bottom - height) / 2;
    int highest, lowest;
    RowTops(v, height, s.gap, &highest, &lowest);
    // Clear of the vowel's box first; then nearer, where the two inks'
    // rows leave room, as long as the mark does not go under the vowel.
    for (int side = 0; side < 2; side++) {
        for (int in = 0; in < width; in++) {
            const int left = side == 0 ? v.left - s.gap - width + in : v.right + s.gap - in;
            for (int step = 0; step <= 2 * (lowest - highest) + 1; step++) {
                // middle, one lower, one higher, two lower...
                const int top = middle + ((step & 1) != 0 ? (step + 1) / 2 : -(step / 2));
                if (top < highest || top > lowest || (in > 0 && top >= v.bottom))
                    continue;
                const InkRect ink = At(left, top, width, height);
                if (Fits(s, ink, shape)) {
                    *out = ink;
                    return true;
                }
            }
        }
    }
    return false;
}

// Whether ink lies under a letter's ink (its middle column within the
// letter's), clear of the columns of every point and mark above it, and in
// no row of a point or mark near it, so that it is taken for no vowel's
// second row and for no neighbour's accent.
static bool UnderBareLetter(const MarkSetting& s, const InkRect& ink)
{
    const int middle = (ink.left + ink.right) / 2;
    const int reach = ink.right - ink.left;
    bool letter = false;
    for (int i = 0; i < s.obstacleCount; i++) {
        const InkRect& o = s.obstacles[i];
        if (s.letterLike[i]) {
            letter = letter || (o.top < ink.top && middle >= o.left && middle < o.right);
            continue;
        }
        const bool above = o.bottom <= ink.top;
        const bool columns = o.left < ink.right && ink.left < o.right;
        const bool nearRow = !above && o.top < ink.bottom && o.left < ink.right + reach && ink.left - reach < o.right;
        if ((above && columns) || nearRow)
            return false;
    }
    return letter;
}

// Where neither side of the vowel's row has room, as under a narrow letter
// between two vowels: beside the vowel a row lower, under the bare part of
// a letter, its columns clear of every point so that it reads as no second
// row under a vowel; no lower than a mark stacked under the vowel would go.
static bool BelowBeside(const MarkSetting& s, int width, int height, const InkSpan* shape, InkRect* out)
{
    const InkRect& v = s.vowel;
    int highest, lowest;
    RowTops(v, height, s.gap, &highest, &lowest);
    for (int top = lowest + 1; top <= v.bottom + s.gap; top++) {
        for (int side = 0; side < 2; side++) {
            for (int shift = 0; shift <= width + s.gap; shift++) {
                const int left = side == 0 ? v.left - width - shift : v.right + shift;
                const InkRect ink = At(left, top, width, height);
                if (UnderBareLetter(s, ink) && Fits(s, ink, shape)) {
                    *out = ink;
                    return true;
                }
            }
        }
    }
    return false;
}

InkRect PlaceMark(const MarkSetting& s, int width, int height, const InkSpan* shape, bool below, MarkAlign align)
{
    const InkRect& letter = s.letter;
    int centre2 = letter.left + letter.right;  // twice the centre
    if (align == MARK_LEFT_EDGE)
        centre2 = 2 * letter.left;
    else if (align == MARK_RIGHT_EDGE)
        centre2 = 2 * letter.right;
    const int left = (centre2 - width) / 2;

    if (below && align == MARK_BESIDE && s.hasVowel) {
        InkRect beside;
        if (BesideVowel(s, width, height, shape, &beside) || BelowBeside(s, width, height, shape, &beside))
            return beside;
    }
    const int top = below ? Reach(s, left, left + width, true) + s.gap
                          : Reach(s, left, left + width, false) - s.gap - height;
    return KeepInside(s.bounds, Clear(s, At(left, top, width, height), shape, below));
}
