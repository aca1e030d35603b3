// The program state the drawing fuzz targets start each input from.
#pragma once

#include "content/char_tables.h"
#include "platform/host/host_surface.h"
#include "program/app_state.h"
#include "program/flags.h"
#include "fuzz_check.h"

// A fresh state with face at size; choice's two low bits pick the character
// base (Unicode twice: it is the one the book is read in), bit 2 Reverse.
static inline void FuzzFontState(const WCHAR* face, int size, unsigned choice)
{
    static const int32_t bases[4] = {CHAR_BASE_UNICODE, CHAR_BASE_WINDOWS, CHAR_BASE_LATIN, CHAR_BASE_UNICODE};
    appState = AppState();
    UnitCopy(appState.fontSpec.faceName, FACE_NAME_UNITS, face);
    appState.fontSpec.size = size;
    appState.fontSpec.charBase = bases[choice & 3];
    appState.Flags = (choice & 4) != 0 ? (uint32_t)FLAG_REVERSE : 0u;
}

// A surface to draw on, side pixels square.
static inline HDC FuzzSurface(int side)
{
    HDC dc = HostCreateSurface(side, side);
    Check(dc != nullptr, "no surface");
    return dc;
}
