/*
 * Runs a modal dialog under a script, on the calling thread, for tests. RunDialogScript installs a
 * CBT hook that notes the first activated dialog-class window, and a 20 ms thread timer. The
 * timer's Step callback runs the script once that dialog is visible, and after the timeout it ends
 * the dialog or posts a quit. open() then blocks in the dialog's own message loop, and that loop
 * is what delivers the timer. All of this state is held in one file-level Driver, so only one run
 * can be in progress at a time. The other helpers pump messages, click or find list box items, and
 * save a window's screen pixels as a PNG.
 */
#include "dialog_driver.h"

#include <stdlib.h>
#include <string.h>

#include "platform/png_writer.h"

namespace {

struct Driver {
    HHOOK hook;
    HWND dialog;
    std::function<void(HWND)> script;
    // Set while the script runs, so that timer ticks dispatched by message loops inside the script
    // return at once instead of running it again.
    bool running;
    // Makes the script run at most once per run.
    bool ran;
    bool timedOut;
    // Records that Step posted WM_QUIT, so that the run can remove that message afterwards.
    bool postedQuit;
    DWORD start;
    // Elapsed time is found by unsigned subtraction from start, so a wrap of the tick count still
    // gives the right difference.
    DWORD timeout;
};

Driver driver;

LRESULT CALLBACK NoteDialog(int code, WPARAM wParam, LPARAM lParam)
{
    // "#32770" is the system dialog class. Only the first such window is kept, so a later box or
    // nested dialog does not replace it.
    if (code == HCBT_ACTIVATE && driver.dialog == nullptr) {
        WCHAR className[16] = {0};
        GetClassNameW((HWND)wParam, className, 16);
        if (lstrcmpW(className, L"#32770") == 0)
            driver.dialog = (HWND)wParam;
    }
    return CallNextHookEx(driver.hook, code, wParam, lParam);
}

void CALLBACK Step(HWND, UINT, UINT_PTR, DWORD)
{
    if (driver.running)
        return;
    // The visibility check waits until the dialog has actually been shown before the script
    // touches it.
    if (driver.dialog != nullptr && !driver.ran && IsWindowVisible(driver.dialog)) {
        driver.ran = true;
        driver.running = true;
        driver.script(driver.dialog);
        driver.running = false;
        return;
    }
    // A dialog that came up is ended with IDABORT so that open() returns. With no dialog, a quit
    // message breaks whatever loop open() runs. timedOut makes this happen only once.
    if (GetTickCount() - driver.start > driver.timeout && !driver.timedOut) {
        driver.timedOut = true;
        if (driver.dialog != nullptr && IsWindow(driver.dialog))
            EndDialog(driver.dialog, IDABORT);
        else {
            PostQuitMessage(0);
            driver.postedQuit = true;
        }
    }
}

}  // namespace

DialogRun RunDialogScript(const std::function<INT_PTR()>& open, const std::function<void(HWND)>& script, DWORD timeoutMs)
{
    // The hook must be in place before open() so that the dialog's activation is seen.
    driver.hook = SetWindowsHookExW(WH_CBT, NoteDialog, nullptr, GetCurrentThreadId());
    driver.dialog = nullptr;
    driver.script = script;
    driver.running = false;
    driver.ran = false;
    driver.timedOut = false;
    driver.postedQuit = false;
    driver.start = GetTickCount();
    driver.timeout = timeoutMs;
    // A timer with no window calls Step from any message loop on this thread, the modal dialog's
    // included.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, Step);
    const INT_PTR result = open();
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(driver.hook);
    driver.hook = nullptr;
    driver.script = nullptr;
    // A quit posted to end a dialog that never came up is not the test's;
    // one that the code under test posted stays for its message loop.
    MSG message;
    // Only WM_QUIT messages are removed, and only when Step posted one.
    while (driver.postedQuit && PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    // After a timeout that ended the dialog, result is IDABORT.
    return DialogRun{result, driver.ran, driver.timedOut};
}

void PumpMessages(DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    MSG message;
    while (GetTickCount() - start < timeoutMs) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // When the queue is idle, the wait lasts at most 5 ms, so the time limit is checked
            // again soon.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool ClickListItem(HWND list, int index)
{
    if (index < 0 || index >= (int)SendMessageW(list, LB_GETCOUNT, 0, 0))
        return false;
    // Scrolling the item to the top puts its rectangle in the client area, so the click lands on
    // it.
    SendMessageW(list, LB_SETTOPINDEX, (WPARAM)index, 0);
    RECT item;
    if (SendMessageW(list, LB_GETITEMRECT, (WPARAM)index, (LPARAM)&item) == LB_ERR)
        return false;
    // The click goes to the item's centre, in the list's client coordinates, which the button
    // messages take.
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    // The messages are sent, not posted, so the list handles the click before this returns.
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
    return true;
}

int FindListItem(HWND list, const WCHAR* text)
{
    const int count = (int)SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        WCHAR item[256];
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, (WPARAM)i, 0);
        // Errors (LB_ERR is -1) and items of 256 or more units are skipped rather than read into
        // the buffer. The first exact match wins, and -1 means none.
        if (length < 0 || length >= 256)
            continue;
        SendMessageW(list, LB_GETTEXT, (WPARAM)i, (LPARAM)item);
        if (lstrcmpW(item, text) == 0)
            return i;
    }
    return -1;
}

bool SaveWindowPicture(HWND window, const char* path)
{
    // The window is repainted and messages are pumped first, so the pixels on screen are current
    // before they are copied.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(100);
    RECT box;
    if (!GetWindowRect(window, &box))
        return false;
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (width <= 0 || height <= 0)
        return false;

    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    // At 32 bits per pixel, rows have no padding. That is why the stride passed to WritePngFile is
    // simply width.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool saved = false;
    if (memory != nullptr && bitmap != nullptr && bits != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        // Copying from the screen gives whatever is visible there, including anything covering the
        // window.
        BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
        // GdiFlush makes sure the BitBlt has finished before the bits are read.
        GdiFlush();
        // The directory part of path, made when missing.
        char directory[MAX_PATH];
        lstrcpynA(directory, path, MAX_PATH);
        char* slash = strrchr(directory, '/');
        if (slash != nullptr) {
            *slash = 0;
            // Only the last level of the path is created, and only after a '/'. If the directory
            // already exists, the call fails and that is ignored.
            CreateDirectoryA(directory, nullptr);
        }
        saved = WritePngFile(path, (const uint32_t*)bits, width, height, (size_t)width);
        SelectObject(memory, old);
    }
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    if (memory != nullptr)
        DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return saved;
}
