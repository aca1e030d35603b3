#include "copy_pane.h"

#include <stdlib.h>
#include <string.h>

#include "../pane/text_pane.h"
#include "../platform/allocation.h"
#include "../program/app_state.h"
#include "../program/checked_alloc.h"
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

// Between appended chapters of the text form, as the Rich Text's separator
// stands between them there.
static const WCHAR TEXT_SEPARATOR[] = TEXT("*  *  *  *  *\r\n\r\n");

static bool EndsWithLineEnd(const void* data, size_t size)
{
    WCHAR last = 0;
    if (size >= sizeof(WCHAR))
        memcpy(&last, (const BYTE*)data + size - sizeof(WCHAR), sizeof last);
    return last == '\n';
}

// A moveable global block, as SetClipboardData takes it, holding the
// earlier text, with separated the separator on a line of its own, and then
// units with its terminator; null when none could be had.
static HGLOBAL MakeUnicodeBlock(const WCHAR* units, int append, bool separated)
{
    size_t earlierSize = 0;
    bool noMemory = false;
    void* earlier = append ? ReadClipboardData(CLIPBOARD_UNICODE_TEXT, &earlierSize, &noMemory) : nullptr;
    // Without the earlier text an append would replace it.
    if (noMemory)
        return nullptr;
    const bool withSeparator = separated && earlierSize > 0;
    const size_t lineEndSize = withSeparator && !EndsWithLineEnd(earlier, earlierSize) ? 2 * sizeof(WCHAR) : 0;
    const size_t separatorSize = withSeparator ? UnitLength(TEXT_SEPARATOR) * sizeof(WCHAR) : 0;
    const size_t textSize = (UnitLength(units) + 1) * sizeof(WCHAR);
    HGLOBAL block = AllocateGlobal(GMEM_MOVEABLE, earlierSize + lineEndSize + separatorSize + textSize);
    BYTE* bytes = block != nullptr ? (BYTE*)GlobalLock(block) : nullptr;
    if (bytes != nullptr) {
        if (earlierSize > 0)
            memcpy(bytes, earlier, earlierSize);
        size_t at = earlierSize;
        const WCHAR lineEnd[2] = {'\r', '\n'};
        memcpy(bytes + at, lineEnd, lineEndSize);
        at += lineEndSize;
        memcpy(bytes + at, TEXT_SEPARATOR, separatorSize);
        at += separatorSize;
        memcpy(bytes + at, units, textSize);
        GlobalUnlock(block);
    } else if (block != nullptr) {
        block = GlobalFree(block);
    }
    free(earlier);
    return block;
}

// A whole Rich Text document of units (from CheckedAlloc), or null.
// @param[out] length  its length, terminator not counted
static char* RtfDocumentOf(const WCHAR* units, size_t* length)
{
    size_t bodyLength = 0;
    char* body = BuildRtfBody(units, &bodyLength);
    if (body == nullptr)
        return nullptr;
    char* document = (char*)CheckedAlloc(RtfDocumentSize(nullptr, 0, bodyLength));
    if (document != nullptr)
        *length = WriteRtfDocument(document, nullptr, 0, body, bodyLength);
    free(body);
    return document;
}

// What the new Rich Text is added to: the clipboard's Rich Text, or when it
// holds only plain text (another program's), a document of that text, so
// that the two forms hold the same. Null with *size 0 when there is none.
static char* EarlierRtf(size_t* size, bool* noMemory)
{
    char* earlier = (char*)ReadClipboardData(RtfFormat(), size, noMemory);
    if (earlier != nullptr || *noMemory)
        return earlier;
    size_t textSize = 0;
    WCHAR* text = (WCHAR*)ReadClipboardData(CLIPBOARD_UNICODE_TEXT, &textSize, noMemory);
    if (text != nullptr && textSize > 0) {
        earlier = RtfDocumentOf(text, size);
        *noMemory = earlier == nullptr;
    }
    free(text);
    return earlier;
}

static HGLOBAL MakeRtfBlock(const WCHAR* units, int append, const BYTE* stream)
{
    size_t earlierSize = 0;
    bool noMemory = false;
    char* earlier = append ? EarlierRtf(&earlierSize, &noMemory) : nullptr;
    if (noMemory)
        return nullptr;
    size_t bodyLength = 0;
    char* body = BuildRtfBody(units, &bodyLength, stream);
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

bool PutRtf(const WCHAR* units, int append, const BYTE* stream)
{
    const UINT formats[2] = {RtfFormat(), CF_UNICODETEXT};
    HGLOBAL blocks[2] = {MakeRtfBlock(units, append, stream), MakeUnicodeBlock(units, append, true)};
    return PlaceOnClipboard(formats, blocks, 2);
}

bool PutUnicodeText(const WCHAR* units, int append)
{
    const UINT formats[1] = {CF_UNICODETEXT};
    HGLOBAL blocks[1] = {MakeUnicodeBlock(units, append, false)};
    return PlaceOnClipboard(formats, blocks, 1);
}

void CopyPane(TextPane* pane, int append)
{
    if (pane == nullptr || pane->text == nullptr)
        return;
    size_t size = 0;
    WCHAR* units = SizeCopyText(pane->text, &size, pane->view);
    if (units == nullptr)
        return;
    const bool unicodeFont = appState.fontSpec.charBase > 256;
    const int failed = unicodeFont ? WriteReadingOrderText(pane->text, units, size, pane->view)
                                   : WriteCopyText(pane->text, units, size, pane->view);
    if (!failed && unicodeFont) {
        // Both forms hold each point in canonical order, never a presentation
        // form.
        WCHAR* decomposed = DecomposedUnits(units, false);
        if (decomposed != nullptr)
            PutRtf(decomposed, append, pane->text);
        free(decomposed);
    } else if (!failed) {
        PutUnicodeText(units, append);
    }
    free(units);
}
