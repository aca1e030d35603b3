#include "text_view.h"

#include "../fontdlg/hebrew_face.h"
#include "../program/app_state.h"
#include "../resources/resource_ids.h"
#include "../settings/registry_access.h"
#include "menus.h"
#include "reading_size.h"

// The face has been said to lack the accents: once a run is enough.
static bool fallbackAnnounced;

static bool MarksDrawable(HWND window)
{
    if (appState.fontSpec.charBase != 1488)
        return false;
    HDC dc = GetDC(window);
    const bool drawable = FaceDrawsMarks(dc, appState.fontSpec.faceName);
    ReleaseDC(window, dc);
    return drawable;
}

static void MarkMenu(bool cantillation)
{
    HMENU go = MenuPopup(CMD_GO_MENU);
    EnableMenuItem(go, CMD_VIEW_CANTILLATION, MF_BYCOMMAND | (cantillation ? MF_ENABLED : MF_GRAYED));
    CheckMenuRadioItem(go, CMD_VIEW_CANTILLATION, CMD_VIEW_LETTERS, CMD_VIEW_CANTILLATION + appState.textView,
                       MF_BYCOMMAND);
}

bool SettleTextView(HWND window, bool announce)
{
    const int before = appState.textView;
    const bool cantillation = MarksDrawable(window);
    appState.textView = appState.chosenView;
    if (!cantillation && appState.textView == VIEW_CANTILLATION) {
        appState.textView = VIEW_POINTS;
        if (announce && appState.fontSpec.charBase == 1488 && !fallbackAnnounced) {
            fallbackAnnounced = true;
            MessageBoxW(window,
                        L"This font has no cantillation marks, so the text is shown with its points only. "
                        L"Choose a font such as Ezra SIL to see the marks.",
                        L"Quillmere", MB_OK | MB_ICONINFORMATION);
        }
    }
    MarkMenu(cantillation);
    return appState.textView != before;
}

void ChooseTextView(HWND window, int view)
{
    if (view < VIEW_CANTILLATION || view > VIEW_LETTERS)
        return;
    if (view == VIEW_CANTILLATION && !MarksDrawable(window))
        return;  // greyed: a keyboard shortcut gets no further
    appState.chosenView = view;
    WriteSettingDword(L"TextView", (DWORD)view);
    if (SettleTextView(window, false))
        ApplyPaneFont(window);
}
