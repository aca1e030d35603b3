// A ketiv and its qere drawn as the book stores them: "(ketiv) [qere]" reads
// right to left with every bracket opening towards the word it encloses,
// whatever the Reverse setting.
#include <stdlib.h>

#include <vector>

#include "content/section_loader.h"
#include "pane_fixture.h"
#include "program/app_state.h"
#include "program/flags.h"

namespace {

bool IsBracket(BYTE code)
{
    return code == '(' || code == ')' || code == '[' || code == ']';
}

// The record of section's first paragraph that holds a bracket, as a stream.
StreamBuilder ParagraphWithBrackets(int section)
{
    StreamBuilder stream;
    BYTE* text = LoadSection(section, nullptr);
    ParagraphWalk walk = StartParagraphWalk(text);
    Paragraph p;
    while (text != nullptr && NextParagraph(&walk, &p)) {
        const BYTE* codes = text + p.textOffset;
        bool brackets = false;
        for (int i = 0; i < p.textLength; i++)
            brackets = brackets || IsBracket(codes[i]);
        if (brackets) {
            stream.Text(p.attribute, p.indent, std::vector<BYTE>(codes, codes + p.textLength));
            break;
        }
    }
    free(text);
    return stream;
}

// Whether the ink in columns left..right - 1, rows top..bottom - 1 opens
// towards the word: the ends of a round or square bracket reach nearer the
// word than its middle does.
bool OpensTowards(const TestSurface& s, int left, int right, int top, int bottom, bool wordOnRight)
{
    // Per row how far the ink reaches towards the word.
    std::vector<int> reachOf(bottom - top, -1);
    int first = -1, last = -1;
    for (int y = top; y < bottom; y++) {
        for (int x = left; x < right; x++) {
            if (TestPixel(s, x, y) == RGB(255, 255, 255))
                continue;
            int& edge = reachOf[y - top];
            const int reach = wordOnRight ? x - left : right - 1 - x;
            edge = reach > edge ? reach : edge;
            first = first < 0 ? y : first;
            last = y;
        }
    }
    if (first < 0 || last - first < 8)
        return false;
    const int span = last - first;
    int ends = -1, middle = -1;
    for (int y = first; y <= last; y++) {
        const int at = (y - first) * 10 / span;  // tenths of the bracket's height
        const int edge = reachOf[y - top];
        if (at <= 1 || at >= 9)
            ends = edge > ends ? edge : ends;
        else if (at >= 4 && at <= 6)
            middle = edge > middle ? edge : middle;
    }
    return ends > middle;
}

TEST(BracketDrawing, EachBracketOfAKetivAndQereFacesItsWord)
{
    for (const bool reverse : {false, true}) {
        PaneFixture f(1400, 300, RECT{0, 0, 1400, 300}, TEST_FACE, -40);
        ASSERT_NE(f.pane, nullptr);
        appState.Flags = reverse ? (uint32_t)FLAG_REVERSE : 0u;
        // Genesis 8:17 of the fixture book: "(הוצא) [הַיְצֵא]".
        ASSERT_EQ(f.Lay(ParagraphWithBrackets(8)), 0);
        ASSERT_EQ(PaintPane(f.pane, 1), 0);
        int brackets = 0;
        int y = 0;
        for (const LineRecord& line : Lines(f.pane)) {
            const BYTE* codes = f.pane->text + line.offset;
            // Drawn from the right end of the line's box leftwards, so a
            // code's left edge lies past the widths of the codes before it.
            int total = 0x7FFF, all = line.length;
            MeasureRunWithTable(f.pane->widthTable, codes, &total, &all, f.pane->view);
            for (int j = 0; j < line.length; j++) {
                if (!IsBracket(codes[j]))
                    continue;
                int before = 0x7FFF, n = j;
                MeasureRunWithTable(f.pane->widthTable, codes, &before, &n, f.pane->view);
                const int left = line.x + line.width - total + before;
                const int right = left + f.Width(STYLE_PLAIN, codes[j]);
                // In stored order the word lies on the side of the letter next to it.
                const bool wordOnRight = j + 1 < line.length && codes[j + 1] != ' ';
                EXPECT_TRUE(OpensTowards(f.surface, left, right, y, y + line.height, wordOnRight))
                    << "bracket " << brackets << " ('" << (char)codes[j] << "' at " << left << ")"
                    << (reverse ? " with" : " without") << " Reverse";
                brackets++;
            }
            y += line.height;
        }
        EXPECT_EQ(brackets, 4);
    }
}

}  // namespace
