// Pixel sizes at the display's DPI. Every size the program knows in pixels
// is a size at 96 DPI, the desktop's 100 percent; a DPI of 144 makes it one
// and a half times as large, 192 twice.
#pragma once

enum {
    BASE_DPI = 96,
    // A DPI outside this range is not a display's: it counts as BASE_DPI.
    LOWEST_DPI = 48,
    HIGHEST_DPI = 960,
};

// dpi itself, or BASE_DPI for 0 (not known yet) and any value out of range.
inline int SaneDpi(int dpi)
{
    return dpi >= LOWEST_DPI && dpi <= HIGHEST_DPI ? dpi : BASE_DPI;
}

// value * dpi / 96, rounded to the nearest pixel (halves away from zero), so
// that a negative font height scales as its size does.
inline int ScaleForDpi(int value, int dpi)
{
    const long long scaled = (long long)value * SaneDpi(dpi);
    const long long half = BASE_DPI / 2;
    const long long result = scaled >= 0 ? (scaled + half) / BASE_DPI : -((-scaled + half) / BASE_DPI);
    return result > 0x7FFFFFFF ? 0x7FFFFFFF : result < -0x7FFFFFFF ? -0x7FFFFFFF : (int)result;
}

// The size at 96 DPI of a size in pixels at dpi, rounded as ScaleForDpi.
inline int UnscaleForDpi(int value, int dpi)
{
    const long long scaled = (long long)value * BASE_DPI;
    const long long d = SaneDpi(dpi);
    const long long result = scaled >= 0 ? (scaled + d / 2) / d : -((-scaled + d / 2) / d);
    return (int)result;
}
