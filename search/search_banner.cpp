#include "search_banner.h"

#include "../content/char_tables.h"
#include "../content/paragraph_stream.h"
#include "../pane/text_pane.h"
#include "../pane/text_runs.h"
#include "../program/app_state.h"

bool FindBannerText(const BYTE* text, BannerText* title, BannerText* subtitle)
{
    *title = BannerText{0, nullptr};
    *subtitle = BannerText{0, nullptr};
    if (text == nullptr)
        return false;
    ParagraphWalk walk = StartParagraphWalk(text);
    Paragraph p;
    if (!NextParagraph(&walk, &p))
        return false;
    if (p.attribute == TITLE_ATTRIBUTE) {
        *title = BannerText{p.textLength, text + p.textOffset};
        if (!NextParagraph(&walk, &p))
            return true;
    }
    if (p.attribute == RANGE_ATTRIBUTE)
        *subtitle = BannerText{p.textLength, text + p.textOffset};
    return title->first != nullptr || subtitle->first != nullptr;
}

void DrawFrameRing(HDC dc, RECT* box, COLORREF colour, int count)
{
    for (int i = 0; i < count; i++) {
        HPEN pen = CreatePen(PS_SOLID, 0, colour);
        if (pen != nullptr) {
            HGDIOBJ old = SelectObject(dc, pen);
            Rectangle(dc, box->left, box->top, box->right, box->bottom);
            SelectObject(dc, old);
            DeleteObject(pen);
        }
        box->left++;
        box->top++;
        box->right--;
        box->bottom--;
    }
}

// Measures a banner text against the pane's width: its width and the codes
// that fit.
static void MeasureBannerText(const TextPane* pane, BannerText* text, int* width)
{
    *width = 0;
    if (text->first == nullptr)
        return;
    *width = pane->width;
    if (appState.fontSpec.charBase == CHAR_BASE_UNICODE)
        MeasureRunWithTable(pane->widthTable, text->first, width, &text->count, pane->view);
    else
        MeasureRun(pane->dc, text->first, width, &text->count, pane->view);
}

// Drawn as the pane draws its lines, code by code for Unicode: a desktop's
// text drawing would turn the stored order of a Hebrew run round.
static void DrawBannerRow(TextPane* pane, const BannerText& text, int width, RECT* box, int h)
{
    if (text.first == nullptr)
        return;
    const int w = box->right - box->left;
    const COLORREF oldText = SetTextColor(pane->dc, BANNER_RED);
    const COLORREF oldBack = SetBkColor(pane->dc, BANNER_YELLOW);
    DrawPaneRun(pane, text.first, text.count, box->left + (w - width) / 2, box->top, width, h);
    SetBkColor(pane->dc, oldBack);
    SetTextColor(pane->dc, oldText);
    box->top += h;
}

void DrawSearchBanner(TextPane* pane)
{
    if (pane == nullptr || pane->dc == nullptr)
        return;
    BannerText title, subtitle;
    if (FindBannerText(pane->text, &title, &subtitle))
        DrawBanner(pane, title, subtitle);
}

// Where the framed box of rows goes, frame included: centred at the pane's
// bottom. *rowCount is cut to the rows the pane holds.
static RECT PlaceBannerBox(const TextPane* pane, const BannerRow* rows, int* rowCount, int h)
{
    const int dpi = appState.dpi;
    const int outer = ScaleForDpi(2, dpi), middle = ScaleForDpi(1, dpi);
    const int frame = 2 * outer + middle;
    const int fit = h > 0 ? (pane->height - ScaleForDpi(2, dpi) - 2 * frame) / h : 0;
    if (*rowCount > fit)
        *rowCount = fit > 0 ? fit : 0;
    const int count = *rowCount;
    int widest = 0;
    for (int i = 0; i < count; i++)
        widest = rows[i].width > widest ? rows[i].width : widest;
    int boxWidth = widest + 2 * h + ScaleForDpi(8, dpi);
    if (boxWidth >= pane->width)
        boxWidth = pane->width;
    RECT box;
    box.left = pane->x + (pane->width - boxWidth) / 2;
    box.right = box.left + boxWidth;
    box.bottom = pane->y + pane->height - ScaleForDpi(2, dpi);
    box.top = box.bottom - count * h - 2 * frame;
    return box;
}

