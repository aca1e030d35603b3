// Painting a pane's lines from its top line, and the search highlight.
#include "../content/char_tables.h"
#include "../content/paragraph_stream.h"
#include "../platform/dpi_scale.h"
#include "../program/app_state.h"
#include "../program/split_state.h"
#include "justified_line.h"
#include "text_pane.h"
#include "text_runs.h"

enum { UNBOUNDED_ROOM = 0x7FFF };

// Where painting starts.
struct FirstLine {
    const LineRecord* line;
    int y;     // top of the first line drawn
    int room;  // pixels left below y in the pane
};

static FirstLine FindFirstLine(TextPane* pane)
{
    if (pane->topLine > pane->totalLines)
        pane->topLine = pane->maxTopLine;
    unsigned units = 0;
    const LineRecord* line = pane->lines;
    const LineRecord* before = nullptr;
    while (line->flags != 0 && units < pane->topLine) {
        units += (line->flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1;
        before = line;
        line++;
    }
    FirstLine first = {line, pane->y, pane->height};
    if (units > pane->topLine && before != nullptr) {
        // The top line is the blank line after the record before: it shows.
        first.y += BlankHeight(before);
        first.room -= BlankHeight(before);
    }
    return first;
}

static BYTE FirstStyle(const LineRecord* line)
{
    return IsRuleParagraph(line->flags) ? (BYTE)STYLE_PLAIN : line->flags;
}

static bool BlankAfter(const LineRecord* line)
{
    return (line->flags & ATTR_BLANK_AFTER) != 0;
}

// Codes up to the first space or the end of the paragraph.
static int WordLength(const BYTE* word)
{
    int n = 0;
    while (word[n] != 0 && word[n] != SPACE_CODE)
        n++;
    return n;
}

static int CodesToEnd(const BYTE* run)
{
    int n = 0;
    while (run[n] != 0)
        n++;
    return n;
}

static const BYTE* SkipSpaces(const BYTE* at)
{
    while (*at == SPACE_CODE)
        at++;
    return at;
}

// The hanging word of a reversed line lies after the body's stored span,
// past the spaces between, and runs to the paragraph's end. Starting at the
// span's end also finds the word of a paragraph that is nothing else.
static const BYTE* ReversedHangingWord(const TextPane* pane, const LineRecord* line)
{
    return SkipSpaces(pane->text + line->offset + line->length);
}

// Where the reversed hanging word of width ww starts: right-aligned in its
// column, but kept off the column's outer edge where the column has room, as
// a glyph's ink may reach past its advance and the pane's edge meets the
// scroll bar, which would cut off the verse number's last stroke.
static int HangingWordLeft(const LineRecord* line, int ww)
{
    int inset = line->height / 10 > 1 ? line->height / 10 : 1;
    const int spare = line->hangWidth - ww;
    if (inset > spare)
        inset = spare > 0 ? spare : 0;
    return line->x + line->width + line->hangWidth - ww - inset;
}

static void DrawRule(TextPane* pane, const LineRecord* line, int y)
{
    HDC dc = pane->dc;
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    const int middle = y + line->height / 2;
    Rectangle(dc, line->x, middle, line->x + line->width, middle + 1);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

static bool Framed(const TextPane* pane, const LineRecord* line)
{
    return line->flags != 0 && line->offset >= pane->frameStart && line->offset < pane->frameEnd;
}

// The frame round the framed lines shown, top to bottom (the blank lines
// around them give it room): its sides, and its top and bottom where the
// block begins or ends on the pane.
static void DrawFrame(TextPane* pane, int top, int bottom, bool topShown, bool bottomShown)
{
    HDC dc = pane->dc;
    const int width = ScaleForDpi(1, appState.dpi) > 0 ? ScaleForDpi(1, appState.dpi) : 1;
    const int left = pane->x + PaneTextLeft(pane);
    const int right = pane->x + pane->width - width;
    // An edge that falls outside the pane is not drawn at its border.
    topShown = topShown && top >= pane->y;
    bottomShown = bottomShown && bottom <= pane->y + pane->height;
    top = top > pane->y ? top : pane->y;
    bottom = bottom < pane->y + pane->height ? bottom : pane->y + pane->height;
    if (right <= left + 2 * width || bottom <= top)
        return;
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, left, top, left + width, bottom);
    Rectangle(dc, right, top, right + width, bottom);
    if (topShown)
        Rectangle(dc, left, top, right + width, top + width);
    if (bottomShown)
        Rectangle(dc, left, bottom - width, right + width, bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

static void DrawTextLine(TextPane* pane, const LineRecord* line, int lineTop)
{
    if (LineJustified(pane, line)) {
        DrawJustifiedLine(pane, line, lineTop, false);
        return;
    }
    const BYTE* text = pane->text;
    const int x = line->x;
    const RECT box = LineDrawBox(line, x, lineTop, 0);
    const int y = box.top;
    const int h = box.bottom - box.top;
    if (line->hangWidth != 0 && (line->flags & ATTR_REVERSED) != 0) {
        // Right-aligned in the column that starts at the body's right end.
        const BYTE* word = ReversedHangingWord(pane, line);
        int n = CodesToEnd(word);
        int ww = line->hangWidth;
        MeasureRunWithTable(pane->widthTable, word, &ww, &n, pane->view);
        DrawPaneRun(pane, word, n, HangingWordLeft(line, ww), y, ww, h);
        DrawPaneRun(pane, text + line->offset, line->length, x, y, line->width, h);
    } else if (line->hangWidth != 0) {
        // Left-aligned in the column that ends where the body begins.
        const BYTE* word = text + line->offset;
        const int length = WordLength(word);
        int n = length;
        int ww = line->hangWidth;
        MeasureRun(pane->dc, word, &ww, &n, pane->view);
        DrawRun(pane->dc, word, n, x - line->hangWidth, y, ww, h, pane->view);
        DrawPaneRun(pane, SkipSpaces(word + length), line->length, x, y, line->width, h);
    } else {
        DrawPaneRun(pane, text + line->offset, line->length, x, y, line->width, h);
    }
}

int PaintPane(TextPane* pane, int erase)
{
    if (pane == nullptr || pane->text == nullptr || pane->lines == nullptr)
        return -1;
    pane->linesShown = 0;
    const FirstLine first = FindFirstLine(pane);
    BYTE style = FirstStyle(first.line);
    const COLORREF savedColour = GetTextColor(pane->dc);
    HFONT previousFont = SelectStyleFont(pane, style | 0x100u);
    if (erase)
        FillBox(pane->dc, pane->x, pane->y, pane->width, pane->height, WHITE_BRUSH);
    // With two panes, the one the keys, Search and Copy act on carries a
    // quiet strip along its left edge, under the text.
    if (pane == FocusedPane() && splitView.bottomPane != nullptr) {
        const RECT strip = {pane->x, pane->y, pane->x + FocusMarkWidth(), pane->y + pane->height};
        HBRUSH brush = CreateSolidBrush(FOCUS_MARK_COLOUR);
        if (brush != nullptr) {
            FillRect(pane->dc, &strip, brush);
            DeleteObject(brush);
        }
    }

    int y = first.y;
    int room = first.room;
    bool framing = false;  // a framed line is shown; its top may lie above the pane
    int frameTop = 0, frameBottom = 0;
    bool frameTopShown = false, frameBottomShown = false;
    for (const LineRecord* line = first.line; line->flags != 0; line++) {
        if (room < LineReach(line))
            break;  // whole lines, with the marks below the last
        if (Framed(pane, line)) {
            const int gap = BlankHeight(line) / 2;
            if (!framing) {
                framing = true;
                frameTop = y - gap;
                frameTopShown = line == pane->lines || !Framed(pane, line - 1);
            }
            frameBottom = y + line->height + gap;
            frameBottomShown = !Framed(pane, line + 1);
        }
        if (IsRuleParagraph(line->flags)) {
            DrawRule(pane, line, y);
        } else {
            if (((line->flags ^ style) & ATTR_STYLE_MASK) != 0) {
                SelectStyleFont(pane, line->flags | 0x100u);
                style = line->flags;
            }
            DrawTextLine(pane, line, y);
        }
        y += line->height;
        room -= line->height;
        pane->linesShown++;
        if (BlankAfter(line)) {
            // Counted whether or not the blank line still fits.
            y += BlankHeight(line);
            room -= BlankHeight(line);
            pane->linesShown++;
        }
    }

    if (framing)
        DrawFrame(pane, frameTop, frameBottom, frameTopShown, frameBottomShown);
    if (previousFont != nullptr)
        SelectObject(pane->dc, previousFont);
    SetTextColor(pane->dc, savedColour);
    if (pane->highlightStart != 0 || pane->highlightEnd != 0)
        return PaintHighlight(pane);
    return 0;
}

int ShownLineTop(TextPane* pane, const LineRecord* wanted)
{
    if (pane == nullptr || pane->text == nullptr || pane->lines == nullptr)
        return -1;
    const FirstLine first = FindFirstLine(pane);
    int y = first.y;
    int room = first.room;
    for (const LineRecord* line = first.line; line->flags != 0 && room >= LineReach(line); line++) {
        if (line == wanted)
            return y;
        const int step = line->height + (BlankAfter(line) ? BlankHeight(line) : 0);
        y += step;
        room -= step;
    }
    return -1;
}

int PaintHighlight(TextPane* pane)
{
    if (pane == nullptr || pane->text == nullptr || pane->lines == nullptr)
        return -1;
    const FirstLine first = FindFirstLine(pane);
    BYTE style = FirstStyle(first.line);
    HFONT previousFont = SelectStyleFont(pane, style);

    int y = first.y;
    int room = first.room;
    for (const LineRecord* line = first.line; line->flags != 0; line++) {
        if (room < LineReach(line))
            break;
        const bool meets = !IsRuleParagraph(line->flags) && pane->highlightEnd >= line->offset
                           && pane->highlightStart <= LineTextEnd(pane->text, line);
        if (meets) {
            if (((line->flags ^ style) & ATTR_STYLE_MASK) != 0) {
                SelectStyleFont(pane, line->flags);
                style = line->flags;
            }
            const BYTE* text = pane->text;
            if (LineJustified(pane, line)) {
                DrawJustifiedLine(pane, line, y, true);
            } else if (line->hangWidth != 0 && (line->flags & ATTR_REVERSED) != 0) {
                // The reversed hanging word is highlighted whole.
                const BYTE* word = ReversedHangingWord(pane, line);
                int n = CodesToEnd(word);
                int ww = line->hangWidth;
                MeasureRunWithTable(pane->widthTable, word, &ww, &n, pane->view);
                const RECT cell = LineDrawBox(line, 0, y, 0);
                DrawRunColoured(pane->dc, word, n, HangingWordLeft(line, ww), cell.top, ww, cell.bottom - cell.top, TEXT_BLUE,
                                HIGHLIGHT_BACK, pane->view);
                PaintHighlightedRun(pane, text + line->offset, line->length, line->x, y, line);
            } else if (line->hangWidth != 0) {
                const BYTE* word = text + line->offset;
                const int length = WordLength(word);
                PaintHighlightedRun(pane, word, length, line->x - line->hangWidth, y, line);
                PaintHighlightedRun(pane, SkipSpaces(word + length), line->length, line->x, y, line);
            } else {
                PaintHighlightedRun(pane, text + line->offset, line->length, line->x, y, line);
            }
        }
        room -= line->height;
        y += line->height;
        if (BlankAfter(line)) {
            room -= BlankHeight(line);
            y += BlankHeight(line);
        }
    }

    if (previousFont != nullptr)
        SelectObject(pane->dc, previousFont);
    return 0;
}
