// The scroll bars follow both panes with thumbs sized by the page, and a
// bar that is not drawn again after a change looks exactly as if it had been.
#include <vector>

#include "reader_fixture.h"

namespace {

// The bar's pixels as it stands on screen.
std::vector<uint32_t> BarPixels(HWND bar)
{
    RECT client;
    GetClientRect(bar, &client);
    return WindowPixels(bar, client);
}

TEST_F(Reader, ScrollBarsFollowBothPanesAndLookAsIfRedrawn)
{
    window = StartTestReader();
    TextPane* top = appState.topPane;
    TextPane* bottom = splitView.bottomPane;
    ASSERT_NE(bottom, nullptr);
    // Steps that change a bar's position, its range only, or nothing.
    struct Step {
        const char* name;
        UINT message;
        WPARAM wParam;
    };
    const Step steps[] = {
        {"Page Down", WM_KEYDOWN, VK_NEXT},   {"Next Article from a page down", WM_COMMAND, 109},
        {"Next Article from the top", WM_COMMAND, 109}, {"Page Down again", WM_KEYDOWN, VK_NEXT},
        {"Home", WM_KEYDOWN, VK_HOME},        {"Previous Article", WM_COMMAND, 108},
    };
    for (const Step& s : steps) {
        SendMessageW(window, s.message, s.wParam, 0);
        PumpMessages();
        const struct {
            HWND bar;
            const TextPane* pane;
        } bars[] = {{splitView.topScrollBar, top}, {splitView.bottomScrollBar, bottom}};
        for (const auto& b : bars) {
            const SCROLLINFO values = ScrollBarValues(b.bar);
            EXPECT_EQ(values.nMin, 0) << s.name;
            EXPECT_EQ(LastThumbPosition(values), b.pane->maxTopLine) << s.name;
            // The thumb is as long as the bar's share of the text shown.
            EXPECT_EQ((int)values.nPage, b.pane->totalLines - b.pane->maxTopLine) << s.name;
            EXPECT_EQ(values.nMax + 1, b.pane->totalLines) << s.name;
            EXPECT_EQ(values.nPos, b.pane->topLine) << s.name;
            const std::vector<uint32_t> shown = BarPixels(b.bar);
            RedrawWindow(b.bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            EXPECT_TRUE(shown == BarPixels(b.bar)) << s.name << ": the bar was not drawn as its values say";
            EXPECT_FALSE(shown.empty()) << s.name;
        }
    }
}

}  // namespace
