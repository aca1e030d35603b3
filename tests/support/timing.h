// Times that the end-to-end tests print: milliseconds between two
// performance-counter readings and the median of a run. Win build only.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/platform.h"

inline double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return (double)(to.QuadPart - from.QuadPart) * 1000.0 / (double)frequency.QuadPart;
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
