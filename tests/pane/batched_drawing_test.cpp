// Drawing runs in batches puts exactly the pixels of drawing them code by
// code: the same pages painted both ways on one surface must match.
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "content/section_loader.h"
#include "pane_fixture.h"
#include "program/app_state.h"
#include "program/flags.h"

namespace {

const WCHAR* const EZRA_FACE = TEXT("Ezra SIL");
const COLORREF PALE_CYAN = 0xFFFFEE;

// Codes that stress the placement: pair codes (a point and a letter in one
// box), holam pairs and a lone holam at the letter's edge, points stored
// before the first letter, a code outside the table, a hyphen.
std::vector<BYTE> Awkward()
{
    std::vector<BYTE> codes = {21, 16, 17, ' ', 18, 19, 89, ' ', 90, 31, 'a', 22, 'b', ' ', 200, 'l', 23, 'y'};
    for (const char* word : {"shalom", "ve-kol", "bereshit", "yod"}) {
        codes.push_back(' ');
        for (BYTE b : Codes(word)) {
            codes.push_back(b);
            codes.push_back((BYTE)(21 + b % 10));  // a point after every letter
        }
    }
    return codes;
}

// Every style the book uses, hanging words reversed and not, a rule.
BYTE* BuiltPage()
{
    StreamBuilder s;
    s.Text(0xDC, 0, Awkward());                   // title: centred, blue, blank after
    s.Text(0x31, 0x40, Awkward());                // flush right, reversed, hanging word
    s.Text(0x21, 0x80, Awkward());                // flush right, hanging word in storage order
    s.Text(0x03, 4, Awkward());                   // smaller
    s.Rule(0x07, 80);
    s.Text(0x18, 0, Awkward());                   // bold, reversed
    s.Text(0x11, 0x40, Codes("a"));               // a paragraph that is only its hanging word
    return s.Finish();
}

struct PageCase {
    const char* name;
    const WCHAR* face;
    int size;
    int charBase;
    int paneWidth;
    int section;  // 0: the built page
    int topLine;
    bool reverse;        // the Reverse setting
    int highlightFrom;   // line whose third code starts the highlight; -1: none
    int highlightTo;     // line whose second code ends it
    COLORREF background;  // white panes are erased, others painted over as the bottom pane is
};

// The pixels of the pane's page painted one way.
std::vector<uint32_t> Paint(PaneFixture& f, bool batched, COLORREF background)
{
    SetRunBatching(batched);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all = {0, 0, f.surface.width, f.surface.height};
    FillRect(f.surface.dc, &all, brush);
    DeleteObject(brush);
    const int oldMode = SetBkMode(f.surface.dc, TRANSPARENT);
    PaintPane(f.pane, background == RGB(255, 255, 255) ? 1 : 0);
    SetBkMode(f.surface.dc, oldMode);
    SetRunBatching(true);
    return std::vector<uint32_t>(f.surface.bits, f.surface.bits + (size_t)f.surface.width * f.surface.height);
}

// How many units of the pane's fonts the batches may take.
int BatchableUnits(const TextPane* pane)
{
    int n = 0;
    for (const FontCacheEntry* e = pane->fontCache; e != nullptr; e = e->next)
        for (const PlacedUnit(&units)[2] : e->placed.units)
            n += (units[0].batchable ? 1 : 0) + (units[1].batchable ? 1 : 0);
    return n;
}

TEST(BatchedDrawing, PaintsTheSamePixelsAsCodeByCode)
{
    const PageCase cases[] = {
        {"section 1, plain", TEST_FACE, -17, 1488, 240, 1, 0, false, -1, 0, RGB(255, 255, 255)},
        {"section 2 further down, at the benchmark's face", EZRA_FACE, 22, 1488, 700, 2, 9, false, -1, 0,
         RGB(255, 255, 255)},
        {"section 3 under the Reverse setting", TEST_FACE, -20, 1488, 320, 3, 4, true, -1, 0, RGB(255, 255, 255)},
        {"highlighted across four lines", EZRA_FACE, -19, 1488, 300, 1, 0, false, 2, 5, RGB(255, 255, 255)},
        {"highlighted, reversed hanging words", TEST_FACE, -18, 1488, 240, 0, 0, true, 0, 6, RGB(255, 255, 255)},
        {"the built page on the bottom pane's colour", EZRA_FACE, -24, 1488, 260, 0, 0, false, -1, 0, PALE_CYAN},
        {"large letters in a narrow pane, clipped glyphs", EZRA_FACE, -44, 1488, 150, 0, 0, false, 1, 3,
         RGB(255, 255, 255)},
        {"the monospaced face", MONO_FACE, -16, 1488, 240, 5, 0, false, -1, 0, RGB(255, 255, 255)},
        {"8-bit base 224", TEST_FACE, -17, 224, 240, 1, 0, false, 1, 2, RGB(255, 255, 255)},
        {"8-bit base 97", TEST_FACE, -17, 97, 240, 0, 0, true, -1, 0, RGB(255, 255, 255)},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        PaneFixture f(c.paneWidth + 20, 420, RECT{10, 10, 10 + c.paneWidth, 410}, c.face, c.size, c.charBase);
        ASSERT_NE(f.pane, nullptr);
        appState.Flags = c.reverse ? (uint32_t)FLAG_REVERSE : 0u;
        BYTE* text = c.section != 0 ? LoadSection(c.section, nullptr) : BuiltPage();
        ASSERT_NE(text, nullptr);
        if (LayoutText(f.pane, text, 1) != 0) {
            free(text);
            FAIL() << "no layout";
        }
        f.pane->topLine = (uint16_t)c.topLine;
        const std::vector<LineRecord> lines = Lines(f.pane);
        if (c.highlightFrom >= 0) {
            ASSERT_LT((size_t)c.highlightTo, lines.size());
            f.pane->highlightStart = (uint16_t)(lines[c.highlightFrom].offset + 2);
            f.pane->highlightEnd = (uint16_t)(lines[c.highlightTo].offset + 1);
        }

        const std::vector<uint32_t> byCode = Paint(f, false, c.background);
        const std::vector<uint32_t> batched = Paint(f, true, c.background);
        int differ = 0;
        size_t first = 0;
        for (size_t i = 0; i < byCode.size(); i++)
            if (byCode[i] != batched[i] && differ++ == 0)
                first = i;
        if (differ != 0) {
            SaveTestSurfacePng(f.surface, QM_PICTURE_DIR "/batched_differs.png");
            ADD_FAILURE() << differ << " pixels differ, the first at (" << first % f.surface.width << ", "
                          << first / f.surface.width << "): 0x" << std::hex << byCode[first] << " code by code, 0x"
                          << batched[first] << " batched";
        }
        EXPECT_NE(FindInk(f.surface, RECT{10, 10, 10 + c.paneWidth, 410}, c.background).found, false)
            << "the page drew nothing";
        if (c.charBase == 1488) {
            EXPECT_GT(BatchableUnits(f.pane), 27) << "the face's letters should go in batches";
        }
    }
}

TEST(BatchedDrawing, ADcHoldingAnotherFontDrawsCodeByCode)
{
    PaneFixture f(300, 80, RECT{0, 0, 300, 80}, EZRA_FACE, -24);
    ASSERT_NE(f.pane, nullptr);
    LOGFONTW logfont = {};
    logfont.lfHeight = -40;
    UnitCopy(logfont.lfFaceName, LF_FACESIZE, TEST_FACE);
    HFONT other = CreateFontIndirectW(&logfont);
    ASSERT_NE(other, nullptr);
    const std::vector<BYTE> codes = Awkward();
    std::vector<uint32_t> pictures[2];
    for (int batched = 0; batched < 2; batched++) {
        FillBox(f.surface.dc, 0, 0, 300, 80, WHITE_BRUSH);
        HFONT previous = SelectStyleFont(f.pane, 0x11);
        SelectObject(f.surface.dc, other);
        SetRunBatching(batched != 0);
        DrawPaneRun(f.pane, codes.data(), (int)codes.size(), 10, 10, 280, 50);
        SetRunBatching(true);
        SelectObject(f.surface.dc, previous);
        pictures[batched].assign(f.surface.bits, f.surface.bits + 300 * 80);
    }
    DeleteObject(other);
    EXPECT_TRUE(pictures[0] == pictures[1]);
    EXPECT_TRUE(FindInk(f.surface, RECT{0, 0, 300, 80}).found);
}

}  // namespace
