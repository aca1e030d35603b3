/*
 * Measures and draws runs of byte codes for the panes in one of two ways: the run is converted to
 * UTF-16 in the shared conversion buffer and handed to the platform's text calls, or it is laid
 * out code by code with a pane's width table and a run walk. MeasureRun and MeasureRunWithTable
 * share one contract: width and count go in as the room and the offer, and come out as what fits.
 * DrawPaneRunPart chooses by character base and the batching flag between placed drawing, the code
 * by code walk, and platform layout of an 8-bit run. Every drawing function that changes the DC's
 * background mode or colours sets them back before it returns.
 */
#include "text_runs.h"

#include <limits.h>

#include "../content/char_tables.h"
#include "../content/conversion.h"
#include "../program/app_state.h"
#include "../program/flags.h"
#include "placed_run.h"
#include "run_walk.h"
#include "text_pane.h"
#include "view_units.h"

// UTF-16 units ConvertToUnicode makes of codes[i] of a run of count codes
// for a character base in view.
static int UnitsOfCode(const BYTE* codes, int i, int count, int charBase, int view)
{
    // Only the count ViewUnits returns is used; the units themselves are thrown away.
    WCHAR units[2];
    // The code that follows matters to how codes[i] converts; past the run's end it is taken as 0.
    const unsigned next = i + 1 < count ? codes[i + 1] : 0;
    return ViewUnits(codes[i], next, charBase == CHAR_BASE_UNICODE, view, units);
}

void MeasureRun(HDC dc, const BYTE* codes, int* width, int* count, int view)
{
    // A negative room is treated as no room at all.
    const int room = *width > 0 ? *width : 0;
    int offered = *count;
    *width = 0;
    *count = 0;
    // With no codes on offer, width and count both come back as 0.
    if (codes == nullptr || offered <= 0)
        return;
    // The codes really offered: conversion stops at a 0 code.
    int codeCount = 0;
    while (codeCount < offered && codes[codeCount] != 0)
        codeCount++;
    if (codeCount == 0)
        return;
    WCHAR* units = ConvertToUnicode(codes, &sharedConversionBuffer, codeCount, nullptr, view);
    if (units == nullptr)
        return;
    // Units are counted per code rather than read from the converted buffer, so the fit loop below
    // can map the platform's unit count back onto whole codes.
    const int charBase = appState.fontSpec.charBase;
    int unitCount = 0;
    for (int i = 0; i < codeCount; i++)
        unitCount += UnitsOfCode(codes, i, codeCount, charBase, view);
    if (unitCount == 0)
        return;  // nothing to ask the platform about
    // Reverse puts the leading codes at the end of the units; turned back,
    // the platform's fit counts units of leading codes again.
    const bool reversed = charBase != CHAR_BASE_LATIN && (appState.Flags & FLAG_REVERSE) != 0;
    // If ReverseUnits fails, the caller gets width 0 and count 0.
    if (reversed && ReverseUnits(units, unitCount) != 0)
        return;

    int fit = 0;
    SIZE size = {0, 0};
    // fit receives how many leading units fit in room; size receives the extent of all unitCount
    // units.
    if (!GetTextExtentExPointW(dc, units, unitCount, room, &fit, nullptr, &size))
        return;
    // Whole codes only: a pair code whose second unit does not fit is out.
    int used = 0;
    int fitting = 0;
    // Codes are taken while their units still fit. For example, codes of 1, 2 and 1 units with fit
    // 2: the first code brings used to 1, the second would make 3, so count is 1.
    while (fitting < codeCount) {
        const int u = UnitsOfCode(codes, fitting, codeCount, charBase, view);
        if (used + u > fit)
            break;
        used += u;
        fitting++;
    }
    *count = fitting;
    if (used == 0)
        return;
    // When every unit fits, the extent already measured is the answer.
    if (used == unitCount) {
        *width = size.cx;
        return;
    }
    // Otherwise only the used prefix is measured again to get its width; if that call fails, width
    // stays 0.
    int ignored = 0;
    size.cx = 0;
    if (GetTextExtentExPointW(dc, units, used, room, &ignored, nullptr, &size))
        *width = size.cx;
}

void MeasureRunWithTable(const uint16_t* table, const BYTE* codes, int* width, int* count, int view)
{
    if (table == nullptr) {
        *width = 0;
        return;
    }
    // As an unsigned number a negative room turns very large, so it never stops the loop.
    const uint32_t room = (uint32_t)*width;
    int limit = *count;
    int n = 0;
    uint64_t w = 0;
    // The loop ends at the offered count or at a 0 code, whichever comes first.
    while (limit > 0 && codes[n] != 0) {
        const unsigned b = codes[n];
        // codes[n + 1] is at worst the run's terminating 0.
        const bool leftOut = PaseqSpaceLeftOut(b, codes[n + 1], view);
        // Points and left-out paseq spaces are counted as fitting but add no width.
        if (!IsPointCode(b) && !leftOut) {
            // The table is indexed from FIRST_WIDTH_CODE, and the sum is kept in 64 bits so it
            // cannot overflow. For example, with room 10 and widths 4, 4, 4, the sum reaches 8
            // after two codes, the third would make 12, so count is 2 and width 8.
            const uint64_t wider = w + table[b - FIRST_WIDTH_CODE];
            if (wider > room)
                break;
            w = wider;
        }
        n++;
        limit--;
    }
    *count = n;
    *width = w > (uint64_t)INT_MAX ? INT_MAX : (int)w;
}

