// The bookmarked sections: a list in AppState in the order they were added,
// kept in the registry value "Bookmarks", and shown as a chapter at the top
// of the index.
#pragma once

#include "../platform/platform.h"
#include "../resources/resource_ids.h"

enum {
    BOOKMARK_NO_QUESTION = 0x1,  // bookmarkFlags: remove without asking, for this run
    // The list and its 0 element, in u16 elements, fit the 16-bit count.
    MAX_BOOKMARKS = 0xFFFE,
};

// Empties the list and reads "Bookmarks": the sections before the value's
// first 0 element (or its end), at most MAX_BOOKMARKS of them.
void LoadBookmarks();
// Writes the list and its 0 element as REG_BINARY (an emptied list as
// 00 00); without a list, nothing.
void SaveBookmarks();
void FreeBookmarks();
// 1 when the current section is in the list.
int IsBookmarked();
// Asks whether to remove the current section's bookmark: IDYES,
// BOOKMARK_REMOVE_ALWAYS (remove and stop asking for this run), or anything
// else to keep it.
typedef int (*RemoveQuestion)(HWND owner);
// Adds the current section when present is 0; otherwise removes it, asking
// first unless the user said not to. Then writes the list.
void ToggleBookmark(int present, RemoveQuestion ask);
// Appends the current section unless it is listed; out of memory, nothing changes.
void AddBookmark();
// Drops every element equal to the current section.
void RemoveBookmark();

// The bookmarks as an index chapter: an open folder heading, then for each
// bookmark that has an entry in index a copy of that entry one level deeper,
// then the closing entry. Entries that would take the chapter past the
// stream limit are left out. Null when memory runs out.
BYTE* BuildBookmarksChapter(const BYTE* index, uint32_t indexSize, uint32_t* chapterSize);
// One stream of front's entries then back's; both are released. Front's
// entries that would take the whole past the stream limit are left out.
// Out of memory, front is released and back returned.
BYTE* JoinIndexStreams(BYTE* front, uint32_t frontSize, BYTE* back, uint32_t backSize, uint32_t* size);
// The stream the index shows: index (released or returned) with the
// bookmarks chapter in front when there are bookmarks.
BYTE* PrependBookmarks(BYTE* index, uint32_t indexSize, uint32_t* size);
