#include "section_partner.h"

#include <stdlib.h>
#include <string.h>

#include "../content/book_readings.h"
#include "../content/portion_pairs.h"
#include "../content/section_loader.h"
#include "../content/verse_locator.h"
#include "../platform/allocation.h"
#include "portion_schedule.h"
#include "reading_plan.h"

namespace {

// One plan's vote: under section, place, for as many days as the plan is read.
struct Vote {
    int section;
    VersePlace place;
    int days;
    bool sephardi;  // a Sephardi haftarah's: counts only where no other votes
};

struct Partners {
    bool built;
    int sections;       // the book's, when built
    VersePlace* place;  // by section - PAIRED_SECTIONS - 1; section 0 for none
};

Partners partners;

bool SameVerse(const VerseRef& a, const VerseRef& b)
{
    return a.book == b.book && a.chapter == b.chapter && a.verse == b.verse;
}

VerseRef LastVerseOfBook(int book)
{
    const int chapters = ChapterCount(book);
    return VerseRef{(uint8_t)book, (uint8_t)chapters, (uint8_t)VerseCount(book, chapters)};
}

VerseRef VerseBefore(const VerseRef& v)
{
    if (v.verse > 1)
        return VerseRef{v.book, v.chapter, (uint8_t)(v.verse - 1)};
    const int chapter = v.chapter - 1;
    return VerseRef{v.book, (uint8_t)chapter, (uint8_t)VerseCount(v.book, chapter)};
}

// The last verse of the portion in section (odd, of the pairs).
VerseRef PortionEnd(int section, int book)
{
    VerseRef next = {};
    if (section + 2 < PAIRED_SECTIONS && SectionFirstVerse(section + 2, &next) && next.book == book)
        return VerseBefore(next);
    return LastVerseOfBook(book);
}

// A plan that reads a whole portion, or two joined, in its Torah parts: the
// portion whose haftarah (or Sephardi haftarah) such a week reads when no
// special one replaces it; 0 for a plan that reads something else.
int ReplacedPortion(const ReadingPlan& plan, bool sephardi)
{
    const PlanPart* first = nullptr;
    for (int k = 0; k < plan.partCount && first == nullptr; k++)
        if (plan.parts[k].kind == PART_TORAH && plan.parts[k].spanCount > 0)
            first = &plan.parts[k];
    if (first == nullptr)
        return 0;
    const VerseRef start = first->spans[0].first;
    const VerseSpan at = {start, start};
    const int section = SectionHoldingSpans(&at, 1);
    VerseRef opening = {};
    if (section < 1 || section >= PAIRED_SECTIONS || section % 2 == 0 || !SectionFirstVerse(section, &opening)
        || !SameVerse(opening, start))
        return 0;
    // Read to the portion's end, or to the end of the one after it; a
    // festival that opens where a portion does (Yom Kippur) stops sooner.
    const VerseRef end = PortionEnd(section, start.book);
    const VerseRef joinedEnd = section + 2 < PAIRED_SECTIONS ? PortionEnd(section + 2, start.book) : end;
    bool whole = false, joined = false;
    for (int k = 0; k < plan.partCount; k++) {
        const PlanPart& part = plan.parts[k];
        if (part.kind != PART_TORAH || part.spanCount == 0)
            continue;
        const VerseRef last = part.spans[part.spanCount - 1].last;
        whole = whole || SameVerse(last, end);
        joined = joined || (section + 2 < PAIRED_SECTIONS && SameVerse(last, joinedEnd));
    }
    if (!whole && !joined)
        return 0;
    const int portion = PortionOfSection(section);
    const SabbathReading week = {portion, joined ? portion + 1 : 0, SPECIAL_NONE, 0, 0};
    return sephardi ? SephardiHaftarahPortion(week) : HaftarahPortion(week);
}

int SectionOfPart(const PlanPart& part)
{
    return part.spanCount > 0 ? SectionHoldingSpans(part.spans, part.spanCount) : 0;
}

// The plan's votes into votes (room for three), their count.
int VotesOf(const ReadingPlan& plan, int days, Vote* votes)
{
    int count = 0;
    bool megillah = false;
    for (int k = 0; k < plan.partCount; k++) {
        const PlanPart& part = plan.parts[k];
        const bool haftarah = part.kind == PART_HAFTARAH || part.kind == PART_SEPHARDI;
        if (!haftarah && (part.kind != PART_MEGILLAH || megillah))
            continue;
        megillah = megillah || part.kind == PART_MEGILLAH;
        const int section = SectionOfPart(part);
        if (section <= PAIRED_SECTIONS)
            continue;
        VersePlace place = {};
        if (haftarah) {
            const int portion = ReplacedPortion(plan, part.kind == PART_SEPHARDI);
            if (portion < 1)
                continue;
            place.section = (uint16_t)PortionSection(portion);
        } else {
            // The day's Torah reading, at its first verse.
            const PlanPart* torah = nullptr;
            for (int t = 0; t < plan.partCount && torah == nullptr; t++)
                if (plan.parts[t].kind == PART_TORAH && plan.parts[t].spanCount > 0)
                    torah = &plan.parts[t];
            if (torah == nullptr || !LocateVerse(torah->spans[0].first, &place))
                continue;
        }
        votes[count++] = Vote{section, place, days, part.kind == PART_SEPHARDI};
    }
    return count;
}

// The place with the most days among the votes for section of one custom;
// a tie goes to the earlier place. Section 0 when there is none.
VersePlace Elected(const Vote* votes, int count, int section, bool sephardi)
{
    int bestDays = 0;
    VersePlace best = {};
    for (int i = 0; i < count; i++) {
        if (votes[i].section != section || votes[i].sephardi != sephardi)
            continue;
        const VersePlace& p = votes[i].place;
        int days = 0;
        for (int j = 0; j < count; j++)
            if (votes[j].section == section && votes[j].sephardi == sephardi && votes[j].place.section == p.section
                && votes[j].place.offset == p.offset)
                days += votes[j].days;
        if (days > bestDays
            || (days == bestDays && (p.section < best.section || (p.section == best.section && p.offset < best.offset)))) {
            bestDays = days;
            best = p;
        }
    }
    return best;
}

// The reader's calendar is the Ashkenazi one: a section that an Ashkenazi
// haftarah or a Megillah is, goes with what those are read with; only a
// Sephardi haftarah of its own goes with the Sephardi weeks.
void Elect(const Vote* votes, int count)
{
    for (int s = PAIRED_SECTIONS + 1; s <= partners.sections; s++) {
        VersePlace best = Elected(votes, count, s, false);
        if (best.section == 0)
            best = Elected(votes, count, s, true);
        partners.place[s - PAIRED_SECTIONS - 1] = best;
    }
}

void BuildPartners()
{
    partners.built = true;
    const int sections = BookSectionCount();
    const int plans = BookPlanCount();
    if (!BookOfPortions() || plans <= 0)
        return;
    VersePlace* place = (VersePlace*)AllocateZeroed((size_t)(sections - PAIRED_SECTIONS), sizeof(VersePlace));
    int* days = (int*)Allocate(sizeof(int) * (size_t)(plans + 1));
    Vote* votes = (Vote*)Allocate(sizeof(Vote) * 3 * (size_t)plans);
    ReadingPlan* plan = (ReadingPlan*)Allocate(sizeof(ReadingPlan));
    if (place != nullptr && days != nullptr && votes != nullptr && plan != nullptr) {
        CountPlanDays(days, plans + 1);
        int count = 0;
        for (int n = 1; n <= plans; n++)
            if (days[n] > 0 && BookPlanAt(n, plan))
                count += VotesOf(*plan, days[n], votes + count);
        partners.sections = sections;
        partners.place = place;
        Elect(votes, count);
        place = nullptr;
    }
    free(place);
    free(days);
    free(votes);
    free(plan);
}

}  // namespace

bool BookOfPortions()
{
    return BookSectionCount() > PAIRED_SECTIONS && LoadBookReadings().portionCount == PORTION_COUNT;
}

bool SectionPartner(int section, VersePlace* place)
{
    *place = VersePlace{0, 0};
    if (!partners.built)
        BuildPartners();
    if (partners.place == nullptr || section <= PAIRED_SECTIONS || section > partners.sections)
        return false;
    *place = partners.place[section - PAIRED_SECTIONS - 1];
    return place->section != 0;
}
