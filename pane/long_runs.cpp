/*
 * Measures how much of a run fits a width by offering MeasureRun a growing prefix, stopping once
 * the fit ends inside the offer.
 */
#include "long_runs.h"

#include "text_runs.h"

enum { FIRST_MEASURE_OFFER = 256 };

void MeasureLongRun(HDC dc, const BYTE* codes, int* width, int* count, int view)
{
    const int total = *count;
    int offer = total < FIRST_MEASURE_OFFER ? total : FIRST_MEASURE_OFFER;
    for (;;) {
        int w = *width;
        int n = offer;
        MeasureRun(dc, codes, &w, &n, view);
        // Fewer codes fitting than offered means the line ends inside this offer; an offer of the
        // whole run is final either way.
        if (n < offer || offer >= total) {
            *width = w;
            *count = n;
            return;
        }
        // Doubling is capped at the total: a 700-code run is offered 256, then 512, then 700.
        offer = offer > total / 2 ? total : offer * 2;
    }
}
