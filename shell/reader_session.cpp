/*
 * Brackets a run. StartSession loads the tree bitmaps, the bookmarks and the settings. EndSession
 * releases and saves all of these and destroys the panes, and every handle it frees is nulled, so
 * a second call does no harm.
 */
#include "reader_session.h"

#include "../bookmarks/bookmarks.h"
#include "../pane/panes_place.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/split_state.h"
#include "../resources/resource_ids.h"
#include "../settings/settings_store.h"

void StartSession()
{
    static const int bitmaps[3] = {IDB_TREE_PLUS, IDB_TREE_MINUS, IDB_TREE_PAGE};
    for (int i = 0; i < 3; i++)
        appState.treeBitmaps[i] = LoadBitmapW(appState.instance, MAKEINTRESOURCEW(bitmaps[i]));
    LoadBookmarks();
    LoadSettings();
}

void EndSession()
{
    // Each handle is nulled after it is deleted, so a second EndSession deletes nothing twice.
    for (HBITMAP& bitmap : appState.treeBitmaps) {
        if (bitmap != nullptr)
            DeleteObject(bitmap);
        bitmap = nullptr;
    }
    // The panes' places are written with the settings, before the panes go.
    const bool written = SaveSettings(PanesPlace());
    if (appState.topPane != nullptr) {
        DestroyTextPane(appState.topPane, 1);
        // Cleared for the same reason, so a second call skips the destroy.
        appState.topPane = nullptr;
    }
    if (splitView.bottomPane != nullptr) {
        DestroyTextPane(splitView.bottomPane, 1);
        splitView.bottomPane = nullptr;
    }
    splitView.focusedPane = nullptr;
    if (written)
        SaveBookmarks();
    FreeBookmarks();
    PostQuitMessage(0);
}
