// The search dialog's keyboard: three rows of nine Hebrew letters, right to
// left in alphabetical order with each final form left of its ordinary
// form, and a space bar; 154 x 95, one bit per pixel.
#include "drawings.h"

enum {
    KEY_W = 17,
    KEY_H = 25,
    KEY_COLUMNS = 9,
    KEY_ROWS = 3,
    GLYPH_ROWS = 14,  // 2 above the letters' top, 9 of body, 3 below the line
    GLYPH_LEFT = 4,   // the glyph's place in its key
    GLYPH_TOP = 5,
};

// One letter: 9 columns; rows 0-1 rise above the others (lamed), rows
// 11-13 hang below the line (the final forms, qof).
struct Glyph {
    const char* rows[GLYPH_ROWS];
};

// In the keys' order: alef .. tet, yod .. samekh, ayin .. tav.
static const Glyph LETTERS[KEY_ROWS * KEY_COLUMNS] = {
    // alef
    {{"", "", "kk....kk.", ".kk...kk.", "..kk..kk.", "...kkkk..", "...kkk...", "..kkkkk..", ".kk..kkk.",
      ".kk...kk.", "kk.....kk", "", "", ""}},
    // bet
    {{"", "", "kkkkkkk..", "kkkkkkkk.", "......kk.", "......kk.", "......kk.", "......kk.", "......kk.",
      "kkkkkkkkk", "kkkkkkkkk", "", "", ""}},
    // gimel
    {{"", "", ".kkkk....", ".kkkkk...", "....kk...", "....kk...", "....kk...", "...kkk...", "..kk.kk..",
      ".kk..kk..", "kk...kk..", "", "", ""}},
    // dalet
    {{"", "", "kkkkkkkkk", "kkkkkkkkk", "......kk.", "......kk.", "......kk.", "......kk.", "......kk.",
      "......kk.", "......kk.", "", "", ""}},
    // he
    {{"", "", "kkkkkkkkk", "kkkkkkkkk", ".......kk", ".......kk", "kk.....kk", "kk.....kk", "kk.....kk",
      "kk.....kk", "kk.....kk", "", "", ""}},
    // vav
    {{"", "", "..kkkk...", "..kkkk...", "....kk...", "....kk...", "....kk...", "....kk...", "....kk...",
      "....kk...", "....kk...", "", "", ""}},
    // zayin
    {{"", "", ".kkkkkkk.", ".kkkkkkk.", "...kk....", "...kk....", "...kk....", "...kk....", "...kk....",
      "...kk....", "...kk....", "", "", ""}},
    // het
    {{"", "", "kkkkkkkkk", "kkkkkkkkk", "kk.....kk", "kk.....kk", "kk.....kk", "kk.....kk", "kk.....kk",
      "kk.....kk", "kk.....kk", "", "", ""}},
    // tet
    {{"", "", "kk..kkkk.", "kk.kk..kk", "kk.kk..kk", "kk..k..kk", "kk.....kk", "kk.....kk", "kk.....kk",
      "kkkkkkkkk", ".kkkkkkk.", "", "", ""}},
    // yod
    {{"", "", "..kkkk...", "..kkkk...", "....kk...", "....kk...", "...kk....", "", "", "", "", "", "", ""}},
    // kaf
    {{"", "", "kkkkkkk..", "kkkkkkkk.", "......kk.", ".......kk", ".......kk", ".......kk", "......kk.",
      "kkkkkkkk.", "kkkkkkk..", "", "", ""}},
    // final kaf
    {{"", "", "kkkkkkkk.", "kkkkkkkkk", ".......kk", ".......kk", ".......kk", ".......kk", ".......kk",
      ".......kk", ".......kk", ".......kk", ".......kk", ".......kk"}},
    // lamed
    {{"kk.......", "kk.......", "kk.......", "kkkkkkkkk", "kkkkkkkkk", ".......kk", ".......kk", "......kk.",
      ".....kk..", "....kk...", "...kk....", "", "", ""}},
    // mem
    {{"", "", "kk.kkkkk.", "kkkk...kk", ".kk....kk", ".kk....kk", ".kk....kk", ".kk....kk", "kk.....kk",
      "kk..kkkkk", "kk..kkkkk", "", "", ""}},
    // final mem
    {{"", "", "kkkkkkkkk", "kkkkkkkkk", "kk.....kk", "kk.....kk", "kk.....kk", "kk.....kk", "kk.....kk",
      "kkkkkkkkk", "kkkkkkkkk", "", "", ""}},
    // nun
    {{"", "", "..kkkk...", "..kkkkk..", ".....kk..", ".....kk..", ".....kk..", ".....kk..", ".....kk..",
      ".kkkkkk..", ".kkkkkk..", "", "", ""}},
    // final nun
    {{"", "", "..kkkk...", "..kkkkk..", ".....kk..", ".....kk..", ".....kk..", ".....kk..", ".....kk..",
      ".....kk..", ".....kk..", ".....kk..", ".....kk..", ".....kk.."}},
    // samekh
    {{"", "", "kkkkkkkk.", "kkkkkkkkk", "kk.....kk", "kk.....kk", "kk.....kk", "kk.....kk", ".kk...kk.",
      "..kkkkk..", "...kkk...", "", "", ""}},
    // ayin
    {{"", "", "kk.....kk", "kk.....kk", ".kk....kk", "..kk...kk", "...kk.kk.", "....kkk..", "...kkk...",
      ".kkk.....", "kkk......", "", "", ""}},
    // pe
    {{"", "", "kkkkkkkk.", "kkkkkkkkk", ".......kk", ".kkk...kk", ".kkk...kk", ".......kk", ".......kk",
      "kkkkkkkkk", "kkkkkkkkk", "", "", ""}},
    // final pe
    {{"", "", "kkkkkkkk.", "kkkkkkkkk", ".......kk", ".kkk...kk", ".kkk...kk", ".......kk", ".......kk",
      ".......kk", ".......kk", ".......kk", ".......kk", ".......kk"}},
    // tsadi
    {{"", "", "kk.....kk", "kk.....kk", ".kk....kk", "..kk..kk.", "...kkkk..", "....kk...", ".....kk..",
      "kkkkkkkkk", "kkkkkkkkk", "", "", ""}},
    // final tsadi
    {{"", "", "kk.....kk", "kk.....kk", ".kk....kk", "..kk..kk.", "...kkkk..", "...kk....", "...kk....",
      "...kk....", "...kk....", "...kk....", "...kk....", "...kk...."}},
    // qof
    {{"", "", "kkkkkkkkk", "kkkkkkkkk", ".......kk", ".......kk", "kk.....kk", "kk....kk.", "kk...kk..",
      "kk.......", "kk.......", "kk.......", "kk.......", "kk......."}},
    // resh
    {{"", "", "kkkkkkk..", "kkkkkkkk.", "......kk.", "......kk.", "......kk.", "......kk.", "......kk.",
      "......kk.", "......kk.", "", "", ""}},
    // shin
    {{"", "", "k...k...k", "k...k...k", "kk..k..kk", ".k..k..k.", ".k..k..k.", ".kk.k.kk.", "..kkkkk..",
      "..kkkkk..", "...kkk...", "", "", ""}},
    // tav
    {{"", "", "kkkkkkkk.", "kkkkkkkkk", ".kk....kk", ".kk....kk", ".kk....kk", ".kk....kk", ".kk....kk",
      ".kk....kk", "kkk....kk", "", "", ""}},
};

