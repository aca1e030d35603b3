// Arbitrary "Bookmarks" values and index streams: loading the list, the
// chapter and its join in front of the index. The first two bytes give the
// value's size; the value follows, then the index stream, each copied to a
// block of exactly its size. The list must end in its 0 element, and the
// joined stream must be walkable to a closing entry within the 16-bit
// positions; ASan and UBSan watch the rest.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "bookmarks/bookmarks.h"
#include "content/index_stream.h"
#include "program/app_state.h"
#include "program/registry_access.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    size_t valueBytes = (size_t)(data[0] | (data[1] << 8));
    if (valueBytes > size - 2)
        valueBytes = size - 2;
    const uint8_t* value = data + 2;
    const size_t indexBytes = size - 2 - valueBytes;

    appState = AppState();
    WriteSettingBinary(TEXT("Bookmarks"), value, (DWORD)valueBytes);
    LoadBookmarks();
    Check(appState.bookmarkCount >= 0 && appState.bookmarkCount <= MAX_BOOKMARKS, "count out of range");
    if (appState.bookmarks != nullptr)
        Check(appState.bookmarks[appState.bookmarkCount] == 0, "the list has no 0 element at its count");

    BYTE* index = nullptr;
    if (indexBytes > 0) {
        index = (BYTE*)malloc(indexBytes);
        Check(index != nullptr, "out of memory");
        memcpy(index, value + valueBytes, indexBytes);
    }
    const uint32_t indexEntries = IndexEntriesSize(index, (uint32_t)indexBytes);
    uint32_t joinedSize = 0;
    BYTE* joined = PrependBookmarks(index, (uint32_t)indexBytes, &joinedSize);
    if (joined != index) {
        // A new stream: entries, then the closing entry, inside the positions.
        Check(joined != nullptr, "the join lost the index");
        const uint32_t entries = IndexEntriesSize(joined, joinedSize);
        Check(entries + INDEX_CLOSING_BYTES == joinedSize, "the joined stream does not end where it says");
        Check(entries >= indexEntries, "the join dropped the index's entries");
        Check(joinedSize <= (uint32_t)INDEX_STREAM_LIMIT + INDEX_CLOSING_BYTES, "the joined stream passes the positions");
        IndexEntry heading;
        Check(ReadIndexEntry(joined, joinedSize, 0, &heading) && heading.key == 0x8877, "no heading first");
    }
    free(joined);

    // The toggle keeps the list's end in place whatever the section.
    appState.currentSection = data[0];
    appState.bookmarkFlags = BOOKMARK_NO_QUESTION;
    ToggleBookmark(IsBookmarked(), nullptr);
    if (appState.bookmarks != nullptr)
        Check(appState.bookmarks[appState.bookmarkCount] == 0, "a toggle lost the 0 element");
    SaveBookmarks();
    FreeBookmarks();
    appState = AppState();
    return 0;
}
