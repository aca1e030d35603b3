/*
 * Implements the fixture's helpers. They cover the registry, starting the reader and ending it
 * through its real Exit command and message loop, pumping queued messages, and a hook that cancels
 * the Choose Font dialog. Others read state back from panes, scroll bars, pixels and menus, and
 * send accelerator presses. SetUp clears the program's keys, stores the test face and installs a
 * fixed clock before each test. TearDown exits a window that is still open, then clears the keys
 * again, because Exit writes settings.
 */
#include "reader_fixture.h"

#include <stdlib.h>
#include <string.h>

#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "resources/resource_ids.h"
#include "program/registry_access.h"
#include "shell/menus.h"
#include "shell/reader_main.h"
#include "shell/week_reading.h"

const WCHAR TEST_FACE[] = L"Ezra SIL";

void PumpMessages(int milliseconds)
{
    // Wrapping DWORD arithmetic plus the signed difference below keeps the deadline right across
    // GetTickCount's wrap. If end is 5 and the tick count is 0xFFFFFFFE, the difference is 7, so
    // the loop goes on.
    const DWORD end = GetTickCount() + (DWORD)milliseconds;
    MSG message;
    while ((int)(end - GetTickCount()) > 0) {
        // Returns once the queue is empty, so the time is an upper bound; messages posted later
        // are not waited for.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            return;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void ClearReaderKeys()
{
    RegDeleteKeyW(HKEY_CURRENT_USER, PRODUCT_KEY);
    RegDeleteKeyW(HKEY_CURRENT_USER, MAKER_KEY);
}

void StoreDword(const WCHAR* keyPath, const WCHAR* name, DWORD value)
{
    HKEY key = nullptr;
    // In a void helper ASSERT_EQ only returns from this function; the calling test goes on.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, REG_DWORD, (const BYTE*)&value, 4);
    RegCloseKey(key);
}

void StoreFace(const WCHAR* face)
{
    WriteSettingString(L"FontName", face);
}

HWND StartTestReader()
{
    // The pump lets the startup's queued messages run before the test reads state.
    HWND window = StartReader(GetModuleHandleW(nullptr), L"", SW_SHOW);
    PumpMessages();
    return window;
}

static bool fontDialogOpened;
static HHOOK cancelHook;

static LRESULT CALLBACK CancelFontDialog(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        WCHAR title[64] = {0};
        GetWindowTextW((HWND)wParam, title, 64);
        if (UnitCompare(title, L"Choose Font") == 0) {
            fontDialogOpened = true;
            PostMessageW((HWND)wParam, WM_COMMAND, IDCANCEL, 0);
        }
    }
    return CallNextHookEx(cancelHook, code, wParam, lParam);
}

HWND StartTestReaderCancellingFontDialog(bool* dialogOpened)
{
    fontDialogOpened = false;
    // Installed before the start because the dialog opens inside StartTestReader. It is removed
    // afterwards so later dialogs are left alone.
    cancelHook = SetWindowsHookExW(WH_CBT, CancelFontDialog, nullptr, GetCurrentThreadId());
    HWND window = StartTestReader();
    UnhookWindowsHookEx(cancelHook);
    if (dialogOpened != nullptr)
        *dialogOpened = fontDialogOpened;
    return window;
}

int ExitTestReader()
{
    // With no live window it returns -1 without running the loop. This lets TearDown call it after
    // a test has already exited.
    if (appState.mainWindow == nullptr || !IsWindow(appState.mainWindow))
        return -1;
    // Posted, so RunMessageLoop handles Exit and returns the loop's exit code; EndReader follows
    // only after the loop ends.
    PostMessageW(appState.mainWindow, WM_COMMAND, 40005, 0);
    const int code = RunMessageLoop();
    EndReader();
    return code;
}

// Each record counts one line unit, or two with ATTR_BLANK_AFTER. The first record whose running
// total exceeds topLine is returned. For records A (blank after) and B, topLine 1 gives A (2 > 1)
// and topLine 2 gives B (3 > 2). Past the end, the terminating record with flags 0 comes back.
const LineRecord* TopRecord(const TextPane* pane)
{
    int units = 0;
    const LineRecord* line = pane->lines;
    for (; line->flags != 0; line++) {
        units += (line->flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1;
        if (units > pane->topLine)
            break;
    }
    return line;
}

bool PaneShows(const TextPane* pane, int section)
{
    if (pane == nullptr || pane->text == nullptr)
        return false;
    BYTE* expected = LoadSection(section, nullptr);
    if (expected == nullptr)
        return false;
    // The title and the range name the section: compare them, at most 64
    // bytes (what follows them may be the week's notice).
    ParagraphWalk walk = StartParagraphWalk(expected);
    Paragraph p;
    size_t head = 0;
    for (int i = 0; i < 2 && NextParagraph(&walk, &p); i++)
        head = walk.next;
    // head stays 0 when the section has no paragraph, which counts as not shown.
    const bool same = head > 0 && memcmp(pane->text, expected, head < 64 ? head : 64) == 0;
    free(expected);
    return same;
}

SCROLLINFO ScrollBarValues(HWND window, int bar)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS | SIF_RANGE | SIF_PAGE;
    GetScrollInfo(window, bar, &info);
    return info;
}

int LastThumbPosition(const SCROLLINFO& values)
{
    // With nMax 99 and nPage 20 this gives 80; a page of 0 gives nMax itself.
    return values.nMax - (values.nPage > 0 ? (int)values.nPage - 1 : 0);
}

std::vector<uint32_t> WindowPixels(HWND window, const RECT& r)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    std::vector<uint32_t> out;
    if (w <= 0 || h <= 0)
        return out;
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    // A negative height makes the DIB top-down, so the first row returned is the rectangle's top.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (memory != nullptr && bitmap != nullptr && bits != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, w, h, dc, r.left, r.top, SRCCOPY);
        // Makes sure the BitBlt has finished writing the bits before they are copied.
        GdiFlush();
        out.assign((const uint32_t*)bits, (const uint32_t*)bits + (size_t)w * h);
        SelectObject(memory, old);
    }
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    if (memory != nullptr)
        DeleteDC(memory);
    ReleaseDC(window, dc);
    return out;
}

