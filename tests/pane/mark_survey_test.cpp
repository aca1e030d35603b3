// The marks over whole passages of the book, on a real surface, in each face
// that carries them, at two sizes and two DPIs: how many accents below
// still go under their vowel instead of beside it, whether any mark's ink
// touches other ink, and how tall the lines are against the Points view.
#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include "content/char_tables.h"
#include "content/section_loader.h"
#include "pane/placed_run.h"
#include "pane/run_walk.h"
#include "pane/view_units.h"
#include "pane_fixture.h"
#include "program/app_state.h"

namespace {

const WCHAR* const MARK_FACES[] = {TEXT("Ezra SIL"), TEXT("Frank Ruehl CLM"), TEXT("Keter YG")};

std::string Name(const WCHAR* face)
{
    std::string s;
    for (; *face != 0; face++)
        s += (char)*face;
    return s;
}

// A unit the walk placed, with its ink pixels on the page.
struct Placed {
    UnitDraw draw;
    InkRect ink;  // its ink box as measured
    InkRect box;  // of its pixels (those at least half covered); right and bottom exclusive
    std::vector<POINT> pixels;
};

struct Picture {
    int left = 0;  // of the top-left pixel, from the pen
    int top = 0;   // from the cell's top
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
};

// The ink pixels of units as GDI's one-bit glyph pictures have them.
struct Pictures {
    HDC dc;
    int ascent;
    std::map<WCHAR, Picture> known;

