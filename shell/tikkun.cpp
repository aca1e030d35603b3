#include "tikkun.h"

#include <stdlib.h>
#include <string.h>

#include "../content/char_tables.h"
#include "../content/paragraph_stream.h"
#include "../content/scroll_text.h"
#include "../content/section_loader.h"
#include "../pane/text_pane.h"
#include "../pane/tikkun_sync.h"
#include "../fontdlg/hebrew_face.h"
#include "../pane/justified_line.h"
#include "../platform/allocation.h"
#include "../program/app_state.h"
#include "plan_part.h"
#include "split_view.h"
#include "text_view.h"

enum { VERSE_BOX_FRAME = 2 };  // pixels at 96 DPI of the verse box's frame

// The verses of the scroll text a pane shows; one pane at a time shows it.
static ScrollText scrollText;

// Culmus's Ashkenazi scribal hand, as Debian installs it.
static const WCHAR SCRIBAL_FACE[] = L"Stam Ashkenaz CLM";

// Whether the scribal face is installed with the 27 letters; asked once a run.
static bool ScribalFaceUsable(HDC dc)
{
    static int usable = -1;
    if (usable < 0) {
        usable = 0;
        FontSpec spec = appState.fontSpec;
        UnitCopy(spec.faceName, FACE_NAME_UNITS, SCRIBAL_FACE);
        HFONT font = FaceInstalled(dc, SCRIBAL_FACE) ? MakeStyleFont(&spec, STYLE_PLAIN) : nullptr;
        if (font != nullptr) {
            WCHAR letters[27];
            for (int i = 0; i < 27; i++)
                letters[i] = (WCHAR)(0x05D0 + i);
            usable = FontHasGlyphs(dc, font, letters, 27) ? 1 : 0;
            DeleteObject(font);
        }
    }
    return usable == 1;
}

FontSpec PaneFontSpec(const TextPane* pane)
{
    FontSpec spec = appState.fontSpec;
    if (pane != nullptr && pane->view == VIEW_SCROLL && spec.charBase == CHAR_BASE_UNICODE
        && ScribalFaceUsable(pane->dc))
        UnitCopy(spec.faceName, FACE_NAME_UNITS, SCRIBAL_FACE);
    return spec;
}

// The verse a tap on the scroll alone shows, until the next tap.
static TextPane* verseBox;

static void CloseVerseBox()
{
    DestroyTextPane(verseBox, 1);
    verseBox = nullptr;
}

BYTE* LoadPaneText(const TextPane* pane, unsigned section)
{
    if (pane == appState.topPane)
        CloseVerseBox();
    BYTE* text = MarkForShownPlan(section, LoadSection((int)section, nullptr));
    if (text == nullptr || pane == nullptr || pane->view != VIEW_SCROLL)
        return text;
    ScrollText built;
    BYTE* scroll = BuildScrollText(text, &built);
    free(text);
    if (scroll != nullptr) {
        FreeScrollText(&scrollText);
        scrollText = built;
    }
    return scroll;
}

BYTE* ScrollTextOfHit(const TextPane* pane, BYTE* section, uint16_t* offset, int* length)
{
    if (pane == nullptr || pane->view != VIEW_SCROLL)
        return section;
    ScrollText built;
    BYTE* scroll = BuildScrollText(section, &built);
    const unsigned end = (unsigned)*offset + 1;
    const unsigned start = end > (unsigned)*length ? end - (unsigned)*length : 0;
    uint16_t from = 0, to = 0;
    free(section);
    if (scroll == nullptr || !ScrollSpanOf(&built, start, end, &from, &to)) {
        free(scroll);
        FreeScrollText(&built);
        return nullptr;
    }
    FreeScrollText(&scrollText);
    scrollText = built;
    *offset = (uint16_t)(to - 1);
    *length = to - from;
    return scroll;
}

bool ScrollTextBelow()
{
    const TextPane* bottom = splitView.bottomPane;
    return BottomPaneShown() && bottom->view == VIEW_SCROLL && bottom->text != nullptr
           && bottom->text == scrollText.stream;
}

