// Copy and Append of arbitrary streams onto a clipboard that holds arbitrary
// earlier data (any size, no terminator, no closing brace, binary), for
// every character base, with and without Reverse. The first
// CLIPBOARD_PARAMETER_BYTES bytes choose the mode and how many of the
// following bytes are the earlier data; the rest is the stream, followed by
// STREAM_GUARD_BYTES zeros as a loaded section is. The results must be one
// document and one text that end where they should; ASan and UBSan watch the
// reads and writes.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "clipboard/copy_pane.h"
#include "clipboard/rtf_body.h"
#include "clipboard/rtf_document.h"
#include "content/char_tables.h"
#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "pane/text_pane.h"
#include "platform/host/host_test_hooks.h"
#include "program/app_state.h"
#include "program/flags.h"
#include "fuzz_check.h"

enum {
    CLIPBOARD_PARAMETER_BYTES = 3,
    MODE_BASE_MASK = 0x03,  // 1488, 224, 97, 1488
    MODE_REVERSE = 0x04,
    MODE_APPEND = 0x08,
    MODE_NO_EARLIER_TEXT = 0x10,
};

static void Place(UINT format, const uint8_t* bytes, size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    Check(block != nullptr, "no block");
    if (size > 0)
        memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    Check(SetClipboardData(format, block) != nullptr, "earlier data refused");
}

// The clipboard's data of a format, within its block.
static std::string Data(UINT format)
{
    std::string out;
    if (!OpenClipboard(appState.mainWindow))
        return out;
    HGLOBAL block = GetClipboardData(format);
    if (block != nullptr)
        out.assign((const char*)GlobalLock(block), GlobalSize(block));
    CloseClipboard();
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < CLIPBOARD_PARAMETER_BYTES)
        return 0;
    static const int bases[] = {CHAR_BASE_UNICODE, CHAR_BASE_WINDOWS, CHAR_BASE_LATIN, CHAR_BASE_UNICODE};
    const uint8_t mode = data[0];
    appState = AppState();
    appState.mainWindow = (HWND)(uintptr_t)1;
    appState.fontSpec.charBase = bases[mode & MODE_BASE_MASK];
    appState.Flags = (mode & MODE_REVERSE) ? FLAG_REVERSE : 0;
    const uint8_t* rest = data + CLIPBOARD_PARAMETER_BYTES;
    size_t left = size - CLIPBOARD_PARAMETER_BYTES;
    size_t earlierSize = (size_t)(data[1] | (data[2] << 8));
    if (earlierSize > left)
        earlierSize = left;

    HostResetClipboard();
    Check(OpenClipboard(appState.mainWindow) && EmptyClipboard(), "clipboard not opened");
    const UINT rtf = RegisterClipboardFormatW(TEXT("Rich Text Format"));
    Place(rtf, rest, earlierSize);
    if (!(mode & MODE_NO_EARLIER_TEXT))
        Place(CF_UNICODETEXT, rest, earlierSize);
    CloseClipboard();

    size_t streamSize = left - earlierSize;
    if (streamSize > MAX_STREAM_BYTES)
        streamSize = MAX_STREAM_BYTES;
    std::vector<BYTE> stream(rest + earlierSize, rest + earlierSize + streamSize);
    stream.insert(stream.end(), STREAM_GUARD_BYTES, 0);
    TextPane pane = TextPane();
    pane.text = stream.data();
    const bool append = (mode & MODE_APPEND) != 0;
    CopyPane(&pane, append ? 1 : 0);
    Check(appState.Flags == ((mode & MODE_REVERSE) ? FLAG_REVERSE : 0u), "Flags not restored");

    const std::string text = Data(CF_UNICODETEXT);
    Check(text.size() >= 2 && text[text.size() - 1] == 0 && text[text.size() - 2] == 0, "text not terminated");
    if (appState.fontSpec.charBase == CHAR_BASE_UNICODE) {
        const std::string document = Data(rtf);
        Check(document.size() >= 4 && document.compare(document.size() - 4, 4, std::string("}\r\n\0", 4)) == 0,
              "document does not end with its trailer");
        Check(document.find(RTF_HEADER) != std::string::npos || document.find(RTF_SEPARATOR) != std::string::npos,
              "document has neither header nor separator");
    }

    // The Rich Text body of arbitrary units, surrogates and all.
    std::vector<WCHAR> units(streamSize / 2 + 1, 0);
    memcpy(units.data(), rest + earlierSize, streamSize / 2 * 2);
    size_t length = 0;
    char* body = BuildRtfBody(units.data(), &length);
    Check(body != nullptr && strlen(body) == length, "body length differs");
    free(body);
    HostResetClipboard();
    return 0;
}
