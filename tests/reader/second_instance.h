// A second start of the program beside the reader the test runs.
#pragma once

#include "platform/platform.h"

// The second start's process while it runs, else null.
extern HANDLE secondStart;

// Starts quillmere.exe with arguments (when given), pumping our messages
// while it runs, since it sends to our window; returns its exit code or -1.
DWORD RunSecondInstance(const WCHAR* arguments = nullptr);
