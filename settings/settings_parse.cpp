/*
 * Turns raw registry values into run-time settings. Each FromStored function checks the stored
 * kind and range, then returns either the value or a default. The copy functions fit stored
 * strings into fixed buffers and always end them. The window place is packed to and read from 20
 * little-endian bytes. Only SectionFromStored looks outside its arguments, asking for the book's
 * section count.
 */
#include "settings_parse.h"

#include "../content/char_tables.h"
#include "../content/section_loader.h"
#include "../program/app_state.h"

void CopyFaceName(WCHAR* faceName, const BYTE* data, DWORD size)
{
    size_t n = 0;
    // Bytes are read in pairs as little-endian units, and an odd last byte is dropped: a size of 7
    // gives at most three units.
    for (DWORD i = 0; i + 1 < size && n < FACE_NAME_UNITS - 1; i += 2) {
        const WCHAR unit = (WCHAR)(data[i] | data[i + 1] << 8);
        if (unit == 0)
            break;
        faceName[n++] = unit;
    }
    // Ended in every case, so a size of 0 or a leading zero unit gives an empty name.
    faceName[n] = 0;
}

void CopySearchString(BYTE* searchString, const BYTE* data, DWORD size)
{
    size_t n = 0;
    // Stops at the first zero byte, at the end of the data, or one byte short of the buffer so the
    // terminator fits.
    for (DWORD i = 0; i < size && n < SEARCH_STRING_BYTES - 1 && data[i] != 0; i++)
        searchString[n++] = data[i];
    searchString[n] = 0;
}

uint16_t SectionFromStored(StoredNumber stored)
{
    if (stored.kind != STORED_DWORD)
        return 0;
    const uint16_t section = Low16(stored.value);
    // Sections count from 1. A 0, a number above the book's count, or a value of another kind all
    // give 0. Only the low 16 bits count, so a stored 0x10002 reads as section 2 when the book has
    // two or more.
    return section >= 1 && section <= BookSectionCount() ? section : 0;
}

int32_t FontSizeFromStored(StoredNumber stored)
{
    // A negative height asks for the letters' own height, as a font's does.
    const int32_t size = (int32_t)stored.value;
    // The cast makes a stored 0xFFFFFFF4 read as -12, which passes this check and the next.
    if (stored.kind != STORED_DWORD || size > MAX_STORED_FONT_SIZE || size < -MAX_STORED_FONT_SIZE)
        return 0;
    // Letters smaller than this cannot be read at any DPI.
    if (size != 0 && size < MIN_STORED_FONT_SIZE && size > -MIN_STORED_FONT_SIZE)
        return 0;
    return size;
}

int32_t CharBaseFromStored(StoredNumber stored)
{
    // A value of another kind, or any number but these three, falls back to the Unicode base.
    if (stored.kind == STORED_DWORD
        && (stored.value == CHAR_BASE_UNICODE || stored.value == CHAR_BASE_WINDOWS || stored.value == CHAR_BASE_LATIN))
        return (int32_t)stored.value;
    return CHAR_BASE_UNICODE;
}

bool IsSplitCode(int code)
{
    return code == 1 || code == 12 || code == 13 || code == 14 || code == 23 || code == 34;
}

int SplitCodeFromStored(StoredNumber stored)
{
    if (stored.kind == STORED_DWORD && stored.value <= 34 && IsSplitCode((int)stored.value))
        return (int)stored.value;
    return 12;
}

int ScheduleFromStored(StoredNumber stored, int fallback)
{
    // The unsigned compare also refuses any value that would be negative as an int.
    if (stored.kind == STORED_DWORD && stored.value <= 1)
        return (int)stored.value;
    return fallback;
}

int TextViewFromStored(StoredNumber stored)
{
    if (stored.kind == STORED_DWORD && stored.value < CHOSEN_VIEW_COUNT)
        return (int)stored.value;
    return VIEW_CANTILLATION;
}

int GutterFromStored(StoredNumber stored, int windowWidth, int windowHeight)
{
    const int side = windowWidth < windowHeight ? windowWidth : windowHeight;
    // The limit is side / 8, rounded down: a 300 by 500 window allows a gutter up to 37. A window
    // with no area allows none, and that test runs before the cast to DWORD.
    if (stored.kind != STORED_DWORD || side <= 0 || stored.value > (DWORD)(side / 8))
        return 0;
    return (int)stored.value;
}

static int32_t ReadInt32(const BYTE* bytes)
{
    // Low byte first, the order in which StoreWindowPlace writes.
    return (int32_t)((uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 | (uint32_t)bytes[3] << 24);
}

bool WindowPlaceFromStored(DWORD type, const BYTE* data, DWORD size, WindowPlace* place)
{
    if (type != REG_BINARY || size != WINDOW_PLACE_BYTES || data == nullptr)
        return false;
    WindowPlace read;
    // Five fields at offsets 0, 4, 8, 12 and 16 fill the 20 bytes.
    read.left = ReadInt32(data);
    read.top = ReadInt32(data + 4);
    read.right = ReadInt32(data + 8);
    read.bottom = ReadInt32(data + 12);
    read.maximized = ReadInt32(data + 16);
    // Sides in 64 bits: a stored -2^31 .. 2^31 - 1 must not overflow.
    const int64_t width = (int64_t)read.right - read.left;
    const int64_t height = (int64_t)read.bottom - read.top;
    // A left of 100 and a right of 200 give a width of 100, below MIN_WINDOW_SIDE, so the place is
    // refused. A right to the left of left gives a negative width and is refused too.
    if (width < MIN_WINDOW_SIDE || height < MIN_WINDOW_SIDE || width > MAX_WINDOW_SIDE || height > MAX_WINDOW_SIDE)
        return false;
    // Only the top-left corner is bounded here; with the side limits, right and bottom stay within
    // twice MAX_WINDOW_SIDE.
    if (read.left < -MAX_WINDOW_SIDE || read.left > MAX_WINDOW_SIDE || read.top < -MAX_WINDOW_SIDE
        || read.top > MAX_WINDOW_SIDE)
        return false;
    if (read.maximized != 0 && read.maximized != 1)
        return false;
    *place = read;
    return true;
}

void StoreWindowPlace(const WindowPlace& place, BYTE* bytes)
{
    const int32_t fields[5] = {place.left, place.top, place.right, place.bottom, place.maximized};
    // Each field is written low byte first; bytes must hold WINDOW_PLACE_BYTES.
    for (int i = 0; i < 5; i++)
        for (int b = 0; b < 4; b++)
            bytes[i * 4 + b] = (BYTE)((uint32_t)fields[i] >> (8 * b));
}
