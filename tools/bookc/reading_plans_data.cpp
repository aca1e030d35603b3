// The reading plans written as the book's resource of plans: each part once,
// however many plans read it, then the plans, the tables of days and the
// plans' names.
#include <map>

#include "bible_books.h"
#include "content/book_plans.h"
#include "hebrew_mapping.h"
#include "reading_plans.h"

// Lays the resource out as two count words, one offset word per plan and then per layer, the part
// records, the plan records, the layer records and finally the zero-ended names. Every offset is
// counted from the resource's start.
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
            // A part record is kind, number and span count, then five bytes per span: book, first
            // chapter and verse, last chapter and verse. partAt finds identical records by their
            // bytes, so each is stored once.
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
        // For now this holds the name's offset within names; the patch below makes it absolute.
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
            // Each day is stored as its step from the previous day, starting from 0. A step below
            // 0x80 takes one byte; otherwise it takes a word with the top bit set, so the first
            // byte shows the form. Days 5 then 200 give 0x05, then 0x80 0xC3.
            const size_t step = (size_t)(day.day - before);
            if (step < 0x80)
                records.push_back((uint8_t)step);
            else
                word(&records, 0x8000 | step);
            before = day.day;
            records.push_back((uint8_t)day.plans.size());
            // Plan numbers are stored as differences from the previous plan in the same layer,
            // carried across days. A difference of -64 to 63 becomes one byte from 0 to 127, so
            // again a set top bit marks the word form. Plans 5 then 7 give 69 and then 66.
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
    // The size is checked before the names are patched, so no offset written passes
    // PLANS_MAX_BYTES.
    if (namesBase + names.size() > PLANS_MAX_BYTES) {
        *error = "the reading plans pass " + std::to_string((int)PLANS_MAX_BYTES) + " bytes";
        return false;
    }
    for (size_t at : nameAt) {
        // Adds namesBase to the relative offset stored in the two bytes.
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
