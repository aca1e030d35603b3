#include "copy_text.h"

#include "../content/char_tables.h"
#include "../content/conversion.h"
#include "../content/paragraph_stream.h"
#include "../program/app_state.h"
#include "../program/checked_alloc.h"
#include "../program/flags.h"
#include "rtf_body.h"

enum { CR = 0x0D, LF = 0x0A };

int RuleDashCount(BYTE lengthByte)
{
    return lengthByte <= 160 ? lengthByte : (lengthByte - 160) * 2;
}

// Units that ConvertToUnicode makes of these codes for the current base.
static size_t ConvertedUnits(const BYTE* codes, size_t count, int view)
{
    const bool unicode = appState.fontSpec.charBase == CHAR_BASE_UNICODE;
    size_t units = 0;
    WCHAR made[2];
    for (size_t i = 0; i < count; i++)
        units += (size_t)ViewUnits(codes[i], i + 1 < count ? codes[i + 1] : 0, unicode, view, made);
    return units;
}

static size_t LineEndUnits(BYTE attribute)
{
    return (attribute & ATTR_BLANK_AFTER) ? 4 : 2;
}

// Units of one paragraph's line: its text or hyphens, the indent spaces,
// and one or two line ends.
static size_t ParagraphUnits(const BYTE* stream, const Paragraph& p, int view)
{
    size_t units;
    if (IsRuleParagraph(p.attribute))
        units = (size_t)RuleDashCount(p.indent);
    else
        units = ConvertedUnits(stream + p.textOffset, p.textLength, view) + (p.indent & INDENT_MASK);
    return units + LineEndUnits(p.attribute);
}

size_t CopyTextUnits(const BYTE* stream, int view)
{
    size_t units = 1;
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    while (NextParagraph(&walk, &p))
        units += ParagraphUnits(stream, p, view);
    return units;
}

WCHAR* SizeCopyText(const BYTE* stream, size_t* size, int view)
{
    // Measured exactly: an estimate from the stream's length falls short for
    // text made mostly of codes that convert to two units.
    const size_t bytes = CopyTextUnits(stream, view) * sizeof(WCHAR);
    WCHAR* block = (WCHAR*)CheckedAlloc(bytes);
    if (block != nullptr)
        *size = bytes;
    return block;
}

WCHAR* WriteRuleDashes(const BYTE* record, WCHAR* position)
{
    const int n = RuleDashCount(record[1]);
    for (int i = 0; i < n; i++)
        *position++ = '-';
    return position;
}

static int ReportOverflow()
{
    MessageBoxW(appState.mainWindow, TEXT("(obuf > (start + size))"), nullptr, MB_OK);
    return 1;
}

int WriteCopyText(const BYTE* stream, WCHAR* block, size_t size, int view)
{
    const size_t capacity = size / sizeof(WCHAR);
    if (capacity < 1)
        return ReportOverflow();
    // Room left for text: one unit stays for the terminator.
    const size_t room = capacity - 1;
    size_t at = 0;
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    while (NextParagraph(&walk, &p)) {
        // Each line is checked whole before any of it is written.
        if (IsRuleParagraph(p.attribute)) {
            if (at + (size_t)RuleDashCount(p.indent) + LineEndUnits(p.attribute) > room)
                return ReportOverflow();
            at = (size_t)(WriteRuleDashes(stream + p.offset, block + at) - block);
        } else {
            const WCHAR* units = ConvertToUnicode(stream + p.textOffset, &sharedConversionBuffer, p.textLength,
                                                  nullptr, view);
            // A paragraph left out would make a copy that looks whole but is not.
            if (units == nullptr)
                return 1;
            const size_t n = UnitLength(units);
            const int indent = p.indent & INDENT_MASK;
            if (at + n + (size_t)indent + LineEndUnits(p.attribute) > room)
                return ReportOverflow();
            for (size_t i = 0; i < n; i++)
                block[at++] = units[i];
            for (int i = 0; i < indent; i++)
                block[at++] = ' ';
        }
        block[at++] = CR;
        block[at++] = LF;
        if (p.attribute & ATTR_BLANK_AFTER) {
            block[at++] = CR;
            block[at++] = LF;
        }
    }
    block[at] = 0;
    return 0;
}

int WriteReadingOrderText(const BYTE* stream, WCHAR* block, size_t size, int view)
{
    const uint32_t flags = appState.Flags;
    appState.Flags |= FLAG_REVERSE;
    const int failed = WriteCopyText(stream, block, size, view);
    appState.Flags = flags;
    return failed;
}

// Puts each run of combining marks in canonical order: ascending combining
// class, or descending for text that runs backwards, so that turned round
// it reads canonically. Marks of one class keep their order.
static void OrderMarks(WCHAR* units, size_t count, bool backwards)
{
    size_t i = 0;
    while (i < count) {
        if (CombiningClass(units[i]) == 0) {
            i++;
            continue;
        }
        size_t end = i;
        while (end < count && CombiningClass(units[end]) != 0)
            end++;
        // A stable insertion sort: a letter's marks are few.
        for (size_t k = i + 1; k < end; k++) {
            const WCHAR u = units[k];
            const int c = CombiningClass(u);
            size_t at = k;
            while (at > i && (backwards ? CombiningClass(units[at - 1]) < c : CombiningClass(units[at - 1]) > c)) {
                units[at] = units[at - 1];
                at--;
            }
            units[at] = u;
        }
        i = end;
    }
}

WCHAR* DecomposedUnits(const WCHAR* units, bool backwards)
{
    size_t count = 1;
    for (size_t i = 0; units[i] != 0; i++) {
        const WCHAR* row = FindDecomposition(units[i]);
        count += row == nullptr ? 1 : row[3] != 0 ? 3 : 2;
    }
    WCHAR* out = (WCHAR*)CheckedAlloc(count * sizeof(WCHAR));
    if (out == nullptr)
        return nullptr;
    size_t at = 0;
    for (size_t i = 0; units[i] != 0; i++) {
        const WCHAR* row = FindDecomposition(units[i]);
        if (row == nullptr) {
            out[at++] = units[i];
            continue;
        }
        // Backwards, the letter comes after its points.
        if (backwards) {
            for (int k = 3; k >= 1; k--)
                if (row[k] != 0)
                    out[at++] = row[k];
        } else {
            for (int k = 1; k < 4 && row[k] != 0; k++)
                out[at++] = row[k];
        }
    }
    out[at] = 0;
    OrderMarks(out, at, backwards);
    return out;
}
