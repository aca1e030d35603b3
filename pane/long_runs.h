// Measuring how much of a long run fits a line (a pane's paragraph, an
// index entry) without handing the platform the whole run each time.
#pragma once

#include "../platform/platform.h"

// MeasureRun's contract. The platform is first offered a few hundred
// codes, the offer doubling only while all of it fits, so that a long run
// costs about the length of its lines, not its whole length on every line.
void MeasureLongRun(HDC dc, const BYTE* codes, int* width, int* count, int view);
