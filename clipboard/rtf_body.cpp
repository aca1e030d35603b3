#include "rtf_body.h"

#include "../content/char_tables.h"
#include "../program/checked_alloc.h"
#include "rtf_look.h"

static const char PARAGRAPH_END[] = "\\par\\par\r\n";

// Writes (out not null) or only counts the body: one routine for both
// passes, so the measure can never fall short of what is written.
static size_t EmitBody(const WCHAR* units, const BYTE* stream, char* out)
{
    size_t n = 0;
    bool afterEscape = false;
    RtfLookWalk looks = StartLookWalk(stream);
    RtfLook look = RTF_PLAIN_LOOK;
    size_t line = 0;
    bool lineBegun = false;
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
        if (!lineBegun && u != '\r' && u != '\n') {
            lineBegun = true;
            const size_t change = WriteLookChange(&look, LookOfLine(&looks, line), out != nullptr ? out + n : nullptr);
            n += change;
            afterEscape = afterEscape && change == 0;
        }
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
            for (; units[i] == '\r' || units[i] == '\n'; i++)
                line += units[i] == '\n';
            lineBegun = false;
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

size_t RtfBodyLength(const WCHAR* units, const BYTE* stream)
{
    return EmitBody(units, stream, nullptr);
}

char* BuildRtfBody(const WCHAR* units, size_t* length, const BYTE* stream)
{
    const size_t n = EmitBody(units, stream, nullptr);
    char* body = (char*)CheckedAlloc(n + 1);
    if (body == nullptr)
        return nullptr;
    EmitBody(units, stream, body);
    body[n] = 0;
    if (length != nullptr)
        *length = n;
    return body;
}
