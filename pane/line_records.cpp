// The pane's line array during a layout: the next free record, the array
// grown when it is full.
#include "layout_state.h"
#include "line_growth.h"

int GrowLines(TextPane* pane, int index)
{
    if (pane == nullptr)
        return -1;
    return GrowLineArray(&pane->lines, &pane->lineCapacity, LINE_GROWTH, MAX_LINE_CAPACITY, index);
}

LineRecord* NextRecord(LayoutState* state)
{
    TextPane* pane = state->pane;
    if (state->lineIndex >= pane->lineCapacity && GrowLines(pane, state->lineIndex) != 0) {
        state->result = (uint16_t)LINES_NO_MEMORY;
        return nullptr;
    }
    return &pane->lines[state->lineIndex];
}
