// Mouse wheel deltas into line units, with the parts of a line that fine
// wheels send added up rather than dropped.
#pragma once

enum {
    WHEEL_NOTCH = 120,                 // WHEEL_DELTA: one notch
    WHEEL_SCROLLS_PAGE = -1,           // SPI_GETWHEELSCROLLLINES gave WHEEL_PAGESCROLL
    MAX_WHEEL_LINES_PER_NOTCH = 1000,  // beyond this a setting is absurd
};

// The line delta for a wheel delta (positive away from the user, so that
// its lines scroll back). linesPerNotch is the system's wheel-lines setting,
// or WHEEL_SCROLLS_PAGE for a page less one line of pageLines per notch.
// *remainder keeps, in 1/WHEEL_NOTCH of a line, what did not make a whole
// line yet; the caller zeroes it when the wheel moves to another pane.
int WheelLines(int* remainder, int delta, int linesPerNotch, int pageLines);
