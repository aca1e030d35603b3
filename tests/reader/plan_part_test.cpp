// A part of a reading plan opened in the running reader with the shipped
// book: the section that holds it above, its mark at the top, the plan's
// haftarah below from its title, the week's marks in place of the
// portion's; stepping on leaves them.
#include <stdlib.h>
#include <string.h>

#include <string>

#include "calendar/civil_date.h"
#include "calendar/plan_marks.h"
#include "calendar/plan_names.h"
#include "content/section_loader.h"
#include "reader_fixture.h"
#include "resources/resource_ids.h"
#include "shell/plan_part.h"
#include "shell/shown_plan.h"
#include "shell/split_view.h"

namespace {

// The text of a line's codes, as stored, in the book's codes.
std::string Codes(const BYTE* stored, int count)
{
    std::string codes;
    for (int i = count - 1; i >= 0; --i)
        codes += (char)stored[i];
    return codes;
}

std::string PartName(const PlanPart& part)
{
    BYTE name[32];
    CodeText text = StartCodeText(name, sizeof name);
    PutPartName(&text, part);
    return std::string((const char*)name, (size_t)text.used);
}

int MarksIn(const BYTE* stream)
{
    int marks = 0;
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    while (NextParagraph(&walk, &p))
        marks += p.attribute == PLAN_MARK_ATTRIBUTE;
    return marks;
}

ReadingPlan PlanOf(int year, int month, int day)
{
    ReadingPlan plan = {};
    ReadingsOfDay(DaysSinceEpoch(year, month, day), SCHEDULE_DIASPORA, &plan, 1);
    return plan;
}

using PlanPartTest = Reader;

TEST_F(PlanPartTest, EachPartOpensAtItsMarkWithTheHaftarahBelow)
{
    ASSERT_GT(BookSectionCount(), 108) << "the book of the weekly portions and the special haftarot";
    window = StartTestReader();
    ASSERT_NE(window, nullptr);
    const struct {
        int year, month, day;
    } days[] = {{2026, 3, 14}, {2027, 4, 24}};  // a joined week; a festival Sabbath
    for (const auto& d : days) {
        const ReadingPlan plan = PlanOf(d.year, d.month, d.day);
        ASSERT_GT(plan.partCount, 0);
        VersePlace haftarah = {0, 0};
        VersePlace torah = {0, 0};
        for (int k = 0; k < plan.partCount; k++) {
            const PlanPart& part = plan.parts[k];
            if (part.kind == PART_HAFTARAH && haftarah.section == 0)
                LocateSpans(part.spans, part.spanCount, &haftarah);
            if (part.kind == PART_TORAH && torah.section == 0)
                LocateSpans(part.spans, part.spanCount, &torah);
        }
        ASSERT_NE(haftarah.section, 0);
        for (int k = 0; k < plan.partCount; k++) {
            const PlanPart& part = plan.parts[k];
            const std::string what = std::to_string(d.year) + "-" + std::to_string(d.month) + "-"
                                     + std::to_string(d.day) + " part " + std::to_string(k);
            // A reading that runs into the next portion opens where it begins.
            VersePlace place;
            ASSERT_TRUE(LocateVerse(part.spans[0].first, &place)) << what;
            ASSERT_EQ(OpenPlanPart(window, plan, k), 0) << what;
            PumpMessages(50);
            EXPECT_EQ(appState.currentSection, place.section) << what;
            EXPECT_NE(ShownPlan(), nullptr) << what;
            const LineRecord* top = TopRecord(appState.topPane);
            if (part.kind == PART_TORAH || part.kind == PART_MAFTIR) {
                EXPECT_EQ(top->flags & ~ATTR_BLANK_AFTER, PLAN_MARK_ATTRIBUTE) << what;
                EXPECT_EQ(Codes(appState.topPane->text + top->offset, top->length), PartName(part)) << what;
                EXPECT_TRUE(PaneShows(splitView.bottomPane, haftarah.section)) << what;
                EXPECT_EQ(splitView.bottomPane->topLine, 0) << what << ": the haftarah from its title";
            } else if (part.kind == PART_HAFTARAH) {
                EXPECT_TRUE(PaneShows(splitView.bottomPane, torah.section)) << what << ": the reading below";
            }
        }
    }

    // A part the plan does not have leaves the panes as they are.
    const ReadingPlan plan = PlanOf(2026, 3, 14);
    ASSERT_EQ(OpenPlanPart(window, plan, 0), 0);
    const uint16_t section = appState.currentSection;
    const int topLine = appState.topPane->topLine;
    EXPECT_EQ(OpenPlanPart(window, plan, plan.partCount), 1);
    EXPECT_EQ(OpenPlanPart(window, plan, -1), 1);
    EXPECT_EQ(appState.currentSection, section);
    EXPECT_EQ(appState.topPane->topLine, topLine);

    // Vayakhel with the joined week's seven and maftir's mark in Pekudei;
    // stepping there and back shows each portion's own marks again.
    const int shownMarks = MarksIn(appState.topPane->text);
    SendMessageW(window, WM_COMMAND, CMD_NEXT, 0);
    PumpMessages(50);
    EXPECT_EQ(ShownPlan(), nullptr);
    SendMessageW(window, WM_COMMAND, CMD_PREVIOUS, 0);
    PumpMessages(50);
    EXPECT_EQ(appState.currentSection, section);
    EXPECT_TRUE(PaneShows(splitView.bottomPane, section + 1)) << "the portion's own haftarah again";
    BYTE* own = LoadSection(section, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(MarksIn(appState.topPane->text), MarksIn(own));
    EXPECT_NE(MarksIn(own), shownMarks);
    free(own);
}

// Below a plan's section the lower pane holds the plan's haftarah, not the
// section after it: a word of that section (Miketz's own haftarah, where
// 1 Kings 3:15 names Solomon) brings the book's pair back to show it below,
// rather than marking the haftarah read at the word's offset.
TEST_F(PlanPartTest, SearchAgainShowsTheNextSectionsWordBelowIt)
{
    window = StartTestReader();
    const ReadingPlan plan = PlanOf(2026, 12, 12);
    ASSERT_EQ(OpenPlanPart(window, plan, 0), 0);
    ASSERT_EQ(appState.currentSection, 19);
    ASSERT_TRUE(PaneShows(splitView.bottomPane, 44)) << "Vayakhel's haftarah, read on Chanukah's eighth day";
    const BYTE solomon[] = {101, 111, 109, 122, 0};  // stored last letter first
    memcpy(appState.searchString, solomon, sizeof solomon);
    SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0);
    PumpMessages(50);
    EXPECT_EQ(appState.currentSection, 19);
    EXPECT_TRUE(PaneShows(splitView.bottomPane, 20));
    EXPECT_EQ(FocusedPane(), splitView.bottomPane);
    EXPECT_NE(splitView.bottomPane->highlightEnd, 0) << "the hit is marked";
}

}  // namespace
