#include "reading_plans.h"

#include <map>
#include <set>

#include "bible_books.h"
#include "content/book_plans.h"
#include "hebrew_mapping.h"

namespace {

// "Book C:V-C:V" at place.
bool ParseSpan(const std::string& text, const SourcePlace& place, VerseRange* out, std::string* error)
{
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
    if (!ParseChapterVerse(text.substr(space + 1, dash - space - 1), book, Offset(place, space + 1), &out->first,
                           error)
        || !ParseChapterVerse(text.substr(dash + 1), book, Offset(place, dash + 1), &out->last, error))
        return false;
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
    if (field.empty())
        return pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = field.find(separator, start);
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
    int number = 0;
    for (const auto& piece : Split(field, ';'))
        if (!ParsePart(piece.first, Offset(place, piece.second), kind, ++number, plan, error))
            return false;
    return true;
}

bool ReadPlan(const std::vector<std::string>& f, const std::string& path, int lineNumber, const std::string& line,
              ReadingPlans* out, std::string* error)
{
    auto place = [&](size_t field) { return FieldPlace(path, lineNumber, line, field); };
    if (f.size() != 9) {
        *error = Where(place(0)) + "a plan has 9 tab-separated fields, found " + std::to_string(f.size());
        return false;
    }
    int id = 0;
    if (!ParseNumber(f[1], &id) || id != (int)out->plans.size() + 1) {
        *error = Where(place(1)) + "plans are numbered 1, 2, ... in order; expected "
                 + std::to_string(out->plans.size() + 1);
        return false;
    }
    PlanSource plan;
    plan.line = place(0);
    plan.time = f[2] == "morning" ? PLAN_MORNING : f[2] == "afternoon" ? PLAN_AFTERNOON : f[2] == "evening" ? PLAN_EVENING : -1;
    if (plan.time < 0) {
        *error = Where(place(2)) + "expected morning, afternoon or evening, found \"" + f[2] + "\"";
        return false;
    }
    plan.hebrewName = f[3];
    std::vector<uint8_t> codes;
    if (!MapText(plan.hebrewName, place(3), &codes, nullptr, error))
        return false;
    if (codes.size() > PLAN_NAME_BYTES) {
        *error = Where(place(3)) + "a name of more than " + std::to_string(PLAN_NAME_BYTES) + " codes";
        return false;
    }
    if (!ParseParts(f[4], place(4), PART_TORAH, &plan, error)
        || (!f[5].empty() && !ParsePart(f[5], place(5), PART_MAFTIR, 0, &plan, error))
        || (!f[6].empty() && !ParsePart(f[6], place(6), PART_HAFTARAH, 0, &plan, error))
        || (!f[7].empty() && !ParsePart(f[7], place(7), PART_SEPHARDI, 0, &plan, error))
        || !ParseParts(f[8], place(8), PART_MEGILLAH, &plan, error))
        return false;
    if (plan.parts.empty() || plan.parts.size() > PLAN_MAX_PARTS) {
        *error = Where(place(0)) + "a plan has 1 to " + std::to_string(PLAN_MAX_PARTS) + " parts";
        return false;
    }
    out->plans.push_back(plan);
    return true;
}

bool ReadLayer(const std::vector<std::string>& f, const std::string& path, int lineNumber, const std::string& line,
               ReadingPlans* out, std::string* error)
{
    auto place = [&](size_t field) { return FieldPlace(path, lineNumber, line, field); };
    if (f.size() != 6) {
        *error = Where(place(0)) + "a line of days has 6 tab-separated fields, found " + std::to_string(f.size());
        return false;
    }
    PlanLayer layer;
    layer.line = place(0);
    layer.schedules = (f[3].find('D') != std::string::npos ? PLANS_DIASPORA : 0)
                      | (f[3].find('I') != std::string::npos ? PLANS_ISRAEL : 0);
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
        if (equals == std::string::npos || !ParseNumber(piece.first.substr(0, equals), &day.day)
            || day.day >= layer.length || (!layer.days.empty() && day.day <= layer.days.back().day)) {
            *error = Where(at) + "expected DAY=PLANS, days rising inside the year";
            return false;
        }
        const std::string plans = piece.first.substr(equals + 1);
        if (plans != "-") {
            for (const auto& id : Split(plans, '+')) {
                int n = 0;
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

std::string SpanText(const VerseRange& r)
{
    return r.first.book + " " + std::to_string(r.first.chapter) + ":" + std::to_string(r.first.verse) + "-"
           + std::to_string(r.last.chapter) + ":" + std::to_string(r.last.verse);
}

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
        if (f[0] == "plan")
            return ReadPlan(f, path, lineNumber, line, out, error);
        if (f[0] == "days")
            return ReadLayer(f, path, lineNumber, line, out, error);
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
                const bool torah = book <= LAST_TORAH_BOOK;
                const VerseIndex* index = torah ? sources.torah : book <= LAST_PROPHETS_BOOK ? sources.prophets : sources.megillot;
                const char* text = torah ? "the Torah" : book <= LAST_PROPHETS_BOOK ? "the Prophets" : "the Megillot";
                size_t first = 0, last = 0;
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
                    if (HeldBySome(*sources.held, VerseRange{span.first, span.first})
                        && HeldBySome(*sources.held, VerseRange{span.last, span.last}))
                        continue;
                    *error = Where(span.first.place) + SpanText(span) + " is not in the book's portions";
                    return false;
                }
                if (HeldBySome(*sources.held, span))
                    continue;
                const std::string what = SpanText(span) + (index == nullptr ? " (not in the book's texts)" : "");
                if (told.insert(what).second)
                    missing->push_back(what + " (" + plan.hebrewName + ")");
            }
        }
    }
    return true;
}

