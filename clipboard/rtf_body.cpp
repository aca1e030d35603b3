#include "rtf_body.h"

#include "../content/char_tables.h"
#include "../program/checked_alloc.h"

enum : WCHAR { LAST_HEBREW_LETTER = 0x05EA };

static const char PARAGRAPH_END[] = "\\par\\par\r\n";

const WCHAR* FindDecomposition(WCHAR unit)
{
    if (unit <= LAST_HEBREW_LETTER)
        return nullptr;
    for (int row = 0; DECOMPOSITION_TABLE[row][0] != 0; row++)
        if (DECOMPOSITION_TABLE[row][0] == unit)
            return DECOMPOSITION_TABLE[row];
    return nullptr;
}

// Writes (out not null) or only counts the body: one routine for both
// passes, so the measure can never fall short of what is written.
static size_t EmitBody(const WCHAR* units, char* out)
{
    size_t n = 0;
    bool afterEscape = false;
    auto put = [&](char c) {
        if (out != nullptr)
            out[n] = c;
        n++;
    };
    auto putText = [&](const char* s) {
        while (*s != 0)
            put(*s++);
    };
    auto escape = [&](unsigned value) {
        // The number in decimal, no fallback character (the header says uc0).
        char digits[8];
        int k = 0;
        do {
            digits[k++] = (char)('0' + value % 10);
            value /= 10;
        } while (value != 0);
        put('\\');
        put('u');
        while (k > 0)
            put(digits[--k]);
        afterEscape = true;
    };
    size_t i = 0;
    while (units[i] != 0) {
        const WCHAR u = units[i];
        if (u == ' ') {
            // The first space after a control word ends it; one more keeps every space.
            if (afterEscape)
                put(' ');
            while (units[i] == ' ') {
                put(' ');
                i++;
            }
            afterEscape = false;
            continue;
        }
        if (u == '\r' || u == '\n') {
            putText(PARAGRAPH_END);
            while (units[i] == '\r' || units[i] == '\n')
                i++;
            afterEscape = false;
            continue;
        }
        i++;
        if (u >= 0x21 && u <= 0x7E) {
            // A digit would join the escape's number.
            if (afterEscape && u >= '0' && u <= '9')
                put(' ');
            if (u == '\\' || u == '{' || u == '}')
                put('\\');
            put((char)u);
            afterEscape = false;
        } else if (const WCHAR* row = FindDecomposition(u)) {
            for (int k = 1; k < 4 && row[k] != 0; k++)
                escape(row[k]);
        } else {
            escape(u);
        }
    }
    putText(PARAGRAPH_END);
    return n;
}

size_t RtfBodyLength(const WCHAR* units)
{
    return EmitBody(units, nullptr);
}

char* BuildRtfBody(const WCHAR* units, size_t* length)
{
    const size_t n = EmitBody(units, nullptr);
    char* body = (char*)CheckedAlloc(n + 1);
    if (body == nullptr)
        return nullptr;
    EmitBody(units, body);
    body[n] = 0;
    if (length != nullptr)
        *length = n;
    return body;
}