// The framed box of rows, each centred, at the pane's bottom; its rectangle
// (frame included) in *drawn. Rows past the pane's top are left out.
static void DrawBannerBox(TextPane* pane, const BannerRow* rows, int rowCount, int h, RECT* drawn)
{
    HDC dc = pane->dc;
    const int dpi = appState.dpi;
    const int outer = ScaleForDpi(2, dpi), middle = ScaleForDpi(1, dpi);
    RECT box = PlaceBannerBox(pane, rows, &rowCount, h);
    *drawn = box;
    if (rowCount == 0)
        return;

    DrawFrameRing(dc, &box, BANNER_RED, outer);
    DrawFrameRing(dc, &box, BANNER_WHITE, middle);
    DrawFrameRing(dc, &box, BANNER_BLUE, outer);
    HBRUSH yellow = CreateSolidBrush(BANNER_YELLOW);
    if (yellow != nullptr) {
        FillRect(dc, &box, yellow);
        DeleteObject(yellow);
    }
    for (int i = 0; i < rowCount; i++)
        DrawBannerRow(pane, rows[i].text, rows[i].width, &box, h);
}

// The search banner's title reads in the reading text's font, as well as
// the verses at any size and DPI; the week's notice of many lines keeps the
// smaller one.
enum : BYTE { TITLE_BANNER_STYLE = STYLE_PLAIN };

// Selects the banner's font of style and an opaque background; *h gets its
// row height.
static HFONT StartBanner(TextPane* pane, BYTE style, COLORREF* oldText, int* oldMode, int* h)
{
    // The style font brings its text colour; the runs set their own.
    *oldText = GetTextColor(pane->dc);
    HFONT oldFont = SelectStyleFont(pane, style | SET_TEXT_COLOUR);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(pane->dc, &metrics);
    *h = metrics.tmHeight;
    *oldMode = SetBkMode(pane->dc, OPAQUE);
    return oldFont;
}

static void EndBanner(TextPane* pane, HFONT oldFont, COLORREF oldText, int oldMode)
{
    if (oldFont != nullptr)
        SelectObject(pane->dc, oldFont);
    SetBkMode(pane->dc, oldMode);
    SetTextColor(pane->dc, oldText);
}

// The rows of a title and a subtitle (either may be empty), measured in
// the banner's font; returns their count.
static int TitleRows(const TextPane* pane, BannerText title, BannerText subtitle, BannerRow rows[2])
{
    int count = 0;
    const BannerText texts[2] = {title, subtitle};
    for (const BannerText& text : texts) {
        if (text.first == nullptr)
            continue;
        rows[count].text = text;
        MeasureBannerText(pane, &rows[count].text, &rows[count].width);
        count++;
    }
    return count;
}

int SearchBannerTop(TextPane* pane)
{
    if (pane == nullptr)
        return 0;
    BannerText title, subtitle;
    if (pane->dc == nullptr || !FindBannerText(pane->text, &title, &subtitle))
        return pane->y + pane->height;
    COLORREF oldText = 0;
    int oldMode = 0, h = 0;
    HFONT oldFont = StartBanner(pane, TITLE_BANNER_STYLE, &oldText, &oldMode, &h);
    BannerRow rows[2];
    int count = TitleRows(pane, title, subtitle, rows);
    const RECT box = PlaceBannerBox(pane, rows, &count, h);
    EndBanner(pane, oldFont, oldText, oldMode);
    return count > 0 ? box.top : pane->y + pane->height;
}

void DrawBanner(TextPane* pane, BannerText title, BannerText subtitle)
{
    if (pane == nullptr || pane->dc == nullptr || (title.first == nullptr && subtitle.first == nullptr))
        return;
    COLORREF oldText = 0;
    int oldMode = 0, h = 0;
    HFONT oldFont = StartBanner(pane, TITLE_BANNER_STYLE, &oldText, &oldMode, &h);
    BannerRow rows[2];
    const int count = TitleRows(pane, title, subtitle, rows);
    RECT drawn;
    DrawBannerBox(pane, rows, count, h, &drawn);
    EndBanner(pane, oldFont, oldText, oldMode);
}
