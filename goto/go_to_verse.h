// The Go To Verse dialog (resource IDD_GO_TO_VERSE): a book of those the
// book holds verses of, a chapter and a verse; the section that holds the
// verse opens with its line at the top of the upper pane.
#pragma once

#include "../content/verse_ref.h"
#include "../platform/platform.h"

// The dialog's controls.
enum {
    GOTO_BOOKS = 1001,
    GOTO_CHAPTER = 1002,
    GOTO_VERSE = 1003,
};

// Runs the dialog modally over owner. IDOK with *place set to the verse's
// section and line; IDCANCEL when the user backed out; -1 when the dialog
// could not be made or the book holds no verses to go to (said in a
// message).
INT_PTR RunGoToVerse(HWND owner, VersePlace* place);
