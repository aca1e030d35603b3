// What the reader calls the parts of a reading plan, in the book's codes:
// ראשון to שביעי (and on, for a festival's own count), מפטיר, הפטרה,
// הפטרה לספרדים, מגילה; and the days of the week.
#pragma once

#include "../content/verse_names.h"
#include "reading_plan.h"

void PutPartName(CodeText* text, const PlanPart& part);
// "רביעי  שמות לז:יז": the part's name, two spaces, its first verse.
void PutPartEntry(CodeText* text, const PlanPart& part);
// "יום שני" .. "שבת" for a weekday 0 (Sunday) .. 6.
void PutWeekdayName(CodeText* text, int weekday);
