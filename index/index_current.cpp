// The current entry of the index: the one the keyboard moves between the
// listed entries, opens, closes and chooses. It is kept as the entry's
// place among all entries, which a new layout of the same stream keeps.
#include "index_list.h"

// A line is listed when its INDEX_VISIBLE flag is set; the flag is read as it stands, and nothing
// here changes it.
static bool Listed(const IndexList* list, int line)
{
    return (list->lines[line].flags & INDEX_VISIBLE) != 0;
}

int IndexLineAt(const IndexList* list, int y)
{
    if (list == nullptr || list->lines == nullptr || y < list->y)
        return -1;
    long long bottom = list->y;
    int room = list->height;
    const int count = IndexLineCount(list);
    for (int k = IndexStartLine(list); k < count; k++) {
        const IndexLine& line = list->lines[k];
        // The fit test comes before the listed test, so a hidden line taller than the room left
        // also ends the search.
        if (line.height > room)
            return -1;
        if (!Listed(list, k))
            continue;
        room -= line.height;
        bottom += line.height;
        if (y < bottom)
            return k;
    }
    return -1;
}

// Takes the first listed line whose key is a section with this number. Returns 0 for section 0, or
// when no listed line matches, and then leaves currentEntry alone.
int MakeSectionCurrent(IndexList* list, unsigned section)
{
    if (list == nullptr || list->lines == nullptr || section == 0)
        return 0;
    const int count = IndexLineCount(list);
    for (int k = 0; k < count; k++) {
        const uint16_t key = list->lines[k].key;
        if (Listed(list, k) && IndexKeyIsSection(key) && (key & INDEX_KEY_NUMBER) == section) {
            list->currentEntry = IndexEntryOfLine(list, k);
            return 1;
        }
    }
    return 0;
}

int MakeFirstActionCurrent(IndexList* list)
{
    if (list == nullptr || list->lines == nullptr)
        return 0;
    const int count = IndexLineCount(list);
    for (int k = 0; k < count; k++) {
        if (Listed(list, k) && IndexKeyIsAction(list->lines[k].key)) {
            list->currentEntry = IndexEntryOfLine(list, k);
            return 1;
        }
    }
    return 0;
}

int StepIndexEntry(IndexList* list, int step)
{
    if (list == nullptr || list->lines == nullptr)
        return 0;
    const int count = IndexLineCount(list);
    const int first = IndexEntryFirstLine(list, list->currentEntry);
    int k;
    if (first < 0) {
        k = 0;
    } else if (step > 0) {
        k = IndexEntryLastLine(list, first) + 1;
    } else {
        k = first - 1;
    }
    // On to the nearest listed line; backwards, then to its entry's first line.
    while (k >= 0 && k < count && !Listed(list, k))
        k += step > 0 || first < 0 ? 1 : -1;
    if (k < 0 || k >= count)
        return 0;
    while (k > 0 && SameIndexEntry(list, k - 1, k) && Listed(list, k - 1))
        k--;
    const int entry = IndexEntryOfLine(list, k);
    if (entry == list->currentEntry)
        return 0;
    list->currentEntry = entry;
    return 1;
}

// Home clears currentEntry and steps forward once, which lands on the first listed entry. End
// steps forward until a step fails.
int StepIndexToEnd(IndexList* list, int step)
{
    if (list == nullptr || list->lines == nullptr)
        return 0;
    const int before = list->currentEntry;
    if (step < 0) {
        list->currentEntry = -1;
        StepIndexEntry(list, 1);
    } else {
        while (StepIndexEntry(list, 1)) {
        }
    }
    return list->currentEntry != before ? 1 : 0;
}

int KeepIndexEntryShown(IndexList* list)
{
    const int first = IndexEntryFirstLine(list, list != nullptr ? list->currentEntry : -1);
    if (first < 0)
        return 0;
    // The entry's listed lines, as places among the listed lines.
    int place = 0;
    for (int k = 0; k < first; k++)
        place += Listed(list, k) ? 1 : 0;
    int lines = 0;
    const int last = IndexEntryLastLine(list, first);
    for (int k = first; k <= last; k++)
        lines += Listed(list, k) ? 1 : 0;
    // When linesShown is 0, the page counts as one line high.
    const int shown = list->linesShown > 0 ? list->linesShown : 1;
    int top = list->topLine;
    if (place < top)
        top = place;
    else if (place + lines > top + shown)
        top = place + lines - shown;
    if (top > list->maxTopLine)
        top = list->maxTopLine;
    if (top < 0)
        top = 0;
    if (top == list->topLine)
        return 0;
    list->topLine = (uint16_t)top;
    return 1;
}
