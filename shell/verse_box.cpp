/*
 * Keeps at most one verse box, a text pane of its own drawn over the upper pane while that pane
 * shows the scroll alone. OpenVerseBox closes any old box, creates one inset by two frames on each
 * side, lays out the stream, shrinks the box to its lines and places it by the tap. DrawVerseBox
 * frames the box in gray and paints it, and closes it once the view no longer fits.
 */
#include "verse_box.h"

#include <stdlib.h>

#include "../content/paragraph_stream.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "split_view.h"

enum { VERSE_BOX_FRAME = 2 };  // pixels at 96 DPI of the verse box's frame

// The verse a tap on the scroll alone shows, until the next tap.
static TextPane* verseBox;

bool VerseBoxOpen()
{
    return verseBox != nullptr;
}

void CloseVerseBox()
{
    DestroyTextPane(verseBox, 1);
    // Clearing the pointer makes VerseBoxOpen and DrawVerseBox see no box.
    verseBox = nullptr;
}

// The box under the tapped line, or over it where the pane has no room.
static void PlaceVerseBox(const TextPane* top, int py)
{
    const int frame = ScaleForDpi(VERSE_BOX_FRAME, appState.dpi);
    // The box begins a sixteenth of the pane's height plus a frame below the tap. For example,
    // with a pane 640 high, a 2-pixel frame and a tap at 300, y is 342; when 342 plus the box and
    // a frame passes the pane's bottom, y becomes 300 - 40 - height - 2.
    int y = py + top->height / 16 + frame;
    if (y + verseBox->height + frame > top->y + top->height)
        y = py - top->height / 16 - verseBox->height - frame;
    // The box is never placed above the pane's top plus a frame.
    if (y < top->y + frame)
        y = top->y + frame;
    verseBox->y = y;
}

void OpenVerseBox(BYTE* stream, int view, int py)
{
    CloseVerseBox();
    const TextPane* top = appState.topPane;
    if (top == nullptr) {
        // The stream was taken over, so every way out that makes no box frees it.
        free(stream);
        return;
    }
    const int frame = ScaleForDpi(VERSE_BOX_FRAME, appState.dpi);
    const RECT box = {top->x + 2 * frame, top->y, top->x + top->width - 2 * frame, top->y + top->height};
    verseBox = CreateTextPane(top->dc, &box, &appState.fontSpec, 16);
    if (verseBox == nullptr) {
        free(stream);
        return;
    }
    verseBox->view = view;
    // A nonzero result from the layout means failure.
    if (LayoutText(verseBox, stream, 1) != 0) {
        free(stream);
        CloseVerseBox();
        return;
    }
    const int height = AllLinesHeight(verseBox);
    // The height is the lines' height, capped at the pane's height less two frames. For a pane 640
    // high with a 2-pixel frame, a verse 900 high is cut to 636.
    ResizeTextPane(verseBox, verseBox->width, height < top->height - 2 * frame ? height : top->height - 2 * frame);
    PlaceVerseBox(top, py);
    DrawVerseBox();
}

void DrawVerseBox()
{
    if (verseBox == nullptr)
        return;
    const TextPane* top = appState.topPane;
    if (top == nullptr || BottomPaneShown() || top->view != VIEW_SCROLL) {
        CloseVerseBox();
        return;
    }
    const int frame = ScaleForDpi(VERSE_BOX_FRAME, appState.dpi);
    const RECT outer = {verseBox->x - frame, verseBox->y - frame, verseBox->x + verseBox->width + frame,
                        verseBox->y + verseBox->height + frame};
    // The gray fill reaches a frame beyond the box on each side; painting the pane over it leaves
    // that border showing.
    FillRect(verseBox->dc, &outer, (HBRUSH)GetStockObject(GRAY_BRUSH));
    PaintPane(verseBox, 1);
}
