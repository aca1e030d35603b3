#include "view_units.h"

#include "../content/conversion.h"
#include "../content/scroll_text.h"

ShownUnits UnitsShown(unsigned code, unsigned next, int view)
{
    WCHAR units[2] = {0, 0};
    const int n = ViewUnits(code, next, true, view, units);
    const ShownUnits none = {0, 0, ROLE_NONE};
    if (n == 0)
        return none;
    if (IsTableCode(code))
        return ShownUnits{units[0], n == 2 ? units[1] : (WCHAR)0, IsPointCode(code) ? ROLE_POINT : ROLE_BASE};
    switch (ClassOfCode(code)) {
    case CODE_MAQAF:  // a space in "Letters Only"
    case CODE_SOF_PASUQ:
    case CODE_PASEQ: return ShownUnits{units[0], 0, ROLE_BASE};
    case CODE_OTHER:
        // A closed section's gap takes its width and draws nothing; any
        // other code without an entry draws nothing at all.
        return code == SCROLL_GAP_CODE && view == VIEW_SCROLL ? ShownUnits{' ', 0, ROLE_BASE} : none;
    default: return ShownUnits{units[0], 0, ROLE_MARK};  // the marks, meteg, rafe
    }
}

WCHAR WidthUnit(unsigned code, int view)
{
    const ShownUnits shown = UnitsShown(code, 0, view);
    if (shown.role != ROLE_BASE)
        return 0;
    return shown.second != 0 ? shown.second : shown.first;
}

bool SpaceLeftOut(const BYTE* codes, int i, int count, int view)
{
    return PaseqSpaceLeftOut(codes[i], i + 1 < count ? codes[i + 1] : 0, view);
}
