// Gregorian dates as the checks against other calendars print them.
#pragma once

#include <string>

// "YYYY-MM-DD" for a count of days since 1 January 1970.
std::string DateText(long day);
