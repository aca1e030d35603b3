/*
 * The reading view chosen in the Go menu becomes a view for each pane through PaneView, given
 * whether the face can draw the accents and whether a lower pane shows. ChooseTextView stores a
 * choice and calls ShowTextView. ShowTextView notes what each pane shows and its reading place,
 * then calls SettleTextView to set the pane views, their fonts, the menu and a one-time notice. It
 * then reloads any pane whose shown text changed and lays the panes out again at the saved place.
 */
#include "text_view.h"

#include "../content/shown_view.h"
#include "../fontdlg/hebrew_face.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/split_state.h"
#include "../resources/resource_ids.h"
#include "../settings/settings_store.h"
#include "menus.h"
#include "pane_font.h"
#include "pane_text.h"
#include "reading_size.h"
#include "scroll_bars.h"
#include "shown_plan.h"
#include "split_view.h"
#include "tikkun.h"

// The face has been said to lack the accents: once a run is enough.
static bool fallbackAnnounced;

static ViewFacts CurrentFacts(HWND window)
{
    // faceHasMarks stays false unless the base is Unicode, so only a Unicode face is measured for
    // the accents.
    ViewFacts facts = {appState.chosenView, false, appState.fontSpec.charBase};
    if (facts.charBase == CHAR_BASE_UNICODE) {
        HDC dc = GetDC(window);
        facts.faceHasMarks = FaceDrawsMarks(dc, appState.fontSpec.faceName);
        ReleaseDC(window, dc);
    }
    return facts;
}

int TikkunChantedView(HWND window)
{
    ViewFacts facts = CurrentFacts(window);
    // Tikkun is forced whatever the user chose, so the answer is the view the tikkun's upper pane
    // would take now.
    facts.chosen = VIEW_TIKKUN;
    return PaneView(facts, PART_UPPER);
}

static bool MarksShown(const ViewFacts& facts)
{
    // Cantillation counts as drawable only when PaneView keeps it for the upper pane rather than
    // giving another view.
    ViewFacts wanted = facts;
    wanted.chosen = VIEW_CANTILLATION;
    return PaneView(wanted, PART_UPPER) == VIEW_CANTILLATION;
}

// The menu checks the view shown: "Points" where the marks cannot be drawn.
static void MarkMenu(const ViewFacts& facts, bool cantillation)
{
    // The view's value is added to the first command id, so view numbers and the commands from
    // cantillation to tikkun must run in the same order from the same start.
    const int shown = facts.chosen == VIEW_TIKKUN ? VIEW_TIKKUN : PaneView(facts, PART_UPPER);
    HMENU go = MenuPopup(CMD_GO_MENU);
    EnableMenuItem(go, CMD_VIEW_CANTILLATION, MF_BYCOMMAND | (cantillation ? MF_ENABLED : MF_GRAYED));
    CheckMenuRadioItem(go, CMD_VIEW_CANTILLATION, CMD_VIEW_TIKKUN, CMD_VIEW_CANTILLATION + shown, MF_BYCOMMAND);
}

// Sets a pane's view, its fonts made again for it; true when it changed.
static bool SetPaneView(TextPane* pane, int view)
{
    if (pane == nullptr || pane->view == view)
        return false;
    pane->view = view;
    // The pane's font is set with nullptr, then its spec is worked out again from the pane, which
    // now holds the new view.
    SetPaneFont(pane, nullptr);
    pane->fontSpec = PaneFontSpec(pane);
    return true;
}

bool SettleTextView(HWND window, bool announce)
{
    const ViewFacts facts = CurrentFacts(window);
    const bool cantillation = MarksShown(facts);
    // With no lower pane the upper pane stands alone, a part PaneView is given separately.
    const int topPart = BottomPaneShown() ? PART_UPPER : PART_ALONE;
    bool changed = SetPaneView(appState.topPane, PaneView(facts, topPart));
    // SetPaneView comes first so the lower pane is still set when the upper one already changed;
    // placed after ||, it would be skipped.
    changed = SetPaneView(splitView.bottomPane, PaneView(facts, PART_LOWER)) || changed;
    const bool wantsMarks = appState.chosenView == VIEW_CANTILLATION || appState.chosenView == VIEW_TIKKUN;
    // The notice appears only when marks were wanted but cannot be shown, only with a Unicode
    // base, only when announce is set, and at most once per run.
    if (!cantillation && wantsMarks && announce && facts.charBase == CHAR_BASE_UNICODE && !fallbackAnnounced) {
        fallbackAnnounced = true;
        MessageBoxW(window,
                    L"This font has no cantillation marks, so the text is shown with its points only. "
                    L"Choose a font such as Ezra SIL to see the marks.",
                    L"Quillmere", MB_OK | MB_ICONINFORMATION);
    }
    MarkMenu(facts, cantillation);
    return changed;
}

// Whether a pane of view in part shows the scroll text, or which section.
static int TextShown(int view, int part)
{
    // 2 for the scroll text, 1 for the current section, 0 for the next. ShowTextView compares
    // these before and after to decide whether to reload.
    return view == VIEW_SCROLL ? 2 : ShowsCurrentSection(view, part) ? 1 : 0;
}

// Loads the text the pane's view now shows; false when it keeps the old one.
static bool LoadShownText(TextPane* pane, int part)
{
    const bool current = ShowsCurrentSection(pane->view, part);
    const unsigned planned = current ? 0 : PlanLowerSection();
    // A pane not showing the current section takes the planned lower section when PlanLowerSection
    // gives one; otherwise it takes the next section. For example, current section 12 with no plan
    // loads 13.
    BYTE* text = LoadPaneText(pane, planned != 0 ? planned : appState.currentSection + (current ? 0u : 1u));
    // The result is true only when the text loaded and its layout returned 0.
    return text != nullptr && LaySectionOut(pane, text) == 0;
}

void ShowTextView(HWND window, bool announce, bool fontChanged)
{
    TextPane* top = appState.topPane;
    TextPane* bottom = splitView.bottomPane;
    const int topPart = BottomPaneShown() ? PART_UPPER : PART_ALONE;
    // -1 stands for a missing pane, so its comparison below is never reached.
    const int topBefore = top != nullptr ? TextShown(top->view, topPart) : -1;
    const int bottomBefore = bottom != nullptr ? TextShown(bottom->view, PART_LOWER) : -1;
    // The place is taken before the views change, while it still refers to the text now laid out.
    ReadingPlace place = CurrentReadingPlace();
    // Nothing is laid out again when neither a view nor the font changed.
    if (!SettleTextView(window, announce) && !fontChanged)
        return;
    if (top != nullptr && TextShown(top->view, topPart) != topBefore && LoadShownText(top, topPart))
        place.top = -1;
    if (bottom != nullptr && TextShown(bottom->view, PART_LOWER) != bottomBefore && LoadShownText(bottom, PART_LOWER))
        place.bottom = -1;
    ApplyPaneFontAt(window, place);
    // The tikkun's other pane is brought back to the upper pane's verse after the new layout.
    FollowScroll(window, top);
    SyncScrollBars();
}

void ChooseTextView(HWND window, int view)
{
    // Views outside the chosen range are ignored.
    if (view < VIEW_CANTILLATION || view >= CHOSEN_VIEW_COUNT)
        return;
    if (view == VIEW_CANTILLATION && !MarksShown(CurrentFacts(window)))
        return;  // greyed: a keyboard shortcut gets no further
    appState.chosenView = view;
    StoreTextView();
    ShowTextView(window, false, false);
}
