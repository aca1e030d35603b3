// The pure rules by which stored settings become run-time values; the
// registry access around them is in program/registry_access.cpp.
#pragma once

#include "../platform/platform.h"
#include "../program/font_spec.h"
#include "../program/registry_access.h"

// A stored face name into faceName: at most FACE_NAME_UNITS - 1 units, up to
// the first zero unit or the end of the data (size in bytes), always ended.
void CopyFaceName(WCHAR* faceName, const BYTE* data, DWORD size);

// A stored search string into searchString (SEARCH_STRING_BYTES bytes): at
// most SEARCH_STRING_BYTES - 1 bytes, up to the first zero byte or the end
// of the data, always ended.
void CopySearchString(BYTE* searchString, const BYTE* data, DWORD size);

// The run-time values of the settings that can leave the reader broken.
// Each gives its default when the value is missing, of another type or
// size, or outside its range, so that the next exit writes a sound value.
// "Lesson": the low 16 bits, a section of the book, else 0 (the first).
uint16_t SectionFromStored(StoredNumber stored);
// "FontSize": 0 (the platform's choice), or a height from 8 up to the
// dialog's largest size either way (a negative one is the letters' own
// height). Sizes are at 96 DPI; the panes scale them to the display's.
enum { MIN_STORED_FONT_SIZE = 8, MAX_STORED_FONT_SIZE = 72 };
int32_t FontSizeFromStored(StoredNumber stored);
// "FontAsciiBase": 1488, 224 or 97, else 1488.
int32_t CharBaseFromStored(StoredNumber stored);
// "BottomSection": one of the "Bottom" menu's split codes, else 12.
int SplitCodeFromStored(StoredNumber stored);
// "IsraelSchedule": 1 the Israel schedule of the weekly portions, 0 the
// diaspora's; fallback (the location's) when missing or not a 0 or 1 REG_DWORD.
int ScheduleFromStored(StoredNumber stored, int fallback);
// "TextView": the reading view, 0 "Points and Cantillation", 1 "Points",
// 2 "Letters Only" or 3 "Tikkun" as a REG_DWORD, else 0.
int TextViewFromStored(StoredNumber stored);
// Whether a split code is one the "Bottom" menu offers.
bool IsSplitCode(int code);
// "SurroundingGutter": 0 up to an eighth of the window's smaller side, else 0.
int GutterFromStored(StoredNumber stored, int windowWidth, int windowHeight);

// The window's place as the reader stores it ("WindowPlace", REG_BINARY):
// the normal rectangle in screen coordinates and whether it was maximized.
struct WindowPlace {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    int32_t maximized;  // 0 or 1
};
enum { WINDOW_PLACE_BYTES = 20, MIN_WINDOW_SIDE = 120, MAX_WINDOW_SIDE = 16384 };
// Reads a stored place; false (and *place untouched) for data of another
// type or size, an empty or absurd rectangle, or a maximized flag other
// than 0 or 1. Whether it lies on a monitor is for the caller to check.
bool WindowPlaceFromStored(DWORD type, const BYTE* data, DWORD size, WindowPlace* place);
// The bytes WindowPlaceFromStored reads back.
void StoreWindowPlace(const WindowPlace& place, BYTE* bytes);

// The low 16 bits that the 16-bit settings keep.
inline uint16_t Low16(DWORD value)
{
    return (uint16_t)(value & 0xFFFF);
}
