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

// Where a banner goes and what it holds, measured in its font.
struct BannerLayout {
    RECT box;          // the frame's outer edge
    int rowHeight;     // of the banner's font
    int titleWidth;
    int subtitleWidth;
    int ring;          // pixels of the red and of the blue ring
    int middleRing;    // of the white one
};

// The banner's font is the reading text's, so that the title reads as well
// as the verses at any size and DPI; it follows the pane's font setting.
static HFONT SelectBannerFont(TextPane* pane)
{
    return SelectStyleFont(pane, STYLE_PLAIN | SET_TEXT_COLOUR);
}

// With the banner's font selected: the box centred at the pane's bottom.
// The texts are cut to the codes that fit the pane's width.
static BannerLayout LayBannerOut(TextPane* pane, BannerText* title, BannerText* subtitle)
{
    BannerLayout layout = {};
    TEXTMETRICW metrics = {};
    GetTextMetricsW(pane->dc, &metrics);
    layout.rowHeight = metrics.tmHeight;
    const int h = layout.rowHeight;
    const int rows = title->first != nullptr && subtitle->first != nullptr ? 2 : 1;
    MeasureBannerText(pane, title, &layout.titleWidth);
    MeasureBannerText(pane, subtitle, &layout.subtitleWidth);
    // The frame's rings and margins are pixels at 96 DPI.
    const int dpi = appState.dpi;
    layout.ring = ScaleForDpi(2, dpi);
    layout.middleRing = ScaleForDpi(1, dpi);
    const int frame = 2 * layout.ring + layout.middleRing;
    const int widest = layout.titleWidth > layout.subtitleWidth ? layout.titleWidth : layout.subtitleWidth;
    int boxWidth = widest + 2 * h + ScaleForDpi(8, dpi);
    if (boxWidth >= pane->width)
        boxWidth = pane->width;
    layout.box.left = pane->x + (pane->width - boxWidth) / 2;
    layout.box.right = layout.box.left + boxWidth;
    layout.box.bottom = pane->y + pane->height - ScaleForDpi(2, dpi);
    layout.box.top = layout.box.bottom - rows * h - 2 * frame;
    return layout;
}

int SearchBannerTop(TextPane* pane)
{
    if (pane == nullptr)
        return 0;
    const int paneBottom = pane->y + pane->height;
    BannerText title, subtitle;
    if (pane->dc == nullptr || !FindBannerText(pane->text, &title, &subtitle))
        return paneBottom;
    HFONT oldFont = SelectBannerFont(pane);
    const BannerLayout layout = LayBannerOut(pane, &title, &subtitle);
    if (oldFont != nullptr)
        SelectObject(pane->dc, oldFont);
    return layout.box.top;
}

void DrawBanner(TextPane* pane, BannerText title, BannerText subtitle)
{
    if (pane == nullptr || pane->dc == nullptr || (title.first == nullptr && subtitle.first == nullptr))
        return;
    HDC dc = pane->dc;
    // The style font brings its text colour; the runs set their own.
    const COLORREF oldText = GetTextColor(dc);
    HFONT oldFont = SelectBannerFont(pane);
    const int oldMode = SetBkMode(dc, OPAQUE);
    const BannerLayout layout = LayBannerOut(pane, &title, &subtitle);
    RECT box = layout.box;
    DrawFrameRing(dc, &box, BANNER_RED, layout.ring);
    DrawFrameRing(dc, &box, BANNER_WHITE, layout.middleRing);
    DrawFrameRing(dc, &box, BANNER_BLUE, layout.ring);
    HBRUSH yellow = CreateSolidBrush(BANNER_YELLOW);
    if (yellow != nullptr) {
        FillRect(dc, &box, yellow);
        DeleteObject(yellow);
    }
    DrawBannerRow(pane, title, layout.titleWidth, &box, layout.rowHeight);
    DrawBannerRow(pane, subtitle, layout.subtitleWidth, &box, layout.rowHeight);

    if (oldFont != nullptr)
        SelectObject(dc, oldFont);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldText);
}
