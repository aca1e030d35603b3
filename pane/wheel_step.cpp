#include "wheel_step.h"

int WheelLines(int* remainder, int delta, int linesPerNotch, int pageLines)
{
    int perNotch = linesPerNotch;
    if (linesPerNotch == WHEEL_SCROLLS_PAGE)
        perNotch = pageLines > 1 ? pageLines - 1 : 1;
    if (perNotch <= 0)
        return 0;
    if (perNotch > MAX_WHEEL_LINES_PER_NOTCH)
        perNotch = MAX_WHEEL_LINES_PER_NOTCH;
    // A wheel sends at most a few notches at once; keep the sum in range.
    if (delta > 100 * WHEEL_NOTCH)
        delta = 100 * WHEEL_NOTCH;
    if (delta < -100 * WHEEL_NOTCH)
        delta = -100 * WHEEL_NOTCH;
    const long sum = (long)*remainder - (long)delta * perNotch;
    const long lines = sum / WHEEL_NOTCH;
    *remainder = (int)(sum - lines * WHEEL_NOTCH);
    return (int)lines;
}
