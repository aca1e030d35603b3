// Laying a paragraph stream out into the pane's display lines: the rules,
// each text paragraph in its style's font, the line array grown as needed.
#include <stdlib.h>
#include <string.h>

#include "../content/char_tables.h"
#include "../platform/allocation.h"
#include "../program/app_state.h"
#include "layout_state.h"

enum {
    RULE_LENGTH_LIMIT = 160,  // length bytes above this are a share of the width
};

static void ReadFontMetrics(LayoutState* state)
{
    TEXTMETRICW metrics;
    memset(&metrics, 0, sizeof metrics);
    GetTextMetricsW(state->pane->dc, &metrics);
    state->lineHeight = metrics.tmHeight;
    state->maxCharWidth = metrics.tmMaxCharWidth;
}

static void LayRule(LayoutState* state, const Paragraph& p)
{
    if (p.indent == 0)
        return;  // no rule, no line
    LineRecord* line = NextRecord(state);
    if (line == nullptr)
        return;
    const TextPane* pane = state->pane;
    const long long width = PaneTextWidth(pane);
    const long long left = (long long)pane->x + PaneTextLeft(pane);
    long long length = ScaleForDpi(p.indent, appState.dpi);
    if (p.indent > RULE_LENGTH_LIMIT)
        length = (p.indent - RULE_LENGTH_LIMIT) * width * 2 / 100;
    if (length > width)
        length = width;
    long long x = left;
    if ((p.attribute & ATTR_ALIGN_MASK) == ALIGN_RIGHT)
        x = left + width - length;
    else if ((p.attribute & ATTR_ALIGN_MASK) == ALIGN_CENTRE)
        x = left + (width - length) / 2;
    line->offset = p.textOffset;
    line->length = 0;
    line->x = Clamp16(x);
    line->hangWidth = 0;
    line->width = Clamp16(length);
    line->height = Clamp16(state->lineHeight);
    line->pitch = line->height;
    line->lead = 0;
    line->overhang = 0;
    line->flags = p.attribute;
    state->lineIndex++;
    if ((p.attribute & ATTR_BLANK_AFTER) != 0)
        state->pane->totalLines++;
}

// Lays out one text paragraph; false when the layout must stop.
static bool LayParagraph(LayoutState* state, const Paragraph& p, BYTE* previousStyle, int hangFactor)
{
    TextPane* pane = state->pane;
    if (((p.attribute ^ *previousStyle) & ATTR_STYLE_MASK) != 0) {
        SelectStyleFont(pane, p.attribute);
        ReadFontMetrics(state);
    }
    *previousStyle = p.attribute;

    int hang = 0;
    if (hangFactor != 0) {
        long long column = (long long)(hangFactor + 1) * state->maxCharWidth / 2;
        hang = Clamp16(column);
    }

    const BYTE* text = state->stream + p.textOffset;
    BYTE* scratch = nullptr;
    if ((p.attribute & ATTR_REVERSED) != 0) {
        // Stored last code first: broken in reading order.
        scratch = (BYTE*)Allocate((size_t)p.textLength + 1);
        if (scratch == nullptr) {
            state->result = LAYOUT_NO_MEMORY;
            return false;
        }
        for (int i = 0; i < p.textLength; i++)
            scratch[i] = text[p.textLength - 1 - i];
        scratch[p.textLength] = 0;
        text = scratch;
    }
    if (state->runX >= PaneTextWidth(pane))
        state->runX = 0;
    BreakParagraph(state, p, text, hang);
    free(scratch);
    return state->result == 0;
}

int LayoutText(TextPane* pane, BYTE* stream, int freeOld)
{
    if (pane == nullptr)
        return -1;
    pane->highlightStart = 0;
    pane->highlightEnd = 0;
    pane->totalLines = 0;
    pane->maxTopLine = 0;
    if (stream == nullptr) {
        if (freeOld) {
            free(pane->text);
            pane->text = nullptr;
        }
        return LAYOUT_NO_TEXT;
    }
    if (stream[0] == 0 || (stream[2] == 0 && !IsRuleParagraph(stream[0])))
        return LAYOUT_BAD_STREAM;
    // Laying the pane's own text out again never releases it.
    if (freeOld && pane->text != stream) {
        free(pane->text);
        pane->text = nullptr;
    }
    if (pane->lines == nullptr || pane->lineCapacity == 0) {
        LineRecord* lines = (LineRecord*)AllocateZeroed(DEFAULT_LINE_CAPACITY + 1, sizeof(LineRecord));
        if (lines == nullptr)
            return LAYOUT_NO_MEMORY;
        free(pane->lines);
        pane->lines = lines;
        pane->lineCapacity = DEFAULT_LINE_CAPACITY;
    }

    LayoutState state;
    state.pane = pane;
    state.stream = stream;
    state.lineIndex = 0;
    state.runX = 0;
    state.result = 0;
    state.above = &state.inks[0];
    state.above->count = LINE_INKS_UNKNOWN;
    HFONT previousFont = SelectStyleFont(pane, STYLE_PLAIN);
    ReadFontMetrics(&state);
    BYTE previousStyle = STYLE_PLAIN;

    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    Paragraph previous;
    memset(&previous, 0, sizeof previous);
    while (state.result == 0 && NextParagraph(&walk, &p)) {
        int hangFactor = HangFactor(p.indent);
        if (hangFactor != 0 && stream[p.textOffset] == SPACE_CODE && state.lineIndex != 0) {
            // A continuation: on at the preceding paragraph's running indent,
            // moved by the difference of the two indents.
            const int own = ScaleForDpi(p.indent & INDENT_MASK, appState.dpi);
            const int before = ScaleForDpi(previous.indent & INDENT_MASK, appState.dpi);
            if (own != before)
                state.runX = (uint16_t)(state.runX + own - before);
            hangFactor = 0;
        } else {
            // The indent's pixels (at 96 DPI) without its hanging factor.
            state.runX = (uint16_t)ScaleForDpi(p.indent & INDENT_MASK, appState.dpi);
        }
        previous = p;
        // A record's flags lose ATTR_BLANK_AFTER on all but the last line,
        // and a zero record closes the array: an attribute of ATTR_BLANK_AFTER
        // alone is laid out as the same flush-left plain paragraph with
        // alignment bits 0x60, which also mean flush left.
        if ((p.attribute & ~ATTR_BLANK_AFTER) == 0)
            p.attribute |= ATTR_ALIGN_MASK;
        if (IsRuleParagraph(p.attribute))
            LayRule(&state, p);
        else
            LayParagraph(&state, p, &previousStyle, hangFactor);
    }

    if (state.result == 0) {
        memset(&pane->lines[state.lineIndex], 0, sizeof(LineRecord));
        pane->lineCount = state.lineIndex;
        pane->totalLines = (uint16_t)(pane->totalLines + state.lineIndex);
        if (state.lineIndex > 0) {
            LineRecord* last = &pane->lines[state.lineIndex - 1];
            if ((last->flags & ATTR_BLANK_AFTER) != 0) {
                last->flags &= (BYTE)~ATTR_BLANK_AFTER;
                pane->totalLines--;
            }
        }
        pane->text = stream;
        ComputeMaxTopLine(pane);
    } else {
        // The lines so far stay closed for the readers that walk them.
        memset(&pane->lines[state.lineIndex], 0, sizeof(LineRecord));
    }
    if (previousFont != nullptr)
        SelectObject(pane->dc, previousFont);
    return state.result;
}
