// What the fuzz targets share: stopping on a broken promise, and reading
// their parameters from the front of an input.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

// A broken promise stops the run with its name, so that libFuzzer keeps
// the input that broke it.
static inline void Check(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "broken: %s\n", what);
        abort();
    }
}

// A little-endian signed 16-bit parameter.
static inline int16_t Read16(const uint8_t* p)
{
    return (int16_t)(uint16_t)(p[0] | (p[1] << 8));
}
