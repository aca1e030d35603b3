/*
 * Routes every heap request through one shared counter so that a test can make chosen allocations
 * fail. Each of the three allocators calls NextFails before touching the heap; NextFails counts
 * the call and decides whether it fails. FailAllocation resets both counts and sets the target.
 */
#include "allocation.h"

#include <stdlib.h>

namespace {

struct AllocationControl {
    unsigned long made;
    unsigned long failed;
    unsigned long failAt;  // 0: none fails
    bool everyAfter;
};

AllocationControl control;

// Counts one allocation and says whether it is to fail.
bool NextFails()
{
    control.made++;
    // With failAt 3, only the third call fails without everyAfter; with it, the third and every
    // later call fail.
    const bool fails = control.failAt != 0 &&
                       (control.made == control.failAt || (control.everyAfter && control.made > control.failAt));
    if (fails)
        control.failed++;
    return fails;
}

}  // namespace

void* Allocate(size_t size)
{
    return NextFails() ? nullptr : malloc(size);
}

void* AllocateZeroed(size_t count, size_t size)
{
    return NextFails() ? nullptr : calloc(count, size);
}

HGLOBAL AllocateGlobal(UINT flags, size_t bytes)
{
    return NextFails() ? nullptr : GlobalAlloc(flags, bytes);
}

void FailAllocation(unsigned long n, bool everyAfter)
{
    control = AllocationControl{0, 0, n, everyAfter};
}

unsigned long AllocationsMade()
{
    return control.made;
}

unsigned long AllocationsFailed()
{
    return control.failed;
}
