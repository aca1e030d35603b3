#include "view_units.h"

#include "../program/app_state.h"

int ShownView()
{
    const int view = appState.textView;
    if (view != VIEW_POINTS && view != VIEW_LETTERS)
        return appState.fontSpec.charBase == CHAR_BASE_UNICODE ? VIEW_CANTILLATION : VIEW_POINTS;
    return view;
}

WCHAR PlainLetter(WCHAR unit)
{
    for (int i = 0; DECOMPOSITION_TABLE[i][0] != 0; i++)
        if (DECOMPOSITION_TABLE[i][0] == unit)
            return DECOMPOSITION_TABLE[i][1];
    return unit;
}

// A mark, meteg, paseq, maqaf, sof pasuq or rafe: codes outside the table.
static ShownUnits MarkUnits(unsigned code, int view)
{
    const WCHAR unit = MarkUnicode(code);
    ShownUnits none = {0, 0, ROLE_NONE};
    if (unit == 0)
        return none;
    switch (ClassOfCode(code)) {
    case CODE_MAQAF:
        // Words joined by a maqaf stand apart in a scroll.
        return view == VIEW_LETTERS ? ShownUnits{SPACE_CODE, 0, ROLE_BASE} : ShownUnits{unit, 0, ROLE_BASE};
    case CODE_SOF_PASUQ: return view == VIEW_LETTERS ? none : ShownUnits{unit, 0, ROLE_BASE};
    case CODE_PASEQ: return view == VIEW_CANTILLATION ? ShownUnits{unit, 0, ROLE_BASE} : none;
    case CODE_POINT: return view == VIEW_LETTERS ? none : ShownUnits{unit, 0, ROLE_MARK};  // rafe
    default: return view == VIEW_CANTILLATION ? ShownUnits{unit, 0, ROLE_MARK} : none;
    }
}

ShownUnits UnitsShown(unsigned code, int view)
{
    if (!IsTableCode(code))
        return MarkUnits(code, view);
    const GlyphEntry& glyph = GLYPH_TABLE[code - FIRST_TABLE_CODE];
    if (IsPointCode(code))
        return view == VIEW_LETTERS ? ShownUnits{0, 0, ROLE_NONE} : ShownUnits{glyph.first, 0, ROLE_POINT};
    if (view == VIEW_LETTERS)
        return ShownUnits{PlainLetter(glyph.second != 0 ? glyph.second : glyph.first), 0, ROLE_BASE};
    return ShownUnits{glyph.first, glyph.second, ROLE_BASE};
}

WCHAR WidthUnit(unsigned code, int view)
{
    const ShownUnits shown = UnitsShown(code, view);
    if (shown.role != ROLE_BASE)
        return 0;
    return shown.second != 0 ? shown.second : shown.first;
}
