/*
 * Handles taps on the top pane while it shows the scroll text alone. A tap while the verse box is
 * open only closes it. Otherwise the tapped word's verse is copied out of a fresh load of the
 * current section and opened in the verse box. TapScrollAlone returns false for any tap this does
 * not cover, and HandleTap then tries paging.
 */
#include "scroll_tap.h"

#include <stdlib.h>
#include <string.h>

#include "../content/paragraph_stream.h"
#include "../content/section_loader.h"
#include "../pane/justified_line.h"
#include "../pane/text_pane.h"
#include "../platform/allocation.h"
#include "../program/app_state.h"
#include "pane_paint.h"
#include "scroll_verses.h"
#include "split_view.h"
#include "text_view.h"
#include "verse_box.h"

// The verse's record of the section, as a stream of its own.
static BYTE* VerseStream(const ScrollVerse& verse)
{
    BYTE* section = LoadSection(appState.currentSection, nullptr);
    if (section == nullptr)
        return nullptr;
    // Example: sourceStart 40 and sourceEnd 99 give from 38 and bytes 62, the record from 38
    // through 99 inclusive.
    const size_t from = verse.sourceStart - 2u;  // its attribute and indent bytes
    const size_t bytes = verse.sourceEnd + 1u - from;
    // One byte and STREAM_GUARD_BYTES are allocated past the copied record and are not written
    // here.
    BYTE* stream = (BYTE*)AllocateZeroed(bytes + 1 + STREAM_GUARD_BYTES, 1);
    if (stream != nullptr)
        memcpy(stream, section + from, bytes);
    // The loaded section is freed whether or not the copy succeeded; the caller owns the returned
    // stream.
    free(section);
    return stream;
}

bool TapScrollAlone(HWND window, int px, int py)
{
    TextPane* top = appState.topPane;
    const ScrollText* scroll = ShownScrollText();
    if (top == nullptr || BottomPaneShown() || top->view != VIEW_SCROLL || top->text != scroll->stream
        || !HitPane(top, px, py))
        return false;
    if (VerseBoxOpen()) {
        CloseVerseBox();
        RepaintPanes(window, REPAINT_ERASE | REPAINT_TOP);
        return true;
    }
    // The hit test runs with the scroll attribute's font selected, and the previous font is
    // selected back afterwards.
    HFONT previous = SelectStyleFont(top, SCROLL_ATTRIBUTE);
    const int word = ScrollPaneWordAt(top, px, py);
    if (previous != nullptr)
        SelectObject(top->dc, previous);
    const int verse = word >= 0 ? VerseOfScrollOffset(scroll, (unsigned)word) : -1;
    BYTE* stream = verse >= 0 ? VerseStream(scroll->verses[verse]) : nullptr;
    if (stream != nullptr)
        OpenVerseBox(stream, TikkunChantedView(window), py);
    // A tap that lands on no word, or whose verse cannot be copied, still counts as handled.
    return true;
}
