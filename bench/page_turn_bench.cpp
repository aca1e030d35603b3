// Page turns in the real main window under Wine: Next Article, Page Down,
// a full repaint and a resize, each against the floor of a trivial repaint
// (fill and one line of text) of a window of the same size, timed in one
// run. Win build; tools/run-benchmarks runs it on its own display.
//   page_turn_bench [REPETITIONS]
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "pane/text_pane.h"
#include "pane/text_runs.h"
#include "program/app_state.h"
#include "program/registry_access.h"
#include "resources/resource_ids.h"
#include "settings/settings_store.h"
#include "shell/pane_paint.h"
#include "shell/reader_main.h"
#include "shell/scroll_bars.h"
#include "shell/split_view.h"

namespace {

const WCHAR BENCH_FACE[] = L"Ezra SIL";
const int BENCH_FONT_SIZE = 22;
const int SCREEN_WIDTH = 1024;
const int SCREEN_HEIGHT = 768;
const WCHAR FLOOR_CLASS[] = L"QuillmereBenchFloor";

double Now()
{
    static double unit = 0;
    if (unit == 0) {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        unit = 1000.0 / (double)frequency.QuadPart;
    }
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)now.QuadPart * unit;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Times one operation with whatever it leaves queued (a scroll bar's
// repaint, say) and whatever drawing the platform still owes.
template <typename Operation>
std::vector<double> Time(int repetitions, Operation operation)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; i++) {
        Pump();
        const double start = Now();
        operation(i);
        Pump();
        GdiFlush();
        times.push_back(Now() - start);
    }
    return times;
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, (HBRUSH)GetStockObject(WHITE_BRUSH));
    RECT line = {client.left, client.top, client.right, client.top + 40};
    DrawTextW(dc, L"One line of text for the floor", -1, &line, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EndPaint(window, &paint);
    return 0;
}

HWND MakeFloorWindow(const RECT& frame)
{
    WNDCLASSW c = {};
    c.lpfnWndProc = FloorProc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.lpszClassName = FLOOR_CLASS;
    c.hCursor = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    RegisterClassW(&c);
    return CreateWindowExW(0, FLOOR_CLASS, L"Floor", WS_VISIBLE | WS_OVERLAPPEDWINDOW, frame.left, frame.top,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, c.hInstance, nullptr);
}

void Repaint(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void ClearKeys()
{
    RegDeleteKeyW(HKEY_CURRENT_USER, PRODUCT_KEY);
    RegDeleteKeyW(HKEY_CURRENT_USER, MAKER_KEY);
}

struct Row {
    const char* name;
    double median;
};

}  // namespace