    const Picture& Of(WCHAR unit)
    {
        auto found = known.find(unit);
        if (found != known.end())
            return found->second;
        Picture& p = known[unit];
        GLYPHMETRICS m;
        const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        const DWORD size = GetGlyphOutlineW(dc, unit, GGO_BITMAP, &m, 0, nullptr, &identity);
        if (size == GDI_ERROR || size == 0)
            return p;
        std::vector<BYTE> bits(size);
        if (GetGlyphOutlineW(dc, unit, GGO_BITMAP, &m, size, bits.data(), &identity) != size)
            return p;
        p.left = m.gmptGlyphOrigin.x;
        p.top = ascent - m.gmptGlyphOrigin.y;
        p.width = (int)m.gmBlackBoxX;
        p.height = (int)m.gmBlackBoxY;
        const int rowBytes = (p.width + 31) / 32 * 4;
        p.ink.resize((size_t)p.width * p.height);
        for (int y = 0; y < p.height; y++)
            for (int x = 0; x < p.width; x++)
                p.ink[(size_t)y * p.width + x] = (bits[(size_t)y * rowBytes + x / 8] & (0x80 >> (x % 8))) != 0;
        return p;
    }
};

struct Collector {
    Pictures* pictures;
    const PlacedGlyphs* placed;
    std::vector<Placed> units;
};

void Collect(void* context, const UnitDraw& draw)
{
    Collector* c = (Collector*)context;
    if (!draw.placed)
        return;
    const Picture& p = c->pictures->Of(draw.unit);
    Placed placed;
    placed.draw = draw;
    const PlacedUnit& u = c->placed->units[draw.code][draw.second];
    placed.ink = InkRect{draw.penX + u.inkLeft, draw.penY + u.inkTop, draw.penX + u.inkRight, draw.penY + u.inkBottom};
    placed.box = InkRect{0, 0, 0, 0};
    bool any = false;
    for (int y = 0; y < p.height; y++) {
        for (int x = 0; x < p.width; x++) {
            if (!p.ink[(size_t)y * p.width + x])
                continue;
            const POINT at = {draw.penX + p.left + x, draw.penY + p.top + y};
            placed.pixels.push_back(at);
            if (!any)
                placed.box = InkRect{at.x, at.y, at.x + 1, at.y + 1};
            any = true;
            placed.box.left = at.x < placed.box.left ? at.x : placed.box.left;
            placed.box.right = at.x + 1 > placed.box.right ? at.x + 1 : placed.box.right;
            placed.box.top = at.y < placed.box.top ? at.y : placed.box.top;
            placed.box.bottom = at.y + 1 > placed.box.bottom ? at.y + 1 : placed.box.bottom;
        }
    }
    if (u.inkRight > u.inkLeft)
        c->units.push_back(placed);
}

// Whether a pixel of a lies on or beside (edge to edge) a pixel of b.
bool Touch(const Placed& a, const Placed& b)
{
    if (a.pixels.empty() || b.pixels.empty() || !InksMeet(a.box, b.box, 2))
        return false;
    const int w = b.box.right - b.box.left + 2;
    const int h = b.box.bottom - b.box.top + 2;
    std::vector<bool> grid((size_t)w * h);
    for (const POINT& p : b.pixels)
        grid[(size_t)(p.y - b.box.top + 1) * w + (p.x - b.box.left + 1)] = true;
    const int steps[5][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const POINT& p : a.pixels) {
        for (const auto& s : steps) {
            const int x = p.x + s[0] - b.box.left + 1;
            const int y = p.y + s[1] - b.box.top + 1;
            if (x >= 0 && y >= 0 && x < w && y < h && grid[(size_t)y * w + x])
                return true;
        }
    }
    return false;
}

struct Survey {
    int below = 0;     // accents below
    int stacked = 0;   // of them under a point of their letter
    int contacts = 0;  // marks whose ink touches other ink
    int closeLines = 0;  // marks within the gap of the next or last line's ink
    std::string firstContact;
};

// The letter each code of a run rides on: the index of the nearest letter
// stored after it.
std::vector<int> Clusters(const BYTE* codes, int count)
{
    std::vector<int> owner((size_t)count, -1);
    int letter = -1;
    for (int i = count - 1; i >= 0; i--) {
        if (ClassOfCode(codes[i]) == CODE_LETTER)
            letter = i;
        owner[(size_t)i] = letter;
    }
    return owner;
}

bool InFinalKafBowl(const Placed& point)
{
    const WCHAR letter = UnitsShown(point.draw.code, 0, VIEW_CANTILLATION).second;
    return point.draw.second == 0 && (letter == 0x05DA || letter == 0xFB3A);
}

void SurveyLine(const std::vector<Placed>& units, const BYTE* codes, int count, Survey* s)
{
    const std::vector<int> owner = Clusters(codes, count);
    for (size_t m = 0; m < units.size(); m++) {
        const Placed& mark = units[m];
        if (!mark.draw.mark)
            continue;
        for (size_t o = 0; o < units.size(); o++) {
            if (o != m && Touch(mark, units[o])) {
                if (s->contacts++ == 0) {
                    char line[160];
                    snprintf(line, sizeof line, "code %d at index %d touches U+%04X of index %d", mark.draw.code,
                             mark.draw.index, units[o].draw.unit, units[o].draw.index);
                    s->firstContact = line;
                }
                break;
            }
        }
        if (ClassOfCode(mark.draw.code) != CODE_MARK_BELOW)
            continue;
        s->below++;
        for (const Placed& p : units) {
            const bool point = p.draw.unit >= 0x05B0 && p.draw.unit <= 0x05BB && p.draw.unit != 0x05B9;
            if (!point || p.draw.index < 0 || owner[(size_t)p.draw.index] != owner[(size_t)mark.draw.index])
                continue;
            // A final kaf's vowel sits in its bowl, in the letters' row: an
            // accent under the letter makes no second row under it.
            if (InFinalKafBowl(p))
                continue;
            if (mark.ink.top >= p.ink.bottom && mark.ink.left < p.ink.right && p.ink.left < mark.ink.right) {
                s->stacked++;
                break;
            }
        }
    }
}

// The ink of a line's body: its units and the rows of their pixels.
struct LineInk {
    std::vector<Placed> units;
    int top;
    int bottom;
};

// A section, or its first chapter only.
struct Passage {
    const char* name;
    int section;
    bool firstChapter;
};

// The reading-order first code of a paragraph and the one after it.
bool StartsWithVerseOne(const BYTE* text, const Paragraph& p)
{
    if (p.textLength < 2)
        return false;
    const BYTE* t = text + p.textOffset;
    if ((p.attribute & ATTR_REVERSED) != 0)
        return t[p.textLength - 1] == ALEF_CODE && t[p.textLength - 2] == SPACE_CODE;
    return t[0] == ALEF_CODE && t[1] == SPACE_CODE;
}

BYTE* PassageStream(const Passage& passage)
{
    BYTE* text = LoadSection(passage.section, nullptr);
    if (text == nullptr || !passage.firstChapter)
        return text;
    ParagraphWalk walk = StartParagraphWalk(text);
    Paragraph p;
    int verseOnes = 0;
    size_t at = walk.next;
    while (NextParagraph(&walk, &p)) {
        if (StartsWithVerseOne(text, p) && ++verseOnes == 2) {
            text[at] = 0;  // the end marker before the next chapter's first verse
            break;
        }
        at = walk.next;
    }
    return text;
}

struct Config {
    const WCHAR* face;
    int size;
    int dpi;
};

struct PaneSurvey {
    Survey survey;
    int units = 0;        // line units the passage takes at the cantillation view's pitch
    long long height = 0; // its pixels
    long long pointsHeight = 0;  // the same text's in the Points view
};

long long LaidHeight(TextPane* pane)
{
    long long h = 0;
    for (const LineRecord* line = pane->lines; line->flags != 0; line++)
        h += line->height + ((line->flags & ATTR_BLANK_AFTER) != 0 ? BlankHeight(line) : 0);
    return h;
}

PaneSurvey SurveyPassage(const Passage& passage, const Config& c)
{
    PaneSurvey out;
    const int width = 560 * c.dpi / 96;
    PaneFixture f(width + 20, 200, RECT{10, 10, 10 + width, 190}, c.face, c.size);
    appState.dpi = c.dpi;
    f.pane->view = VIEW_POINTS;
    SetPaneFont(f.pane, &f.pane->fontSpec);
    BYTE* text = PassageStream(passage);
    if (text == nullptr || LayoutText(f.pane, text, 1) != 0) {
        free(text);
        ADD_FAILURE() << "no layout";
        return out;
    }
    out.pointsHeight = LaidHeight(f.pane);
    f.pane->view = VIEW_CANTILLATION;
    SetPaneFont(f.pane, &f.pane->fontSpec);
    LayoutText(f.pane, f.pane->text, 0);
    out.height = LaidHeight(f.pane);

    std::vector<LineInk> lines;
    int y = 0;
    for (const LineRecord* line = f.pane->lines; line->flags != 0; line++) {
        HFONT previous = SelectStyleFont(f.pane, line->flags);
        TEXTMETRICW tm;
        GetTextMetricsW(f.pane->dc, &tm);
        Pictures pictures = {f.pane->dc, tm.tmAscent, {}};
        Collector collector = {&pictures, PaneGlyphs(f.pane), {}};
        const BYTE* body = f.pane->text + line->offset;
        if (line->hangWidth != 0 && (line->flags & ATTR_REVERSED) == 0) {
            while (*body != 0 && *body != SPACE_CODE)
                body++;
            while (*body == SPACE_CODE)
                body++;
        }
        const RECT box = LineDrawBox(line, line->x, y, line->width);
        RECT bounds = PaneBounds(f.pane);
        bounds.top = box.top - 4 * line->height;
        bounds.bottom = box.bottom + 4 * line->height;
        WalkRunByCode(f.pane->widthTable, PaneGlyphs(f.pane), body, line->length, box, bounds, f.pane->view, Collect,
                      &collector);
        if (previous != nullptr)
            SelectObject(f.pane->dc, previous);
        SurveyLine(collector.units, body, line->length, &out.survey);
        LineInk ink = {collector.units, y, y + line->height};
        const int gap = PaneGlyphs(f.pane)->gap;
        // No mark within the gap of the ink of the line right above, nor
        // that line's marks within the gap of this one's ink; each line's
        // ink inside its own box but for the marks that hang below it.
        if (!lines.empty() && lines.back().bottom == y) {
            for (const Placed& a : lines.back().units)
                for (const Placed& b : ink.units)
                    if ((a.draw.mark || b.draw.mark) && InksMeet(a.ink, b.ink, gap))
                        out.survey.closeLines++;
        }
        for (const Placed& u : ink.units)
            if (u.ink.top < y || u.ink.bottom > y + (u.draw.mark ? LineReach(line) : line->height))
                out.survey.closeLines++;
        lines.push_back(ink);
        y += line->height + ((line->flags & ATTR_BLANK_AFTER) != 0 ? BlankHeight(line) : 0);
    }
    return out;
}

const Passage PASSAGES[] = {
    {"Genesis 1", 1, true},
    {"Isaiah 42", 2, false},
    {"Deuteronomy 32", 105, false},
};

TEST(MarkSurvey, AccentsBelowGoBesideTheirVowelAndNoMarkTouchesInk)
{
    int allBelow = 0, allStacked = 0;
    for (const WCHAR* face : MARK_FACES) {
        for (int size : {14, 20}) {
            for (int dpi : {96, 192}) {
                const Config c = {face, size, dpi};
                Survey total;
                long long height = 0, pointsHeight = 0;
                for (const Passage& passage : PASSAGES) {
                    SCOPED_TRACE(Name(face) + " " + std::to_string(size) + " at " + std::to_string(dpi) + ": "
                                 + passage.name);
                    const PaneSurvey s = SurveyPassage(passage, c);
                    total.below += s.survey.below;
                    total.stacked += s.survey.stacked;
                    total.contacts += s.survey.contacts;
                    total.closeLines += s.survey.closeLines;
                    if (total.firstContact.empty())
                        total.firstContact = s.survey.firstContact;
                    height += s.height;
                    pointsHeight += s.pointsHeight;
                }
                printf("%-16s %2d %3d dpi: %4d of %5d accents below stacked (%.1f%%), %d contacts, %d near "
                       "lines, height %.2fx the Points view's\n",
                       Name(face).c_str(), size, dpi, total.stacked, total.below,
                       total.below != 0 ? 100.0 * total.stacked / total.below : 0.0, total.contacts,
                       total.closeLines, pointsHeight != 0 ? (double)height / pointsHeight : 0.0);
                if (!total.firstContact.empty())
                    printf("   first contact: %s\n", total.firstContact.c_str());
                SCOPED_TRACE(Name(face) + " " + std::to_string(size) + " at " + std::to_string(dpi));
                EXPECT_EQ(total.closeLines, 0) << "marks within the gap of another line's ink";
                EXPECT_EQ(total.contacts, 0) << total.firstContact;
                // Print stacks none; under a narrow letter whose neighbours'
                // vowels leave no free column in the vowels' row, nor one a
                // row lower, a few stack.
                EXPECT_LE(total.stacked * 100, total.below * 3) << "accents below stacked under their vowel";
                allBelow += total.below;
                allStacked += total.stacked;
                EXPECT_GE(height, pointsHeight);
                // Lines close to the Points view's: once they were 1.35 to 1.7
                // times as tall, and 1.14 while each line kept its marks below.
                EXPECT_LE(height * 100, pointsHeight * 110);
            }
        }
    }
    EXPECT_LE(allStacked * 100, allBelow * 3) << allStacked << " of " << allBelow << " accents below stacked in all";
}

}  // namespace
