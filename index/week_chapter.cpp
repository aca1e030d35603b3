/*
 * Builds this week's index chapter as an index stream and a table that maps each part's action
 * number to its plan and part. WriteChapter runs twice with the same plans: first with a null
 * output to count bytes, then into a buffer of that size plus the closing bytes. Both passes must
 * make the same calls in the same order, or the written stream would not match the counted size.
 * WeekActionOf reads the table that the second pass filled.
 */
#include "week_chapter.h"

#include <stdlib.h>
#include <string.h>

#include "../calendar/hebrew_calendar.h"
#include "../calendar/plan_names.h"
#include "../content/conversion.h"
#include "../platform/allocation.h"
#include "../content/index_stream.h"

namespace {

enum {
    ENTRY_TEXT_BYTES = 160,
    FOLDER_ATTRIBUTE = 0xC9,  // listed, open, bold
    PART_ATTRIBUTE = 0x81,    // listed, plain
};

// A stream written in two passes: counting, then into bytes.
struct StreamWriter {
    BYTE* out;  // null while counting
    // Bytes counted or written so far; both passes add the same amounts.
    uint32_t used;
};

// One entry, its text turned to stored order (last code first, brackets
// mirrored) as the index holds every text.
void PutEntry(StreamWriter* w, uint16_t key, BYTE attribute, BYTE level, const CodeText& text)
{
    // Empty text puts no entry, in either pass.
    if (text.used == 0)
        return;
    if (w->out != nullptr) {
        BYTE* e = w->out + w->used;
        e[0] = (BYTE)(key & 0xFF);
        e[1] = (BYTE)(key >> 8);
        e[2] = attribute;
        e[3] = level;
        // Reverses the codes: a text of codes A B C is stored C B A, each bracket mirrored.
        for (int i = 0; i < text.used; ++i)
            e[INDEX_ENTRY_HEADER + i] = MirroredBracketCode(text.out[text.used - 1 - i]);
        e[INDEX_ENTRY_HEADER + text.used] = 0;
    }
    // Header, codes and a terminating 0: five codes take INDEX_ENTRY_HEADER + 6 bytes.
    w->used += INDEX_ENTRY_HEADER + (uint32_t)text.used + 1;
}

void PutPlanName(CodeText* text, const ReadingPlan& plan)
{
    // The name ends at nameLength, capped at PLAN_NAME_BYTES, or at its first 0 byte, whichever
    // comes first.
    const int length = plan.nameLength < PLAN_NAME_BYTES ? plan.nameLength : PLAN_NAME_BYTES;
    int n = 0;
    while (n < length && plan.name[n] != 0)
        n++;
    PutCodes(text, plan.name, n);
}

// A Sabbath whose name says so ("שבת חול המועד פסח") needs no day before it.
bool NamesItsSabbath(const ReadingPlan& plan)
{
    BYTE sabbath[8];
    CodeText text = StartCodeText(sabbath, sizeof sabbath);
    PutHebrew(&text, L"שבת ");
    // Compares encoded bytes, so the prefix is encoded the same way the names are; a name shorter
    // than the prefix never matches.
    return plan.nameLength >= text.used && memcmp(plan.name, sabbath, (size_t)text.used) == 0;
}

// The week's name: its Sabbath's morning reading's, else its last reading's.
const ReadingPlan* SabbathPlan(const WeekPlans& plans)
{
    for (int k = 0; k < plans.count; ++k)
        if (WeekdayOf(plans.days[k]) == 6 && plans.plans[k].time == PLAN_MORNING)
            return &plans.plans[k];
    // With no Sabbath morning reading, the last plan names the week.
    return plans.count > 0 ? &plans.plans[plans.count - 1] : nullptr;
}

// The whole chapter, into w; with actions, the table too.
void WriteChapter(const WeekPlans& plans, StreamWriter* w, WeekChapter* actions)
{
    BYTE bytes[ENTRY_TEXT_BYTES];
    CodeText text = StartCodeText(bytes, sizeof bytes);
    PutHebrew(&text, L"השבוע");
    if (const ReadingPlan* sabbath = SabbathPlan(plans)) {
        PutHebrew(&text, L": ");
        PutPlanName(&text, *sabbath);
    }
    PutEntry(w, INDEX_KEY_FOLDER | WEEK_FOLDER_NUMBER, FOLDER_ATTRIBUTE, 1, text);
    // Action numbers start at 1 and run on across all plans, up to WEEK_MAX_ACTIONS.
    int action = 0;
    for (int k = 0; k < plans.count; ++k) {
        const ReadingPlan& plan = plans.plans[k];
        text = StartCodeText(bytes, sizeof bytes);
        if (!NamesItsSabbath(plan)) {
            PutWeekdayName(&text, WeekdayOf(plans.days[k]));
            PutHebrew(&text, L": ");
        }
        PutPlanName(&text, plan);
        // Reading k gets folder number WEEK_FOLDER_NUMBER + 1 + k, so k = 0 gives 2169.
        PutEntry(w, (uint16_t)(INDEX_KEY_FOLDER | (WEEK_FOLDER_NUMBER + 1 + k)), FOLDER_ATTRIBUTE, 2, text);
        for (int p = 0; p < plan.partCount && p < PLAN_MAX_PARTS && action < WEEK_MAX_ACTIONS; ++p) {
            text = StartCodeText(bytes, sizeof bytes);
            PutPartEntry(&text, plan.parts[p]);
            ++action;
            PutEntry(w, (uint16_t)(INDEX_KEY_ACTION | action), PART_ATTRIBUTE, 3, text);
            if (actions != nullptr)
                actions->actions[action - 1] = WeekAction{(uint8_t)k, (uint8_t)p};
        }
    }
    if (actions != nullptr)
        actions->actionCount = action;
}

}  // namespace

bool BuildWeekChapter(const WeekPlans& plans, WeekChapter* out)
{
    // Cleared first, so every false return leaves no stream and no actions.
    out->stream = nullptr;
    out->size = 0;
    out->actionCount = 0;
    if (plans.count <= 0)
        return false;
    StreamWriter count = {nullptr, 0};
    WriteChapter(plans, &count, nullptr);
    const uint32_t size = count.used + INDEX_CLOSING_BYTES;
    if (size > INDEX_STREAM_LIMIT)
        return false;
    BYTE* stream = (BYTE*)Allocate(size);
    if (stream == nullptr)
        return false;
    StreamWriter write = {stream, 0};
    WriteChapter(plans, &write, out);
    // Zeroes the closing bytes after the last entry.
    memset(stream + write.used, 0, INDEX_CLOSING_BYTES);
    out->stream = stream;
    out->size = size;
    return true;
}

bool WeekActionOf(const WeekChapter& chapter, int number, WeekAction* action)
{
    // Number n reads actions[n - 1]; 0, negatives and numbers past actionCount give false.
    if (number < 1 || number > chapter.actionCount)
        return false;
    *action = chapter.actions[number - 1];
    return true;
}
