/*
 * Turns the raw bytes of the book's about resource into one line of text by reading each
 * little-endian UTF-16 unit in turn, cleaning it and copying it into the caller's buffer.
 */
#include "book_line.h"

static bool IsHighSurrogate(WCHAR u)
{
    return u >= 0xD800 && u < 0xDC00;
}

static bool IsLowSurrogate(WCHAR u)
{
    return u >= 0xDC00 && u < 0xE000;
}

int BookLineFromResource(const BYTE* data, size_t size, WCHAR* out, int capacity)
{
    if (out == nullptr || capacity <= 0)
        return 0;
    out[0] = 0;
    if (data == nullptr)
        return 0;
    const size_t units = size / 2;
    const auto unitAt = [data, units](size_t i) -> WCHAR {
        // Past the data's end the lambda gives 0, so a high surrogate in the last unit finds no
        // partner and becomes U+FFFD; bytes 0x41 0x00 give 'A'.
        return i < units ? (WCHAR)(data[2 * i] | (data[2 * i + 1] << 8)) : (WCHAR)0;
    };
    int n = 0;
    for (size_t i = 0; i < units && n < capacity - 1; i++) {
        WCHAR u = unitAt(i);
        if (u == 0)
            break;
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            u = L' ';
        if (IsHighSurrogate(u) && IsLowSurrogate(unitAt(i + 1))) {
            if (n + 2 > capacity - 1)
                break;  // the pair does not fit whole
            out[n++] = u;
            out[n++] = unitAt(++i);
            continue;
        }
        if (IsHighSurrogate(u) || IsLowSurrogate(u))
            u = 0xFFFD;
        // Control characters have already become spaces here, so they are skipped at the front
        // too.
        if (u == L' ' && n == 0)
            continue;  // no spaces before the line
        out[n++] = u;
    }
    while (n > 0 && out[n - 1] == L' ')
        n--;
    out[n] = 0;
    return n;
}
