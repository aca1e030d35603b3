// What a pane shows of the book, decided in one place from the view chosen,
// the face, the character base and where the pane stands in the window.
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

// Where a pane stands: above, below, or above with no pane below it.
enum PanePart { PART_UPPER, PART_LOWER, PART_ALONE };

struct ViewFacts {
    int chosen;         // a TextView of the menu
    bool faceHasMarks;  // the reading face draws the accents
    int charBase;       // an 8-bit base has no marks
};

// The view a pane in part shows. The marks need a face that has them at
// the Unicode base, else "Points"; in the tikkun the upper pane is chanted
// and the lower one, or a pane alone, is the scroll's.
int PaneView(const ViewFacts& facts, int part);
// Whether a pane in part shows the current section itself (else the next):
// the upper pane always, the lower one in the tikkun.
bool ShowsCurrentSection(int view, int part);
