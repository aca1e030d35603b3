// The week's marks in the shipped book's sections: a joined week's seven
// readings in place of each portion's own, a festival Sabbath's reading in
// another portion's section with its end marked, and its maftir marked in
// the section that holds it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "calendar/civil_date.h"
#include "calendar/plan_marks.h"
#include "content/section_loader.h"

namespace {

// A paragraph of a stream as the checks read it: a mark's letters, or a
// verse, or neither.
struct Token {
    std::wstring mark;  // empty for a paragraph that is no mark
    VerseRef verse;     // book 0 for a paragraph that is no verse
};

std::wstring Letters(const BYTE* stored, int count)
{
    std::wstring letters;
    for (int i = count - 1; i >= 0; --i) {
        if (stored[i] >= 97 && stored[i] <= 123)
            letters += (wchar_t)(0x05D0 + stored[i] - 97);
        else if (stored[i] == ' ')
            letters += L' ';
    }
    return letters;
}

// The paragraphs of stream, its verses numbered from the loaded section's
// pieces: the nth verse paragraph is the nth of the section.
std::vector<Token> Tokens(const BYTE* stream, const std::vector<VerseRef>& verses, BYTE verseAttribute)
{
    std::vector<Token> tokens;
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    size_t n = 0;
    while (NextParagraph(&walk, &p)) {
        Token t = {};
        if (p.attribute == PLAN_MARK_ATTRIBUTE)
            t.mark = Letters(stream + p.textOffset, p.textLength);
        else if (p.attribute == verseAttribute && n < verses.size())
            t.verse = verses[n++];
        tokens.push_back(t);
    }
    return tokens;
}

std::vector<VerseRef> SectionVerses(const BYTE* stream, const VersePiece* pieces, int count, BYTE verseAttribute)
{
    std::vector<VerseRef> verses;
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    VerseRef at = {};
    while (NextParagraph(&walk, &p)) {
        if (p.attribute != verseAttribute)
            continue;
        bool starts = false;
        for (int i = 0; i < count; i++)
            if (pieces[i].offset == p.offset) {
                at = pieces[i].first;
                starts = true;
            }
        if (!starts)
            at.verse++;
        verses.push_back(at);
    }
    return verses;
}

// Every paragraph but the marks, byte for byte.
std::string WithoutMarks(const BYTE* stream)
{
    std::string kept;
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    while (NextParagraph(&walk, &p))
        if (p.attribute != PLAN_MARK_ATTRIBUTE)
            kept.append((const char*)stream + p.offset, 3 + (size_t)p.textLength);
    return kept;
}

bool Same(VerseRef a, VerseRef b)
{
    return a.book == b.book && a.chapter == b.chapter && a.verse == b.verse;
}

struct MarkCase {
    const char* what;
    int year, month, day;
    VerseRef verse;
    const wchar_t* before;  // the mark right before the verse; "" for none
    const wchar_t* after;   // right after it
};

const wchar_t END[] = L"סוף הקריאה";

const MarkCase CASES[] = {
    // Vayakhel-Pekudei on HaChodesh, 2026-03-14: the joined week's readings
    // over two portions' sections (35:1, 35:30, 37:17, 38:1, 39:2, 39:22,
    // 40:1), the maftir from Bo.
    {"the joined week's first", 2026, 3, 14, {BIBLE_EXODUS, 35, 1}, L"ראשון", L""},
    {"the joined week's third, Vayakhel's own sixth", 2026, 3, 14, {BIBLE_EXODUS, 37, 17}, L"שלישי", L""},
    {"the joined week's fourth", 2026, 3, 14, {BIBLE_EXODUS, 38, 1}, L"רביעי", L""},
    {"Vayakhel's own fourth gone", 2026, 3, 14, {BIBLE_EXODUS, 36, 8}, L"", L""},
    {"Pekudei's own fourth gone", 2026, 3, 14, {BIBLE_EXODUS, 39, 33}, L"", L""},
    {"the joined week's fifth, in Pekudei", 2026, 3, 14, {BIBLE_EXODUS, 39, 2}, L"חמישי", L""},
    {"the joined week's seventh", 2026, 3, 14, {BIBLE_EXODUS, 40, 1}, L"שביעי", L""},
    {"Pekudei's own maftir gone", 2026, 3, 14, {BIBLE_EXODUS, 40, 34}, L"", L""},
    {"the joined week's end", 2026, 3, 14, {BIBLE_EXODUS, 40, 38}, L"", END},
    {"HaChodesh's maftir in Bo", 2026, 3, 14, {BIBLE_EXODUS, 12, 1}, L"מפטיר", L""},
    {"HaChodesh's maftir ends", 2026, 3, 14, {BIBLE_EXODUS, 12, 20}, L"", END},
    // Chol HaMoed Pesach, 2027-04-24: Exodus 33:12-34:26 in Ki Tisa, the maftir in Pinchas.
    {"Ki Tisa's own first gone", 2027, 4, 24, {BIBLE_EXODUS, 30, 11}, L"", L""},
    {"the festival's first", 2027, 4, 24, {BIBLE_EXODUS, 33, 12}, L"ראשון", L""},
    {"the festival's second", 2027, 4, 24, {BIBLE_EXODUS, 33, 17}, L"שני", L""},
    {"the festival's seventh", 2027, 4, 24, {BIBLE_EXODUS, 34, 18}, L"שביעי", L""},
    {"the festival's reading ends", 2027, 4, 24, {BIBLE_EXODUS, 34, 26}, L"", END},
    {"the verse after it is no reading's", 2027, 4, 24, {BIBLE_EXODUS, 34, 27}, L"", L""},
    {"Pinchas's own first gone", 2027, 4, 24, {BIBLE_NUMBERS, 25, 10}, L"", L""},
    {"the festival's maftir", 2027, 4, 24, {BIBLE_NUMBERS, 28, 19}, L"מפטיר", L""},
    {"the festival's maftir ends", 2027, 4, 24, {BIBLE_NUMBERS, 28, 25}, L"", END},
};

class PlanMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(PlanMarks, StandWhereTheWeekReads)
{
    const MarkCase& c = GetParam();
    ReadingPlan plan = {};
    ASSERT_EQ(ReadingsOfDay(DaysSinceEpoch(c.year, c.month, c.day), SCHEDULE_DIASPORA, &plan, 1), 1) << c.what;
    VersePlace place;
    ASSERT_TRUE(LocateVerse(c.verse, &place)) << c.what;
    BYTE* section = LoadSection(place.section, nullptr);
    ASSERT_NE(section, nullptr);
    VersePiece pieces[SECTION_MAX_PIECES];
    BYTE verseAttribute = 0;
    const int count = SectionPieces(place.section, pieces, SECTION_MAX_PIECES, &verseAttribute);
    ASSERT_GT(count, 0);
    ASSERT_LE(count, SECTION_MAX_PIECES);
    PlanLines lines;
    BYTE* marked = MarkPlanStream(section, pieces, count, verseAttribute, plan, &lines);
    ASSERT_NE(marked, nullptr) << c.what;