// The run's units for the current base and Reverse setting in view, in the
// shared buffer; null when there are none.
static WCHAR* RunUnits(const BYTE* codes, int count, int* n, int view)
{
    *n = 0;
    if (codes == nullptr || count <= 0)
        return nullptr;
    WCHAR* units = ConvertToUnicode(codes, &sharedConversionBuffer, count, nullptr, view);
    if (units == nullptr)
        return nullptr;
    // The units really made: a 0 code inside count ends the conversion.
    *n = (int)UnitLength(units);
    return *n > 0 ? units : nullptr;
}

// Nothing is drawn when the run converts to no units.
static void DrawRunFormatted(HDC dc, const BYTE* codes, int count, RECT box, UINT format, int view)
{
    int n = 0;
    WCHAR* units = RunUnits(codes, count, &n, view);
    if (units != nullptr)
        DrawTextW(dc, units, n, &box, format);
}

void DrawRun(HDC dc, const BYTE* codes, int count, int x, int y, int w, int h, int view)
{
    DrawRunFormatted(dc, codes, count, RECT{x, y, x + w, y + h}, RUN_TEXT_FORMAT, view);
}

void DrawRunUnclipped(HDC dc, const BYTE* codes, int count, int x, int y, int w, int h, int view)
{
    // DT_NOCLIP lets ink that lies outside the box be drawn.
    DrawRunFormatted(dc, codes, count, RECT{x, y, x + w, y + h}, RUN_TEXT_FORMAT | DT_NOCLIP, view);
}

// Narrows the long metric to an int once it is the larger value.
static int Larger(int a, long b)
{
    return b > a ? (int)b : a;
}

