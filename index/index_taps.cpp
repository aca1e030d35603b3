// What a tap on the index does, opening and closing folders, revealing the
// current section, and keeping what is listed across a new layout. All of
// it flips the listed and open bits of the lines; nothing is laid out again.
#include <string.h>

#include "../program/app_state.h"
#include "../program/checked_alloc.h"
#include "index_list.h"

static bool Listed(const IndexLine& line)
{
    return (line.flags & INDEX_VISIBLE) != 0;
}


int HitTestIndex(IndexList* list, int tapX, int tapY)
{
    if (list == nullptr || list->stream == nullptr || list->lines == nullptr)
        return 0;
    const long long right = (long long)list->x + list->width;
    const long long bottomEdge = (long long)list->y + list->height;
    if (tapX < list->x || tapX > right || tapY < list->y || tapY > bottomEdge)
        return 0;
    long long bottom = list->y;
    int room = list->height;
    int hit = -1;
    for (int k = IndexStartLine(list); k < list->lineCount && list->lines[k].flags != 0; k++) {
        const IndexLine& line = list->lines[k];
        if (line.height > room)
            return INDEX_HIT_BELOW;
        if (!Listed(line))
            continue;
        room -= line.height;
        bottom += line.height;
        // A line's rows run from its top to the row before the next line's top.
        if (tapY < bottom) {
            hit = k;
            break;
        }
    }
    if (hit < 0)
        return INDEX_HIT_BELOW;
    const IndexLine& line = list->lines[hit];
    const int left = (int16_t)line.x;
    if (left <= tapX && tapX <= left + line.width + ScaleForDpi(INDEX_TAP_ALLOWANCE, appState.dpi)) {
        if (IndexKeyIsSection(line.key))
            return line.key & INDEX_KEY_NUMBER;
        if (IndexKeyIsAction(line.key))
            return INDEX_HIT_ACTION | (line.key & INDEX_KEY_NUMBER);
        return ToggleIndexFolder(list, hit);
    }
    // Beside the text only a folder answers, and only in its indent.
    if (!IndexKeyIsFolder(line.key) || tapX < left)
        return 0;
    return ToggleIndexFolder(list, hit);
}

// Opens or closes the entry of a line: an entry that wraps opens and closes
// as one, from any of its lines; its own lines stay listed, and what it
// holds starts after its last. Neither paints nor scrolls.
static void FlipFolder(IndexList* list, int tapped)
{
    IndexLine* lines = list->lines;
    int first = tapped;
    while (first > 0 && SameIndexEntry(list, first - 1, first))
        first--;
    int last = tapped;
    while (last + 1 < list->lineCount && SameIndexEntry(list, last + 1, last))
        last++;
    const bool wasOpen = (lines[first].flags & INDEX_OPEN) != 0;
    for (int k = first; k <= last; k++)
        lines[k].flags = (BYTE)(wasOpen ? lines[k].flags & ~INDEX_OPEN : lines[k].flags | INDEX_OPEN);
    const int after = last + 1;
    if (after < list->lineCount) {
        const int child = IndexLineIndent(list, &lines[after]);
        for (int k = after; k < list->lineCount && lines[k].flags != 0; k++) {
            const int indent = IndexLineIndent(list, &lines[k]);
            if (indent < child)
                break;
            if (wasOpen && Listed(lines[k])) {
                lines[k].flags &= (BYTE)~INDEX_VISIBLE;
                list->visibleCount--;
            } else if (!wasOpen && indent == child && !Listed(lines[k])) {
                lines[k].flags |= INDEX_VISIBLE;
                list->visibleCount++;
            }
        }
    }
}

int ToggleIndexFolder(IndexList* list, int tapped)
{
    if (list == nullptr || list->lines == nullptr || tapped < 0 || tapped >= list->lineCount)
        return 0;
    const uint16_t before = list->visibleCount;
    FlipFolder(list, tapped);
    if (list->visibleCount != before)
        ComputeIndexMaxTopLine(list);
    PaintIndexList(list, 1);
    return -(list->lines[tapped].key & INDEX_KEY_NUMBER);
}

void OpenSectionFolder(IndexList* list, unsigned section)
{
    if (list == nullptr || list->stream == nullptr || list->lines == nullptr || section == 0)
        return;
    const IndexLine* lines = list->lines;
    // The book's own entry is the last with the number: the bookmarks
    // chapter lies in front of the book.
    int found = -1;
    for (int k = 0; k < list->lineCount && lines[k].flags != 0; k++)
        if ((lines[k].key & INDEX_KEY_FOLDER) == 0 && (lines[k].key & INDEX_KEY_NUMBER) == section)
            found = k;
    if (found < 0)
        return;
    const int indent = IndexLineIndent(list, &lines[found]);
    int folder = found - 1;
    while (folder >= 0 && IndexLineIndent(list, &lines[folder]) >= indent)
        folder--;
    if (folder < 0 || !IndexKeyIsFolder(lines[folder].key) || !Listed(lines[folder])
        || (lines[folder].flags & INDEX_OPEN) != 0)
        return;
    FlipFolder(list, folder);
    ComputeIndexMaxTopLine(list);
}

