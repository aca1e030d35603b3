// Web addresses handed to the shell, which opens them in the browser: the
// maker's page and the update request.
#pragma once

#include "../platform/platform.h"

#include <shellapi.h>

// The shell's execute call. Tests put a recorder here so that no browser
// starts; the program leaves it as ShellExecuteExW.
typedef BOOL(WINAPI* ShellExecuteFunction)(SHELLEXECUTEINFOW* info);
extern ShellExecuteFunction shellExecute;

// Asks the shell to open address with the verb "Open", owned by owner,
// without the shell's own error UI. When the shell refuses, or the launcher
// it started ends in failure within a few seconds (watched from a timer),
// a message over owner's window names the address. False when the shell
// refused at once.
bool OpenAddress(HWND owner, const WCHAR* address);
// The message that no browser could open address, over owner's top-level
// window (the main window when owner is gone).
void ReportUnopenedAddress(HWND owner, const WCHAR* address);
// Opens the maker's web page.
void OpenMakerPage(HWND owner);
// Opens the update request, which tells the maker's update page the product
// and version asking; the page itself answers the user. Command 129.
void RequestUpdate(HWND owner);
