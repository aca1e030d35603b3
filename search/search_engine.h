// Finding the stored search string in the book: the backward matcher with
// its wildcards, the search of one section's paragraph stream, where Search
// Again starts in a pane, and the walk over the book's sections.
#pragma once

#include "../platform/platform.h"

struct TextPane;

enum : BYTE {
    WILDCARD_RUN = 42,  // '*': any run of codes within one paragraph, empty included
    WILDCARD_ONE = 63,  // '?': exactly one code that is not a vowel point or mark
};

enum : uint16_t {
    NO_HIT = 0,  // offset 0 is an attribute byte, never text
    START_NOTHING_LEFT = 0xFFFF,  // a start offset that leaves nothing of the section
};

// The value a code is compared by: its 8-bit form, so that letters with
// dagesh, mapiq or dots compare as the plain letter, a maqaf as '-' and a sof
// pasuq as ':', and the code itself outside the tables. Vowel points, the
// marks, paseq (and the 0 that ends a text) fold to 0: ignorable.
BYTE FoldCode(BYTE code);

// Looks for the zero-terminated pattern (stored order, as the book's text)
// in the paragraph text that starts at begin, trying every position from
// `from` down to begin for the pattern's last code. Vowel points and marks
// are skipped in the text and in the pattern, and so is a paseq with the
// space before it in the text; a match takes the points and marks just below
// its lowest code with it.
// @param[out] length  the match's length in bytes, on a hit (may be null)
// Returns the address of the match's highest byte, or null.
const BYTE* MatchBackward(const BYTE* begin, const BYTE* pattern, const BYTE* from, int* length);

// Searches a paragraph stream (followed by STREAM_GUARD_BYTES zeros, as
// LoadSection leaves it): the paragraph that holds startOffset from there
// down to its first text byte, then every later paragraph whole. Returns the
// offset of the hit's highest byte, or NO_HIT.
// @param[out] length     the match's length, on a hit only
// @param[out] noMemory   set when the paragraph list could not be had (may be null)
uint16_t SearchSection(const BYTE* stream, uint16_t startOffset, const BYTE* pattern, int* length,
                       bool* noMemory = nullptr);

// Where Search Again starts in a pane's text: just below the current hit
// while it is on the first shown line (or the pane is scrolled to its end),
// otherwise at the top of what the pane shows. START_NOTHING_LEFT for a pane
// without lines.
uint16_t SearchStartOffset(const TextPane* pane);

// ---- The walk over the book -------------------------------------------------

// Loads a section as LoadSection does: a malloc'd stream or null.
typedef BYTE* (*SectionLoadFunction)(int section, int* error);

struct SearchWalk {
    const BYTE* pattern;        // zero-terminated, non-empty
    unsigned startSection;      // the section of the focused pane
    bool bottomOpen;            // false: even sections are never loaded
    const BYTE* paneText;       // the focused pane's text, or null
    uint16_t startOffset;       // SearchStartOffset of the focused pane
    SectionLoadFunction load;   // LoadSection, or a test's recording loader
    unsigned singleFrom;        // sections from this one on show alone above, even ones too; 0 for none
};

struct SearchHit {
    unsigned section;  // 0: nothing found
    bool samePane;     // the hit lies in the focused pane's own text
    BYTE* text;        // a newly loaded section holding the hit; the caller owns it
    uint16_t offset;   // of the hit's highest byte
    int length;
    bool noMemory;     // the search gave up for want of memory
};

// The focused pane's text from the start offset down, then the following
// sections in turn (wrapping from 10 to 1, skipping the even ones while the
// bottom pane is closed), for at most one full cycle, and finally the focused
// pane's text from its start.
SearchHit FindNextHit(const SearchWalk* walk);

// Which pane shows a hit and what has to be loaded for it. The panes always
// show the current section above and the one after it below.
struct HitFocus {
    unsigned currentSection;  // the new current (top) section
    bool focusBottom;         // the hit shows in the bottom pane
    bool loadBottom;          // the bottom pane needs currentSection + 1
    bool loadTop;             // the top pane needs currentSection
};

// @param shownTop        the current section, shown in the top pane
// @param hitSection      the hit's section
// @param bottomOpen      the bottom pane is shown
// @param focusOnBottom   the bottom pane has the focus (and is open)
// @param samePane        the hit lies in the focused pane's text
// @param singleFrom      sections from this one on show alone above (below
//                        them, whatever goes with them); 0 for none
HitFocus PlanHitFocus(unsigned shownTop, unsigned hitSection, bool bottomOpen, bool focusOnBottom, bool samePane,
                      unsigned singleFrom = 0);
