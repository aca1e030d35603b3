/*
 * Checks WheelLines, which turns wheel deltas into a number of lines to scroll, against tables of
 * steps. Each case starts from a fresh remainder and feeds its deltas in order, so part of a notch
 * carries from one call to the next and each expected count depends on the steps before it. A
 * negative delta gives positive lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pane/wheel_step.h"

namespace {

TEST(WheelLines, NotchesAndFineDeltasAddUp)
{
    struct Step {
        int delta;
        int lines;  // expected result
    };
    struct Case {
        const char* name;
        int linesPerNotch;
        int pageLines;
        std::vector<Step> steps;
    };
    // At 3 lines a notch, -120 gives 3 and 120 gives -3.
    const Case cases[] = {
        {"a notch down and up", 3, 20, {{-120, 3}, {120, -3}}},
        {"two notches at once", 3, 20, {{-240, 6}}},
        {"thirds of a notch", 3, 20, {{-40, 1}, {-40, 1}, {-40, 1}}},
        {"quarters of a notch with 3 lines", 3, 20, {{-30, 0}, {-30, 1}, {-30, 1}, {-30, 1}, {-30, 0}}},
        {"direction turns mid-way", 1, 20, {{-60, 0}, {120, 0}, {60, -1}}},
        {"7 lines in twelfths", 7, 20, {{-10, 0}, {-10, 1}, {-100, 6}}},
        {"page setting", WHEEL_SCROLLS_PAGE, 20, {{-120, 19}, {120, -19}}},
        {"page setting, tiny pane", WHEEL_SCROLLS_PAGE, 0, {{-120, 1}}},
        {"scrolling off", 0, 20, {{-120, 0}, {-1200, 0}}},
        {"absurd setting is capped", 1 << 30, 20, {{-120, MAX_WHEEL_LINES_PER_NOTCH}}},
        {"absurd delta is capped", 3, 20, {{-2000000000, 300}}},
    };
    for (const Case& c : cases) {
        // Reset for each case so a fraction left over from one table never reaches the next.
        int remainder = 0;
        for (size_t i = 0; i < c.steps.size(); i++)
            EXPECT_EQ(WheelLines(&remainder, c.steps[i].delta, c.linesPerNotch, c.pageLines), c.steps[i].lines)
                << c.name << ", step " << i;
    }
}

}  // namespace
