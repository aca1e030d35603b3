#include "plan_marks.h"

#include <stdlib.h>
#include <string.h>

#include "../content/section_loader.h"
#include "../platform/allocation.h"
#include "plan_names.h"

namespace {

enum {
    MARK_BYTES = 32,    // a mark's codes: the longest name is "קריאה" and a numeral
    END_RECORD_BYTES = 3,  // the end marker as the book writes it
};

int Compare(const VerseRef& a, const VerseRef& b)
{
    if (a.book != b.book)
        return a.book < b.book ? -1 : 1;
    if (a.chapter != b.chapter)
        return a.chapter < b.chapter ? -1 : 1;
    return a.verse < b.verse ? -1 : a.verse > b.verse ? 1 : 0;
}

bool Marked(const PlanPart& part)
{
    return (part.kind == PART_TORAH || part.kind == PART_MAFTIR) && part.spanCount > 0;
}

const VerseRef& LastVerse(const PlanPart& part)
{
    return part.spans[part.spanCount - 1].last;
}

// Where the Torah reading and the maftir end; verse 0 where there is none.
struct Ends {
    VerseRef torah;
    VerseRef maftir;
};

Ends EndsOf(const ReadingPlan& plan)
{
    Ends ends = {};
    for (int k = 0; k < plan.partCount && k < PLAN_MAX_PARTS; k++) {
        const PlanPart& part = plan.parts[k];
        if (!Marked(part))
            continue;
        VerseRef& end = part.kind == PART_TORAH ? ends.torah : ends.maftir;
        end = LastVerse(part);
    }
    // A maftir that repeats the reading's last verses ends with it.
    if (Compare(ends.torah, ends.maftir) == 0)
        ends.maftir = VerseRef{};
    return ends;
}

struct Writer {
    BYTE* out;
    size_t used;
    size_t capacity;
};

// A record of codes given in reading order, stored last code first as the
// book stores its lines; returns the offset of its first line.
uint16_t PutRecord(Writer* w, BYTE attribute, const BYTE* codes, int count)
{
    BYTE* at = w->out + w->used;
    at[0] = attribute;
    at[1] = 0;
    for (int i = 0; i < count; i++)
        at[2 + i] = codes[count - 1 - i];
    at[2 + count] = 0;
    const size_t line = w->used + 2 + (count > 0 ? (size_t)count - 1 : 0);
    w->used += 3 + (size_t)count;
    return (uint16_t)line;
}

uint16_t PutMark(Writer* w, const PlanPart* part)
{
    BYTE codes[MARK_BYTES];
    CodeText text = StartCodeText(codes, sizeof codes);
    if (part != nullptr)
        PutPartName(&text, *part);
    else
        PutHebrew(&text, L"סוף הקריאה");
    return PutRecord(w, PLAN_MARK_ATTRIBUTE, codes, text.used);
}

// The verse a verse paragraph at offset is, following the pieces: a piece
// that starts there starts the count again.
struct VerseWalk {
    VerseRef verse;
    bool known;
};

void CountVerse(VerseWalk* count, uint16_t offset, const VersePiece* pieces, int pieceCount)
{
    for (int i = 0; i < pieceCount; i++)
        if (pieces[i].offset == offset) {
            count->verse = pieces[i].first;
            count->known = true;
            return;
        }
    if (count->known)
        count->verse.verse++;
}

}  // namespace

BYTE* MarkPlanStream(const BYTE* stream, const VersePiece* pieces, int pieceCount, BYTE verseAttribute,
                     const ReadingPlan& plan, PlanLines* lines)
{
    if (lines != nullptr)
        memset(lines, 0, sizeof *lines);
    if (stream == nullptr || (pieces == nullptr && pieceCount > 0) || pieceCount < 0)
        return nullptr;
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    while (NextParagraph(&walk, &p)) {
    }
    const int parts = plan.partCount < PLAN_MAX_PARTS ? plan.partCount : PLAN_MAX_PARTS;
    // Each part's mark and the two ends at most, each a record of a name.
    Writer w = {nullptr, 0, walk.next + (size_t)(parts + 2) * (3 + MARK_BYTES) + END_RECORD_BYTES};
    w.out = (BYTE*)Allocate(w.capacity + STREAM_GUARD_BYTES);
    if (w.out == nullptr)
        return nullptr;
    const Ends ends = EndsOf(plan);
    VerseWalk count = {};
    walk = StartParagraphWalk(stream);
    while (NextParagraph(&walk, &p)) {
        if (p.attribute == PLAN_MARK_ATTRIBUTE)
            continue;
        const bool verse = p.attribute == verseAttribute;
        if (verse) {
            CountVerse(&count, p.offset, pieces, pieceCount);
            for (int k = 0; k < parts && count.known; k++) {
                const PlanPart& part = plan.parts[k];
                if (!Marked(part) || Compare(part.spans[0].first, count.verse) != 0)
                    continue;
                const uint16_t line = PutMark(&w, &part);
                if (lines != nullptr)
                    lines->line[k] = line;
            }
        }
        const size_t start = w.used;
        memcpy(w.out + w.used, stream + p.offset, 3 + (size_t)p.textLength);
        w.used += 3 + (size_t)p.textLength;
        if (!verse || !count.known)
            continue;
        // Parts without a mark (a haftarah read here) begin at their verse's line.
        const uint16_t verseLine = (uint16_t)(start + 2 + (p.textLength > 0 ? p.textLength - 1u : 0u));
        for (int k = 0; k < parts && lines != nullptr; k++)
            if (!Marked(plan.parts[k]) && plan.parts[k].spanCount > 0
                && Compare(plan.parts[k].spans[0].first, count.verse) == 0)
                lines->line[k] = verseLine;
        if ((ends.torah.book != 0 && Compare(ends.torah, count.verse) == 0)
            || (ends.maftir.book != 0 && Compare(ends.maftir, count.verse) == 0))
            PutMark(&w, nullptr);
    }
    memset(w.out + w.used, 0, END_RECORD_BYTES + STREAM_GUARD_BYTES);
    w.used += END_RECORD_BYTES;
    if (w.used > MAX_STREAM_BYTES) {
        free(w.out);
        if (lines != nullptr)
            memset(lines, 0, sizeof *lines);
        return nullptr;
    }
    return w.out;
}
