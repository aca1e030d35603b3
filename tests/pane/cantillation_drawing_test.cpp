// The marks on a real surface, in each face that carries them: a vowel and
// an accent under one letter apart, postpositive marks at the word's left,
// every mark inside its line, and "Letters Only" drawing the letters alone.
#include <vector>

#include "content/char_tables.h"
#include "pane_fixture.h"
#include "pane/view_units.h"
#include "program/app_state.h"

namespace {

const COLORREF WHITE = RGB(255, 255, 255);
const WCHAR* const MARK_FACES[] = {TEXT("Ezra SIL"), TEXT("Frank Ruehl CLM"), TEXT("Keter YG")};

std::string Name(const WCHAR* face)
{
    std::string s;
    for (; *face != 0; face++)
        s += (char)*face;
    return s;
}

// The ink that `with` has and `without` has not.
InkBox ExtraInk(const TestSurface& with, const TestSurface& without)
{
    InkBox box = {false, 0, 0, 0, 0};
    for (int y = 0; y < with.height; y++) {
        for (int x = 0; x < with.width; x++) {
            if (TestPixel(with, x, y) == WHITE || TestPixel(without, x, y) != WHITE)
                continue;
            if (!box.found)
                box = InkBox{true, x, y, x + 1, y + 1};
            box.left = x < box.left ? x : box.left;
            box.right = x + 1 > box.right ? x + 1 : box.right;
            box.top = y < box.top ? y : box.top;
            box.bottom = y + 1 > box.bottom ? y + 1 : box.bottom;
        }
    }
    return box;
}

bool Overlap(const InkBox& a, const InkBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A run drawn in the plain style's font with the view set, in a box of the
// line height the layout gives marked lines.
struct Drawing {
    PaneFixture f;
    Drawing(const WCHAR* face, int size = -40) : f(400, 160, RECT{0, 0, 400, 160}, face, size) {}
    void Draw(const std::vector<BYTE>& stored, int view, RECT box)
    {
        appState.textView = view;
        HFONT previous = SelectStyleFont(f.pane, STYLE_PLAIN);
        DrawRunByCode(f.pane, stored.data(), (int)stored.size(), box);
        if (previous != nullptr)
            SelectObject(f.pane->dc, previous);
        appState.textView = VIEW_CANTILLATION;
    }
};

// Stored order: a paragraph is kept last code first, so a letter's marks
// and points come before it.
std::vector<BYTE> Stored(std::vector<BYTE> reading)
{
    return std::vector<BYTE>(reading.rbegin(), reading.rend());
}

std::vector<BYTE> With(std::vector<BYTE> codes, std::initializer_list<BYTE> more)
{
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

RECT LineBox(Drawing& d)
{
    // Room above and below the cell for the marks.
    const int h = 2 * d.f.LineHeight(STYLE_PLAIN);
    return RECT{40, 20, 360, 20 + h};
}

TEST(CantillationDrawing, AVowelAndAMarkUnderOneLetterStayApart)
{
    // Reading order: letter, its point, then its mark; between neighbours.
    const struct {
        const char* name;
        std::vector<BYTE> letterAndVowel;
        BYTE mark;
    } cases[] = {
        {"patah and tipeha under bet", {98, 23}, TIPEHA_CODE},
        {"qamats and etnahta under alef", {97, 22}, ETNAHTA_CODE},
        {"patah and meteg under he", {101, 23}, METEG_CODE},
        {"hiriq and munah under yod", {106, 21}, MUNAH_CODE},
        {"sheva and merkha under mem", {111, 27}, MERKHA_CODE},
        {"segol and mahapakh under dalet with dagesh", {71, 25}, MAHAPAKH_CODE},
        {"hataf patah and tevir under ayin", {115, 29}, TEVIR_CODE},
        {"tsere and dehi under nun", {113, 24}, DEHI_CODE},
    };
    for (const WCHAR* face : MARK_FACES) {
        for (const auto& c : cases) {
            SCOPED_TRACE(Name(face) + ": " + c.name);
            Drawing bare(face), vowel(face), marked(face);
            const RECT box = LineBox(bare);
            std::vector<BYTE> reading = {98};
            reading.push_back(c.letterAndVowel[0]);
            bare.Draw(Stored(With(reading, {99})), VIEW_CANTILLATION, box);
            reading.push_back(c.letterAndVowel[1]);
            vowel.Draw(Stored(With(reading, {99})), VIEW_CANTILLATION, box);
            reading.push_back(c.mark);
            marked.Draw(Stored(With(reading, {99})), VIEW_CANTILLATION, box);
            const InkBox vowelInk = ExtraInk(vowel.f.surface, bare.f.surface);
            const InkBox markInk = ExtraInk(marked.f.surface, vowel.f.surface);
            ASSERT_TRUE(vowelInk.found);
            ASSERT_TRUE(markInk.found) << "the mark drew nothing";
            EXPECT_FALSE(Overlap(vowelInk, markInk))
                << "vowel " << vowelInk.left << ".." << vowelInk.right << " x " << vowelInk.top << ".."
                << vowelInk.bottom << ", mark " << markInk.left << ".." << markInk.right << " x " << markInk.top
                << ".." << markInk.bottom;
            EXPECT_GE(markInk.top, box.top);
            EXPECT_LE(markInk.bottom, box.bottom);
        }
    }
}

TEST(CantillationDrawing, PostpositiveMarksSitAtTheWordsLeftAndPrepositiveAtItsRight)
{
    // Bet, resh, alef (reading order), the mark on the last letter or the first.
    const struct {
        const char* name;
        BYTE mark;
        bool onFirst;
    } cases[] = {
        {"pashta", PASHTA_CODE, false},
        {"segolta", SEGOLTA_CODE, false},
        {"zinor", ZINOR_CODE, false},
        {"telisha qetana", TELISHA_QETANA_CODE, false},
        {"telisha gedola", TELISHA_GEDOLA_CODE, true},
        {"yetiv", YETIV_CODE, true},
    };
    for (const WCHAR* face : MARK_FACES) {
        for (const auto& c : cases) {
            SCOPED_TRACE(Name(face) + ": " + c.name);
            Drawing bare(face), marked(face);
            const RECT box = LineBox(bare);
            const std::vector<BYTE> word = {98, 121, 97};
            std::vector<BYTE> withMark = c.onFirst ? std::vector<BYTE>{98, c.mark, 121, 97} : With(word, {c.mark});
            bare.Draw(Stored(word), VIEW_CANTILLATION, box);
            marked.Draw(Stored(withMark), VIEW_CANTILLATION, box);
            const InkBox letters = FindInk(bare.f.surface, RECT{0, 0, 400, 160});
            const InkBox mark = ExtraInk(marked.f.surface, bare.f.surface);
            ASSERT_TRUE(mark.found);
            // The word reads from box.right leftwards: its last letter is at the
            // left of the letters' ink, its first at the right.
            const int alef = bare.f.Width(STYLE_PLAIN, 97);
            const int bet = bare.f.Width(STYLE_PLAIN, 98);
            const int centre2 = mark.left + mark.right;
            if (c.onFirst) {
                EXPECT_GT(centre2, 2 * (box.right - bet / 2)) << "right of the first letter's middle";
                EXPECT_LE(mark.left, letters.right);
            } else {
                EXPECT_LT(centre2, 2 * (letters.left + alef / 2)) << "left of the last letter's middle";
                EXPECT_GE(mark.right, letters.left);
            }
        }
    }
}

// Every mark of a marked paragraph lies inside its own line: nothing is
// clipped at the pane's edges or drawn into the next line.
TEST(CantillationDrawing, EveryMarkStaysInItsLine)
{
    // Words like those of Genesis 1:1 with marks of every kind, in reading
    // order (each letter, its points, its marks), four times over.
    std::vector<BYTE> reading;
    const std::vector<std::vector<BYTE>> words = {
        {98, 27, 121, 22, 66, 24, TIPEHA_CODE, 106, 87},       // bereshit with tipeha
        {69, 22, 121, 22, 97, MERKHA_CODE},                      // bara with merkha
        {97, 30, 109, 31, 101, 21, 106, 110, ETNAHTA_CODE},      // elohim, holam, etnahta
        {97, 24, 87, METEG_CODE},                                // et with meteg
        {101, 22, 65, 22, 111, 22, 106, 21, 110, ZAQEF_QATAN_CODE},  // hashamayim, zaqef
        {102, 24, 97, 24, 87, PASHTA_CODE, PASHTA_CODE},         // ve'et, a doubled pashta
        {101, 22, 97, 22, 121, 22, 118, SOF_PASUQ_CODE},  // ha'arets and sof pasuq
        {109, 31, PASEQ_CODE, 98, 27, TELISHA_GEDOLA_CODE, 121, 23, 100, 23, REVIA_CODE, 110, 31, SEGOLTA_CODE},
    };
    for (const auto& w : words) {
        reading.insert(reading.end(), w.begin(), w.end());
        reading.push_back(SPACE_CODE);
    }
    for (int repeat = 0; repeat < 2; repeat++)
        reading.insert(reading.end(), reading.begin(), reading.end());
    reading.pop_back();
    for (const WCHAR* face : MARK_FACES) {
        SCOPED_TRACE(Name(face));
        PaneFixture f(300, 600, RECT{20, 20, 280, 580}, face, -26);
        StreamBuilder s;
        s.Text(0x31, 0, Stored(reading));  // flush right, reversed
        ASSERT_EQ(f.Lay(s), 0);
        const std::vector<LineRecord> lines = Lines(f.pane);
        ASSERT_GT(lines.size(), 2u);
        PaintPane(f.pane, 1);
        SaveTestSurfacePng(f.surface, (std::string(QM_PICTURE_DIR "/marks_") + Name(face) + ".png").c_str());
        EXPECT_FALSE(FindInk(f.surface, RECT{0, 0, 300, 20}).found) << "ink above the pane";
        EXPECT_FALSE(FindInk(f.surface, RECT{0, 0, 20, 600}).found) << "ink left of the pane";
        EXPECT_FALSE(FindInk(f.surface, RECT{280, 0, 300, 600}).found) << "ink right of the pane";
        // Each line alone: its ink inside its own box.
        int y = 20;
        for (const LineRecord& line : lines) {
            if (y + line.height > 580)
                break;  // whole lines only
            TestSurface alone = CreateTestSurface(300, 600);
            HDC paneDc = f.pane->dc;
            f.pane->dc = alone.dc;
            HFONT previous = SelectStyleFont(f.pane, line.flags);
            const RECT cell = LineDrawBox(&line, line.x, y, line.width);
            DrawPaneRun(f.pane, f.pane->text + line.offset, line.length, line.x, cell.top, line.width,
                        cell.bottom - cell.top);
            if (previous != nullptr)
                SelectObject(alone.dc, previous);
            f.pane->dc = paneDc;
            const InkBox ink = FindInk(alone, RECT{0, 0, 300, 600});
            EXPECT_TRUE(ink.found);
            EXPECT_GE(ink.top, y) << "line at " << y;
            EXPECT_LE(ink.bottom, y + line.height) << "line at " << y;
            DestroyTestSurface(&alone);
            y += line.height;
        }
    }
}

int InkPixels(const TestSurface& s, const TestSurface* without = nullptr)
{
    int n = 0;
    for (int y = 0; y < s.height; y++)
        for (int x = 0; x < s.width; x++)
            n += TestPixel(s, x, y) != WHITE && (without == nullptr || TestPixel(*without, x, y) == WHITE) ? 1 : 0;
    return n;
}

// Every point is drawn whole, in both pointed views: the ink a point (or a
// letter with its dot) adds to a word is all the ink the glyph has drawn
// alone. A holam whose ink lies left of its origin was once cut off.
TEST(CantillationDrawing, NoPointIsClipped)
{
    const struct {
        const char* name;
        std::vector<BYTE> without;  // reading order
        std::vector<BYTE> with;
        WCHAR unit;  // what `with` adds
    } cases[] = {
        {"holam over alef", {97}, {97, 31}, 0x05B9},
        {"holam over he", {101}, {101, 31}, 0x05B9},
        {"holam over mem", {111}, {111, 31}, 0x05B9},
        {"holam over shin", {122}, {122, 31}, 0x05B9},
        {"holam with lamed", {109}, {90}, 0x05B9},
        {"hataf patah under yod", {106}, {106, 29}, 0x05B2},
        {"segol under vav", {102}, {102, 25}, 0x05B6},
        {"shin with its dot", {}, {65}, 0xFB2A},
        {"shin with sin dot", {}, {66}, 0xFB2B},
        {"shin with dagesh and sin dot", {}, {68}, 0xFB2D},
        {"bet with dagesh", {}, {69}, 0xFB31},
    };
    for (const WCHAR* face : MARK_FACES) {
        for (int view : {VIEW_CANTILLATION, VIEW_POINTS}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(Name(face) + (view == VIEW_POINTS ? ", Points: " : ": ") + c.name);
                Drawing bare(face, 48), pointed(face, 48), alone(face, 48);
                const RECT box = LineBox(bare);
                if (!c.without.empty())
                    bare.Draw(Stored(c.without), view, box);
                pointed.Draw(Stored(c.with), view, box);
                HFONT previous = SelectStyleFont(alone.f.pane, STYLE_PLAIN);
                SetBkMode(alone.f.surface.dc, TRANSPARENT);
                ExtTextOutW(alone.f.surface.dc, 200, 60, ETO_IGNORELANGUAGE, nullptr, &c.unit, 1, nullptr);
                if (previous != nullptr)
                    SelectObject(alone.f.pane->dc, previous);
                const int whole = InkPixels(alone.f.surface);
                ASSERT_GT(whole, 0);
                const int added = InkPixels(pointed.f.surface, &bare.f.surface);
                // Pixels shared with the letter's ink (a holam on a lamed's
                // ascender) are not counted as added.
                EXPECT_GE(added * 10, whole * 8) << added << " of the glyph's " << whole << " pixels drawn";
            }
        }
    }
}

// The vowel of a final kaf sits inside the kaf, over the baseline, as the
// fonts and print put it, not beside the stem's foot under the baseline.
TEST(CantillationDrawing, AFinalKafsVowelSitsInItsBowl)
{
    const struct {
        const char* name;
        std::vector<BYTE> bare;
        std::vector<BYTE> pointed;
    } cases[] = {
        {"qamats", {107}, {16}},
        {"sheva", {107}, {18}},
        {"qamats with dagesh", {77}, {17}},
        {"qamats stored apart", {107}, {107, 22}},
    };
    for (const WCHAR* face : MARK_FACES) {
        for (const auto& c : cases) {
            SCOPED_TRACE(Name(face) + ": " + c.name);
            Drawing bare(face, 48), pointed(face, 48);
            const RECT box = LineBox(bare);
            bare.Draw(Stored(c.bare), VIEW_CANTILLATION, box);
            pointed.Draw(Stored(c.pointed), VIEW_CANTILLATION, box);
            const InkBox kaf = FindInk(bare.f.surface, RECT{0, 0, 400, 160});
            const InkBox vowel = ExtraInk(pointed.f.surface, bare.f.surface);
            ASSERT_TRUE(kaf.found);
            ASSERT_TRUE(vowel.found);
            HFONT previous = SelectStyleFont(bare.f.pane, STYLE_PLAIN);
            TEXTMETRICW tm;
            GetTextMetricsW(bare.f.pane->dc, &tm);
            if (previous != nullptr)
                SelectObject(bare.f.pane->dc, previous);
            const int baseline = box.top + (box.bottom - box.top) / 2 - tm.tmHeight / 2 + tm.tmAscent;
            EXPECT_LE(vowel.bottom, baseline + 1) << "under the baseline";
            EXPECT_GT(vowel.top, kaf.top) << "over the roof";
            // Beside a dagesh the bowl's free part is narrow: the vowel's
            // middle stays under the roof.
            EXPECT_GE(vowel.left + vowel.right, 2 * kaf.left);
            EXPECT_LE(vowel.left + vowel.right, 2 * kaf.right);
        }
    }
}

// "Letters Only" draws exactly what the plain letters draw: no point, no
// mark, a dagesh or a dot letter as the plain letter, a maqaf as a space,
// no sof pasuq, and one space where a paseq stood between two.
TEST(CantillationDrawing, LettersOnlyDrawsThePlainLetters)
{
    const std::vector<BYTE> marked = {69, 22, 121, 22, 66, 24, TIPEHA_CODE, 106, 87, SPACE_CODE, 109, 31, 16,
                                      MAQAF_CODE, 88, 111, 23, ETNAHTA_CODE, SPACE_CODE, PASEQ_CODE, SPACE_CODE,
                                      118, 22, SOF_PASUQ_CODE};
    const std::vector<BYTE> plain = {98, 121, 122, 106, 123, SPACE_CODE, 109, 107, SPACE_CODE, 102, 111,
                                     SPACE_CODE, 118};
    for (const WCHAR* face : MARK_FACES) {
        SCOPED_TRACE(Name(face));
        Drawing letters(face), expected(face);
        appState.textView = VIEW_LETTERS;
        // Widths follow the view: both drawn with the table of "Letters Only".
        SetPaneFont(letters.f.pane, &letters.f.pane->fontSpec);
        SetPaneFont(expected.f.pane, &expected.f.pane->fontSpec);
        FillBox(letters.f.surface.dc, 0, 0, 400, 160, WHITE_BRUSH);
        FillBox(expected.f.surface.dc, 0, 0, 400, 160, WHITE_BRUSH);
        const RECT box = {20, 20, 380, 20 + letters.f.LineHeight(STYLE_PLAIN)};
        letters.Draw(Stored(marked), VIEW_LETTERS, box);
        expected.Draw(Stored(plain), VIEW_LETTERS, box);
        appState.textView = VIEW_CANTILLATION;
        int differ = 0;
        for (int y = 0; y < 160; y++)
            for (int x = 0; x < 400; x++)
                differ += TestPixel(letters.f.surface, x, y) != TestPixel(expected.f.surface, x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0);
        if (differ != 0) {
            SaveTestSurfacePng(letters.f.surface, QM_PICTURE_DIR "/letters_only_got.png");
            SaveTestSurfacePng(expected.f.surface, QM_PICTURE_DIR "/letters_only_expected.png");
        }
        EXPECT_TRUE(FindInk(letters.f.surface, RECT{0, 0, 400, 160}).found);
    }
}

}  // namespace

namespace {

// The layout's quick test of a paragraph for marks agrees with what the
// pane places as a mark, code by code.
TEST(CantillationDrawing, TheQuickMarkTestAgreesWithTheDrawing)
{
    for (unsigned code = 0; code < 256; code++)
        EXPECT_EQ(IsPlacedMarkCode(code), UnitsShown(code, 0, VIEW_CANTILLATION).role == ROLE_MARK) << code;
}

}  // namespace
