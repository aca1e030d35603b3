// The book's index as a collapsible list: entries laid out right-aligned and
// word-wrapped in a box, painted with a tree glyph beside each, scrolled by
// listed lines; taps choose a section or open and close a folder.
#pragma once

#include "../content/shown_view.h"
#include "../platform/platform.h"
#include "../program/font_spec.h"
#include "../content/index_stream.h"

struct FontCacheEntry;

enum {
    INDEX_LEVEL_INDENT = 13,  // pixels of right margin per level
    INDEX_GLYPH_SIZE = 9,
    INDEX_GLYPH_GAP = 4,      // between the text and its glyph
    INDEX_TAP_ALLOWANCE = 13, // right of the text: the gap and the glyph
    INDEX_LINE_STEP = 128,    // slots added each time the line array grows
    // Line counts are 16 bits; the array also holds the closing record.
    INDEX_MAX_LINES = 0xFFFE,
    INDEX_WITH_COLOUR = 0x100,  // SelectIndexStyle also sets the text colour
    INDEX_VIEW = VIEW_POINTS,   // the entries' names as the book writes them, whatever the panes show
};

// The current entry's text and background (COLORREF, 0xBBGGRR).
enum : uint32_t {
    INDEX_CURRENT_TEXT = 0xFFFFFF,
    INDEX_CURRENT_BACK = 0xC87800,  // the desktop's selection blue
};

// HitTestIndex: a tap below the last listed line, or where a line does not fit whole.
constexpr int INDEX_HIT_BELOW = (int)0x80000000u;
// HitTestIndex: an action entry, its number in the low bits; above every
// section number.
constexpr int INDEX_HIT_ACTION = 0x10000;

// One display line: a span of an entry's stored text.
struct IndexLine {
    uint16_t offset;  // stream position of the span's first stored code
    uint16_t length;  // codes in the span
    uint16_t x;       // left pixel of the text
    uint16_t width;   // pixel width of the text
    uint16_t height;  // tmHeight of the entry's style font
    uint16_t key;     // the entry's key
    BYTE flags;       // the entry's attribute; INDEX_VISIBLE and INDEX_OPEN change at run time; 0 closes the array
};

struct IndexList {
    IndexLine* lines;  // lineCapacity slots plus one for the closing record
    HDC dc;            // not owned
    BYTE* stream;      // owned from LayoutIndex on
    int linesShown;    // drawn by the last PaintIndexList
    FontSpec fontSpec;
    FontCacheEntry* fontCache;  // newest first; only next, font and style are used
    int x;
    int y;
    int width;
    int height;
    uint16_t topLine;  // listed lines scrolled off above the box
    uint16_t visibleCount;
    uint16_t lineCount;
    uint16_t lineCapacity;
    uint16_t maxTopLine;
    uint32_t streamSize;  // bytes of stream; no walk reads past them
    // The entry the keys act on, counted from the stream's first entry (an
    // entry is a run of lines of one key at one indent, so the count stays
    // across a new layout); -1 for none. Drawn white on blue.
    int currentEntry;
};

// Saved listed and open state of one entry (see SaveIndexState).
struct IndexStateRecord {
    uint16_t key;
    uint16_t open;  // INDEX_OPEN or 0
};

// --- The list (index_layout.cpp) ---

// A new list on dc with its box from box (all 0 when null) and a copy of
// fontSpec (all zero when null). initialCapacity > 0 gives the line array
// that many slots up front. Null for a null dc or when memory runs out.
IndexList* CreateIndexList(HDC dc, const RECT* box, const FontSpec* fontSpec, int initialCapacity);
// Lays stream (size bytes, which the walk never passes) out in the list's
// box and takes it over, releasing the stream held before. 0; -1 no list;
// LAYOUT_NO_TEXT for a null stream; LAYOUT_BAD_STREAM when the first entry
// has attribute 0 or no text; LAYOUT_NO_MEMORY, with the lines laid out so
// far kept and closed. On every result but -1 the list owns stream.
int LayoutIndex(IndexList* list, BYTE* stream, uint32_t size);
// New box size, then the list's own stream laid out again.
int ResizeIndexList(IndexList* list, int width, int height);
// Releases the stream, the lines and the fonts; with releaseRecord the list too.
void DestroyIndexList(IndexList* list, int releaseRecord);
// Selects the style's font (made on first use) and, with INDEX_WITH_COLOUR,
// sets its colour: blue for ATTR_BLUE, else black. Returns the font it replaced.
HFONT SelectIndexStyle(IndexList* list, unsigned style);
// The largest topLine whose page is still full; after a change of what is listed.
void ComputeIndexMaxTopLine(IndexList* list);

