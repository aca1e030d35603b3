/*
 * Shows the modal remove-bookmark question over its owner and returns the id of the button that
 * closed it, which DialogBoxParamW hands back unchanged.
 */
#include "remove_question.h"

#include "../program/app_state.h"
#include "../resources/resource_ids.h"

static INT_PTR CALLBACK RemoveQuestionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message != WM_COMMAND)
        return FALSE;
    // These four ids, and no others, end the dialog, each with its own id.
    switch (LOWORD(wParam)) {
    case IDYES:
    case IDNO:
    case BOOKMARK_REMOVE_ALWAYS:
    // Escape and the close box come as IDCANCEL: the user backs out.
    case IDCANCEL: EndDialog(dialog, LOWORD(wParam)); return TRUE;
    default: return FALSE;
    }
}

int AskRemoveBookmark(HWND owner)
{
    return (int)DialogBoxParamW(appState.instance, MAKEINTRESOURCEW(IDD_REMOVE_BOOKMARK), owner,
                                RemoveQuestionProc, 0);
}
