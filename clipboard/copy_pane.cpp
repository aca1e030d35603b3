#include "copy_pane.h"

#include <stdlib.h>
#include <string.h>

#include "../pane/text_pane.h"
#include "../platform/allocation.h"
#include "../program/app_state.h"
#include "../program/checked_alloc.h"
#include "../settings/flags.h"
#include "copy_text.h"
#include "rtf_body.h"
#include "rtf_document.h"

static UINT RtfFormat()
{
    return RegisterClipboardFormatW(TEXT("Rich Text Format"));
}

// The clipboard is opened with the main window as owner: opened without
// one, EmptyClipboard leaves it ownerless and a desktop then refuses the data.
static bool OpenOwnClipboard()
{
    return OpenClipboard(appState.mainWindow) != FALSE;
}

void* ReadClipboardData(UINT format, size_t* size, bool* noMemory)
{
    if (noMemory != nullptr)
        *noMemory = false;
    const bool unicode = format == CLIPBOARD_UNICODE_TEXT || format == CF_UNICODETEXT;
    if (!OpenOwnClipboard())
        return nullptr;
    HGLOBAL block = GetClipboardData(unicode ? CF_UNICODETEXT : format);
    const BYTE* data = block != nullptr ? (const BYTE*)GlobalLock(block) : nullptr;
    if (data == nullptr) {
        CloseClipboard();
        return nullptr;
    }
    // Another program's data may lack its terminator: the block's size bounds it.
    const size_t bound = GlobalSize(block);
    size_t length = 0;
    if (unicode) {
        while (length + 2 <= bound && (data[length] != 0 || data[length + 1] != 0))
            length += 2;
    } else {
        while (length < bound && data[length] != 0)
            length++;
    }
    BYTE* copy = (BYTE*)CheckedAlloc(length + 2);
    if (copy != nullptr) {
        memcpy(copy, data, length);
        copy[length] = 0;
        copy[length + 1] = 0;
        *size = length;
    } else if (noMemory != nullptr) {
        *noMemory = true;
    }
    GlobalUnlock(block);
    CloseClipboard();
    return copy;
}

// A moveable global block, as SetClipboardData takes it, holding the
// earlier text and then units with its terminator; null when none could be had.
static HGLOBAL MakeUnicodeBlock(const WCHAR* units, int append)
{
    size_t earlierSize = 0;
    bool noMemory = false;
    void* earlier = append ? ReadClipboardData(CLIPBOARD_UNICODE_TEXT, &earlierSize, &noMemory) : nullptr;
    // Without the earlier text an append would replace it.
    if (noMemory)
        return nullptr;
    const size_t textSize = (UnitLength(units) + 1) * sizeof(WCHAR);
    HGLOBAL block = AllocateGlobal(GMEM_MOVEABLE, earlierSize + textSize);
    BYTE* bytes = block != nullptr ? (BYTE*)GlobalLock(block) : nullptr;
    if (bytes != nullptr) {
        if (earlierSize > 0)
            memcpy(bytes, earlier, earlierSize);
        memcpy(bytes + earlierSize, units, textSize);
        GlobalUnlock(block);
    } else if (block != nullptr) {
        block = GlobalFree(block);
    }
    free(earlier);
    return block;
}

static HGLOBAL MakeRtfBlock(const WCHAR* units, int append)
{
    size_t earlierSize = 0;
    bool noMemory = false;
    char* earlier = append ? (char*)ReadClipboardData(RtfFormat(), &earlierSize, &noMemory) : nullptr;
    if (noMemory)
        return nullptr;
    size_t bodyLength = 0;
    char* body = BuildRtfBody(units, &bodyLength);
    HGLOBAL block = nullptr;
    if (body != nullptr) {
        block = AllocateGlobal(GMEM_MOVEABLE, RtfDocumentSize(earlier, earlierSize, bodyLength));
        char* bytes = block != nullptr ? (char*)GlobalLock(block) : nullptr;
        if (bytes != nullptr) {
            WriteRtfDocument(bytes, earlier, earlierSize, body, bodyLength);
            GlobalUnlock(block);
        } else if (block != nullptr) {
            block = GlobalFree(block);
        }
    }
    free(body);
    free(earlier);
    return block;
}

// Replaces the clipboard's contents with the blocks. The blocks are made
// before the clipboard is emptied, so a failure leaves what it held. Every
// block not taken over by the clipboard is released.
static bool PlaceOnClipboard(const UINT* formats, HGLOBAL* blocks, int count)
{
    bool ready = true;
    for (int i = 0; i < count; i++)
        ready = ready && blocks[i] != nullptr;
    bool placed = false;
    if (ready && OpenOwnClipboard()) {
        if (EmptyClipboard()) {
            placed = true;
            for (int i = 0; i < count; i++) {
                if (SetClipboardData(formats[i], blocks[i]) != nullptr)
                    blocks[i] = nullptr;
                else
                    placed = false;
            }
        }
        CloseClipboard();
    }
    for (int i = 0; i < count; i++)
        if (blocks[i] != nullptr)
            GlobalFree(blocks[i]);
    return placed;
}

bool PutRtf(const WCHAR* units, int append)
{
    const UINT formats[2] = {RtfFormat(), CF_UNICODETEXT};
    HGLOBAL blocks[2] = {MakeRtfBlock(units, append), MakeUnicodeBlock(units, append)};
    return PlaceOnClipboard(formats, blocks, 2);
}

bool PutUnicodeText(const WCHAR* units, int append)
{
    const UINT formats[1] = {CF_UNICODETEXT};
    HGLOBAL blocks[1] = {MakeUnicodeBlock(units, append)};
    return PlaceOnClipboard(formats, blocks, 1);
}

void CopyPane(TextPane* pane, int append)
{
    if (pane == nullptr || pane->text == nullptr)
        return;
    size_t size = 0;
    WCHAR* units = SizeCopyText(pane->text, &size);
    if (units == nullptr)
        return;
    const bool unicodeFont = appState.fontSpec.charBase > 256;
    // With a Unicode font the copy reads in the opposite order to the panes:
    // the book's reversed paragraphs come out in reading order for programs
    // that lay out right-to-left text themselves.
    const uint32_t flags = appState.Flags;
    if (unicodeFont)
        appState.Flags ^= FLAG_REVERSE;
    const int failed = WriteCopyText(pane->text, units, size);
    appState.Flags = flags;
    if (!failed) {
        if (unicodeFont)
            PutRtf(units, append);
        else
            PutUnicodeText(units, append);
    }
    free(units);
}
