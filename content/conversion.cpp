/*
 * Turns a run of one-byte codes into zero-terminated UTF-16 units for the current character base
 * and a pane's view. ConvertToUnicode sizes its output through OutputBuffer and asks ViewUnits for
 * each code's units, passing the code after it. When Reverse is set and the base is not Latin, it
 * then turns the whole run round with ReverseUnits, which mirrors brackets so each still faces its
 * word.
 */
#include "conversion.h"

#include <stdlib.h>

#include "../platform/allocation.h"
#include "../program/app_state.h"
#include "../program/flags.h"
#include "char_tables.h"
#include "shown_view.h"

ConversionBuffer sharedConversionBuffer;

static WCHAR* OutputBuffer(ConversionBuffer* buffer, int count)
{
    // A buffer sized for at least count codes is reused as it stands; only a larger count replaces
    // it, so the shared buffer only grows.
    if (buffer != nullptr && buffer->units != nullptr && buffer->capacity >= count)
        return buffer->units;
    // Two units per code plus the terminator.
    WCHAR* units = (WCHAR*)Allocate(((size_t)count + 1) * 2 * sizeof(WCHAR));
    // Without a buffer the caller owns the new block; with one, the old block is freed and the
    // buffer takes the new one.
    if (buffer != nullptr) {
        free(buffer->units);
        buffer->units = units;
        buffer->capacity = count;
    }
    return units;
}

// The plain letter of a presentation form, or the unit itself.
static WCHAR PlainLetter(WCHAR unit)
{
    const WCHAR letter = LetterOfForm(unit);
    return letter != 0 ? letter : unit;
}

bool PaseqSpaceLeftOut(unsigned code, unsigned next, int view)
{
    return view != VIEW_CANTILLATION && code == SPACE_CODE && next == PASEQ_CODE;
}

int ViewUnits(unsigned code, unsigned next, bool unicode, int view, WCHAR out[2])
{
    if (PaseqSpaceLeftOut(code, next, view))
        return 0;
    // The points view drops only cantillation codes; letters, points, maqaf and sof pasuq still
    // come from UnitsOfCode below.
    if (view == VIEW_POINTS && IsCantillationCode(code))
        return 0;
    if (view == VIEW_LETTERS || view == VIEW_SCROLL) {
        // CODE_OTHER falls through to UnitsOfCode, so spaces, digits and ASCII signs pass
        // unchanged; points, marks, meteg, paseq and sof pasuq give nothing.
        switch (ClassOfCode(code)) {
        case CODE_LETTER: {
            WCHAR pair[2];
            const int n = UnitsOfCode(code, unicode, pair);
            // For a pair code n is 2 and pair[1] is the letter after its point; a presentation
            // form is then brought down to its plain letter.
            if (n == 0)
                return 0;
            // A pair code is a point and its letter: keep the letter.
            out[0] = PlainLetter(pair[n - 1]);
            return 1;
        }
        case CODE_MAQAF:
            // Words joined by a maqaf stand apart, as in a scroll.
            out[0] = ' ';
            return 1;
        case CODE_OTHER:
            break;
        default:
            return 0;
        }
    }
    return UnitsOfCode(code, unicode, out);
}

WCHAR* ConvertToUnicode(const BYTE* text, ConversionBuffer* buffer, int count, int* extra, int view)
{
    if (extra)
        *extra = 0;
    if (count < 0)
        count = 0;
    WCHAR* units = OutputBuffer(buffer, count);
    if (units == nullptr)
        return nullptr;

    const int charBase = appState.fontSpec.charBase;
    const bool unicode = charBase == CHAR_BASE_UNICODE;
    int extraUnits = 0;
    int n = 0;
    // next is 0 for the run's last code, so a space that ends the run is never dropped as a
    // paseq's.
    for (int i = 0; i < count && text[i] != 0; i++) {
        const unsigned next = i + 1 < count ? text[i + 1] : 0;
        const int made = ViewUnits(text[i], next, unicode, view, units + n);
        n += made;
        // A dropped code adds -1 and a pair code +1, so codes giving 1, 0 and 2 units leave
        // extraUnits at 0.
        extraUnits += made - 1;
    }
    // The block holds 2 * (capacity + 1) units, so even two units per code leave room for the
    // terminator.
    units[n] = 0;
    // A run that could not be turned round is no result: drawn or copied,
    // it would read backwards.
    if (count > 0 && charBase != CHAR_BASE_LATIN && (appState.Flags & FLAG_REVERSE) != 0 &&
        ReverseUnits(units, n) != 0) {
        // A buffer keeps its block for the next call, and *extra stays 0 on this failure.
        if (buffer == nullptr)
            free(units);
        return nullptr;
    }
    if (extra)
        *extra = extraUnits;
    return units;
}

WCHAR MirroredBracket(WCHAR u)
{
    switch (u) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    default: return u;
    }
}

// Codes 123 and 125 are tav and etnahta, so the curly braces' values are left alone.
BYTE MirroredBracketCode(BYTE code)
{
    return code == '(' || code == ')' || code == '[' || code == ']' ? (BYTE)MirroredBracket(code) : code;
}

int ReverseUnits(WCHAR* units, int n)
{
    if (n <= 0)
        return 0;
    WCHAR* work = (WCHAR*)Allocate((size_t)n * sizeof(WCHAR));
    if (work == nullptr)
        return 1;
    // Reversing and mirroring together: a ( b becomes b ) a.
    for (int i = 0; i < n; i++)
        work[n - 1 - i] = MirroredBracket(units[i]);
    for (int i = 0; i < n; i++)
        units[i] = work[i];
    free(work);
    return 0;
}