static void Line(Picture* p, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            Plot(p, x, y, BLACK);
}

// A key cap: its frame is the grid; a shadow along its bottom inside.
static void DrawKey(Picture* p, int left, int top, const Glyph& glyph)
{
    Line(p, left + 2, top + KEY_H - 2, left + KEY_W - 2, top + KEY_H - 2);
    Paint(p, left + GLYPH_LEFT, top + GLYPH_TOP, glyph.rows, GLYPH_ROWS);
}

void DrawKeyboard(Picture* p)
{
    ClearPicture(p, KEY_W * KEY_COLUMNS + 1, 95);
    for (int i = 0; i <= KEY_COLUMNS; i++)
        Line(p, i * KEY_W, 0, i * KEY_W, KEY_ROWS * KEY_H);
    for (int i = 0; i <= KEY_ROWS; i++)
        Line(p, 0, i * KEY_H, KEY_COLUMNS * KEY_W, i * KEY_H);
    for (int row = 0; row < KEY_ROWS; row++)
        for (int column = 0; column < KEY_COLUMNS; column++) {
            // Key 1 is at the right end of the top row.
            const int key = KEY_COLUMNS * row + (KEY_COLUMNS - 1 - column);
            DrawKey(p, column * KEY_W, row * KEY_H, LETTERS[key]);
        }
    // The space bar, columns 2..6 of the band below the keys.
    const int left = 2 * KEY_W, right = 7 * KEY_W - 1, top = KEY_ROWS * KEY_H + 2, bottom = 93;
    Line(p, left + 1, top, right - 1, top);
    Line(p, left + 1, bottom, right - 1, bottom);
    Line(p, left, top + 1, left, bottom - 1);
    Line(p, right, top + 1, right, bottom - 1);
    Line(p, left + 2, bottom - 2, right - 2, bottom - 2);
}