int main(int argc, char** argv)
{
    int repetitions = argc > 1 ? atoi(argv[1]) : 200;
    if (repetitions < 5)
        repetitions = 5;
    ClearKeys();
    WriteSettingString(L"FontName", BENCH_FACE);
    WriteSettingDword(L"FontSize", BENCH_FONT_SIZE);
    // The first portion whatever the day: a start without it opens this week's.
    WriteSettingDword(L"Lesson", 1);

    HWND window = StartReader(GetModuleHandleW(nullptr), L"", SW_SHOW);
    if (window == nullptr) {
        fprintf(stderr, "page_turn_bench: the reader did not start\n");
        ClearKeys();
        return 1;
    }
    SetWindowPos(window, nullptr, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, SWP_NOZORDER);
    Pump();
    RECT frame;
    GetWindowRect(window, &frame);
    HWND floorWindow = MakeFloorWindow(frame);
    Pump();

    TextPane* top = appState.topPane;
    // Warm the font caches and the book's sections before timing.
    for (int i = 0; i < 5; i++)
        SendMessageW(window, WM_COMMAND, 109, 0);

    const std::vector<double> floorTimes = Time(repetitions, [&](int) { Repaint(floorWindow); });
    const double floor = Median(floorTimes);
    // The platform's own price of moving a scroll bar, with no program
    // around it: a page turn that moves one cannot cost less than this.
    HWND floorBar = CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_LEFTALIGN,
                                    frame.right - frame.left - 40, 10, GetSystemMetrics(SM_CXVSCROLL), 600,
                                    floorWindow, nullptr, GetModuleHandleW(nullptr), nullptr);
    SCROLLINFO floorInfo = {};
    floorInfo.cbSize = sizeof floorInfo;
    floorInfo.fMask = SIF_RANGE | SIF_POS;
    floorInfo.nMax = 100;
    Pump();
    const double barFloor = Median(Time(repetitions, [&](int i) {
        floorInfo.nPos = 40 + (i & 1);
        SendMessageW(floorBar, SBM_SETSCROLLINFO, 1, (LPARAM)&floorInfo);
    }));
    ShowWindow(floorWindow, SW_HIDE);
    SetForegroundWindow(window);
    Pump();

    printf("Page turns in the main window, %d x %d, %ls at %d, medians of %d:\n", SCREEN_WIDTH, SCREEN_HEIGHT,
           BENCH_FACE, BENCH_FONT_SIZE, repetitions);
    printf("  %-44s %8.3f ms  %6.2fx\n", "Floor (fill and one line)", floor, 1.0);
    printf("  %-44s %8.3f ms  %6.2fx\n", "Scroll bar moved in an empty window", barFloor,
           floor > 0 ? barFloor / floor : 0.0);
    // Each figure with runs drawn in batches (as the program does) and then
    // code by code, as they were drawn before, in the same run.
    for (int batched = 1; batched >= 0; batched--) {
        SetRunBatching(batched != 0);
        const char* how = batched ? "" : ", code by code";
        std::vector<Row> rows;
        rows.push_back({"Next Article", Median(Time(repetitions, [&](int) { SendMessageW(window, WM_COMMAND, 109, 0); }))});
        // As a reader would: the top pane a page down, so that its scroll bar
        // moves back to the top (the Page Down outside the time).
        std::vector<double> afterPage;
        for (int i = 0; i < repetitions; i++) {
            SendMessageW(window, WM_KEYDOWN, VK_NEXT, 0);
            afterPage.push_back(Time(1, [&](int) { SendMessageW(window, WM_COMMAND, 109, 0); })[0]);
        }
        rows.push_back({"Next Article after a Page Down", Median(afterPage)});
        // Page Down on the top pane; at the section's end Home, outside the time.
        splitView.focusedPane = top;
        SendMessageW(window, WM_KEYDOWN, VK_HOME, 0);
        std::vector<double> pageTimes;
        while ((int)pageTimes.size() < repetitions) {
            if (top->topLine >= top->maxTopLine) {
                SendMessageW(window, WM_KEYDOWN, VK_HOME, 0);
                Pump();
            }
            pageTimes.push_back(Time(1, [&](int) { SendMessageW(window, WM_KEYDOWN, VK_NEXT, 0); })[0]);
        }
        rows.push_back({"Page Down, top pane", Median(pageTimes)});
        rows.push_back({"Full repaint", Median(Time(repetitions, [&](int) { Repaint(window); }))});
        const int narrower = SCREEN_WIDTH - 64;
        rows.push_back({"Resize", Median(Time(repetitions, [&](int i) {
                            SetWindowPos(window, nullptr, 0, 0, (i & 1) != 0 ? SCREEN_WIDTH : narrower,
                                         SCREEN_HEIGHT, SWP_NOZORDER | SWP_NOMOVE);
                            UpdateWindow(window);
                        }))});
        SetWindowPos(window, nullptr, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, SWP_NOZORDER | SWP_NOMOVE);
        Pump();
        // Where a page turn's time goes: laying out both sections, and
        // painting both panes without laying out.
        TextPane* bottom = splitView.bottomPane;
        rows.push_back({"  of which: layout of both panes", Median(Time(repetitions, [&](int) {
                            LayoutText(top, top->text, 0);
                            if (bottom != nullptr)
                                LayoutText(bottom, bottom->text, 0);
                        }))});
        rows.push_back({"  of which: painting both panes", Median(Time(repetitions, [&](int) {
                            HDC dc = GetDC(window);
                            PaintPanes(dc, window, REPAINT_TOP | REPAINT_BOTTOM | REPAINT_ERASE);
                            ReleaseDC(window, dc);
                        }))});
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_POS;
        info.nMax = top->maxTopLine;
        rows.push_back({"  of which: moving one scroll bar", Median(Time(repetitions, [&](int i) {
                            info.nPos = top->topLine + (i & 1);
                            SendMessageW(splitView.topScrollBar, SBM_SETSCROLLINFO, 1, (LPARAM)&info);
                        }))});
        SyncScrollBars();
        for (const Row& row : rows) {
            char name[96];
            snprintf(name, sizeof name, "%s%s", row.name, how);
            printf("  %-44s %8.3f ms  %6.2fx\n", name, row.median, floor > 0 ? row.median / floor : 0.0);
        }
    }
    SetRunBatching(true);

    // Painting both panes of a tikkun page against a Points page, over the
    // first ten pages of the portion (the Page Downs outside the time), the
    // two views in turn ten pages at a time so that both meet the machine
    // alike; and the first page alone.
    const UINT views[2] = {CMD_VIEW_TIKKUN, CMD_VIEW_POINTS};
    std::vector<double> pages[2];
    std::vector<double> first[2];
    for (int i = 0; i < 2 * repetitions; i++) {
        const int v = (i / 10) % 2;
        if (i % 10 == 0) {
            SendMessageW(window, WM_COMMAND, views[v], 0);
            splitView.focusedPane = top;
            SendMessageW(window, WM_KEYDOWN, VK_HOME, 0);
        } else {
            SendMessageW(window, WM_KEYDOWN, VK_NEXT, 0);
        }
        Pump();
        const double t = Time(1, [&](int) {
            HDC dc = GetDC(window);
            PaintPanes(dc, window, REPAINT_TOP | REPAINT_BOTTOM | REPAINT_ERASE);
            ReleaseDC(window, dc);
        })[0];
        pages[v].push_back(t);
        if (i % 10 == 0)
            first[v].push_back(t);
    }
    const double tikkunPages = Median(pages[0]), pointsPages = Median(pages[1]);
    const double tikkunFirst = Median(first[0]), pointsFirst = Median(first[1]);
    printf("  Painting both panes, the tikkun against \"Points\":\n");
    printf("    the first ten pages of the portion: %.3f ms against %.3f ms, %.2fx (goal: at most 1.5x)\n",
           tikkunPages, pointsPages, pointsPages > 0 ? tikkunPages / pointsPages : 0.0);
    printf("    its first page alone: %.3f ms against %.3f ms, %.2fx\n", tikkunFirst, pointsFirst,
           pointsFirst > 0 ? tikkunFirst / pointsFirst : 0.0);
    SendMessageW(window, WM_COMMAND, CMD_VIEW_CANTILLATION, 0);

    DestroyWindow(floorWindow);
    PostMessageW(window, WM_COMMAND, 40005, 0);
    RunMessageLoop();
    EndReader();
    ClearKeys();
    return 0;
}
