// Measuring and drawing runs of character codes: the primitives every text
// view of the program shares (the panes, the index list, the search banner).
// A run is a pointer and a count; a 0 code inside the count ends it early.
#pragma once

#include "../platform/platform.h"
#include "run_format.h"

struct TextPane;
struct FontCacheEntry;


// @param[in,out] width  in: the room in pixels; out: the width of the codes that fit
// @param[in,out] count  in: the codes offered; out: how many leading codes fit
// Measures through the platform in the font selected in dc, after
// conversion for the current character base and Reverse setting in view (a
// pane's view, PaneView).
void MeasureRun(HDC dc, const BYTE* codes, int* width, int* count, int view);
// The same contract with the widths of a pane's width table (an entry per
// code). Vowel points and marks add nothing and always fit; the room is compared as an unsigned number, so a negative room
// never stops the count. A null table gives width 0 and leaves count alone.
void MeasureRunWithTable(const uint16_t* table, const BYTE* codes, int* width, int* count, int view);
// Draws the converted run centred in the box x, y, x + w, y + h with the DC's
// font, colours and background mode.
void DrawRun(HDC dc, const BYTE* codes, int count, int x, int y, int w, int h, int view);
// Draws the run code by code with the pane's width table from the right end
// of box leftwards, so the stored order reads left to right; vowel points
// are centred over the letter stored after them, a holam at its letter's
// left edge, marks placed from their ink around their letter, in the pane's
// view. Draws with a transparent background.
void DrawRunByCode(TextPane* pane, const BYTE* codes, int count, RECT box);
// DrawRunByCode in the box when the character base is Unicode, else DrawRun.
// The Unicode drawing is batched (DrawRunPlaced) unless batching is off;
// both give the same pixels.
void DrawPaneRun(TextPane* pane, const BYTE* codes, int count, int x, int y, int w, int h);
// DrawPaneRun of the codes from..to - 1 of the run only, each where the
// whole run puts it (a mark's place depends on its neighbours).
void DrawPaneRunPart(TextPane* pane, const BYTE* codes, int count, int x, int y, int w, int h, int from, int to);
// Whether DrawPaneRun batches its code by code drawing; on unless turned off.
void SetRunBatching(bool on);
// The font entry DrawPaneRun batches with (DrawRunPlaced); null where it
// does not batch (batching off, an 8-bit base, no entry).
FontCacheEntry* BatchingEntry(TextPane* pane);
// DrawRun in the given colours on an opaque background; the DC's colours and
// mode are put back.
void DrawRunColoured(HDC dc, const BYTE* codes, int count, int x, int y, int w, int h, COLORREF text,
                     COLORREF back, int view);
// DrawRun without clipping to the box: a glyph whose ink reaches past its
// advance (a wide letter's stroke, a mark before its letter) is drawn whole.
void DrawRunUnclipped(HDC dc, const BYTE* codes, int count, int x, int y, int w, int h, int view);

// How far a run's ink may reach past its cell (its measured width by the
// font's height) on each side, in pixels, never negative.
struct InkReach {
    int left;
    int top;
    int right;
    int bottom;
};
// From each converted unit's ink box in the font selected in dc: any pen
// lies within the run's width, so no ink lies further out than the largest
// bearing past the advance and the largest reach above the ascent or below
// the descent. Units without metrics add nothing.
InkReach MeasureRunInk(HDC dc, const BYTE* codes, int count, int view);
// DrawRunUnclipped in text on a box of back that holds all of the run's ink:
// box grown by MeasureRunInk, its top and bottom kept within limits (the
// list's box) when given. The DC's colours and mode are put back.
void DrawRunHighlighted(HDC dc, const BYTE* codes, int count, RECT box, COLORREF text, COLORREF back,
                        const RECT* limits, int view);
// Fills x <= px < x + width, y <= py < y + height with a stock brush.
void FillBox(HDC dc, int x, int y, int width, int height, int stockBrush);
