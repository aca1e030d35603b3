// Lines as close as the marks allow, in the running reader with the shipped
// book: four Page Downs from Bereshit in the default window reach nearly as
// far in "Points and Cantillation" as in "Points", in each face with marks
// (when every marked line took the tallest marks' room, two thirds as far;
// when each kept the room of its own marks below, 0.88 in Frank Ruehl CLM).
#include <stdio.h>

#include "reader_fixture.h"
#include "resources/resource_ids.h"
#include "program/registry_access.h"

namespace {

// The stored top line of the upper pane after four pages in a view.
DWORD AfterFourPages(const WCHAR* face, UINT view)
{
    ClearReaderKeys();
    StoreFace(face);
    HWND window = StartTestReader();
    if (window == nullptr)
        return 0;
    SendMessageW(window, WM_COMMAND, view, 0);
    for (int page = 0; page < 4; page++)
        SendMessageW(window, WM_KEYDOWN, VK_NEXT, 0);
    PumpMessages();
    ExitTestReader();
    return ReadSettingDword(L"LastPosition", 0);
}

TEST_F(Reader, FourPagesWithTheMarksReachNearlyAsFarAsWithThePoints)
{
    for (const WCHAR* face : {L"Ezra SIL", L"Frank Ruehl CLM", L"Keter YG"}) {
        const DWORD points = AfterFourPages(face, CMD_VIEW_POINTS);
        const DWORD marks = AfterFourPages(face, CMD_VIEW_CANTILLATION);
        printf("%ls: after four Page Downs from Bereshit, LastPosition %lu with the marks, %lu with the points "
               "(%.2f)\n",
               face, (unsigned long)marks, (unsigned long)points, points != 0 ? (double)marks / points : 0.0);
        EXPECT_GT(points, 0u);
        EXPECT_GE(marks * 10, points * 9) << "the lines with marks should be nearly as close as the Points view's";
    }
}

}  // namespace
