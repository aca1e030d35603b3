/*
 * Reads and writes the program's settings under HKEY_CURRENT_USER. ReadValue opens the key, asks
 * for the value's length, allocates that plus padding with CheckedAlloc and reads into it, so
 * every reader returns a block the caller frees, or null. Writes go through WriteValue, which
 * creates the product key when it is absent. Numbers are decoded by NumberFromValueData, so a
 * setting may be stored either as a REG_DWORD or as decimal text.
 */
#include "registry_access.h"

#include <stdlib.h>
#include <string.h>

#include "checked_alloc.h"

// A 4-byte REG_DWORD is assembled low byte first. Any other data is read as 16-bit little-endian
// units, each adding unit minus 0x30 as a decimal digit, until a zero unit or a lone trailing
// byte; the bytes '4',0,'2',0,0,0 give 42.
DWORD NumberFromValueData(DWORD type, const BYTE* data, DWORD size)
{
    if (type == REG_DWORD && size == 4)
        return (DWORD)data[0] | (DWORD)data[1] << 8 | (DWORD)data[2] << 16 | (DWORD)data[3] << 24;
    uint32_t result = 0;
    for (DWORD i = 0; i + 1 < size; i += 2) {
        const uint32_t unit = (uint32_t)data[i] | (uint32_t)data[i + 1] << 8;
        if (unit == 0)
            break;
        result = result * 10u + (unit - 0x30u);
    }
    return result;
}

const WCHAR PRODUCT_KEY[] = TEXT("Software\\Harvelin\\Quillmere");
const WCHAR MAKER_KEY[] = TEXT("software\\Harvelin");

// The value's type and data in a new block with room for extra zero bytes
// after the data; null when the key or value is missing or unreadable.
static BYTE* ReadValue(const WCHAR* keyPath, const WCHAR* name, DWORD extra, DWORD* type, DWORD* size)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    BYTE* block = nullptr;
    DWORD length = 0;
    if (RegQueryValueExW(key, name, nullptr, type, nullptr, &length) == ERROR_SUCCESS) {
        // Each block gets extra plus one bytes past the data, which are set to zero below.
        block = (BYTE*)CheckedAlloc((size_t)length + extra + 1);
        if (block != nullptr) {
            DWORD got = length;
            // The check keeps the zeroing inside the block; *size is written only on success.
            if (RegQueryValueExW(key, name, nullptr, type, block, &got) == ERROR_SUCCESS && got <= length) {
                memset(block + got, 0, extra + 1);
                *size = got;
            } else {
                free(block);
                block = nullptr;
            }
        }
    }
    RegCloseKey(key);
    return block;
}

static bool WriteValue(const WCHAR* name, DWORD type, const BYTE* data, DWORD size)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, PRODUCT_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    const bool ok = RegSetValueExW(key, name, 0, type, data, size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

// A missing or unreadable value yields fallback; a present value of any type is decoded.
DWORD ReadDwordValue(const WCHAR* keyPath, const WCHAR* name, DWORD fallback)
{
    DWORD type = REG_NONE, size = 0;
    BYTE* data = ReadValue(keyPath, name, 0, &type, &size);
    if (data == nullptr)
        return fallback;
    const DWORD value = NumberFromValueData(type, data, size);
    free(data);
    return value;
}

DWORD ReadSettingDword(const WCHAR* name, DWORD fallback)
{
    return ReadDwordValue(PRODUCT_KEY, name, fallback);
}

// Tells a missing value (STORED_NONE) from one that is present but not a 4-byte REG_DWORD
// (STORED_OTHER, value 0).
StoredNumber ReadStoredNumber(const WCHAR* keyPath, const WCHAR* name)
{
    DWORD type = REG_NONE, size = 0;
    BYTE* data = ReadValue(keyPath, name, 0, &type, &size);
    if (data == nullptr)
        return StoredNumber{STORED_NONE, 0};
    StoredNumber stored{STORED_OTHER, 0};
    if (type == REG_DWORD && size == 4) {
        stored.kind = STORED_DWORD;
        stored.value = NumberFromValueData(type, data, size);
    }
    free(data);
    return stored;
}

BYTE* ReadSettingValue(const WCHAR* name, DWORD* type, DWORD* size)
{
    return ReadValue(PRODUCT_KEY, name, 0, type, size);
}

bool WriteSettingDword(const WCHAR* name, DWORD value)
{
    // Low byte first, so 0x01020304 is stored as 04 03 02 01, the order NumberFromValueData reads
    // back.
    const BYTE data[4] = {(BYTE)value, (BYTE)(value >> 8), (BYTE)(value >> 16), (BYTE)(value >> 24)};
    return WriteValue(name, REG_DWORD, data, 4);
}

WCHAR* ReadSettingString(const WCHAR* name)
{
    DWORD type = REG_NONE, size = 0;
    // Two more zero bytes end the text even when the data has no zero unit.
    return (WCHAR*)ReadValue(PRODUCT_KEY, name, 2, &type, &size);
}

bool WriteSettingString(const WCHAR* name, const WCHAR* text)
{
    // The size is in bytes and includes the terminator: a text of 3 units is written as 8 bytes.
    return WriteValue(name, REG_SZ, (const BYTE*)text, (DWORD)((UnitLength(text) + 1) * sizeof(WCHAR)));
}

BYTE* ReadSettingBytes(const WCHAR* name, DWORD* size)
{
    DWORD type = REG_NONE, got = 0;
    BYTE* data = ReadValue(PRODUCT_KEY, name, 0, &type, &got);
    if (data != nullptr && size != nullptr)
        *size = got;
    return data;
}

BYTE* ReadSettingBinary(const WCHAR* name, BYTE* fallback, DWORD* size)
{
    BYTE* data = ReadSettingBytes(name, size);
    // When the value is missing, fallback comes back and *size is left unchanged.
    return data != nullptr ? data : fallback;
}

bool WriteSettingByteString(const WCHAR* name, const BYTE* text)
{
    // strlen plus one stores the zero byte with the text.
    return WriteValue(name, REG_BINARY, text, (DWORD)strlen((const char*)text) + 1);
}

bool WriteSettingBinary(const WCHAR* name, const BYTE* bytes, DWORD length)
{
    return WriteValue(name, REG_BINARY, bytes, length);
}
