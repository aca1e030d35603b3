// An in-memory clipboard and the global memory blocks it holds.
#include <stdlib.h>

#include <string>
#include <vector>

#include "host_test_hooks.h"

namespace {

// Header stored in front of each block's bytes; the HGLOBAL points at this header, and Bytes steps
// past it.
struct GlobalBlock {
    size_t size;
    // The bytes follow the record.
};

struct ClipboardEntry {
    UINT format;
    HGLOBAL block;
};

std::vector<ClipboardEntry> entries;
std::vector<std::u16string> formatNames;  // format 0xC000 + index
bool isOpen;
bool openedWithOwner;
bool ownerless;  // emptied while opened without an owner
bool busy;

enum : UINT { FIRST_REGISTERED_FORMAT = 0xC000 };

BYTE* Bytes(HGLOBAL block)
{
    return (BYTE*)block + sizeof(GlobalBlock);
}

// Frees every stored block, since each entry owns its block from the moment SetClipboardData takes
// it.
void ReleaseEntries()
{
    for (const ClipboardEntry& e : entries)
        GlobalFree(e.block);
    entries.clear();
}

// Only ASCII letters are folded to lower case; every other unit is kept as it is.
std::u16string Lower(LPCWSTR s)
{
    std::u16string out;
    for (; *s != 0; s++)
        out.push_back(*s >= 'A' && *s <= 'Z' ? (char16_t)(*s + 32) : *s);
    return out;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, size_t bytes)
{
    // Keeps the header-plus-bytes sum from wrapping around.
    if (bytes > SIZE_MAX - sizeof(GlobalBlock))
        return nullptr;
    // calloc zeroes the contents whatever the flags ask for.
    GlobalBlock* block = (GlobalBlock*)calloc(1, sizeof(GlobalBlock) + bytes);
    if (block == nullptr)
        return nullptr;
    block->size = bytes;
    return block;
}

LPVOID GlobalLock(HGLOBAL block)
{
    return block != nullptr ? Bytes(block) : nullptr;
}

BOOL GlobalUnlock(HGLOBAL block)
{
    return FALSE;  // no lock count is kept: the block is never locked after this
}

size_t GlobalSize(HGLOBAL block)
{
    return block != nullptr ? ((GlobalBlock*)block)->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    free(block);
    return nullptr;
}

BOOL OpenClipboard(HWND owner)
{
    // busy, set by HostSetClipboardBusy, lets a test make opening fail as if another program held
    // the clipboard.
    if (isOpen || busy)
        return FALSE;
    isOpen = true;
    openedWithOwner = owner != nullptr;
    return TRUE;
}

BOOL CloseClipboard()
{
    if (!isOpen)
        return FALSE;
    isOpen = false;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!isOpen)
        return FALSE;
    ReleaseEntries();
    // Emptying while opened without an owner blocks every later SetClipboardData until an empty
    // made under an owner, or HostResetClipboard, clears it.
    ownerless = !openedWithOwner;
    return TRUE;
}

HANDLE GetClipboardData(UINT format)
{
    if (!isOpen)
        return nullptr;
    for (const ClipboardEntry& e : entries)
        if (e.format == format)
            return e.block;
    return nullptr;
}

HANDLE SetClipboardData(UINT format, HANDLE block)
{
    if (!isOpen || ownerless || block == nullptr)
        return nullptr;
    // A format already present has its old block freed and replaced, so each format holds at most
    // one entry.
    for (ClipboardEntry& e : entries)
        if (e.format == format) {
            GlobalFree(e.block);
            e.block = block;
            return block;
        }
    entries.push_back(ClipboardEntry{format, block});
    return block;
}

UINT RegisterClipboardFormatW(LPCWSTR name)
{
    if (name == nullptr || *name == 0)
        return 0;
    const std::u16string key = Lower(name);
    // Names are compared after Lower, so the same name in any ASCII case gets the same format; the
    // first name registered gets 0xC000.
    for (size_t i = 0; i < formatNames.size(); i++)
        if (formatNames[i] == key)
            return FIRST_REGISTERED_FORMAT + (UINT)i;
    formatNames.push_back(key);
    return FIRST_REGISTERED_FORMAT + (UINT)(formatNames.size() - 1);
}

void HostSetClipboardBusy(bool value)
{
    busy = value;
}

void HostResetClipboard()
{
    // Registered format names and the busy flag are left as they are.
    ReleaseEntries();
    isOpen = false;
    ownerless = false;
}