void PressCtrl(HWND window, UINT key, bool shift)
{
    BYTE keys[256] = {};
    // The high bit marks a key as down, so TranslateAcceleratorW sees Ctrl (and Shift) held.
    keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    if (shift)
        keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
    SetKeyboardState(keys);
    HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_ACCELERATORS));
    MSG message = {};
    message.hwnd = window;
    message.message = WM_KEYDOWN;
    message.wParam = key;
    // Fails the check when no accelerator matches. A match sends the command to the window before
    // this returns.
    EXPECT_TRUE(TranslateAcceleratorW(window, table, &message)) << (shift ? "Ctrl+Shift+" : "Ctrl+") << (char)key;
    memset(keys, 0, sizeof keys);
    // Clears the faked keyboard state again, so later key messages do not see Ctrl held.
    SetKeyboardState(keys);
}

bool MenuItemChecked(UINT popupCommand, UINT item)
{
    return (GetMenuState(MenuPopup(popupCommand), item, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

static void OnBereshitsSabbath(SYSTEMTIME* now)
{
    *now = SYSTEMTIME{};
    now->wYear = 2025;
    now->wMonth = 10;
    now->wDay = 18;
    now->wDayOfWeek = 6;
    now->wHour = 9;
}

void UseTestClock()
{
    readLocalTime = OnBereshitsSabbath;
}

void Reader::SetUp()
{
    // Keys are cleared first so that the stored face is the only value at start. With it stored,
    // the first-start font dialog does not open.
    ClearReaderKeys();
    StoreFace(TEST_FACE);
    UseTestClock();
}

void Reader::TearDown()
{
    if (appState.mainWindow != nullptr && IsWindow(appState.mainWindow))
        ExitTestReader();
    ClearReaderKeys();
}
