/*
 * Starts the reader executable a second time, then waits up to 30 seconds for it to end while
 * pumping this process's messages, and returns its exit code. Its process handle sits in
 * secondStart only while it runs.
 */
#include "second_instance.h"

#include <stdio.h>

#include "reader_fixture.h"

HANDLE secondStart;

DWORD RunSecondInstance(const WCHAR* arguments)
{
    const WCHAR path[] = L"" QM_READER_EXE;
    // CreateProcess may write to the command line it is given.
    WCHAR commandLine[MAX_PATH + 64] = {0};
    // Quoting the path keeps one with spaces as a single argument.
    _snwprintf(commandLine, MAX_PATH + 63, L"\"%ls\" %ls", path, arguments != nullptr ? arguments : L"");
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(path, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return (DWORD)-1;
    secondStart = process.hProcess;
    const DWORD end = GetTickCount() + 30000;
    // The signed difference keeps the deadline right across GetTickCount wrapping. If time runs
    // out, the exit code read below is STILL_ACTIVE.
    while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 100, QS_ALLINPUT) != WAIT_OBJECT_0
           && (int)(end - GetTickCount()) > 0)
        PumpMessages(50);
    DWORD exitCode = (DWORD)-1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    secondStart = nullptr;
    return exitCode;
}
