// Starts the reader, gives it the Copy command and exits, leaving the
// copy on the clipboard for programs outside Wine to read.
//   copy_chapter [--bottom]   copy the top chapter, or the bottom one
//   copy_chapter --both       copy the top chapter, then append the bottom one
//   copy_chapter --ketiv      copy chapter 8, which holds a ketiv and its qere
//   copy_chapter --clear      empty the clipboard
#include <stdio.h>
#include <string.h>

#include "reader_fixture.h"
#include "resources/resource_ids.h"
#include "program/registry_access.h"
#include "support/clipboard_contents.h"

int wmain(int argc, wchar_t** argv)
{
    const bool bottom = argc > 1 && wcscmp(argv[1], L"--bottom") == 0;
    const bool both = argc > 1 && wcscmp(argv[1], L"--both") == 0;
    const bool ketiv = argc > 1 && wcscmp(argv[1], L"--ketiv") == 0;
    if (argc > 1 && wcscmp(argv[1], L"--clear") == 0) {
        ClearClipboard();
        return 0;
    }
    ClearReaderKeys();
    StoreFace(TEST_FACE);
    UseTestClock();
    if (ketiv)
        StoreDword(PRODUCT_KEY, L"Lesson", 7);  // chapter 8 in the lower pane
    HWND window = StartTestReader();
    if (window == nullptr) {
        fprintf(stderr, "copy_chapter: the reader did not start\n");
        return 1;
    }
    if (bottom || ketiv)
        SendMessageW(window, WM_VSCROLL, SB_TOP, (LPARAM)splitView.bottomScrollBar);
    SendMessageW(window, WM_COMMAND, CMD_COPY, 0);
    if (both) {
        SendMessageW(window, WM_VSCROLL, SB_TOP, (LPARAM)splitView.bottomScrollBar);
        SendMessageW(window, WM_COMMAND, CMD_APPEND, 0);
    }
    const bool copied = ClipboardRtf() != "<none>";
    ExitTestReader();
    ClearReaderKeys();
    if (!copied) {
        fprintf(stderr, "copy_chapter: nothing reached the clipboard\n");
        return 1;
    }
    return 0;
}
