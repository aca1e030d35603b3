// One font per style key and pane, each with the widths of every code in
// the view the panes show.
#include <stdlib.h>
#include <string.h>

#include "../content/char_tables.h"
#include "../content/conversion.h"
#include "../content/paragraph_stream.h"
#include "../content/scroll_text.h"
#include "../program/app_state.h"
#include "style_fonts.h"
#include "text_pane.h"
#include "view_units.h"

// A fresh font's widths carry these until they are measured.
const uint16_t UNMEASURED_FIRST = 0xFFFF;
const uint16_t UNMEASURED_SECOND = 0xBAAD;
// Larger and smaller fonts when the platform chooses the size.
const long long LARGER_DEFAULT_HEIGHT = 20;
const long long SMALLER_DEFAULT_HEIGHT = 14;
// DEFAULT_CHARSET: the face name decides. With character set 0 a desktop
// font mapper passes over faces that only claim Hebrew (most of Culmus).
const BYTE ANY_CHARSET = 1;

LONG StyleFontHeight(int32_t size, BYTE style)
{
    long long height = size;
    if ((style & ATTR_LARGER) != 0)
        height = size != 0 ? (long long)size * 5 / 4 : LARGER_DEFAULT_HEIGHT;
    else if ((style & ATTR_SMALLER) != 0)
        height = size != 0 ? (long long)size * 6 / 8 : SMALLER_DEFAULT_HEIGHT;
    if (height > INT32_MAX)
        height = INT32_MAX;
    if (height < INT32_MIN)
        height = INT32_MIN;
    return (LONG)height;
}

HFONT MakeStyleFontAt(const FontSpec* spec, BYTE style, int dpi)
{
    LOGFONTW logfont;
    memset(&logfont, 0, sizeof logfont);
    UnitCopy(logfont.lfFaceName, LF_FACESIZE, spec->faceName);
    // Sizes are kept at 96 DPI, so a setting means the same on every screen.
    logfont.lfHeight = ScaleForDpi(StyleFontHeight(spec->size, style), dpi);
    logfont.lfWeight = (style & ATTR_BOLD) != 0 ? FW_BOLD : FW_NORMAL;
    logfont.lfCharSet = ANY_CHARSET;
    return CreateFontIndirectW(&logfont);
}

HFONT MakeStyleFont(const FontSpec* spec, BYTE style)
{
    return MakeStyleFontAt(spec, style, appState.dpi);
}

void CreateStyleFont(TextPane* pane, FontCacheEntry* entry, BYTE style)
{
    if (pane == nullptr || entry == nullptr)
        return;
    entry->font = MakeStyleFont(&pane->fontSpec, style);
    entry->widths[0] = UNMEASURED_FIRST;
    entry->widths[1] = UNMEASURED_SECOND;
    entry->placed.measured = false;
    entry->view = pane->view;
}

HFONT SelectStyleFont(TextPane* pane, unsigned bits)
{
    if (pane == nullptr)
        return nullptr;
    const BYTE style = (BYTE)(bits & ATTR_STYLE_MASK);
    FontCacheEntry* entry = StyleFontEntry(&pane->fontCache, style);
    bool fresh = false;
    if (entry != nullptr && entry->font == nullptr) {
        // A new entry, or the style's font was deleted or could not be
        // made: made again in the same entry, so that the cache never grows
        // past one entry per style.
        CreateStyleFont(pane, entry, style);
        fresh = true;
    }
    if ((bits & SET_TEXT_COLOUR) != 0)
        SetTextColor(pane->dc, StyleTextColour(style));
    // Without a font the caller draws with whatever the DC holds.
    if (entry == nullptr || entry->font == nullptr)
        return nullptr;
    HFONT previous = (HFONT)SelectObject(pane->dc, entry->font);
    BuildWidthTable(pane, entry->font, fresh ? 1 : 0);
    return previous;
}

// The one unit whose width stands for a code in view (a pair code's
// letter); 0 for a code that takes no width.
static WCHAR MeasuredUnit(unsigned code, int charBase, int view)
{
    if (code == 0)
        return 0;
    if (charBase == CHAR_BASE_UNICODE)
        return WidthUnit(code, view);
    // An 8-bit base draws what the conversion makes of the code.
    const BYTE one[2] = {(BYTE)code, 0};
    const WCHAR* units = ConvertToUnicode(one, &sharedConversionBuffer, 1, nullptr, view);
    return units != nullptr ? units[0] : 0;
}

// A closed section leaves the room of nine letters, as scribes measure it:
// three times אשר. The spaces on either side of the gap count in it.
static uint16_t ClosedSectionGap(const uint16_t* widths)
{
    const int asher = widths[ALEF_CODE] + widths[ALEF_CODE + 0x05E9 - 0x05D0] + widths[ALEF_CODE + 0x05E8 - 0x05D0];
    const int gap = 3 * asher - 2 * widths[SPACE_CODE];
    return (uint16_t)(gap > 0 ? gap : 0);
}

void BuildWidthTable(TextPane* pane, HFONT font, int rebuild)
{
    if (pane == nullptr || font == nullptr || pane->fontCache == nullptr)
        return;
    FontCacheEntry* entry = pane->fontCache;
    while (entry != nullptr && entry->font != font)
        entry = entry->next;
    if (entry == nullptr)
        return;
    pane->widthTable = entry->widths;
    if (!rebuild && entry->widths[0] != UNMEASURED_FIRST && entry->widths[1] != UNMEASURED_SECOND)
        return;

    // Measured in the entry's own font, whatever the DC holds.
    HGDIOBJ previous = SelectObject(pane->dc, font);
    const int charBase = appState.fontSpec.charBase;
    for (int k = 0; k < WIDTH_TABLE_CODES; k++) {
        const WCHAR unit = MeasuredUnit((unsigned)(FIRST_WIDTH_CODE + k), charBase, entry->view);
        SIZE size = {0, 0};
        if (unit != 0)
            GetTextExtentExPointW(pane->dc, &unit, 1, 0, nullptr, nullptr, &size);
        entry->widths[k] = (uint16_t)(size.cx < 0 ? 0 : size.cx > 0xFFFF ? 0xFFFF : size.cx);
    }
    for (int code = FIRST_POINT_CODE; code <= LAST_POINT_CODE; code++)
        entry->widths[code - FIRST_WIDTH_CODE] = 0;
    if (entry->view == VIEW_SCROLL)
        entry->widths[SCROLL_GAP_CODE - FIRST_WIDTH_CODE] = ClosedSectionGap(entry->widths);
    if (previous != nullptr)
        SelectObject(pane->dc, previous);
}
