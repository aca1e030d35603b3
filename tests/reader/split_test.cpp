// The "Bottom" popup's split commands lay the panes out again.
#include "content/paragraph_stream.h"
#include "reader_fixture.h"

namespace {

TEST_F(Reader, SplitCommandsShareTheHeight)
{
    window = StartTestReader();
    RECT client;
    GetClientRect(window, &client);
    const int h = client.bottom - client.top - appState.menuBarHeight;  // no gutter by default

    struct SplitCase {
        UINT command;
        int code;
        int share;  // of h for the bottom pane
    };
    const SplitCase cases[] = {
        {414, 14, h * 1 / 4}, {413, 13, h * 1 / 3}, {423, 23, h * 2 / 3},
        {434, 34, h * 3 / 4}, {401, 1, 0},          {412, 12, h * 1 / 2},
    };
    const int bottomHeightBefore = splitView.bottomPane->height;
    for (const SplitCase& c : cases) {
        SendMessageW(window, WM_COMMAND, c.command, 0);
        EXPECT_EQ(splitView.bottomSection, c.code) << c.command;
        EXPECT_EQ(appState.topPane->height, h - c.share - 2) << c.command;
        if (c.share > 1)
            EXPECT_EQ(splitView.bottomPane->height, c.share - 1) << c.command;
        else
            EXPECT_GT(splitView.bottomPane->height, 0) << "None keeps the bottom pane's last size";
        for (UINT item : {401u, 412u, 413u, 414u, 423u, 434u})
            EXPECT_EQ(MenuItemChecked(40003, item), item == c.command) << c.command << " item " << item;
    }
    EXPECT_EQ(splitView.bottomPane->height, bottomHeightBefore) << "back at half the screen";
}

TEST_F(Reader, ChoosingTheCheckedSplitChangesNothing)
{
    window = StartTestReader();
    splitView.bottomPane->topLine = 3;
    const int lines = splitView.bottomPane->lineCount;
    SendMessageW(window, WM_COMMAND, 412, 0);
    EXPECT_EQ(splitView.bottomPane->topLine, 3);
    EXPECT_EQ(splitView.bottomPane->lineCount, lines);
}

TEST_F(Reader, SplitCodeEndingInZeroIsTheDefault)
{
    StoreDword(L"Software\\Harvelin\\Quillmere", L"BottomSection", 20);
    window = StartTestReader();
    EXPECT_EQ(splitView.bottomSection, 12);
    EXPECT_TRUE(MenuItemChecked(40003, 412));
}

}  // namespace

namespace {

// Nothing of a pane lies under its scroll bar, where the bar would hide the
// right end of a line: the verse numbers hang there.
TEST_F(Reader, ScrollBarsLieRightOfThePanes)
{
    window = StartTestReader();
    for (SIZE size : {SIZE{1000, 700}, SIZE{300, 400}, SIZE{641, 480}}) {
        MoveWindow(window, 0, 0, size.cx, size.cy, TRUE);
        PumpMessages();
        const struct {
            const TextPane* pane;
            HWND bar;
        } pairs[] = {{appState.topPane, splitView.topScrollBar}, {splitView.bottomPane, splitView.bottomScrollBar}};
        for (const auto& p : pairs) {
            RECT bar;
            GetWindowRect(p.bar, &bar);
            MapWindowPoints(nullptr, window, (POINT*)&bar, 2);
            EXPECT_LE(p.pane->x + p.pane->width, bar.left) << size.cx << " x " << size.cy;
        }
    }
}

}  // namespace

namespace {

// A verse number's last stroke stays clear of the pane's right edge: a
// glyph's ink can reach past its advance, and the scroll bar beside the
// pane cut off the right arm of a verse's alef there.
TEST_F(Reader, VerseNumbersKeepClearOfTheScrollBar)
{
    window = StartTestReader();
    const TextPane* pane = appState.topPane;
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->topLine, 0);
    int numbers = 0;
    int y = pane->y;
    for (int k = 0; k < (int)pane->lineCount && y + pane->lines[k].height <= pane->y + pane->height; k++) {
        const LineRecord& line = pane->lines[k];
        if (line.hangWidth != 0) {
            numbers++;
            const int edge = pane->x + pane->width - 1;
            for (uint32_t pixel : WindowPixels(window, RECT{edge, y, edge + 1, y + line.height}))
                EXPECT_EQ(pixel & 0xFFFFFF, 0xFFFFFFu) << "ink on the pane's last column, line " << k;
        }
        y += line.height * ((line.flags & ATTR_BLANK_AFTER) != 0 ? 2 : 1);
    }
    EXPECT_GT(numbers, 0) << "the first page shows verses";
}

}  // namespace
