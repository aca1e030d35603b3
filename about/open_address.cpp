#include "open_address.h"

#include <string.h>

#include "../program/app_state.h"
#include "maker_address.h"
#include "update_address.h"

#define WIDE_(s) L##s
#define WIDE(s) WIDE_(s)

// The server, the upgrade page, the product path and the version must fit
// the request's buffer; BuildUpdateAddress checks again at run time.
static_assert(sizeof(MAKER_SERVER) - 1 + 49 < UPDATE_ADDRESS_UNITS, "QM_MAKER_URL is too long for the update request");

ShellExecuteFunction shellExecute = ShellExecuteExW;

enum {
    WATCH_INTERVAL_MS = 100,
    // A launcher still running after this long has shown a browser.
    WATCH_LIMIT_MS = 15000,
    UNOPENED_TEXT_UNITS = UPDATE_ADDRESS_UNITS + 128,
};

// The launcher the shell started for the last address, watched from a
// thread timer (it fires in any of the thread's message loops, the About
// box's included) until it ends or the limit passes.
struct OpeningWatch {
    HANDLE process;
    UINT_PTR timer;
    DWORD startedAt;
    HWND owner;
    WCHAR address[UPDATE_ADDRESS_UNITS];
};

static OpeningWatch openingWatch;

// The window a message goes over: the owner's top-level window, or the main
// window once that is gone.
static HWND MessageOwner(HWND owner)
{
    HWND root = owner != nullptr && IsWindow(owner) ? GetAncestor(owner, GA_ROOT) : nullptr;
    return root != nullptr ? root : appState.mainWindow;
}

void ReportUnopenedAddress(HWND owner, const WCHAR* address)
{
    static const WCHAR before[] = L"No web browser could be opened for the address\n\n";
    static const WCHAR after[] = L"\n\nOpen it in your browser yourself.";
    WCHAR text[UNOPENED_TEXT_UNITS];
    size_t n = UnitCopy(text, UNOPENED_TEXT_UNITS, before);
    n += UnitCopy(text + n, UNOPENED_TEXT_UNITS - n, address != nullptr ? address : L"");
    UnitCopy(text + n, UNOPENED_TEXT_UNITS - n, after);
    MessageBoxW(MessageOwner(owner), text, L"Quillmere", MB_OK | MB_ICONWARNING);
}

static void StopWatching()
{
    if (openingWatch.timer != 0)
        KillTimer(nullptr, openingWatch.timer);
    if (openingWatch.process != nullptr)
        CloseHandle(openingWatch.process);
    openingWatch = OpeningWatch();
}

static void CALLBACK CheckOpening(HWND, UINT, UINT_PTR, DWORD)
{
    if (openingWatch.process == nullptr) {
        StopWatching();
        return;
    }
    const bool ended = WaitForSingleObject(openingWatch.process, 0) == WAIT_OBJECT_0;
    DWORD code = 0;
    const bool failed = ended && GetExitCodeProcess(openingWatch.process, &code) && code != 0;
    if (!ended && GetTickCount() - openingWatch.startedAt < WATCH_LIMIT_MS)
        return;
    // Stopped before the message, whose loop would run this timer again.
    const OpeningWatch watched = openingWatch;
    StopWatching();
    if (failed)
        ReportUnopenedAddress(watched.owner, watched.address);
}

static void WatchOpening(HWND owner, const WCHAR* address, HANDLE process)
{
    StopWatching();
    openingWatch.process = process;
    openingWatch.startedAt = GetTickCount();
    openingWatch.owner = owner;
    UnitCopy(openingWatch.address, UPDATE_ADDRESS_UNITS, address);
    openingWatch.timer = SetTimer(nullptr, 0, WATCH_INTERVAL_MS, CheckOpening);
    if (openingWatch.timer == 0)
        StopWatching();
}

bool OpenAddress(HWND owner, const WCHAR* address)
{
    SHELLEXECUTEINFOW info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    // No UI of the shell's own: the failure is said here, in words that
    // name the address. The process is kept to learn how it ends.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = owner;
    info.lpVerb = L"Open";
    info.lpFile = address;
    if (!shellExecute(&info)) {
        ReportUnopenedAddress(owner, address);
        return false;
    }
    // A desktop hands an address to a browser's launcher (Wine to its own,
    // which ends with a failure code when it finds no browser); Windows
    // often gives no process at all.
    if (info.hProcess != nullptr)
        WatchOpening(owner, address, info.hProcess);
    return true;
}

void OpenMakerPage(HWND owner)
{
    OpenAddress(owner, WIDE(MAKER_ADDRESS));
}

void RequestUpdate(HWND owner)
{
    WCHAR address[UPDATE_ADDRESS_UNITS];
    if (BuildUpdateAddress(address, UPDATE_ADDRESS_UNITS, WIDE(MAKER_SERVER)) > 0)
        OpenAddress(owner, address);
}
