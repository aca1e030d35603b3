#include "mark_placement.h"

bool InksMeet(const InkRect& a, const InkRect& b, int gap)
{
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

static InkRect At(int left, int top, int width, int height)
{
    return InkRect{left, top, left + width, top + height};
}

// The first obstacle the ink meets, or null; with besideVowel the mark sits
// in the vowels' row, as close under the letters as the vowels do: a
// letter's or a sign's ink only has to be a pixel clear of it.
static const InkRect* Meets(const MarkSetting& s, const InkRect& ink, bool besideVowel = false)
{
    for (int i = 0; i < s.obstacleCount; i++) {
        const InkRect& o = s.obstacles[i];
        if (InksMeet(ink, o, besideVowel && s.letterLike[i] ? 1 : s.gap))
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
static InkRect Clear(const MarkSetting& s, InkRect ink, bool below)
{
    for (int step = 0; step <= s.obstacleCount; step++) {
        const InkRect* hit = Meets(s, ink);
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

static bool Fits(const MarkSetting& s, const InkRect& ink)
{
    return Meets(s, ink, true) == nullptr && ink.left >= s.bounds.left && ink.right <= s.bounds.right
           && ink.top >= s.bounds.top && ink.bottom <= s.bounds.bottom;
}

// Beside the vowel, in its row: to its left first, as the eye reads on,
// else to its right; at each side as near the vowel's middle height as the
// inks around allow, the mark's ink always sharing rows with the vowel's.
static bool BesideVowel(const MarkSetting& s, int width, int height, InkRect* out)
{
    const InkRect& v = s.vowel;
    const int middle = (v.top + v.bottom - height) / 2;
    // Tops that keep the mark in the vowel's row, or the row in the mark's,
    // or as little lower as the gap under the letters asks.
    const int highest = height <= v.bottom - v.top ? v.top : v.bottom - height;
    const int aligned = (height <= v.bottom - v.top ? v.bottom - height : v.top) + s.gap;
    const int lowest = aligned > v.bottom - 1 ? aligned : v.bottom - 1;
    const int lefts[2] = {v.left - s.gap - width, v.right + s.gap};
    for (int left : lefts) {
        for (int step = 0; step <= 2 * (lowest - highest) + 1; step++) {
            // middle, one lower, one higher, two lower...
            const int top = middle + ((step & 1) != 0 ? (step + 1) / 2 : -(step / 2));
            if (top < highest || top > lowest)
                continue;
            const InkRect ink = At(left, top, width, height);
            if (Fits(s, ink)) {
                *out = ink;
                return true;
            }
        }
    }
    return false;
}

InkRect PlaceMark(const MarkSetting& s, int width, int height, bool below, MarkAlign align)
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
        if (BesideVowel(s, width, height, &beside))
            return beside;
    }
    const int top = below ? Reach(s, left, left + width, true) + s.gap
                          : Reach(s, left, left + width, false) - s.gap - height;
    return KeepInside(s.bounds, Clear(s, At(left, top, width, height), below));
}
