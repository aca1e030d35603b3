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
    if (p.attribute == TITLE_ATTR) {
        *title = BannerText{p.textLength, text + p.textOffset};
        if (!NextParagraph(&walk, &p))
            return true;
    }
    if (p.attribute == SUBTITLE_ATTR)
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
        MeasureRunWithTable(pane->widthTable, text->first, width, &text->count);
    else
        MeasureRun(pane->dc, text->first, width, &text->count);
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

void DrawBanner(TextPane* pane, BannerText title, BannerText subtitle)
{
    if (pane == nullptr || pane->dc == nullptr || (title.first == nullptr && subtitle.first == nullptr))
        return;
    HDC dc = pane->dc;
    // The style font brings its text colour; the runs set their own.
    const COLORREF oldText = GetTextColor(dc);
    HFONT oldFont = SelectStyleFont(pane, ATTR_SMALLER | SET_TEXT_COLOUR);
    const int rows = title.first != nullptr && subtitle.first != nullptr ? 2 : 1;
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    const int h = metrics.tmHeight;
    const int oldMode = SetBkMode(dc, OPAQUE);

    int titleWidth = 0, subtitleWidth = 0;
    MeasureBannerText(pane, &title, &titleWidth);
    MeasureBannerText(pane, &subtitle, &subtitleWidth);
    // The frame's rings and margins are pixels at 96 DPI.
    const int dpi = appState.dpi;
    const int outer = ScaleForDpi(2, dpi), middle = ScaleForDpi(1, dpi);
    const int frame = 2 * outer + middle;
    int boxWidth = (titleWidth > subtitleWidth ? titleWidth : subtitleWidth) + 2 * h + ScaleForDpi(8, dpi);
    if (boxWidth >= pane->width)
        boxWidth = pane->width;
    RECT box;
    box.left = pane->x + (pane->width - boxWidth) / 2;
    box.right = box.left + boxWidth;
    box.bottom = pane->y + pane->height - ScaleForDpi(2, dpi);
    box.top = box.bottom - rows * h - 2 * frame;

    DrawFrameRing(dc, &box, BANNER_RED, outer);
    DrawFrameRing(dc, &box, BANNER_WHITE, middle);
    DrawFrameRing(dc, &box, BANNER_BLUE, outer);
    HBRUSH yellow = CreateSolidBrush(BANNER_YELLOW);
    if (yellow != nullptr) {
        FillRect(dc, &box, yellow);
        DeleteObject(yellow);
    }
    DrawBannerRow(pane, title, titleWidth, &box, h);
    DrawBannerRow(pane, subtitle, subtitleWidth, &box, h);

    if (oldFont != nullptr)
        SelectObject(dc, oldFont);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldText);
}
