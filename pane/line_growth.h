// Growing the line array of a text view (a pane, the index list): records
// of a fixed size, one spare after them for the closing record.
#pragma once

#include <stddef.h>
#include <stdint.h>

// Grows *lines (*capacity records of size bytes, plus one for the closing
// record) by step records, to at most limit. 0; or LINES_NO_MEMORY with the
// array kept and its record at index (when within it) zeroed, so that the
// lines laid out so far stay closed.
int GrowRecordArray(void** lines, uint16_t* capacity, size_t size, int step, int limit, int index);

template <typename Line>
int GrowLineArray(Line** lines, uint16_t* capacity, int step, int limit, int index)
{
    void* array = *lines;
    const int result = GrowRecordArray(&array, capacity, sizeof(Line), step, limit, index);
    *lines = (Line*)array;
    return result;
}
