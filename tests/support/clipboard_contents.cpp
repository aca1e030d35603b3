#include "clipboard_contents.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include "clipboard/copy_text.h"
#include "message_box_log.h"
#include "program/app_state.h"
#include "settings/flags.h"

UINT RtfClipboardFormat()
{
    return RegisterClipboardFormatW(TEXT("Rich Text Format"));
}

// The clipboard's data of a format as bytes, up to the block's size.
static bool ClipboardBytes(UINT format, std::string* out)
{
    if (!OpenClipboard(appState.mainWindow))
        return false;
    HGLOBAL block = GetClipboardData(format);
    const char* data = block != nullptr ? (const char*)GlobalLock(block) : nullptr;
    if (data != nullptr) {
        out->assign(data, GlobalSize(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return data != nullptr;
}

std::string ClipboardRtf()
{
    std::string bytes;
    if (!ClipboardBytes(RtfClipboardFormat(), &bytes))
        return "<none>";
    return bytes.substr(0, bytes.find('\0'));
}

std::u16string ClipboardText()
{
    std::string bytes;
    if (!ClipboardBytes(CF_UNICODETEXT, &bytes))
        return u"<none>";
    std::u16string units(bytes.size() / 2, 0);
    if (!units.empty())
        memcpy(&units[0], bytes.data(), units.size() * 2);
    return units.substr(0, units.find(u'\0'));
}

void SetClipboardBytes(UINT format, const void* bytes, size_t size, bool keepOthers)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    ASSERT_NE(block, nullptr);
    memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(appState.mainWindow));
    if (!keepOthers)
        EmptyClipboard();
    EXPECT_NE(SetClipboardData(format, block), nullptr);
    CloseClipboard();
}

void ClearClipboard()
{
    if (OpenClipboard(appState.mainWindow)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

std::u16string CopiedTextForm(const BYTE* stream)
{
    const uint32_t flags = appState.Flags;
    if (appState.fontSpec.charBase > 256)
        appState.Flags ^= FLAG_REVERSE;
    size_t size = 0;
    WCHAR* block = SizeCopyText(stream, &size);
    std::u16string text = block != nullptr && WriteCopyText(stream, block, size) == 0 ? Units(block) : u"<failed>";
    if (appState.fontSpec.charBase > 256 && text != u"<failed>") {
        WCHAR* decomposed = DecomposedUnits(block, (flags & FLAG_REVERSE) != 0);
        text = decomposed != nullptr ? Units(decomposed) : u"<failed>";
        free(decomposed);
    }
    free(block);
    appState.Flags = flags;
    return text;
}

const std::u16string APPEND_SEPARATOR = u"*  *  *  *  *\r\n\r\n";
