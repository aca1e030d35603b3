/*
 * Writes the Hebrew names of reading-plan parts and of weekdays into a CodeText through PutHebrew;
 * a part's entry is its name followed by its first verse.
 */
#include "plan_names.h"

void PutPartName(CodeText* text, const PlanPart& part)
{
    static const wchar_t* const ORDINALS[] = {L"ראשון", L"שני",   L"שלישי", L"רביעי", L"חמישי",
                                              L"שישי",  L"שביעי", L"שמיני", L"תשיעי", L"עשירי"};
    switch (part.kind) {
    case PART_TORAH:
        // Torah parts 1 to 10 take their ordinal; any other number, 0 included, is written as a
        // word and then a Hebrew numeral, so part 12 gets the numeral 12.
        if (part.number >= 1 && part.number <= sizeof ORDINALS / sizeof ORDINALS[0]) {
            PutHebrew(text, ORDINALS[part.number - 1]);
        } else {
            PutHebrew(text, L"קריאה ");
            PutHebrewNumber(text, part.number);
        }
        return;
    case PART_MAFTIR: PutHebrew(text, L"מפטיר"); return;
    case PART_HAFTARAH: PutHebrew(text, L"הפטרה"); return;
    case PART_SEPHARDI: PutHebrew(text, L"הפטרה לספרדים"); return;
    case PART_MEGILLAH: PutHebrew(text, L"מגילה"); return;
    default: PutHebrew(text, L"קריאה"); return;
    }
}

void PutPartEntry(CodeText* text, const PlanPart& part)
{
    PutPartName(text, part);
    // A part without spans has no first verse to name, so only its name is written.
    if (part.spanCount == 0)
        return;
    PutHebrew(text, L"  ");
    PutVerseName(text, part.spans[0].first);
}

void PutWeekdayName(CodeText* text, int weekday)
{
    static const wchar_t* const NAMES[] = {L"יום ראשון", L"יום שני", L"יום שלישי", L"יום רביעי",
                                           L"יום חמישי", L"יום שישי", L"שבת"};
    if (weekday >= 0 && weekday <= 6)
        PutHebrew(text, NAMES[weekday]);
}
