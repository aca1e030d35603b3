/*
 * Grows a fixed-size record array by a step, capped at a limit, copying the old records into a new
 * block that has one spare slot for the closing record.
 */
#include "line_growth.h"

#include <stdlib.h>
#include <string.h>

#include "../platform/allocation.h"
#include "text_pane.h"

int GrowRecordArray(void** lines, uint16_t* capacity, size_t size, int step, int limit, int index)
{
    const int had = *capacity;
    int grown = had + step;
    if (grown > limit)
        grown = limit;
    // At the limit, grown equals had, so no block is allocated and the call fails with
    // LINES_NO_MEMORY.
    BYTE* array = grown > had ? (BYTE*)Allocate(((size_t)grown + 1) * size) : nullptr;
    if (array == nullptr) {
        if (*lines != nullptr && index >= 0 && index <= had)
            memset((BYTE*)*lines + (size_t)index * size, 0, size);
        return LINES_NO_MEMORY;
    }
    if (*lines != nullptr && had > 0)
        memcpy(array, *lines, (size_t)had * size);
    free(*lines);
    *lines = array;
    *capacity = (uint16_t)grown;
    return 0;
}
