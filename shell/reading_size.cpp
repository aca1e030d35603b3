#include "reading_size.h"

#include "../content/paragraph_stream.h"
#include "../fontdlg/font_choice.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/split_state.h"
#include "pane_font.h"
#include "pane_paint.h"

// The text offset the pane's top line starts at, or -1.
static int TopLineOffset(const TextPane* pane)
{
    if (pane == nullptr || pane->lines == nullptr || pane->text == nullptr)
        return -1;
    int units = 0;
    for (const LineRecord* line = pane->lines; line->flags != 0; line++) {
        units += (line->flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1;
        if (units > pane->topLine)
            return line->offset;
    }
    return -1;
}

static void SetFontAt(TextPane* pane, int offset)
{
    if (pane == nullptr)
        return;
    const FontSpec spec = PaneFontSpec(pane);
    SetPaneFont(pane, &spec);
    if (offset >= 0)
        ScrollToOffset(pane, (uint16_t)offset);
}

ReadingPlace CurrentReadingPlace()
{
    return ReadingPlace{TopLineOffset(appState.topPane), TopLineOffset(splitView.bottomPane)};
}

void ApplyPaneFontAt(HWND window, ReadingPlace place)
{
    SetFontAt(appState.topPane, place.top);
    SetFontAt(splitView.bottomPane, place.bottom);
    // SetPaneFont paints each pane on white; the bottom area has its own colour.
    RepaintPanes(window, REPAINT_ALL);
}

void ApplyPaneFont(HWND window)
{
    ApplyPaneFontAt(window, CurrentReadingPlace());
}

// The height the platform chose for size 0, from the pane's plain font, at
// 96 DPI as the sizes are kept.
static int ChosenHeight(TextPane* pane)
{
    if (pane == nullptr)
        return 0;
    HFONT previous = SelectStyleFont(pane, STYLE_PLAIN);
    TEXTMETRICW metrics = {};
    const bool measured = GetTextMetricsW(pane->dc, &metrics) != 0;
    if (previous != nullptr)
        SelectObject(pane->dc, previous);
    return measured ? UnscaleForDpi((int)metrics.tmHeight, appState.dpi) : 0;
}

void StepReadingSize(HWND window, int direction)
{
    int current = appState.fontSpec.size;
    if (current <= 0)
        current = ChosenHeight(appState.topPane);
    const int next = NextFontSize(current, direction);
    if (next == current || next == appState.fontSpec.size)
        return;
    appState.fontSpec.size = next;
    ApplyPaneFont(window);
}
