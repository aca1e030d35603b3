// What a pane shows of the book, decided in one place from the view chosen,
// the face, the character base and where the pane stands in the window.
#pragma once

#include "../program/text_views.h"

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
