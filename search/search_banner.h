// The framed box at the bottom of a pane that names the section of a search
// hit: a red, white and blue frame around the title (and subtitle) in red on
// yellow. Drawn straight onto the pane's DC; it stays until the pane is next
// painted.
#pragma once

#include "../platform/platform.h"

struct TextPane;

constexpr COLORREF BANNER_RED = 0x0000FF;
constexpr COLORREF BANNER_WHITE = 0xFFFFFF;
constexpr COLORREF BANNER_BLUE = 0xFF0000;
constexpr COLORREF BANNER_YELLOW = 0x00FFFF;

// A run of a stream's codes: count codes from first; count 0 for none.
struct BannerText {
    int count;
    const BYTE* first;
};

// A row of a banner: its codes, and their width.
struct BannerRow {
    BannerText text;
    int width;
};

// The title and subtitle of a stream (followed by STREAM_GUARD_BYTES zeros).
// Returns false when it has neither.
bool FindBannerText(const BYTE* text, BannerText* title, BannerText* subtitle);
// count nested one-pixel rectangles in colour, shrinking box by a pixel on
// every side after each (also when a pen cannot be made).
// @param[in,out] box
void DrawFrameRing(HDC dc, RECT* box, COLORREF colour, int count);
// A banner of the given lines (either may be empty), centred at the pane's
// bottom, in the reading text's font: the search banner.
void DrawBanner(TextPane* pane, BannerText title, BannerText subtitle);
// The banner of the pane's text, centred at the pane's bottom (2 pixels
// above it): rows of the reading text's font (its plain style, at the
// pane's size and the DPI) plus 10 pixels high, as wide as its widest text
// plus two rows and 8 pixels, at most the pane's width. The pixels are at
// 96 DPI and scale with appState.dpi.
void DrawSearchBanner(TextPane* pane);
// The y of the top edge of the banner DrawSearchBanner would draw; the
// pane's bottom when its text has none.
int SearchBannerTop(TextPane* pane);
