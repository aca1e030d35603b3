// "Remove Bookmark?": Yes, No, and Yes with no more asking for this run.
#pragma once

#include "../platform/platform.h"

// IDYES, IDNO, BOOKMARK_REMOVE_ALWAYS, or IDCANCEL for Escape and the close
// box (which keep the bookmark); -1 when the question cannot be shown.
int AskRemoveBookmark(HWND owner);
