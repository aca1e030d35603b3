// A run of the reader: the single-instance rule, the main window and the
// message loop.
#include "reader_main.h"

#include "../calendar/portion_schedule.h"
#include "../content/char_tables.h"
#include "../content/portion_pairs.h"
#include "../content/section_loader.h"
#include "../fontdlg/first_size.h"
#include "../fontdlg/font_dialog.h"
#include "../fontdlg/hebrew_face.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../program/split_state.h"
#include "../program/checked_alloc.h"
#include "../program/registry_access.h"
#include "../program/switches.h"
#include "../resources/resource_ids.h"
#include "main_window.h"
#include "navigation.h"
#include "next_reading.h"
#include "plan_part.h"
#include "reader_session.h"
#include "text_view.h"
#include "window_place.h"

static const WCHAR MAIN_CLASS[] = L"Quillmere";
static HWND taskBarWindow;
static bool taskBarWasVisible;
// Set once the out-of-memory shut-down has run: the run is over.
static bool outOfMemory;

static void RegisterMainClass(HINSTANCE instance, const WCHAR* className)
{
    WNDCLASSW windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_QUILLMERE));
    // Without a class cursor the pointer keeps whatever shape it came in with.
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
}

static HWND OutermostWindow(HWND window)
{
    for (HWND parent = window; parent != nullptr; parent = GetParent(parent))
        window = parent;
    return window;
}

// Another instance runs: with "/today" it opens this week's portion, with
// "/next" the next reading; else in front it opens its index. Either way it comes to the front. The
// request is posted: a sent one would keep this start waiting, unseen,
// until the index it opened is closed.
static void WakeRunningInstance(HWND running, bool today, bool next)
{
    HWND foreground = GetForegroundWindow();
    HWND outermost = foreground != nullptr ? OutermostWindow(foreground) : nullptr;
    if (today)
        PostMessageW(running, WM_COMMAND, CMD_THIS_WEEK, 0);
    else if (next)
        PostMessageW(running, WM_COMMAND, CMD_NEXT_READING, 0);
    else if (running == foreground)
        PostMessageW(running, WM_COMMAND, CMD_INDEX, 0);
    if (running != outermost)
        SetForegroundWindow(running);
}

// A face that is not stored, no longer installed, or lacks the Hebrew
// letters for the Unicode base is never used silently: the start asks as a
// first start does, with an installed Hebrew face preselected, and keeps
// that face when the choice still cannot draw the book. Where no size is
// stored, the face's letters decide it: the dialog opens with the size the
// preselected face needs, and a face chosen there without another size
// gets the size it needs itself.
static void ChooseFaceAtStart(HWND window)
{
    HDC dc = GetDC(window);
    FontSpec& spec = appState.fontSpec;
    const bool sizeStored = spec.size != 0;
    if (spec.faceName[0] != 0 && FontSpecUsable(dc, &spec)) {
        if (!sizeStored)
            spec.size = FirstReadingSize(dc, &spec, appState.dpi);
        ReleaseDC(window, dc);
        // A face without the accents says so now that the window shows.
        ShowTextView(window, true, !sizeStored);
        return;
    }
    WCHAR found[FACE_NAME_UNITS] = {0};
    const bool haveFound = FindHebrewFace(dc, found);
    if (haveFound) {
        UnitCopy(spec.faceName, FACE_NAME_UNITS, found);
        spec.charBase = CHAR_BASE_UNICODE;
    }
    WCHAR offered[FACE_NAME_UNITS] = {0};
    UnitCopy(offered, FACE_NAME_UNITS, spec.faceName);
    const int offeredSize = sizeStored ? spec.size : FirstReadingSize(dc, &spec, appState.dpi);
    spec.size = offeredSize;
    RunFontDialog(window, &spec);
    if (haveFound && !FontSpecUsable(dc, &spec)) {
        UnitCopy(spec.faceName, FACE_NAME_UNITS, found);
        spec.charBase = CHAR_BASE_UNICODE;
    }
    if (!sizeStored && spec.size == offeredSize && UnitCompare(spec.faceName, offered) != 0)
        spec.size = FirstReadingSize(dc, &spec, appState.dpi);
    ReleaseDC(window, dc);
    ShowTextView(window, true, true);
}

