// Which display lines make one entry of the index, and which line the
// listed lines from topLine start at: what painting, taps and the current
// entry all go by.
#include "index_list.h"

int IndexLineIndent(const IndexList* list, const IndexLine* line)
{
    // x is stored in 16 bits; a line wider than its room lies left of 0.
    return list->x + list->width - (int16_t)line->x - line->width;
}

bool SameIndexEntry(const IndexList* list, int a, int b)
{
    const IndexLine& la = list->lines[a];
    const IndexLine& lb = list->lines[b];
    if (la.key != lb.key || IndexLineIndent(list, &la) != IndexLineIndent(list, &lb))
        return false;
    // An entry's lines are spans of its one text; between two entries lies
    // at least the first one's terminating 0.
    const IndexLine& low = la.offset <= lb.offset ? la : lb;
    const IndexLine& high = la.offset <= lb.offset ? lb : la;
    const uint32_t end = high.offset < list->streamSize ? high.offset : list->streamSize;
    for (uint32_t at = (uint32_t)low.offset + low.length; at < end; at++)
        if (list->stream[at] == 0)
            return false;
    return true;
}

int IndexStartLine(const IndexList* list)
{
    if (list->topLine == 0)
        return 0;
    int passed = 0;
    int k = 0;
    for (; k < list->lineCount && list->lines[k].flags != 0; k++) {
        if ((list->lines[k].flags & INDEX_VISIBLE) != 0 && ++passed == list->topLine)
            return k + 1;
    }
    return k;
}

int IndexLineCount(const IndexList* list)
{
    int n = 0;
    while (n < list->lineCount && list->lines[n].flags != 0)
        n++;
    return n;
}

int IndexEntryFirstLine(const IndexList* list, int entry)
{
    if (list == nullptr || list->lines == nullptr || entry < 0)
        return -1;
    const int count = IndexLineCount(list);
    int seen = -1;
    for (int k = 0; k < count; k++) {
        if (k == 0 || !SameIndexEntry(list, k - 1, k))
            seen++;
        if (seen == entry)
            return k;
    }
    return -1;
}

int IndexEntryLastLine(const IndexList* list, int first)
{
    if (list == nullptr || list->lines == nullptr || first < 0)
        return -1;
    const int count = IndexLineCount(list);
    int last = first;
    while (last + 1 < count && SameIndexEntry(list, last, last + 1))
        last++;
    return last;
}

int IndexEntryOfLine(const IndexList* list, int line)
{
    if (list == nullptr || list->lines == nullptr || line < 0 || line >= IndexLineCount(list))
        return -1;
    int entry = 0;
    for (int k = 1; k <= line; k++)
        entry += SameIndexEntry(list, k - 1, k) ? 0 : 1;
    return entry;
}