void ShowEntryLines(IndexList* list, int line, int step)
{
    if (list == nullptr || list->lines == nullptr || line < 0 || line >= list->lineCount)
        return;
    const uint16_t key = list->lines[line].key;
    for (int k = line; k >= 0 && k < list->lineCount && list->lines[k].flags != 0 && list->lines[k].key == key;
         k += step) {
        IndexLine& l = list->lines[k];
        if (Listed(l))
            continue;
        l.flags |= INDEX_VISIBLE;
        list->visibleCount++;
        if (IndexKeyIsFolder(key))
            l.flags &= (BYTE)~INDEX_OPEN;
    }
}

void RevealIndexSection(IndexList* list, unsigned section)
{
    if (list == nullptr || list->stream == nullptr || list->lines == nullptr || section == 0)
        return;
    const IndexLine* lines = list->lines;
    int found = 0;
    while (found < list->lineCount && lines[found].flags != 0
           && ((lines[found].key & INDEX_KEY_FOLDER) != 0 || (lines[found].key & INDEX_KEY_NUMBER) != section))
        found++;
    if (found >= list->lineCount || lines[found].flags == 0 || Listed(lines[found]))
        return;
    ShowEntryLines(list, found, +1);
    int next = found;
    while (next < list->lineCount && lines[next].flags != 0 && lines[next].key == lines[found].key)
        next++;
    if (next < list->lineCount && lines[next].flags != 0)
        ShowEntryLines(list, next, +1);
    // The folders that hold it come into view open, with what they hold
    // listed, as a tap on each would leave them: never a closed folder over
    // listed lines, nor an open one over hidden ones.
    int threshold = IndexLineIndent(list, &lines[found]);
    for (int k = found - 1; k >= 0; k--) {
        const int indent = IndexLineIndent(list, &lines[k]);
        if (indent < threshold) {
            threshold = indent;
            ShowEntryLines(list, k, -1);
            if ((lines[k].flags & INDEX_OPEN) == 0)
                FlipFolder(list, k);
        }
    }
    ComputeIndexMaxTopLine(list);
}

// Walks the listed entries; with records, writes them. Returns how many.
static int CollectState(const IndexList* list, IndexStateRecord* records)
{
    int count = 0;
    uint16_t lastKey = 0;
    for (int k = 0; k < list->lineCount && list->lines[k].flags != 0; k++) {
        const IndexLine& line = list->lines[k];
        if (!Listed(line) || line.key == lastKey)
            continue;
        if (records != nullptr)
            records[count] = IndexStateRecord{line.key, (uint16_t)(line.flags & INDEX_OPEN)};
        lastKey = line.key;
        count++;
    }
    return count;
}

IndexStateRecord* SaveIndexState(const IndexList* list)
{
    if (list == nullptr || list->stream == nullptr || list->lines == nullptr || list->lines[0].flags == 0)
        return nullptr;
    const int count = CollectState(list, nullptr);
    if (count == 0)
        return nullptr;
    IndexStateRecord* records = (IndexStateRecord*)CheckedAlloc(((size_t)count + 1) * sizeof(IndexStateRecord));
    if (records == nullptr)
        return nullptr;
    CollectState(list, records);
    records[count] = IndexStateRecord{0, 0};
    return records;
}

int RestoreIndexState(IndexList* list, const IndexStateRecord* records)
{
    if (list == nullptr || list->stream == nullptr || list->lines == nullptr || records == nullptr)
        return -1;
    IndexLine* lines = list->lines;
    int at = 0;
    for (const IndexStateRecord* record = records; record->key != 0; record++) {
        while (at < list->lineCount && lines[at].flags != 0 && lines[at].key != record->key)
            at++;
        if (at >= list->lineCount || lines[at].flags == 0)
            continue;  // no later record can match either
        for (;;) {
            if (!Listed(lines[at]))
                list->visibleCount++;
            lines[at].flags |= (BYTE)(INDEX_VISIBLE | (record->open & INDEX_OPEN));
            if (at + 1 >= list->lineCount || lines[at + 1].key != record->key)
                break;
            at++;
        }
    }
    ComputeIndexMaxTopLine(list);
    return 0;
}
