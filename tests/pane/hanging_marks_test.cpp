// Marks below a line may hang over the next line's top where that line has
// no ink: the shipped Bereshit in the cantillation view, in each face with
// marks. A page still ends with the whole of its last line, and a search
// hit's background leaves the marks hanging from the line above alone.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "content/section_loader.h"
#include "pane_fixture.h"
#include "program/app_state.h"

namespace {

const WCHAR* const HANGING_FACES[] = {TEXT("Ezra SIL"), TEXT("Frank Ruehl CLM"), TEXT("Keter YG")};
const int PANE_LEFT = 10;
const int PANE_TOP = 10;
const int PANE_WIDTH = 560;
const int BELOW = 60;  // rows of the surface under the pane

// A pane of Bereshit in the cantillation view, height rows tall.
struct BereshitPane {
    PaneFixture f;

    BereshitPane(const WCHAR* face, int height)
        : f(PANE_LEFT * 2 + PANE_WIDTH, PANE_TOP + height + BELOW,
            RECT{PANE_LEFT, PANE_TOP, PANE_LEFT + PANE_WIDTH, PANE_TOP + height}, face, 20)
    {
        if (f.pane == nullptr)
            return;
        f.pane->view = VIEW_CANTILLATION;
        SetPaneFont(f.pane, &f.pane->fontSpec);
        BYTE* text = LoadSection(1, nullptr);
        if (text == nullptr || LayoutText(f.pane, text, 1) != 0)
            free(text);
    }
    bool Laid() const { return f.pane != nullptr && f.pane->lines != nullptr && f.pane->lineCount > 0; }
};

// The last line a painted page shows; null for none.
const LineRecord* LastShown(TextPane* pane)
{
    const LineRecord* last = nullptr;
    for (const LineRecord* line = pane->lines; line->flags != 0; line++)
        if (ShownLineTop(pane, line) >= 0)
            last = line;
    return last;
}

std::string Name(const WCHAR* face)
{
    std::string s;
    for (; *face != 0; face++)
        s += (char)*face;
    return s;
}

TEST(HangingMarks, APageShowsTheMarksBelowItsLastLine)
{
    for (const WCHAR* face : HANGING_FACES) {
        SCOPED_TRACE(Name(face));
        int hungLast = 0;  // pages whose last line has marks below its box
        for (int height = 150; height <= 260; height += 5) {
            BereshitPane b(face, height);
            ASSERT_TRUE(b.Laid());
            for (uint16_t top : {0, 9, 20, 33, 47, 61}) {
                b.f.pane->topLine = top <= b.f.pane->maxTopLine ? top : b.f.pane->maxTopLine;
                PaintPane(b.f.pane, 1);
                const LineRecord* last = LastShown(b.f.pane);
                ASSERT_NE(last, nullptr);
                hungLast += last->overhang > 0;
                EXPECT_LE(ShownLineTop(b.f.pane, last) + LineReach(last), PANE_TOP + height)
                    << "the marks under the last line of a pane " << height << " tall at line " << top;
                const RECT under = {0, PANE_TOP + height, b.f.surface.width, b.f.surface.height};
                EXPECT_FALSE(FindInk(b.f.surface, under).found)
                    << "ink under a pane " << height << " tall at line " << top;
            }
        }
        EXPECT_GT(hungLast, 0) << "no page ended on a line with marks below it";
    }
}

TEST(HangingMarks, AHitsBackgroundLeavesTheMarksOfTheLineAboveAlone)
{
    for (const WCHAR* face : HANGING_FACES) {
        SCOPED_TRACE(Name(face));
        BereshitPane b(face, 400);
        ASSERT_TRUE(b.Laid());
        TextPane* pane = b.f.pane;
        int tried = 0;
        for (unsigned top = 0; top <= pane->maxTopLine && tried < 3; top += 10) {
            pane->topLine = (uint16_t)top;
            pane->highlightStart = pane->highlightEnd = 0;
            PaintPane(pane, 1);
            for (const LineRecord* line = pane->lines; line[1].flags != 0 && tried < 3; line++) {
                const LineRecord* next = line + 1;
                const int nextTop = ShownLineTop(pane, next);
                if (line->overhang == 0 || (line->flags & ATTR_BLANK_AFTER) != 0 || next->length < 3
                    || ShownLineTop(pane, line) < 0 || nextTop < 0)
                    continue;
                // The middle of the next line's codes, so that the line
                // above is not hit.
                pane->highlightStart = (uint16_t)(next->offset + 1);
                pane->highlightEnd = (uint16_t)(next->offset + next->length - 2);
                PaintPane(pane, 1);
                const int width = b.f.surface.width;
                const RECT hit = {0, nextTop + line->overhang, width, nextTop + next->height};
                const RECT hanging = {0, nextTop - 1, width, nextTop + line->overhang};
                ASSERT_GT(CountPixels(b.f.surface, hit, HIGHLIGHT_BACK), 0) << "the hit is not shown";
                EXPECT_EQ(CountPixels(b.f.surface, hanging, HIGHLIGHT_BACK), 0)
                    << "a hit's background over the marks hanging from the line above, at " << nextTop;
                pane->highlightStart = pane->highlightEnd = 0;
                tried++;
                break;
            }
        }
        EXPECT_EQ(tried, 3) << "too few lines with marks hanging over a next line";
    }
}

// A pane as tall as all its lines take shows them all, also when the last
// one has marks below it (as the tikkun's box for a tapped verse is sized).
TEST(HangingMarks, APaneAsTallAsItsLinesShowsThemAll)
{
    for (const WCHAR* face : HANGING_FACES) {
        SCOPED_TRACE(Name(face));
        BereshitPane b(face, 400);
        ASSERT_TRUE(b.Laid());
        // The text up to the first paragraph whose last line hangs.
        const LineRecord* hung = nullptr;
        for (const LineRecord* line = b.f.pane->lines; line->flags != 0 && hung == nullptr; line++)
            if (line->overhang > 0 && (line[1].flags == 0 || line[1].offset > line->offset + line->length + 2))
                hung = line;
        ASSERT_NE(hung, nullptr);
        ParagraphWalk walk = StartParagraphWalk(b.f.pane->text);
        Paragraph p;
        size_t end = 0;
        while (end == 0 && NextParagraph(&walk, &p))
            if (p.textOffset <= hung->offset && hung->offset < p.textOffset + p.textLength)
                end = walk.next;
        ASSERT_NE(end, 0u);
        std::vector<BYTE> cut(b.f.pane->text, b.f.pane->text + end);
        cut.insert(cut.end(), 1 + STREAM_GUARD_BYTES, 0);
        BYTE* text = (BYTE*)malloc(cut.size());
        ASSERT_NE(text, nullptr);
        memcpy(text, cut.data(), cut.size());

        PaneFixture f(PANE_LEFT * 2 + PANE_WIDTH, 2000, RECT{PANE_LEFT, PANE_TOP, PANE_LEFT + PANE_WIDTH, 1990}, face,
                      20);
        ASSERT_NE(f.pane, nullptr);
        f.pane->view = VIEW_CANTILLATION;
        SetPaneFont(f.pane, &f.pane->fontSpec);
        ASSERT_EQ(LayoutText(f.pane, text, 1), 0);
        ASSERT_GT(f.pane->lines[f.pane->lineCount - 1].overhang, 0);
        ASSERT_LT(AllLinesHeight(f.pane), 1980);
        ResizeTextPane(f.pane, f.pane->width, AllLinesHeight(f.pane));
        PaintPane(f.pane, 1);
        EXPECT_EQ(f.pane->linesShown, f.pane->totalLines);
    }
}

}  // namespace