InkReach MeasureRunInk(HDC dc, const BYTE* codes, int count, int view)
{
    InkReach reach = {0, 0, 0, 0};
    TEXTMETRICW metrics;
    // Without text metrics the reach is all zeros.
    if (!GetTextMetricsW(dc, &metrics))
        return reach;
    int n = 0;
    const WCHAR* units = RunUnits(codes, count, &n, view);
    // Each MAT2 field is a FIXED {fract, value}, so {0, 1} is 1.0 and this is the identity
    // transform.
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (int i = 0; i < n; i++) {
        GLYPHMETRICS glyph;
        if (GetGlyphOutlineW(dc, units[i], GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR)
            continue;
        // A negative origin x means ink begins left of the pen.
        const long left = glyph.gmptGlyphOrigin.x;
        // Distance from the cell's top down to the top of the ink. For example, ascent 12 and
        // origin y 14 give -2, so reach.top becomes 2.
        const long top = metrics.tmAscent - glyph.gmptGlyphOrigin.y;
        reach.left = Larger(reach.left, -left);
        // Ink past the advance on the right: the black box's right edge minus the cell's advance.
        reach.right = Larger(reach.right, left + (long)glyph.gmBlackBoxX - glyph.gmCellIncX);
        reach.top = Larger(reach.top, -top);
        // Because reach starts at zeros and only grows, no side is ever negative.
        reach.bottom = Larger(reach.bottom, top + (long)glyph.gmBlackBoxY - metrics.tmHeight);
    }
    return reach;
}

void DrawRunHighlighted(HDC dc, const BYTE* codes, int count, RECT box, COLORREF text, COLORREF back,
                        const RECT* limits, int view)
{
    const InkReach reach = MeasureRunInk(dc, codes, count, view);
    // Only top and bottom are held to limits; left and right may grow freely.
    RECT under = {box.left - reach.left, box.top - reach.top, box.right + reach.right, box.bottom + reach.bottom};
    if (limits != nullptr) {
        under.top = under.top < limits->top ? limits->top : under.top;
        under.bottom = under.bottom > limits->bottom ? limits->bottom : under.bottom;
    }
    HBRUSH brush = CreateSolidBrush(back);
    // If the brush cannot be made, the run is drawn on an opaque background that covers only box.
    if (brush == nullptr) {
        DrawRunColoured(dc, codes, count, box.left, box.top, box.right - box.left, box.bottom - box.top, text, back,
                        view);
        return;
    }
    FillRect(dc, &under, brush);
    DeleteObject(brush);
    // A transparent background keeps DrawTextW from painting its cell over the fill.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldText = SetTextColor(dc, text);
    DrawRunUnclipped(dc, codes, count, box.left, box.top, box.right - box.left, box.bottom - box.top, view);
    SetTextColor(dc, oldText);
    SetBkMode(dc, oldMode);
}

namespace {

// Context handed through the run walk to DrawUnitAlone.
struct AloneDrawing {
    HDC dc;
    int from;  // the codes drawn: from <= index < to
    int to;
};

// Units of codes outside from..to are skipped, but the walk still lays them out, so each drawn
// unit keeps the place it has in the whole run.
void DrawUnitAlone(void* context, const UnitDraw& draw)
{
    const AloneDrawing* drawing = (const AloneDrawing*)context;
    if (draw.index < drawing->from || draw.index >= drawing->to)
        return;
    // A placed unit is drawn at its pen, clipped to draw.clip; ETO_IGNORELANGUAGE draws the single
    // unit without language processing.
    if (draw.placed) {
        ExtTextOutW(drawing->dc, draw.penX, draw.penY, ETO_CLIPPED | ETO_IGNORELANGUAGE, &draw.clip, &draw.unit, 1,
                    nullptr);
        return;
    }
    // DrawTextW needs a RECT it can change, so the const box is copied.
    RECT box = draw.box;
    DrawTextW(drawing->dc, &draw.unit, 1, &box, RUN_TEXT_FORMAT);
}

void DrawPartByCode(TextPane* pane, const BYTE* codes, int count, RECT box, int from, int to)
{
    if (pane == nullptr || codes == nullptr || count <= 0)
        return;
    const int oldMode = SetBkMode(pane->dc, TRANSPARENT);
    AloneDrawing drawing = {pane->dc, from, to};
    // The whole run is walked, not only the part, because a unit's position depends on its
    // neighbours.
    WalkRunByCode(pane->widthTable, PaneGlyphs(pane), codes, count, box, PaneBounds(pane), pane->view, DrawUnitAlone,
                  &drawing);
    SetBkMode(pane->dc, oldMode);
}

}  // namespace

void DrawRunByCode(TextPane* pane, const BYTE* codes, int count, RECT box)
{
    DrawPartByCode(pane, codes, count, box, 0, count);
}

// Batching starts on; only SetRunBatching turns it off.
static bool batchRuns = true;

// Room that serves as unbounded, so only the count limits the table measurements below.
enum { UNBOUNDED_WIDTH = 0x7FFF };

void SetRunBatching(bool on)
{
    batchRuns = on;
}

FontCacheEntry* BatchingEntry(TextPane* pane)
{
    // Batching applies only when it is on and the character base is Unicode.
    return pane != nullptr && batchRuns && appState.fontSpec.charBase == CHAR_BASE_UNICODE ? WidthTableEntry(pane)
                                                                                             : nullptr;
}

void DrawPaneRunPart(TextPane* pane, const BYTE* codes, int count, int x, int y, int w, int h, int from, int to)
{
    if (pane == nullptr)
        return;
    if (appState.fontSpec.charBase == CHAR_BASE_UNICODE) {
        RECT box = {x, y, x + w, y + h};
        FontCacheEntry* entry = BatchingEntry(pane);
        if (entry != nullptr)
            DrawRunPlaced(pane, entry, codes, count, box, from, to);
        else
            DrawPartByCode(pane, codes, count, box, from, to);
    } else if (from < to && codes != nullptr) {
        // The platform lays an 8-bit run out itself: the part is measured
        // with the table from the run's right end.
        int skipped = UNBOUNDED_WIDTH;
        // The table width of the codes before from, which is the part's offset from x.
        int n = from;
        MeasureRunWithTable(pane->widthTable, codes, &skipped, &n, pane->view);
        int width = UNBOUNDED_WIDTH;
        // The table width of the part itself, from..to - 1.
        n = to - from;
        MeasureRunWithTable(pane->widthTable, codes + from, &width, &n, pane->view);
        // When the part is the whole run, it is drawn in the caller's box unchanged. For example,
        // widths 5, 6, 7 with from 1 and to 3 give skipped 5 and width 13, so the part is drawn at
        // x + 5, 13 wide.
        if (from == 0 && to >= count)
            DrawRun(pane->dc, codes, count, x, y, w, h, pane->view);
        else
            DrawRun(pane->dc, codes + from, to - from, x + skipped, y, width, h, pane->view);
    }
}

void DrawPaneRun(TextPane* pane, const BYTE* codes, int count, int x, int y, int w, int h)
{
    DrawPaneRunPart(pane, codes, count, x, y, w, h, 0, count);
}

void DrawRunColoured(HDC dc, const BYTE* codes, int count, int x, int y, int w, int h, COLORREF text,
                     COLORREF back, int view)
{
    const int oldMode = SetBkMode(dc, OPAQUE);
    const COLORREF oldText = SetTextColor(dc, text);
    const COLORREF oldBack = SetBkColor(dc, back);
    DrawRun(dc, codes, count, x, y, w, h, view);
    // State is restored in the reverse order of setting it.
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
    SetBkMode(dc, oldMode);
}

void FillBox(HDC dc, int x, int y, int width, int height, int stockBrush)
{
    RECT box = {x, y, x + width, y + height};
    // A stock brush is not created, so there is nothing to delete.
    FillRect(dc, &box, (HBRUSH)GetStockObject(stockBrush));
}
