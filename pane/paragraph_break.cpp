// Breaking one text paragraph into display lines at spaces, hyphens and
// maqafs, measuring with the platform or the pane's width table.
#include <limits.h>

#include "../content/char_tables.h"
#include "layout_state.h"
#include "text_runs.h"
#include "long_runs.h"
#include "view_units.h"

// Codes drawn with their letter: points and marks.
static bool RidesOnLetter(unsigned code)
{
    return IsPointCode(code) || IsPlacedMarkCode(code);
}

static void Measure(LayoutState* state, bool withTable, const BYTE* body, int* room, int* count)
{
    if (withTable) {
        MeasureRunWithTable(state->pane->widthTable, body, room, count, state->pane->view);
        return;
    }
    MeasureLongRun(state->pane->dc, body, room, count, state->pane->view);
}

static bool OnlySpacesFrom(const BYTE* at)
{
    while (*at == SPACE_CODE)
        at++;
    return *at == 0;
}

// The ink of the line above the next one; null on the first line and after
// a rule.
static const LineInks* InksAbove(const LayoutState* state)
{
    if (state->lineIndex == 0 || IsRuleParagraph(state->pane->lines[state->lineIndex - 1].flags))
        return nullptr;
    return state->above;
}

void BreakParagraph(LayoutState* state, const Paragraph& p, const BYTE* start, int hang)
{
    TextPane* pane = state->pane;
    const bool reversed = (p.attribute & ATTR_REVERSED) != 0;
    const int paneWidth = PaneTextWidth(pane);
    const long long left = (long long)pane->x + PaneTextLeft(pane);
    const BYTE* at = start;
    int remaining = p.textLength;
    for (;;) {
        while (*at == SPACE_CODE) {
            at++;
            remaining--;
        }
        if (*at == 0)
            return;
        LineRecord* line = NextRecord(state);
        if (line == nullptr)
            return;

        int count = remaining;
        // Never a negative room: a pane narrower than its indent and hanging
        // column still gets lines of one code, not one line of everything.
        int room = paneWidth - state->runX;
        if (room < 0)
            room = 0;
        const BYTE* body = at;
        if (hang != 0) {
            // The hanging word is drawn in its column, not measured here.
            while (*body != 0 && *body != SPACE_CODE) {
                body++;
                count--;
            }
            while (*body == SPACE_CODE) {
                body++;
                count--;
            }
            room -= hang;
            if (room < 0)
                room = 0;
        }
        Measure(state, reversed, body, &room, &count);

        if (body[count] != 0 && body[count] != SPACE_CODE) {
            // The fit ends inside a word: end the line at the last space or
            // after the last hyphen or maqaf before it, never at index 0.
            int k = count - 1;
            while (k >= 1 && body[k] != SPACE_CODE && body[k] != HYPHEN_CODE && body[k] != MAQAF_CODE)
                k--;
            if (k >= 1) {
                count = body[k] == HYPHEN_CODE || body[k] == MAQAF_CODE ? k + 1 : k;
                Measure(state, reversed, body, &room, &count);
            }
        }
        if (count == 0 && hang == 0 && *body != 0) {
            // Not even one code fits: take one anyway, with the points that
            // follow it in reading order, so that the layout moves on.
            int taken = 1;
            while (RidesOnLetter(body[taken]))
                taken++;
            room = INT_MAX;
            count = taken;
            Measure(state, reversed, body, &room, &count);
            if (count == 0) {
                count = taken;
                room = 0;
            }
        }

        if (reversed)
            line->offset = (uint16_t)(p.textOffset + p.textLength - (body - start) - count);
        else
            line->offset = (uint16_t)((hang != 0 ? at : body) - state->stream);
        line->length = (uint16_t)count;
        line->hangWidth = (uint16_t)hang;
        line->width = Clamp16(room);

        const uint16_t s = (uint16_t)(state->runX + hang);
        long long x;
        switch (p.attribute & ATTR_ALIGN_MASK) {
        case ALIGN_RIGHT: x = left + paneWidth - s - room; break;
        case ALIGN_CENTRE: x = left + state->runX + ((long long)paneWidth - s - room) / 2; break;
        default: x = left + s; break;
        }
        line->x = Clamp16(x);
        state->runX = s;
        const BYTE* fitted = reversed ? state->stream + line->offset : body;
        LineInks* inks = state->above == &state->inks[0] ? &state->inks[1] : &state->inks[0];
        FitLineToInk(pane, state->lineHeight, line, fitted, hang != 0 ? at : nullptr, (int)(body - at),
                     InksAbove(state), inks);
        state->above = inks;

        if (hang != 0) {
            count += (int)(body - at);
            hang = 0;
        }
        // The paragraph's last line carries its blank line, also when only
        // spaces follow it.
        if (count == remaining || OnlySpacesFrom(at + count)) {
            line->flags = p.attribute;
            if ((p.attribute & ATTR_BLANK_AFTER) != 0) {
                pane->totalLines++;
                inks->cellToNext += BlankHeight(line);
            }
        } else {
            line->flags = (BYTE)(p.attribute & ~ATTR_BLANK_AFTER);
        }
        at += count;
        remaining -= count;
        state->lineIndex++;
        if (*at == 0)
            return;
    }
}