bool WritePlansData(const ReadingPlans& plans, std::vector<uint8_t>* out, std::string* error)
{
    auto word = [](std::vector<uint8_t>* to, size_t value) {
        to->push_back((uint8_t)(value >> 8));
        to->push_back((uint8_t)value);
    };
    // Parts first, each written once however many plans read it.
    const size_t base = PLANS_HEADER_BYTES + 2 * (plans.plans.size() + plans.layers.size());
    std::vector<uint8_t> parts;
    std::map<std::vector<uint8_t>, size_t> partAt;
    std::vector<std::vector<size_t>> planParts;
    for (const PlanSource& plan : plans.plans) {
        planParts.emplace_back();
        for (const PlanSourcePart& part : plan.parts) {
            std::vector<uint8_t> record = {(uint8_t)part.kind, (uint8_t)part.number, (uint8_t)part.spans.size()};
            for (const VerseRange& span : part.spans)
                record.insert(record.end(), {(uint8_t)BookNumber(span.first.book), (uint8_t)span.first.chapter,
                                             (uint8_t)span.first.verse, (uint8_t)span.last.chapter,
                                             (uint8_t)span.last.verse});
            const auto found = partAt.find(record);
            if (found != partAt.end()) {
                planParts.back().push_back(found->second);
                continue;
            }
            partAt[record] = base + parts.size();
            planParts.back().push_back(base + parts.size());
            parts.insert(parts.end(), record.begin(), record.end());
        }
    }
    std::vector<uint8_t> records = parts, names;
    std::vector<size_t> offsets, nameAt;  // nameAt: into records, patched once the names' place is known
    for (size_t n = 0; n < plans.plans.size(); n++) {
        const PlanSource& plan = plans.plans[n];
        offsets.push_back(base + records.size());
        std::vector<uint8_t> codes;
        if (!MapText(plan.hebrewName, plan.line, &codes, nullptr, error))
            return false;
        records.push_back((uint8_t)plan.time);
        nameAt.push_back(records.size());
        word(&records, names.size());
        names.insert(names.end(), codes.begin(), codes.end());
        names.push_back(0);
        records.push_back((uint8_t)planParts[n].size());
        for (size_t at : planParts[n])
            word(&records, at);
    }
    for (const PlanLayer& layer : plans.layers) {
        offsets.push_back(base + records.size());
        records.push_back((uint8_t)layer.weekday);
        word(&records, (size_t)layer.length);
        records.push_back((uint8_t)layer.schedules);
        word(&records, (size_t)layer.fromYear);
        word(&records, layer.days.size());
        int before = 0, planBefore = 0;
        for (const PlanDay& day : layer.days) {
            const size_t step = (size_t)(day.day - before);
            if (step < 0x80)
                records.push_back((uint8_t)step);
            else
                word(&records, 0x8000 | step);
            before = day.day;
            records.push_back((uint8_t)day.plans.size());
            for (int plan : day.plans) {
                if (plan - planBefore >= -64 && plan - planBefore < 64)
                    records.push_back((uint8_t)(plan - planBefore + 64));
                else
                    word(&records, 0x8000 | (size_t)plan);
                planBefore = plan;
            }
        }
    }
    const size_t namesBase = base + records.size();
    if (namesBase + names.size() > PLANS_MAX_BYTES) {
        *error = "the reading plans pass " + std::to_string((int)PLANS_MAX_BYTES) + " bytes";
        return false;
    }
    for (size_t at : nameAt) {
        const size_t name = namesBase + (((size_t)records[at] << 8) | records[at + 1]);
        records[at] = (uint8_t)(name >> 8);
        records[at + 1] = (uint8_t)name;
    }
    out->clear();
    word(out, plans.plans.size());
    word(out, plans.layers.size());
    for (size_t offset : offsets)
        word(out, offset);
    out->insert(out->end(), records.begin(), records.end());
    out->insert(out->end(), names.begin(), names.end());
    return true;
}