void FollowScroll(HWND window, const TextPane* pane)
{
    if (!ScrollTextBelow() || appState.topPane == nullptr)
        return;
    TextPane* bottom = splitView.bottomPane;
    const bool moved = pane == bottom ? AlignChantedPane(appState.topPane, bottom, &scrollText)
                                      : AlignScrollPane(appState.topPane, bottom, &scrollText);
    if (!moved)
        return;
    RepaintPanes(window, REPAINT_ERASE | (pane == bottom ? REPAINT_TOP : REPAINT_BOTTOM));
    SyncScrollBars();
}

// The verse's record of the section, as a stream of its own.
static BYTE* VerseStream(const ScrollVerse& verse)
{
    BYTE* section = LoadSection(appState.currentSection, nullptr);
    if (section == nullptr)
        return nullptr;
    const size_t from = verse.sourceStart - 2u;  // its attribute and indent bytes
    const size_t bytes = verse.sourceEnd + 1u - from;
    BYTE* stream = (BYTE*)AllocateZeroed(bytes + 1 + STREAM_GUARD_BYTES, 1);
    if (stream != nullptr)
        memcpy(stream, section + from, bytes);
    free(section);
    return stream;
}

static int LinesHeight(const TextPane* pane)
{
    int height = 0;
    for (const LineRecord* line = pane->lines; line != nullptr && line->flags != 0; line++)
        height += line->height * ((line->flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1);
    return height;
}

// The box under the tapped line, or over it where the pane has no room.
static void PlaceVerseBox(const TextPane* top, int py)
{
    const int frame = ScaleForDpi(VERSE_BOX_FRAME, appState.dpi);
    int y = py + top->height / 16 + frame;
    if (y + verseBox->height + frame > top->y + top->height)
        y = py - top->height / 16 - verseBox->height - frame;
    if (y < top->y + frame)
        y = top->y + frame;
    verseBox->y = y;
}

bool TapScrollAlone(HWND window, int px, int py)
{
    TextPane* top = appState.topPane;
    if (top == nullptr || BottomPaneShown() || top->view != VIEW_SCROLL || top->text != scrollText.stream
        || !HitPane(top, px, py))
        return false;
    if (verseBox != nullptr) {
        CloseVerseBox();
        RepaintPanes(window, REPAINT_ERASE | REPAINT_TOP);
        return true;
    }
    HFONT previous = SelectStyleFont(top, SCROLL_ATTRIBUTE);
    const int word = ScrollPaneWordAt(top, px, py);
    if (previous != nullptr)
        SelectObject(top->dc, previous);
    const int verse = word >= 0 ? VerseOfScrollOffset(&scrollText, (unsigned)word) : -1;
    BYTE* stream = verse >= 0 ? VerseStream(scrollText.verses[verse]) : nullptr;
    if (stream == nullptr)
        return true;
    const int frame = ScaleForDpi(VERSE_BOX_FRAME, appState.dpi);
    const RECT box = {top->x + 2 * frame, top->y, top->x + top->width - 2 * frame, top->y + top->height};
    verseBox = CreateTextPane(top->dc, &box, &appState.fontSpec, 16);
    if (verseBox == nullptr) {
        free(stream);
        return true;
    }
    verseBox->view = TikkunChantedView(window);
    if (LayoutText(verseBox, stream, 1) != 0) {
        free(stream);
        CloseVerseBox();
        return true;
    }
    const int height = LinesHeight(verseBox);
    ResizeTextPane(verseBox, verseBox->width, height < top->height - 2 * frame ? height : top->height - 2 * frame);
    PlaceVerseBox(top, py);
    DrawVerseBox();
    return true;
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
    FillRect(verseBox->dc, &outer, (HBRUSH)GetStockObject(GRAY_BRUSH));
    PaintPane(verseBox, 1);
}

void MirrorHit(HWND window)
{
    if (!ScrollTextBelow() || appState.topPane == nullptr)
        return;
    TextPane* top = appState.topPane;
    TextPane* bottom = splitView.bottomPane;
    bottom->highlightStart = 0;
    bottom->highlightEnd = 0;
    uint16_t start = 0, end = 0;
    if ((top->highlightStart != 0 || top->highlightEnd != 0)
        && ScrollSpanOf(&scrollText, top->highlightStart, top->highlightEnd, &start, &end)) {
        bottom->highlightStart = start;
        bottom->highlightEnd = end;
    }
    AlignScrollPane(top, bottom, &scrollText);
    RepaintPanes(window, REPAINT_ERASE | REPAINT_BOTTOM);
    SyncScrollBars();
}