    const std::vector<Token> tokens = Tokens(marked, SectionVerses(section, pieces, count, verseAttribute), verseAttribute);
    size_t at = 0;
    while (at < tokens.size() && !Same(tokens[at].verse, c.verse))
        at++;
    ASSERT_LT(at, tokens.size()) << c.what;
    EXPECT_TRUE((at > 0 ? tokens[at - 1].mark : L"") == c.before) << c.what;
    EXPECT_TRUE((at + 1 < tokens.size() ? tokens[at + 1].mark : L"") == c.after) << c.what;

    // Every mark is the plan's: one for each part that begins here, and the ends.
    int expected = 0;
    for (int k = 0; k < plan.partCount; k++) {
        const PlanPart& part = plan.parts[k];
        if (part.kind != PART_TORAH && part.kind != PART_MAFTIR)
            continue;
        VersePlace first;
        if (!LocateVerse(part.spans[0].first, &first) || first.section != place.section)
            continue;
        expected++;
        // The part's line is its mark's, the mark's last stored code.
        ParagraphWalk walk = StartParagraphWalk(marked);
        Paragraph p;
        bool onMark = false;
        while (NextParagraph(&walk, &p))
            onMark = onMark || (p.attribute == PLAN_MARK_ATTRIBUTE && lines.line[k] == p.textOffset + p.textLength - 1);
        EXPECT_TRUE(onMark) << c.what << ": part " << k;
    }
    int marks = 0, ends = 0;
    for (const Token& t : tokens) {
        marks += !t.mark.empty() && t.mark != END;
        ends += t.mark == END;
    }
    EXPECT_EQ(marks, expected) << c.what;
    EXPECT_LE(ends, 2) << c.what;
    EXPECT_EQ(WithoutMarks(marked), WithoutMarks(section)) << c.what << ": the text itself unchanged";
    free(marked);
    free(section);
}

INSTANTIATE_TEST_SUITE_P(Weeks, PlanMarks, testing::ValuesIn(CASES));

// A plan of no Torah part leaves the section without marks; an empty
// stream gives an empty one.
TEST(PlanMarksOf, APlanOfNoTorahDropsThePortionsMarks)
{
    BYTE* section = LoadSection(1, nullptr);
    ASSERT_NE(section, nullptr);
    VersePiece pieces[SECTION_MAX_PIECES];
    BYTE verseAttribute = 0;
    const int count = SectionPieces(1, pieces, SECTION_MAX_PIECES, &verseAttribute);
    ASSERT_GT(count, 0);
    const ReadingPlan none = {};
    BYTE* marked = MarkPlanStream(section, pieces, count, verseAttribute, none, nullptr);
    ASSERT_NE(marked, nullptr);
    for (const Token& t : Tokens(marked, {}, verseAttribute))
        EXPECT_TRUE(t.mark.empty());
    EXPECT_EQ(WithoutMarks(marked), WithoutMarks(section));
    free(marked);
    free(section);

    const BYTE empty[1 + STREAM_GUARD_BYTES] = {};
    marked = MarkPlanStream(empty, nullptr, 0, verseAttribute, none, nullptr);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked[0], 0);
    free(marked);
}

}  // namespace
