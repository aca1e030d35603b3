/*
 * Picks the font a pane draws with: the stored reading font, except that a scroll-view pane using
 * the Unicode base gets the scribal face when that face is installed and draws every Hebrew
 * letter. The test is made once per run and its answer is cached.
 */
#include "pane_font.h"

#include "../content/char_tables.h"
#include "../content/paragraph_stream.h"
#include "../fontdlg/hebrew_face.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"

// Culmus's Ashkenazi scribal hand, as Debian installs it.
static const WCHAR SCRIBAL_FACE[] = L"Stam Ashkenaz CLM";

// Whether the scribal face is installed with the 27 letters; asked once a run.
static bool ScribalFaceUsable(HDC dc)
{
    // -1 means not yet tested, 0 unusable, 1 usable; a face installed during the run is not
    // noticed.
    static int usable = -1;
    if (usable < 0) {
        usable = 0;
        // A copy, so the stored reading font keeps its own face.
        FontSpec spec = appState.fontSpec;
        UnitCopy(spec.faceName, FACE_NAME_UNITS, SCRIBAL_FACE);
        HFONT font = FaceInstalled(dc, SCRIBAL_FACE) ? MakeStyleFont(&spec, STYLE_PLAIN) : nullptr;
        if (font != nullptr) {
            // U+05D0 to U+05EA, alef to tav including the final forms.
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
    // The face test runs only for a scroll pane in the Unicode base, and it uses that pane's DC
    // the first time.
    if (pane != nullptr && pane->view == VIEW_SCROLL && spec.charBase == CHAR_BASE_UNICODE
        && ScribalFaceUsable(pane->dc))
        UnitCopy(spec.faceName, FACE_NAME_UNITS, SCRIBAL_FACE);
    return spec;
}
