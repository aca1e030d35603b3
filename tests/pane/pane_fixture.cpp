/*
 * Builds the inputs and readings that the pane tests share. StreamBuilder collects paragraph
 * records as bytes, and Finish copies them into a zeroed malloc'd block. PaneFixture::Lay hands
 * that block to LayoutText, which takes it on success; on failure Lay frees it. The fixture resets
 * the global appState and writes the pane's font into it before the pane is created. Its
 * destructor resets appState again, so no test's font leaks into the next. Width and metric
 * readers select a style's font, then put the DC's earlier font back.
 */
#include "pane_fixture.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "content/section_loader.h"
#include "program/app_state.h"

const WCHAR* const TEST_FACE = TEXT("Frank Ruehl CLM");
const WCHAR* const MONO_FACE = TEXT("Miriam Mono CLM");

// A text record is attribute, indent, the codes, then a 0 byte. Text(0x31, 0, Codes("ab")) appends
// 0x31, 0, 97, 98, 0.
StreamBuilder& StreamBuilder::Text(BYTE attribute, BYTE indent, const std::vector<BYTE>& codes)
{
    bytes.push_back(attribute);
    bytes.push_back(indent);
    bytes.insert(bytes.end(), codes.begin(), codes.end());
    bytes.push_back(0);
    return *this;
}

// A rule record is three bytes: attribute, length and a 0.
StreamBuilder& StreamBuilder::Rule(BYTE attribute, BYTE length)
{
    bytes.push_back(attribute);
    bytes.push_back(length);
    bytes.push_back(0);
    return *this;
}

BYTE* StreamBuilder::Finish() const
{
    // The extra byte is the stream's end marker. The memset below makes it and the guard bytes
    // zero. Five record bytes give a block of 6 + STREAM_GUARD_BYTES.
    const size_t size = bytes.size() + 1 + STREAM_GUARD_BYTES;
    BYTE* block = (BYTE*)malloc(size);
    if (block == nullptr)
        return nullptr;
    memset(block, 0, size);
    if (!bytes.empty())
        memcpy(block, bytes.data(), bytes.size());
    return block;
}

std::vector<BYTE> Codes(const char* s)
{
    std::vector<BYTE> out;
    for (; *s != 0; s++)
        out.push_back(*s >= 'a' && *s <= 'z' ? (BYTE)(97 + (*s - 'a')) : (BYTE)*s);
    return out;
}

PaneFixture::PaneFixture(int surfaceWidth, int surfaceHeight, RECT box, const WCHAR* face, int size, int charBase,
                         int capacity)
{
    surface = CreateTestSurface(surfaceWidth, surfaceHeight);
    appState = AppState();
    UnitCopy(appState.fontSpec.faceName, FACE_NAME_UNITS, face);
    appState.fontSpec.size = size;
    appState.fontSpec.charBase = charBase;
    // Without a DC the pane stays null, and the destructor still passes it to DestroyTextPane.
    pane = surface.dc != nullptr ? CreateTextPane(surface.dc, &box, &appState.fontSpec, capacity) : nullptr;
    // The layout's arithmetic is tested from the pane's left edge; the
    // margin a new pane keeps has its own test.
    if (pane != nullptr)
        pane->leftMargin = 0;
}

PaneFixture::~PaneFixture()
{
    DestroyTextPane(pane, 1);
    DestroyTestSurface(&surface);
    // appState is shared by every test in the process.
    appState = AppState();
}

int PaneFixture::Lay(const StreamBuilder& stream)
{
    BYTE* text = stream.Finish();
    const int result = LayoutText(pane, text, 1);
    if (result != 0)
        free(text);
    return result;
}

const uint16_t* PaneFixture::Widths(BYTE style)
{
    // Selecting the style loads that style's table into pane->widthTable. Only the DC's font is
    // restored afterwards; the table stays.
    HFONT previous = SelectStyleFont(pane, style);
    if (previous != nullptr)
        SelectObject(pane->dc, previous);
    return pane->widthTable;
}

int PaneFixture::WidthOf(BYTE style, const std::vector<BYTE>& codes)
{
    const uint16_t* table = Widths(style);
    int sum = 0;
    // Codes outside the table's range add nothing, so a stored 0 or 200 counts as width 0.
    for (BYTE b : codes)
        if (b >= FIRST_WIDTH_CODE && b < FIRST_WIDTH_CODE + WIDTH_TABLE_CODES)
            sum += table[b - FIRST_WIDTH_CODE];
    return sum;
}

static TEXTMETRICW Metrics(TextPane* pane, BYTE style)
{
    TEXTMETRICW metrics;
    // Zeroed first, so if GetTextMetricsW fails the readers get 0.
    memset(&metrics, 0, sizeof metrics);
    HFONT previous = SelectStyleFont(pane, style);
    GetTextMetricsW(pane->dc, &metrics);
    if (previous != nullptr)
        SelectObject(pane->dc, previous);
    return metrics;
}

int PaneFixture::LineHeight(BYTE style)
{
    return Metrics(pane, style).tmHeight;
}

int PaneFixture::MaxCharWidth(BYTE style)
{
    return Metrics(pane, style).tmMaxCharWidth;
}

std::vector<LineRecord> Lines(const TextPane* pane)
{
    std::vector<LineRecord> out;
    if (pane == nullptr || pane->lines == nullptr)
        return out;
    // The closing record, whose flags are 0, ends the walk and is not copied.
    for (const LineRecord* line = pane->lines; line->flags != 0; line++)
        out.push_back(*line);
    return out;
}

std::string Describe(const LineRecord& line)
{
    char buffer[96];
    // Output longer than the buffer is cut by snprintf, not overrun.
    snprintf(buffer, sizeof buffer, "{offset %u, length %u, x %u, hang %u, width %u, height %u, flags 0x%02X}",
             line.offset, line.length, line.x, line.hangWidth, line.width, line.height, line.flags);
    return buffer;
}