// A first start (no "Lesson" stored, or one the book does not hold) opens
// this week's portion, as "/today" does, in a book that holds every portion
// with its haftarah; another book's sections are no portions, and it opens
// its first. A stored "Lesson" wins.
static bool StartsOnThisWeek()
{
    if (appState.todayRequested)
        return true;
    return appState.currentSection == 0 && BookSectionCount() >= PortionHaftarahSection(PORTION_COUNT);
}

static HWND StartInstance(int showCommand)
{
    HWND running = FindWindowW(MAIN_CLASS, MAIN_CLASS);
    if (running != nullptr) {
        WakeRunningInstance(running, appState.todayRequested != 0, appState.nextRequested != 0);
        return nullptr;
    }
    InitCommonControls();
    if (taskBarWindow != nullptr)
        ShowWindow(taskBarWindow, SW_HIDE);
    StartSession();
    if (outOfMemory)
        return nullptr;
    SetCurrentSection(0, StartsOnThisWeek());
    // The system's DPI until the window knows its monitor's.
    appState.dpi = WindowDpi(nullptr);
    RegisterMainClass(appState.instance, MAIN_CLASS);
    // A desktop window also needs a frame the user can size and close.
    HWND window = CreateWindowExW(WS_EX_WINDOWEDGE, MAIN_CLASS, MAIN_CLASS, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, appState.instance, nullptr);
    if (window == nullptr)
        return nullptr;
    if (fullScreen) {
        RECT r;
        GetWindowRect(window, &r);
        SHFullScreen(window, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON);
        // Up to the top edge, over the task bar's strip; the right edge stays.
        MoveWindow(window, r.left, 0, r.right - r.left, r.bottom, FALSE);
    }
    ShowWindow(window, RestoreWindowPlace(window, showCommand));
    UpdateWindow(window);
    if (!outOfMemory)
        ChooseFaceAtStart(window);
    PlaceHeldPlanPart(window);
    // The next reading opens as Next Reading does, over what the start opened.
    if (!outOfMemory && appState.nextRequested)
        ShowNextReading(window);
    return window;
}

static void OutOfMemoryShutdown()
{
    outOfMemory = true;
    EndSession();
}

HWND StartReader(HINSTANCE instance, const WCHAR* commandLine, int showCommand)
{
    appState = AppState();
    appState.instance = instance;
    splitView = SplitView();
    splitView.bottomSection = SPLIT_DEFAULT;
    InstallPocketPcLayer();
    outOfMemoryShutdown = OutOfMemoryShutdown;
    outOfMemory = false;
    ignoreActivate = (int)ReadDwordValue(MAKER_KEY, L"IgnoreActivate", 0);
    fullScreen = (int)ReadDwordValue(MAKER_KEY, L"FullScreen", 0);
    allowSipInSearch = (int)ReadDwordValue(MAKER_KEY, L"AllowSipInHebrewSearch", 1);
    if (fullScreen) {
        taskBarWindow = FindWindowW(L"HHTaskBar", L"");
        taskBarWasVisible = taskBarWindow != nullptr && IsWindowVisible(taskBarWindow);
    }
    appState.useMenuBar = (int)ReadDwordValue(MAKER_KEY, L"MenuBarOnBottom", 0);
    storedGutter = ReadStoredNumber(MAKER_KEY, L"SurroundingGutter");
    if (commandLine != nullptr && commandLine[0] != 0 && _wcsicmp(commandLine, L"/today") == 0)
        appState.todayRequested = 1;
    if (commandLine != nullptr && commandLine[0] != 0 && _wcsicmp(commandLine, L"/next") == 0)
        appState.nextRequested = 1;

    return StartInstance(showCommand);
}

int RunMessageLoop()
{
    // The accelerators go to the main window, which owns every command,
    // whichever child window the key message was meant for.
    HACCEL accelerators = LoadAcceleratorsW(appState.instance, MAKEINTRESOURCEW(IDR_ACCELERATORS));
    MSG message = {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (accelerators != nullptr && TranslateAcceleratorW(appState.mainWindow, accelerators, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return (int)message.wParam;
}

void EndReader()
{
    if (taskBarWindow != nullptr && taskBarWasVisible)
        ShowWindow(taskBarWindow, SW_SHOW);
    taskBarWindow = nullptr;
}

int ReaderMain(HINSTANCE instance, const WCHAR* commandLine, int showCommand)
{
    int exitCode = 0;
    if (StartReader(instance, commandLine, showCommand) != nullptr)
        exitCode = RunMessageLoop();
    EndReader();
    return exitCode;
}
