// The one way the program takes memory from the heap, so that a test can
// make any allocation of a run fail and watch what the program does then.
#pragma once

#include "platform.h"

// malloc, calloc and GlobalAlloc, each counted and failed on request.
void* Allocate(size_t size);
void* AllocateZeroed(size_t count, size_t size);
HGLOBAL AllocateGlobal(UINT flags, size_t bytes);

// Test control. From here on the n-th allocation fails (1 is the next one;
// 0 fails none), and with everyAfter so does each one after it. The counts
// start again at 0.
void FailAllocation(unsigned long n, bool everyAfter);
// Allocations asked for, and how many of them failed, since FailAllocation.
unsigned long AllocationsMade();
unsigned long AllocationsFailed();
