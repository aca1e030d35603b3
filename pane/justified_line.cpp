// The scroll pane's lines run from edge to edge, as a scroll's columns do:
// every line but a paragraph's last is drawn word by word with its spaces
// widened to fill the pane's width.
#include "justified_line.h"

#include "../content/char_tables.h"
#include "../content/paragraph_stream.h"
#include "../content/scroll_text.h"
#include "../content/shown_view.h"
#include "placed_run.h"
#include "text_pane.h"
#include "text_runs.h"

enum { UNBOUNDED_ROOM = 0x7FFF };

bool LineJustified(const TextPane* pane, const LineRecord* line)
{
    if (pane->view != VIEW_SCROLL || line->length == 0 || line->hangWidth != 0)
        return false;
    // A paragraph stored last code first lays its later lines at lower
    // offsets: the next record starting higher belongs to another one.
    const LineRecord* next = line + 1;
    return next->flags != 0 && next->offset < line->offset;
}

// A space beside a closed section's gap keeps its width: the gap is measured.
static bool Stretches(const BYTE* run, int i, int count)
{
    return run[i] == SPACE_CODE && (i == 0 || run[i - 1] != SCROLL_GAP_CODE)
           && (i + 1 >= count || run[i + 1] != SCROLL_GAP_CODE);
}

static int WordLength(const BYTE* run, int from, int count)
{
    int n = 0;
    while (from + n < count && run[from + n] != SPACE_CODE)
        n++;
    return n;
}

// Each word of the line where the pane draws it: its first code's index
// in the line, its codes, its left edge and width. A line that is not
// justified keeps its own spaces.
typedef void (*WordVisitor)(void* context, TextPane* pane, const LineRecord* line, int from, int n, int x, int width);

static void WalkWords(TextPane* pane, const LineRecord* line, WordVisitor visit, void* context)
{
    const BYTE* run = pane->text + line->offset;
    const int count = line->length;
    int spaces = 0;
    const bool justified = LineJustified(pane, line);
    for (int i = 0; i < count && justified; i++)
        spaces += Stretches(run, i, count) ? 1 : 0;
    const int left = pane->x + PaneTextLeft(pane);
    int extra = line->x - left;
    if (extra < 0 || spaces == 0)
        extra = 0;
    int x = extra > 0 ? left : line->x;
    int spread = 0;  // spaces widened so far
    for (int i = 0; i < count;) {
        if (run[i] == SPACE_CODE) {
            x += pane->widthTable[SPACE_CODE - FIRST_WIDTH_CODE];
            if (extra > 0 && Stretches(run, i, count)) {
                // Each space's share, the remainder spread from the left.
                x += extra * (spread + 1) / spaces - extra * spread / spaces;
                spread++;
            }
            i++;
            continue;
        }
        int n = WordLength(run, i, count);
        int width = UNBOUNDED_ROOM;
        MeasureRunWithTable(pane->widthTable, run + i, &width, &n, pane->view);
        if (n == 0)
            break;
        visit(context, pane, line, i, n, x, width);
        x += width;
        i += n;
    }
}

enum { WORDS_BATCHED = 64 };

// The words of a line drawn in batches of many words where drawing batches.
struct LineDrawing {
    int lineTop;
    bool highlight;
    FontCacheEntry* entry;  // or null: word by word
    PlacedRun words[WORDS_BATCHED];
    int n;
};

static void DrawWords(TextPane* pane, LineDrawing* drawing)
{
    DrawRunsPlaced(pane, drawing->entry, drawing->words, drawing->n);
    drawing->n = 0;
}

static void DrawWord(void* context, TextPane* pane, const LineRecord* line, int from, int n, int x, int width)
{
    LineDrawing* drawing = (LineDrawing*)context;
    const BYTE* word = pane->text + line->offset + from;
    if (drawing->highlight) {
        PaintHighlightedRun(pane, word, n, x, drawing->lineTop, line);
        return;
    }
    const RECT cell = LineDrawBox(line, x, drawing->lineTop, width);
    if (drawing->entry == nullptr) {
        DrawPaneRun(pane, word, n, cell.left, cell.top, width, cell.bottom - cell.top);
        return;
    }
    if (drawing->n == WORDS_BATCHED)
        DrawWords(pane, drawing);
    drawing->words[drawing->n++] = PlacedRun{word, n, cell};
}

void DrawJustifiedLine(TextPane* pane, const LineRecord* line, int lineTop, bool highlight)
{
    LineDrawing drawing;
    drawing.lineTop = lineTop;
    drawing.highlight = highlight;
    drawing.entry = highlight ? nullptr : BatchingEntry(pane);
    drawing.n = 0;
    WalkWords(pane, line, DrawWord, &drawing);
    if (drawing.n > 0)
        DrawWords(pane, &drawing);
}

struct WordFinding {
    int px;
    int found;     // the nearest word's first code, as a text offset
    int distance;  // its distance from px
};

static void NearestWord(void* context, TextPane* pane, const LineRecord* line, int from, int n, int x, int width)
{
    WordFinding* finding = (WordFinding*)context;
    const int distance = finding->px < x ? x - finding->px : finding->px >= x + width ? finding->px - x - width + 1 : 0;
    if (finding->found < 0 || distance < finding->distance) {
        finding->found = line->offset + from;
        finding->distance = distance;
    }
}

int ScrollPaneWordAt(TextPane* pane, int px, int py)
{
    if (pane == nullptr || pane->view != VIEW_SCROLL || pane->lines == nullptr || pane->text == nullptr
        || pane->widthTable == nullptr)
        return -1;
    unsigned units = 0;
    const LineRecord* line = pane->lines;
    while (line->flags != 0 && units < pane->topLine) {
        units++;
        line++;
    }
    int y = pane->y;
    for (; line->flags != 0 && y < pane->y + pane->height; line++) {
        if (py >= y && py < y + line->height && line->length > 0) {
            WordFinding finding = {px, -1, 0};
            WalkWords(pane, line, NearestWord, &finding);
            return finding.found;
        }
        y += line->height;
    }
    return -1;
}