// --- Painting and scrolling (index_paint.cpp) ---

// Draws the listed lines that fit whole from topLine, each entry's glyph on
// its first drawn line; clearFirst fills the box white first. 0, or -1
// without a list, a stream or lines.
int PaintIndexList(IndexList* list, int clearFirst);
// 1 when topLine stays (no paint), else PaintIndexList's result; -1 no list.
int ScrollIndexList(IndexList* list, int delta);
// The tree glyph of line's entry (a closed or open folder, or a page) right
// of its text, centred on a line whose top is at y.
void DrawIndexGlyph(IndexList* list, const IndexLine* line, int y);

// --- Entries and listed lines (index_entries.cpp) ---

// list x + width - line x - line width: the line's right margin.
int IndexLineIndent(const IndexList* list, const IndexLine* line);
// Lines a and b (indices) belong to one entry: the same key, the same
// indent, and no entry's end in the stream between their spans. A bookmark
// of a section and the book's own entry for it share a key.
bool SameIndexEntry(const IndexList* list, int a, int b);
// The lines before the closing record.
int IndexLineCount(const IndexList* list);
// The first line drawn for topLine: the line after the topLine-th listed one.
int IndexStartLine(const IndexList* list);
// The first line of an entry, or -1 when there is no such entry.
int IndexEntryFirstLine(const IndexList* list, int entry);
// The last line of the entry whose first line is first, or -1 for none.
int IndexEntryLastLine(const IndexList* list, int first);
// The entry a line belongs to, or -1.
int IndexEntryOfLine(const IndexList* list, int line);

// --- Taps, folders and saved state (index_taps.cpp) ---

// A section number; INDEX_HIT_ACTION | an action entry's number; 0 for
// nothing; INDEX_HIT_BELOW; or, after a folder
// was opened or closed, minus its number.
int HitTestIndex(IndexList* list, int tapX, int tapY);
// Opens or closes the entry that holds line, whichever of its lines was
// tapped, and repaints. Returns minus the entry's number.
int ToggleIndexFolder(IndexList* list, int line);
// Lists the lines of line's entry from line in direction step (+1 or -1);
// a folder that comes into view comes closed.
void ShowEntryLines(IndexList* list, int line, int step);
// Lists a section's entry, the entry after it and what encloses it.
void RevealIndexSection(IndexList* list, unsigned section);
// Opens the listed, closed folder that directly holds the book's own entry
// of a section (not its bookmark), listing what it holds; other folders
// stay as they are. Neither paints nor scrolls.
void OpenSectionFolder(IndexList* list, unsigned section);
// The listed entries and their open bits, ended by a key of 0; null when
// nothing is listed. The caller releases it.
IndexStateRecord* SaveIndexState(const IndexList* list);
// Lists again what was saved (bits are only set). 0, or -1.
int RestoreIndexState(IndexList* list, const IndexStateRecord* records);

// --- The current entry (index_current.cpp) ---

// The listed line drawn at y from topLine (x is not looked at), or -1.
int IndexLineAt(const IndexList* list, int y);
// Makes the first listed entry of a section current; 0 when none is listed.
int MakeSectionCurrent(IndexList* list, unsigned section);
// Makes the first listed action entry current; 0 when none is listed.
int MakeFirstActionCurrent(IndexList* list);
// Moves the current entry to the next (step > 0) or previous listed entry,
// or with no current entry to the first listed one. 1 when it moved.
int StepIndexEntry(IndexList* list, int step);
// Makes the first (step < 0) or last (step > 0) listed entry current. 1 when it moved.
int StepIndexToEnd(IndexList* list, int step);
// Scrolls (without painting) so that the current entry's lines lie on the
// page the last paint drew. 1 when topLine changed.
int KeepIndexEntryShown(IndexList* list);
