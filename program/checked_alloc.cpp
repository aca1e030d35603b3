/*
 * Allocates through Allocate; on failure it shows an out-of-memory message box and runs the
 * shut-down hook when one is set, then still hands the null back.
 */
#include "checked_alloc.h"

#include <stdlib.h>

#include "../platform/allocation.h"
#include "../platform/platform.h"

void (*outOfMemoryShutdown)();

void ReportOutOfMemory()
{
    MessageBoxW(nullptr, TEXT("There is not enough memory, aborting"), TEXT("Error"), MB_ICONHAND);
    if (outOfMemoryShutdown != nullptr)
        outOfMemoryShutdown();
}

void* CheckedAlloc(size_t size)
{
    void* block = Allocate(size);
    if (block == nullptr)
        ReportOutOfMemory();
    return block;
}
