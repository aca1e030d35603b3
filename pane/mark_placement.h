// Placing a cantillation mark, meteg or rafe from measured ink alone: each
// is aligned on its letter's ink by its kind (centred, on the letter's left
// or right edge, beside the vowel under the letter), then moved outward,
// up for marks above and down for marks below, until its ink keeps a gap
// from every ink around it: its letter's, the points', the marks placed
// before it and the neighbouring letters'.
#pragma once

#include <stdint.h>

// Ink in pixels; right and bottom exclusive.
struct InkRect {
    int left;
    int top;
    int right;
    int bottom;
};

// One row of a glyph's ink: its columns from the first to the last inked,
// relative to the ink's left; empty when left >= right.
struct InkSpan {
    int16_t left;
    int16_t right;
};

enum MarkAlign {
    MARK_CENTRED,     // centred over or under the letter
    MARK_LEFT_EDGE,   // postpositive: on the letter's left edge
    MARK_RIGHT_EDGE,  // prepositive: on the letter's right edge
    MARK_BESIDE,      // meteg and marks below: beside the vowel when there is one
};

enum { MAX_MARK_OBSTACLES = 40 };

// What a mark is placed against.
struct MarkSetting {
    InkRect letter;  // the letter's ink
    InkRect vowel;   // the point under the letter; meaningful when hasVowel
    bool hasVowel;
    int gap;        // the least room kept between two inks
    InkRect bounds;  // the mark's ink stays inside: the line and the pane
    InkRect obstacles[MAX_MARK_OBSTACLES];
    // Each obstacle's rows, one span a row from its top; null: the whole box.
    const InkSpan* shapes[MAX_MARK_OBSTACLES];
    bool letterLike[MAX_MARK_OBSTACLES];  // a letter's or a sign's ink, not a point's or a mark's
    int obstacleCount;
};

// Where the ink of a mark width x height goes; shape (or null) is its rows.
InkRect PlaceMark(const MarkSetting& setting, int width, int height, const InkSpan* shape, bool below,
                  MarkAlign align);
// Whether two inks' boxes come closer than gap to each other.
bool InksMeet(const InkRect& a, const InkRect& b, int gap);
// Whether two inks come closer than gap to each other, row by row where
// their shapes are known: a diagonal stroke leaves room beside it that its
// box would take.
bool ShapesMeet(const InkRect& a, const InkSpan* aShape, const InkRect& b, const InkSpan* bShape, int gap);
