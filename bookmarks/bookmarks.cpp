#include "bookmarks.h"

#include <stdlib.h>
#include <string.h>

#include "../platform/allocation.h"
#include "../program/app_state.h"
#include "../program/registry_access.h"

static const WCHAR BOOKMARKS_VALUE[] = TEXT("Bookmarks");

// Set when the stored bookmarks could not be read into a list for want of
// memory: a list begun afresh would be written over them at exit.
static bool storedListUnread;

void FreeBookmarks()
{
    free(appState.bookmarks);
    appState.bookmarks = nullptr;
    appState.bookmarkCount = 0;
}

void LoadBookmarks()
{
    FreeBookmarks();
    storedListUnread = false;
    DWORD size = 0;
    BYTE* block = ReadSettingBinary(BOOKMARKS_VALUE, nullptr, &size);
    if (block == nullptr)
        return;
    // The value may be of any type and size: take whole elements up to the
    // first 0 and end the list with one of our own.
    size_t count = 0;
    const size_t elements = size / 2;
    while (count < elements && count < MAX_BOOKMARKS && (block[2 * count] | block[2 * count + 1]) != 0)
        count++;
    uint16_t* list = (uint16_t*)Allocate((count + 1) * sizeof(uint16_t));
    if (list != nullptr) {
        for (size_t i = 0; i < count; i++)
            list[i] = (uint16_t)(block[2 * i] | (block[2 * i + 1] << 8));
        list[count] = 0;
        appState.bookmarks = list;
        appState.bookmarkCount = (int)count;
    } else {
        storedListUnread = true;
    }
    free(block);
}

void SaveBookmarks()
{
    // Without a list there is nothing to keep. Writing an empty value here
    // would wipe the bookmarks when the settings are saved a second time
    // (after running out of memory), once the first save has freed the list.
    if (appState.bookmarks == nullptr || storedListUnread)
        return;
    // The list always ends in its 0 element, so it is the value as it stands
    // (little-endian, like every machine the reader runs on).
    WriteSettingBinary(BOOKMARKS_VALUE, (const BYTE*)appState.bookmarks,
                       (DWORD)(((size_t)appState.bookmarkCount + 1) * sizeof(uint16_t)));
}

int IsBookmarked()
{
    const uint16_t* list = appState.bookmarks;
    if (list == nullptr || list[0] == 0)
        return 0;
    for (int i = 0; list[i] != 0; i++) {
        if (list[i] == appState.currentSection)
            return 1;
    }
    return 0;
}

void AddBookmark()
{
    if (IsBookmarked() || appState.currentSection == 0 || appState.bookmarkCount >= MAX_BOOKMARKS ||
        storedListUnread)
        return;
    const int count = appState.bookmarks != nullptr ? appState.bookmarkCount : 0;
    uint16_t* list = (uint16_t*)Allocate(((size_t)count + 2) * sizeof(uint16_t));
    if (list == nullptr)
        return;
    if (count > 0)
        memcpy(list, appState.bookmarks, (size_t)count * sizeof(uint16_t));
    free(appState.bookmarks);
    list[count] = appState.currentSection;
    list[count + 1] = 0;
    appState.bookmarks = list;
    appState.bookmarkCount = count + 1;
}

void RemoveBookmark()
{
    uint16_t* list = appState.bookmarks;
    if (list == nullptr)
        return;
    int kept = 0;
    for (int i = 0; list[i] != 0; i++) {
        if (list[i] != appState.currentSection)
            list[kept++] = list[i];
    }
    list[kept] = 0;
    appState.bookmarkCount = kept;
}

void ToggleBookmark(int present, RemoveQuestion ask)
{
    if (!present) {
        AddBookmark();
    } else if ((appState.bookmarkFlags & BOOKMARK_NO_QUESTION) != 0) {
        RemoveBookmark();
    } else {
        // Only a removing answer removes: Escape, the close box or a
        // question that could not be shown keep the bookmark.
        const int answer = ask != nullptr ? ask(appState.mainWindow) : IDNO;
        if (answer == BOOKMARK_REMOVE_ALWAYS)
            appState.bookmarkFlags |= BOOKMARK_NO_QUESTION;
        if (answer == IDYES || answer == BOOKMARK_REMOVE_ALWAYS)
            RemoveBookmark();
    }
    // Written at once, so that a crash or a killed process loses no bookmark.
    SaveBookmarks();
}
