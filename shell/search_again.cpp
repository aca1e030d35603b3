#include "search_again.h"

#include <stdlib.h>

#include "../content/section_loader.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../search/search_banner.h"
#include "../search/hit_scroll.h"
#include "../search/search_engine.h"
#include "menus.h"
#include "navigation.h"
#include "pane_paint.h"
#include "pane_text.h"
#include "scroll_bars.h"
#include "scroll_verses.h"
#include "shown_plan.h"
#include "split_view.h"
#include "tikkun.h"

// The current section into the top pane, without the repaint ShowSection
// makes: the hit's own repaint follows at once, and one paint instead of
// two spares a flash of the half-changed pair.
// A pane that refuses the new text keeps the old one.
static void ReloadTopPane()
{
    BYTE* text = LoadPaneText(appState.topPane, appState.currentSection);
    if (text == nullptr || appState.topPane == nullptr) {
        free(text);
        return;
    }
    LaySectionOut(appState.topPane, text);
}

// The hit's section could not be laid out: the pair shown before the search
// comes back, so that the panes, the section number and the scroll bars
// agree again.
static void KeepShownPair(HWND window, uint16_t section, uint32_t flags)
{
    appState.currentSection = section;
    appState.Flags = flags;
    ShowSection(window, LOAD_TOP_ONLY);
    LoadBottomSection(window);
    SyncScrollBars();
    RepaintPanes(nullptr, REPAINT_ALL);
}

// Makes the pane of the hit's section the focused one, with the current
// section above and the one after it below. Returns that pane, or null when
// it is missing.
static TextPane* FocusHitSection(HWND window, const HitFocus& focus)
{
    SetCurrentSection(focus.currentSection, 1);
    TextPane* pane = focus.focusBottom ? splitView.bottomPane : appState.topPane;
    if (pane == nullptr)
        return nullptr;
    // The hit's repaint follows at once and moves the focus mark with it.
    SetFocusedPane(pane);
    if (focus.loadBottom)
        LoadBottomSection(window);
    if (focus.loadTop)
        ReloadTopPane();
    return pane;
}

// The hit's line becomes the top line (or stands above the banner near the
// text's end), the hit is highlighted and the section's banner drawn over
// the pane's bottom. The highlight is set before the one erasing repaint,
// so that an earlier hit in the same pane never stays painted.
static void ShowHit(TextPane* pane, uint16_t hit, int length)
{
    ScrollToHit(pane, hit);
    pane->highlightStart = (uint16_t)(hit - length + 1);
    pane->highlightEnd = (uint16_t)(hit + 1);
    RepaintPanes(nullptr, REPAINT_ALL);
    MirrorHit(appState.mainWindow);
    UpdateBookmarkCheck(true);
    DrawSearchBanner(pane);
}

int SearchAgain(HWND window)
{
    if (appState.searchString[0] == 0)
        return 0;
    // A closed bottom pane is searched and shown in no more, even while it
    // still has the focus: the search goes on from the top pane.
    // In the tikkun the lower pane writes the upper one's section again.
    const bool bottomOpen = splitView.bottomSection >= 10 && !ScrollTextBelow();
    const unsigned bottomSection = BottomPaneSection();
    const bool onBottom = bottomOpen && bottomSection != 0 && splitView.focusedPane != nullptr
                          && splitView.focusedPane == splitView.bottomPane;
    const unsigned startSection = onBottom ? bottomSection : appState.currentSection;
    const TextPane* focused = onBottom ? splitView.bottomPane : appState.topPane;
    SearchWalk walk = {};
    walk.pattern = appState.searchString;
    walk.startSection = startSection;
    walk.bottomOpen = bottomOpen;
    walk.paneText = focused != nullptr ? focused->text : nullptr;
    walk.startOffset = SearchStartOffset(focused);
    walk.load = LoadSection;
    walk.singleFrom = SingleSectionsFrom();

    // Loading and searching the whole book takes a moment on a slow device.
    HCURSOR oldCursor = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    const SearchHit hit = FindNextHit(&walk);
    SetCursor(oldCursor);
    if (hit.noMemory)
        return 0;
    if (hit.section == 0) {
        MessageBoxW(window, L"Not Found!", L"Quillmere", MB_OK);
        return 0;
    }
    const uint16_t shownSection = appState.currentSection;
    const uint32_t shownFlags = appState.Flags;
    HitFocus focus = PlanHitFocus(shownSection, hit.section, bottomOpen, onBottom, hit.samePane, walk.singleFrom);
    // A hit in the section after the upper one is not below it while a
    // reading plan's haftarah is: the book's pair comes back for it.
    if (PlanLowerSection() != 0 && !hit.samePane && focus.currentSection == shownSection && focus.focusBottom
        && hit.section != bottomSection) {
        LeaveShownPlan();
        focus.loadBottom = true;
    }
    TextPane* pane = FocusHitSection(window, focus);
    if (!hit.samePane && pane == nullptr) {
        free(hit.text);
        return 0;
    }
    // The scroll alone in the window shows the hit in its own text.
    uint16_t offset = hit.offset;
    int length = hit.length;
    BYTE* text = hit.samePane ? hit.text : ScrollTextOfHit(pane, hit.text, &offset, &length);
    if (!hit.samePane && (text == nullptr || LaySectionOut(pane, text) != 0)) {
        KeepShownPair(window, shownSection, shownFlags);
        return 0;
    }
    if (pane == nullptr)
        return 0;
    ShowHit(pane, offset, length);
    return 1;
}
