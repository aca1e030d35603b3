/*
 * Builds the tab-separated line for a ReadingPlan in three steps. Each entry of the plan's name
 * becomes up to two WCHAR units through UnitsOfCode, and each unit is then written as UTF-8. Each
 * part goes by its kind to the Torah, haftarah, Sephardi or Megillah column. Each part's verse
 * spans are spelled with the book code table. A column with no part stays empty, so every line
 * keeps all six fields.
 */
#include "plan_text.h"

#include "content/char_tables.h"

namespace {

// Indexed directly by a VerseRef's book number; the static_assert below keeps its length equal to
// BIBLE_BOOK_COUNT, so every book number below that count has a code.
const char* const BOOK_CODES[] = {
    "",     "Gen",  "Exod", "Lev",  "Num",  "Deut", "Josh", "Judg", "1Sam", "2Sam", "1Kgs", "2Kgs",
    "Isa",  "Jer",  "Ezek", "Hos",  "Joel", "Amos", "Obad", "Jonah", "Mic", "Nah",  "Hab",  "Zeph",
    "Hag",  "Zech", "Mal",  "Esth", "Song", "Ruth", "Lam",  "Eccl",
};
static_assert(sizeof BOOK_CODES / sizeof BOOK_CODES[0] == BIBLE_BOOK_COUNT, "a code for every book");

std::string Verse(const VerseRef& v)
{
    return std::to_string(v.chapter) + ":" + std::to_string(v.verse);
}

std::string Spans(const PlanPart& part)
{
    std::string text;
    for (int s = 0; s < part.spanCount; s++) {
        const VerseSpan& span = part.spans[s];
        // A book number past the table prints as "?" instead of reading past the array; Exodus
        // 12:1 to 12:20 gives "Exod 12:1-12:20", and later spans follow after commas.
        const char* book = span.first.book < BIBLE_BOOK_COUNT ? BOOK_CODES[span.first.book] : "?";
        text += (s > 0 ? "," : "") + std::string(book) + " " + Verse(span.first) + "-" + Verse(span.last);
    }
    return text;
}

void AppendUtf8(std::string* out, unsigned unit)
{
    // Writes one, two or three bytes by the unit's size: 0x5D0 is at least 0x80 and below 0x800,
    // so it becomes 0xC0|0x17 = 0xD7 and then 0x80|0x10 = 0x90.
    if (unit < 0x80) {
        *out += (char)unit;
    } else if (unit < 0x800) {
        *out += (char)(0xC0 | (unit >> 6));
        *out += (char)(0x80 | (unit & 0x3F));
    } else {
        *out += (char)(0xE0 | (unit >> 12));
        *out += (char)(0x80 | ((unit >> 6) & 0x3F));
        *out += (char)(0x80 | (unit & 0x3F));
    }
}

}  // namespace

std::string PlanText(const ReadingPlan& plan)
{
    static const char* const TIMES[] = {"morning", "afternoon", "evening"};
    std::string name;
    for (int i = 0; i < plan.nameLength; i++) {
        WCHAR units[2];
        const int count = UnitsOfCode(plan.name[i], true, units);
        for (int u = 0; u < count; u++)
            AppendUtf8(&name, units[u]);
    }
    std::string torah, haftarah, sephardi, megillah;
    bool hasSephardi = false;
    for (int k = 0; k < plan.partCount; k++) {
        const PlanPart& part = plan.parts[k];
        switch (part.kind) {
        case PART_TORAH:
            torah += (torah.empty() ? "" : ";") + std::to_string(part.number) + ":" + Spans(part);
            break;
        case PART_MAFTIR:
            torah += (torah.empty() ? "" : ";") + std::string("M:") + Spans(part);
            break;
        case PART_HAFTARAH:
            // Assigned, not appended, so a later haftarah part replaces an earlier one.
            haftarah = Spans(part);
            break;
        case PART_SEPHARDI:
            sephardi = Spans(part);
            hasSephardi = true;
            break;
        case PART_MEGILLAH:
            megillah += (megillah.empty() ? "" : ";") + std::to_string(part.number) + ":" + Spans(part);
            break;
        default:
            torah += ";?";
        }
    }
    // With no Sephardi part, the Sephardi column repeats the haftarah; a time past PLAN_EVENING
    // prints as "?".
    return std::string(plan.time <= PLAN_EVENING ? TIMES[plan.time] : "?") + "\t" + name + "\t" + torah + "\t"
           + haftarah + "\t" + (hasSephardi ? sephardi : haftarah) + "\t" + megillah;
}
