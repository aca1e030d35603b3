// A day's plan as one line of text, the way the checks against the reading
// library write the library's readings:
// time, name, Torah readings ("1:Exod 35:1-35:29;...;M:Exod 12:1-12:20"),
// haftarah, Sephardi haftarah (the haftarah again where it does not differ),
// Megillah ("1:Esth 1:1-1:22;..."), tab-separated.
#pragma once

#include <string>

#include "calendar/reading_plan.h"

std::string PlanText(const ReadingPlan& plan);
