#include "shown_plan.h"

#include <stdlib.h>

#include "../calendar/plan_marks.h"
#include "../content/section_loader.h"
#include "../content/verse_locator.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"

// The plan the panes show and where its parts begin in the sections
// opened for it.
static struct {
    bool shown;
    bool opening;  // while OpenPlanPart shows its sections
    ReadingPlan plan;
    int part;       // the part opened
    int companion;  // the part in the lower pane; -1 for none
    bool placePending;  // the start's part goes to the top once the window has its size
    uint16_t upper;
    uint16_t lower;  // 0: the section after upper
    PlanLines upperLines;
    PlanLines lowerLines;
    const WeekNotice* notice;  // put in the upper section; null for none
    NoticePlace noticePlace;   // where it stands there; no lines until it is put
    const BYTE* noticeText;    // the stream it was put in (not owned: only compared)
} planShown;

// The notice SetPlanNotice gave for the plan shown next.
static const WeekNotice* nextNotice;

void SetPlanNotice(const WeekNotice* notice)
{
    nextNotice = notice;
}

const WeekNotice* ShownNotice(NoticePlace* place)
{
    if (!planShown.shown || planShown.notice == nullptr || planShown.noticePlace.lineCount == 0
        || appState.currentSection != planShown.upper)
        return nullptr;
    *place = planShown.noticePlace;
    return planShown.notice;
}

// The upper section's stream with the notice after its title and range;
// the stream itself when there is none to put or it cannot be put.
static BYTE* PutShownNotice(BYTE* text)
{
    planShown.noticePlace = NoticePlace{};
    planShown.noticeText = nullptr;
    if (planShown.notice == nullptr || planShown.notice->lineCount == 0)
        return text;
    NoticePlace place;
    BYTE* withNotice = PutNoticeInStream(text, *planShown.notice, &place);
    if (withNotice == nullptr)
        return text;
    free(text);
    for (uint16_t& line : planShown.upperLines.line)
        if (line >= place.at && line != 0)
            line = (uint16_t)(line + place.bytes);
    planShown.noticePlace = place;
    planShown.noticeText = withNotice;
    return withNotice;
}

void FrameShownNotice(TextPane* pane)
{
    if (pane == nullptr)
        return;
    const NoticePlace& place = planShown.noticePlace;
    // The same address could come back for another text once the notice's is freed: its first line too.
    bool holds = planShown.shown && planShown.notice != nullptr && place.lineCount > 0 && pane->text != nullptr
                 && pane->text == planShown.noticeText;
    for (unsigned i = place.start[0] + 2u; holds && i + 1 < place.end[0]; i++)
        holds = pane->text[i] == planShown.notice->lines[0][i - place.start[0] - 2u];
    pane->frameStart = holds ? place.start[0] : 0;
    pane->frameEnd = holds ? place.end[place.lineCount - 1] : 0;
}

const ReadingPlan* ShownPlan()
{
    return planShown.shown ? &planShown.plan : nullptr;
}

void LeaveShownPlan()
{
    if (!planShown.opening)
        planShown.shown = false;
}

unsigned PlanLowerSection()
{
    return planShown.shown && appState.currentSection == planShown.upper ? planShown.lower : 0;
}

BYTE* MarkForShownPlan(unsigned section, BYTE* text)
{
    if (!planShown.shown || text == nullptr || section == 0
        || (section != planShown.upper && section != planShown.lower))
        return text;
    VersePiece pieces[SECTION_MAX_PIECES];
    BYTE verseAttribute = 0;
    const int count = SectionPieces((int)section, pieces, SECTION_MAX_PIECES, &verseAttribute);
    if (count > SECTION_MAX_PIECES)
        return text;
    PlanLines lines;
    BYTE* marked = MarkPlanStream(text, pieces, count, verseAttribute, planShown.plan, &lines);
    if (marked == nullptr)
        return text;
    free(text);
    if (section != planShown.upper) {
        planShown.lowerLines = lines;
        return marked;
    }
    planShown.upperLines = lines;
    return PutShownNotice(marked);
}

