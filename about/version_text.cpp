#include "version_text.h"

#include <string.h>

#include "../platform/allocation.h"

static const WCHAR VERSION_PREFIX[] = L"Version ";
// The string table the resource script writes: U.S. English, Unicode.
static const WCHAR PRODUCT_VERSION[] = L"\\StringFileInfo\\040904B0\\ProductVersion";

bool ReadVersionText(HMODULE module, WCHAR* out, int capacity)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    if (found == nullptr)
        return false;
    const DWORD size = SizeofResource(module, found);
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr || size == 0)
        return false;
    // VerQueryValueW may write into the block it reads, so it gets a copy.
    void* copy = Allocate(size);
    if (copy == nullptr)
        return false;
    memcpy(copy, data, size);
    WCHAR* value = nullptr;
    UINT units = 0;
    bool done = false;
    if (VerQueryValueW(copy, PRODUCT_VERSION, (void**)&value, &units) && value != nullptr && units > 0) {
        // units counts the terminator when the resource holds one; the value
        // must end inside the block whatever it claims.
        const WCHAR* end = (const WCHAR*)((const BYTE*)copy + size);
        size_t length = 0;
        while (value + length < end && length < units && value[length] != 0)
            length++;
        const size_t prefix = sizeof VERSION_PREFIX / sizeof(WCHAR) - 1;
        if (length > 0 && prefix + length + 1 <= (size_t)capacity) {
            memcpy(out, VERSION_PREFIX, prefix * sizeof(WCHAR));
            memcpy(out + prefix, value, length * sizeof(WCHAR));
            out[prefix + length] = 0;
            done = true;
        }
    }
    free(copy);
    return done;
}
