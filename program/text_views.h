// The views of the text that the reader offers, as stored in "TextView".
#pragma once

// The views: the first four are the "Go" menu's choices (stored as
// "TextView"); VIEW_SCROLL is what the tikkun's scroll pane shows, never
// chosen itself.
enum TextView {
    VIEW_CANTILLATION = 0,  // every mark
    VIEW_POINTS = 1,        // the points without the cantillation
    VIEW_LETTERS = 2,       // the letters alone, with numbers and headings
    VIEW_TIKKUN = 3,        // the chanted text above, the scroll's text below
    VIEW_SCROLL = 4,        // the section as the scroll writes it
    CHOSEN_VIEW_COUNT = 4,
};