static bool Spoken(const PlanPart& part)
{
    return part.kind == PART_TORAH || part.kind == PART_MAFTIR;
}

// The part the other pane holds beside part: the haftarah (else the
// Megillah) beside the Torah, the first Torah part beside the rest; -1 for
// none.
static int CompanionPart(const ReadingPlan& plan, int part)
{
    const bool torah = Spoken(plan.parts[part]);
    int megillah = -1;
    for (int k = 0; k < plan.partCount; k++) {
        const PlanPart& p = plan.parts[k];
        if (p.spanCount == 0 || k == part)
            continue;
        if (!torah && Spoken(p))
            return k;
        if (torah && p.kind == PART_HAFTARAH)
            return k;
        if (torah && p.kind == PART_MEGILLAH && megillah < 0)
            megillah = k;
    }
    return megillah;
}

// Where a part shows at the top of its pane: its first line; a haftarah or
// a Megillah that opens its section from the title.
static uint16_t PartLine(const PlanPart& part, unsigned section, const PlanLines& lines, int index)
{
    VerseRef first;
    if (!Spoken(part) && SectionFirstVerse((int)section, &first) && first.book == part.spans[0].first.book
        && first.chapter == part.spans[0].first.chapter && first.verse == part.spans[0].first.verse)
        return 0;
    return lines.line[index];
}

// The plan's sections for part: false (nothing set) when the part lies in
// no section of the book.
static bool ShowPlan(const ReadingPlan& plan, int part)
{
    const WeekNotice* notice = nextNotice;
    nextNotice = nullptr;
    if (part < 0 || part >= plan.partCount || part >= PLAN_MAX_PARTS || plan.parts[part].spanCount == 0)
        return false;
    // A joined week's reading may run from one portion's section into the
    // next: it opens where its first verse is.
    VersePlace place;
    if (!LocateSpans(plan.parts[part].spans, plan.parts[part].spanCount, &place)
        && !LocateVerse(plan.parts[part].spans[0].first, &place))
        return false;
    const int companion = CompanionPart(plan, part);
    VersePlace beside = {0, 0};
    if (companion >= 0 && !LocateSpans(plan.parts[companion].spans, plan.parts[companion].spanCount, &beside))
        beside = VersePlace{0, 0};
    planShown.shown = true;
    planShown.plan = plan;
    planShown.part = part;
    planShown.companion = beside.section != 0 ? companion : -1;
    planShown.upper = place.section;
    planShown.lower = beside.section;
    planShown.upperLines = PlanLines{};
    planShown.lowerLines = PlanLines{};
    planShown.placePending = false;
    planShown.notice = notice;
    planShown.noticePlace = NoticePlace{};
    return true;
}

// The plan shown before the one being opened, should that one fail to show.
static decltype(planShown) kept;

bool BeginPlanOpening(const ReadingPlan& plan, int part, unsigned* section)
{
    kept = planShown;
    if (!ShowPlan(plan, part))
        return false;
    planShown.opening = true;
    *section = planShown.upper;
    return true;
}

void EndPlanOpening(bool opened)
{
    planShown.opening = false;
    if (opened)
        return;
    const bool stillShown = kept.shown && appState.currentSection == kept.upper;
    planShown = kept;
    planShown.shown = stillShown;
}

void HoldPlanShown(const ReadingPlan& plan, int part, bool placeAtPart)
{
    if (ShowPlan(plan, part))
        planShown.placePending = placeAtPart;
}

bool TakeHeldPlacing()
{
    const bool pending = planShown.shown && planShown.placePending && appState.currentSection == planShown.upper;
    planShown.placePending = false;
    return pending;
}

uint16_t ShownPartLine()
{
    return PartLine(planShown.plan.parts[planShown.part], planShown.upper, planShown.upperLines, planShown.part);
}

bool CompanionPartLine(uint16_t* line)
{
    if (planShown.companion < 0)
        return false;
    *line = PartLine(planShown.plan.parts[planShown.companion], planShown.lower, planShown.lowerLines,
                     planShown.companion);
    return true;
}
