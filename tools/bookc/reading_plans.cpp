/*
 * Reads the plans table, where "plan" lines describe a reading plan and its parts and "days" lines
 * give, for one kind of year, which plans are read on which days. Each field is split and parsed
 * into ReadingPlans, with errors placed at the exact column through FieldPlace and Offset. Plans
 * are numbered in file order, and a days line may only name plans already read, so plan lines must
 * come before the days lines that use them. CheckPlanRanges runs later, against the texts' verse
 * indexes and the sections' held ranges.
 */
#include "reading_plans.h"

#include <functional>
#include <set>

#include "bible_books.h"
#include "content/book_plans.h"
#include "hebrew_mapping.h"

namespace {

// "Book C:V-C:V" at place.
bool ParseSpan(const std::string& text, const SourcePlace& place, VerseRange* out, std::string* error)
{
    // Only the first space and the first dash are searched for, so the book name cannot hold a
    // space and the dash must come after it.
    const size_t space = text.find(' ');
    const size_t dash = text.find('-');
    if (space == std::string::npos || dash == std::string::npos || dash < space) {
        *error = Where(place) + "expected BOOK CHAPTER:VERSE-CHAPTER:VERSE, found \"" + text + "\"";
        return false;
    }
    const std::string book = text.substr(0, space);
    if (BookNumber(book) == NO_BOOK) {
        *error = Where(place) + "unknown book \"" + book + "\"";
        return false;
    }
    // For "Gen 1:1-2:3", space is 3 and dash is 7. This gives "1:1" at column offset 4 and "2:3"
    // at offset 8.
    if (!ParseChapterVerse(text.substr(space + 1, dash - space - 1), book, Offset(place, space + 1), &out->first,
                           error)
        || !ParseChapterVerse(text.substr(dash + 1), book, Offset(place, dash + 1), &out->last, error))
        return false;
    // WritePlansData stores each chapter and verse in one byte, so values past 255 are refused
    // here.
    if (out->first.chapter > 255 || out->last.chapter > 255 || out->first.verse > 255 || out->last.verse > 255) {
        *error = Where(place) + "a chapter or verse past 255";
        return false;
    }
    return true;
}

// The pieces of field between separators, each with its offset.
std::vector<std::pair<std::string, size_t>> Split(const std::string& field, char separator)
{
    std::vector<std::pair<std::string, size_t>> pieces;
    // An empty field gives no pieces at all, not one empty piece.
    if (field.empty())
        return pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = field.find(separator, start);
        // Each piece keeps its start offset so errors can point inside the field. "a;b" gives
        // ("a", 0) and ("b", 2), and "a;" gives a trailing empty piece ("", 2).
        pieces.emplace_back(field.substr(start, end == std::string::npos ? std::string::npos : end - start), start);
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

// One part's spans, separated by ",".
bool ParsePart(const std::string& text, const SourcePlace& place, int kind, int number, PlanSource* plan,
               std::string* error)
{
    PlanSourcePart part{kind, number, {}};
    for (const auto& piece : Split(text, ',')) {
        VerseRange span;
        if (!ParseSpan(piece.first, Offset(place, piece.second), &span, error))
            return false;
        part.spans.push_back(span);
    }
    // An empty part, such as the middle of "x;;y", gives no spans and is caught here.
    if (part.spans.empty() || part.spans.size() > PART_MAX_SPANS) {
        *error = Where(place) + "a part has 1 to " + std::to_string(PART_MAX_SPANS) + " ranges";
        return false;
    }
    plan->parts.push_back(part);
    return true;
}

// Parts separated by ";", numbered from 1.
bool ParseParts(const std::string& field, const SourcePlace& place, int kind, PlanSource* plan, std::string* error)
{
    // The parts of one field are numbered 1, 2, ... in order; an empty field adds no parts.
    int number = 0;
    for (const auto& piece : Split(field, ';'))
        if (!ParsePart(piece.first, Offset(place, piece.second), kind, ++number, plan, error))
            return false;
    return true;
}

// The place of field n of the line being read.
using FieldPlaces = std::function<SourcePlace(size_t)>;

// False with *error ("a plan has 9 tab-separated fields, found 8") for
// another number of fields than count.
bool HasFields(const std::vector<std::string>& f, size_t count, const char* what, const SourcePlace& place,
               std::string* error)
{
    if (f.size() == count)
        return true;
    *error = Where(place) + what + " has " + std::to_string(count) + " tab-separated fields, found "
             + std::to_string(f.size());
    return false;
}

// A "plan" line of 9 fields.
bool ReadPlan(const std::vector<std::string>& f, const FieldPlaces& place, ReadingPlans* out, std::string* error)
{
    // Plan ids must equal their position plus one, and ReadLayer's range check on the plan numbers
    // of days relies on this.
    int id = 0;
    if (!ParseNumber(f[1], &id) || id != (int)out->plans.size() + 1) {
        *error = Where(place(1)) + "plans are numbered 1, 2, ... in order; expected "
                 + std::to_string(out->plans.size() + 1);
        return false;
    }
    PlanSource plan;
    plan.line = place(0);
    // Any other word leaves -1, which is refused below.
    plan.time = f[2] == "morning" ? PLAN_MORNING : f[2] == "afternoon" ? PLAN_AFTERNOON : f[2] == "evening" ? PLAN_EVENING : -1;
    if (plan.time < 0) {
        *error = Where(place(2)) + "expected morning, afternoon or evening, found \"" + f[2] + "\"";
        return false;
    }
    plan.hebrewName = f[3];
    std::vector<uint8_t> codes;
    // The name is mapped to codes only to measure it against PLAN_NAME_BYTES; the codes are then
    // dropped, and WritePlansData maps the name again.
    if (!MapText(plan.hebrewName, place(3), &codes, nullptr, error))
        return false;
    if (codes.size() > PLAN_NAME_BYTES) {
        *error = Where(place(3)) + "a name of more than " + std::to_string(PLAN_NAME_BYTES) + " codes";
        return false;
    }
    // The Torah and Megillah fields may hold several parts, numbered from 1. The maftir, haftarah
    // and Sephardi fields hold a single part numbered 0 and are skipped when empty. All five
    // append to plan.parts in this order.
    if (!ParseParts(f[4], place(4), PART_TORAH, &plan, error)
        || (!f[5].empty() && !ParsePart(f[5], place(5), PART_MAFTIR, 0, &plan, error))
        || (!f[6].empty() && !ParsePart(f[6], place(6), PART_HAFTARAH, 0, &plan, error))
        || (!f[7].empty() && !ParsePart(f[7], place(7), PART_SEPHARDI, 0, &plan, error))
        || !ParseParts(f[8], place(8), PART_MEGILLAH, &plan, error))
        return false;
    // The Torah and Megillah fields may both be empty, so a plan whose fields are all empty is
    // caught here.
    if (plan.parts.empty() || plan.parts.size() > PLAN_MAX_PARTS) {
        *error = Where(place(0)) + "a plan has 1 to " + std::to_string(PLAN_MAX_PARTS) + " parts";
        return false;
    }
    out->plans.push_back(plan);
    return true;
}

// A "days" line of 6 fields.
bool ReadLayer(const std::vector<std::string>& f, const FieldPlaces& place, ReadingPlans* out, std::string* error)
{
    PlanLayer layer;
    layer.line = place(0);
    // Both letters may appear, which sets both bits; the size check below allows at most two
    // characters.
    layer.schedules = (f[3].find('D') != std::string::npos ? PLANS_DIASPORA : 0)
                      | (f[3].find('I') != std::string::npos ? PLANS_ISRAEL : 0);
    // The year's length must be 353 to 385 days, and fromYear must fit the 16-bit word that
    // WritePlansData writes.
    if (!ParseNumber(f[1], &layer.weekday) || layer.weekday > 6 || !ParseNumber(f[2], &layer.length)
        || layer.length < 353 || layer.length > 385 || layer.schedules == 0 || f[3].size() > 2
        || !ParseNumber(f[4], &layer.fromYear) || layer.fromYear > 0xFFFF) {
        *error = Where(place(0)) + "expected a weekday 0 to 6, a year's days, D and/or I and a Hebrew year";
        return false;
    }
    for (const auto& piece : Split(f[5], ' ')) {
        const SourcePlace at = Offset(place(5), piece.second);
        const size_t equals = piece.first.find('=');
        PlanDay day;
        // Days must strictly rise and stay below the year's length. With length 354, "353=1" is
        // accepted and "354=1" is not.
        if (equals == std::string::npos || !ParseNumber(piece.first.substr(0, equals), &day.day)
            || day.day >= layer.length || (!layer.days.empty() && day.day <= layer.days.back().day)) {
            *error = Where(at) + "expected DAY=PLANS, days rising inside the year";
            return false;
        }
        const std::string plans = piece.first.substr(equals + 1);
        // "-" marks a day with no reading, which leaves the plans list empty.
        if (plans != "-") {
            for (const auto& id : Split(plans, '+')) {
                int n = 0;
                // Only plans read from earlier lines are counted, so a days line that names a plan
                // defined further down fails.
                if (!ParseNumber(id.first, &n) || n < 1 || n > (int)out->plans.size()) {
                    *error = Where(Offset(at, equals + 1 + id.second)) + "no plan \"" + id.first + "\" before this line";
                    return false;
                }
                day.plans.push_back(n);
            }
        }
        if (day.plans.size() > DAY_MAX_READINGS) {
            *error = Where(at) + "more than " + std::to_string(DAY_MAX_READINGS) + " readings on a day";
            return false;
        }
        layer.days.push_back(day);
    }
    out->layers.push_back(layer);
    return true;
}

// Only the first verse's book is printed.
std::string SpanText(const VerseRange& r)
{
    return r.first.book + " " + std::to_string(r.first.chapter) + ":" + std::to_string(r.first.verse) + "-"
           + std::to_string(r.last.chapter) + ":" + std::to_string(r.last.verse);
}

// True only when a single held range holds the whole span.
bool HeldBySome(const std::vector<HeldRange>& held, const VerseRange& span)
{
    for (const HeldRange& h : held)
        if (RangeHolds(h.range, span))
            return true;
    return false;
}

}  // namespace

bool ReadReadingPlans(const std::string& path, ReadingPlans* out, std::string* error)
{
    out->plans.clear();
    out->layers.clear();
    return ForEachTableLine(path, "plans", error, [&](const std::string& line, int lineNumber) {
        const std::vector<std::string> f = SplitTabs(line);
        const FieldPlaces place = [&](size_t field) { return FieldPlace(path, lineNumber, line, field); };
        // The first field picks the line's kind, and the field count is checked before the reader
        // indexes into f.
        if (f[0] == "plan")
            return HasFields(f, 9, "a plan", place(0), error) && ReadPlan(f, place, out, error);
        if (f[0] == "days")
            return HasFields(f, 6, "a line of days", place(0), error) && ReadLayer(f, place, out, error);
        *error = Where(SourcePlace{path, lineNumber, 1}) + "expected a \"plan\" or \"days\" line";
        return false;
    });
}

bool CheckPlanRanges(const ReadingPlans& plans, const PlanCheckSources& sources, std::vector<std::string>* missing,
                     std::string* error)
{
    std::set<std::string> told;
    for (const PlanSource& plan : plans.plans) {
        for (const PlanSourcePart& part : plan.parts) {
            for (const VerseRange& span : part.spans) {
                const int book = BookNumber(span.first.book);
                // Books are told apart by number: up to LAST_TORAH_BOOK is the Torah, then up to
                // LAST_PROPHETS_BOOK the Prophets, and after that the Megillot.
                const bool torah = book <= LAST_TORAH_BOOK;
                const VerseIndex* index = torah ? sources.torah : book <= LAST_PROPHETS_BOOK ? sources.prophets : sources.megillot;
                const char* text = torah ? "the Torah" : book <= LAST_PROPHETS_BOOK ? "the Prophets" : "the Megillot";
                size_t first = 0, last = 0;
                // With no Megillot index, Megillah verses cannot be looked up, and the span goes
                // straight to the held check.
                if (index != nullptr) {
                    if (!FindVerse(*index, span.first, text, &first, error)
                        || !FindVerse(*index, span.last, text, &last, error))
                        return false;
                    if (last < first) {
                        *error = Where(span.last.place) + "the range ends before it begins";
                        return false;
                    }
                }
                // A Torah reading may run on from one portion into the next;
                // a haftarah or a Megillah is shown from one section.
                if (torah) {
                    // Only the span's two end verses are checked, each against any held range, so
                    // a Torah reading whose ends lie in different portions passes.
                    if (HeldBySome(*sources.held, VerseRange{span.first, span.first})
                        && HeldBySome(*sources.held, VerseRange{span.last, span.last}))
                        continue;
                    *error = Where(span.first.place) + SpanText(span) + " is not in the book's portions";
                    return false;
                }
                // A haftarah or Megillah span must lie wholly inside one held range.
                if (HeldBySome(*sources.held, span))
                    continue;
                const std::string what = SpanText(span) + (index == nullptr ? " (not in the book's texts)" : "");
                // told keeps each reported text once, so a range named by several plans is listed
                // with the name of the first such plan only.
                if (told.insert(what).second)
                    missing->push_back(what + " (" + plan.hebrewName + ")");
            }
        }
    }
    return true;
}
