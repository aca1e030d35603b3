// The About box and the update request, under Wine. The shell's execute
// call is replaced by a recorder, so no browser starts.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "about/about_box.h"
#include "about/link_font.h"
#include "about/open_address.h"
#include "maker_address.h"
#include "program/app_state.h"
#include "resources/resource_ids.h"
#include "support/dialog_driver.h"
#include "support/message_box_log.h"
#include "support/test_surface.h"

// WIDE_ pastes L onto its argument, and the extra WIDE level lets a macro such as MAKER_SERVER
// expand to its string literal first. The result is a wide literal of the expanded text, not of
// the macro's name.
#define WIDE_(s) L##s
#define WIDE(s) WIDE_(s)

namespace {

// One recorded call to the shell's execute function. It holds the five fields the tests check by
// value, plus a flag telling whether every other field of the structure was zero. The verb and
// file are copied into std::wstring, so they stay readable after the caller's buffers are gone.
struct ExecuteCall {
    DWORD cbSize;
    ULONG fMask;
    HWND hwnd;
    std::wstring verb;
    std::wstring file;
    bool otherFieldsZero;
};

// The calls made through shellExecute since SetUp cleared the list. RecordExecute appends to it in
// call order, and the tests index it from 0.
std::vector<ExecuteCall> calls;

// Copies the structure, blanks the five fields it records, and compares the rest byte for byte
// with a zeroed structure. A caller that fills in anything else (parameters, directory, show
// command) therefore gets otherFieldsZero false. A null verb or file is stored as "<null>", so the
// comparison with L"Open" or the address fails instead of reading through a null pointer. It
// always returns TRUE and leaves hProcess unset.
BOOL WINAPI RecordExecute(SHELLEXECUTEINFOW* info)
{
    SHELLEXECUTEINFOW rest = *info;
    rest.cbSize = 0;
    rest.fMask = 0;
    rest.hwnd = nullptr;
    rest.lpVerb = nullptr;
    rest.lpFile = nullptr;
    SHELLEXECUTEINFOW zero;
    memset(&zero, 0, sizeof zero);
    calls.push_back(ExecuteCall{info->cbSize, info->fMask, info->hwnd, info->lpVerb ? info->lpVerb : L"<null>",
                                info->lpFile ? info->lpFile : L"<null>", memcmp(&rest, &zero, sizeof rest) == 0});
    return TRUE;
}

// The top-level window that stands in for the program's main window. It is created once per suite
// and passed as the owner of the About box and of each update request.
HWND owner;

// Default handling only: the window is needed as an owner, not for anything it does with messages.
LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

class AboutBox : public testing::Test {
protected:
    // Runs once before the suite's tests. It sets appState.instance and appState.mainWindow to
    // this module and the owner window, then pumps 50 ms of messages so the owner exists and is
    // shown before any dialog runs.
    static void SetUpTestSuite()
    {
        // As in the running program: the caption's OK becomes a button.
        InstallPocketPcLayer();
        // The class below is registered for this module, so the instance handle must be set before
        // RegisterClassW uses it.
        appState.instance = GetModuleHandleW(nullptr);
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = OwnerProc;
        windowClass.hInstance = appState.instance;
        windowClass.lpszClassName = L"AboutBoxTestOwner";
        RegisterClassW(&windowClass);
        owner = CreateWindowExW(0, L"AboutBoxTestOwner", L"Quillmere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 240,
                                320, nullptr, nullptr, appState.instance, nullptr);
        appState.mainWindow = owner;
        PumpMessages(50);
    }
    // Undoes SetUpTestSuite in reverse order: the owner window, the main-window pointer, then the
    // layer.
    static void TearDownTestSuite()
    {
        DestroyWindow(owner);
        appState.mainWindow = nullptr;
        RemovePocketPcLayer();
    }
    // Every test starts with an empty call list and with the recorder in place of the shell, so no
    // browser is started. TearDown puts ShellExecuteExW back, which also undoes a test that
    // swapped in FailingExecute.
    void SetUp() override
    {
        calls.clear();
        shellExecute = RecordExecute;
    }
    void TearDown() override { shellExecute = ShellExecuteExW; }
};

// Checks that one recorded call was a plain "Open" of the address. The size is that of the
// structure, the mask holds only the no-UI and keep-the-process-handle bits, the window is the
// expected owner, and no other field is filled in.
void ExpectOpened(const ExecuteCall& call, HWND expectedOwner, const std::wstring& address)
{
    EXPECT_EQ(call.cbSize, sizeof(SHELLEXECUTEINFOW));
    EXPECT_EQ(call.fMask, (ULONG)(SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS));
    EXPECT_EQ(call.hwnd, expectedOwner);
    EXPECT_EQ(call.verb, L"Open");
    EXPECT_EQ(call.file, address);
    EXPECT_TRUE(call.otherFieldsZero);
}

// One request makes exactly one shell call. The address is the server macro's text followed by the
// fixed upgrade path, whose query names the platform path and version 1.84a.
TEST_F(AboutBox, UpdateRequestOpensTheUpdateAddress)
{
    RequestUpdate(owner);
    ASSERT_EQ(calls.size(), 1u);
    ExpectOpened(calls[0], owner,
                 std::wstring(WIDE(MAKER_SERVER)) + L"/cgi-bin/upgrade?p=arm/Harvelin/Quillmere&v=1.84a");
    // Each request builds the address anew.
    RequestUpdate(owner);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].file, calls[0].file);
}

// The buffer is zeroed, so a failed GetWindowTextW yields "". Text longer than 255 units comes
// back cut to fit the 256-unit buffer.
std::wstring TextOf(HWND window)
{
    wchar_t text[256] = {0};
    GetWindowTextW(window, text, 256);
    return text;
}

// Collects the text of each static child in z-order, which for a dialog built from a template
// follows the template's order. Bitmap statics are skipped, since their text is not a visible
// line. The class name is compared case-insensitively, and 16 units are enough to hold "Static".
std::vector<std::wstring> StaticTexts(HWND dialog)
{
    std::vector<std::wstring> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = {0};
        GetClassNameW(child, className, 16);
        if (lstrcmpiW(className, L"Static") == 0 && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP)
            texts.push_back(TextOf(child));
    }
    return texts;
}

// Returns the bitmap of the first child whose static type is SS_BITMAP, read back with
// STM_GETIMAGE. Returns null when no child has that type.
HBITMAP Logo(HWND dialog)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            return (HBITMAP)SendMessageW(child, STM_GETIMAGE, IMAGE_BITMAP, 0);
    return nullptr;
}

// Runs the modal About box and inspects it from a script while it is up. After the box closes, it
// checks that the link's font was deleted and that nothing was opened.
TEST_F(AboutBox, ShowsNameVersionLogoAndLink)
{
    // The script stores the link's font here by reference. After RunDialogScript returns,
    // GetObjectType can then show that the handle no longer names a GDI object, because it returns
    // 0.
    HFONT linkFont = nullptr;
    const DialogRun run = RunDialogScript([] { RunAboutBox(owner); return (INT_PTR)0; }, [&](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), L"Quillmere");
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
        // The line about the book is the one the book compiler wrote for it.
        EXPECT_EQ(StaticTexts(dialog), (std::vector<std::wstring>{L"", L"Version 1.84a", L"Genesis 1-10, pointed"}));

        HBITMAP logo = Logo(dialog);
        ASSERT_NE(logo, nullptr);
        BITMAP picture = {};
        GetObjectW(logo, sizeof picture, &picture);
        // The same 29×33 size that LogoIsAPicture reads from the resource directly.
        EXPECT_EQ(picture.bmWidth, 29);
        EXPECT_EQ(picture.bmHeight, 33);

        // 1025 is the link button's id, as the About box template lists it.
        HWND link = GetDlgItem(dialog, 1025);
        EXPECT_EQ(TextOf(link), WIDE(MAKER_LINK_TEXT));
        linkFont = (HFONT)SendMessageW(link, WM_GETFONT, 0, 0);
        LOGFONTW made = {};
        ASSERT_NE(GetObjectW(linkFont, sizeof made, &made), 0);
        // An underlined font of weight 800, heavier than the 700 of FW_BOLD, with a face name set.
        EXPECT_EQ(made.lfUnderline, 1);
        EXPECT_EQ(made.lfWeight, 800);
        EXPECT_NE(made.lfFaceName[0], 0);

        // The link fits its text in that font, with an edge each side.
        HDC dc = GetDC(link);
        HGDIOBJ old = SelectObject(dc, linkFont);
        SIZE text = {};
        const std::wstring linkText = TextOf(link);
        GetTextExtentPoint32W(dc, linkText.c_str(), (int)linkText.size(), &text);
        SelectObject(dc, old);
        ReleaseDC(link, dc);
        RECT box;
        GetWindowRect(link, &box);
        // The window is exactly the text's extent plus one system edge on each side. For example,
        // a text of 90×13 with 2-pixel edges gives a 94×17 window.
        EXPECT_EQ(box.right - box.left, text.cx + 2 * GetSystemMetrics(SM_CXEDGE));
        EXPECT_EQ(box.bottom - box.top, text.cy + 2 * GetSystemMetrics(SM_CYEDGE));

        // All of it inside the client area, where it can be seen and clicked.
        RECT client;
        GetClientRect(dialog, &client);
        // MapWindowPoints on the RECT's two points turns client coordinates into screen ones,
        // matching GetWindowRect, so the two rectangles can be intersected.
        MapWindowPoints(dialog, nullptr, (POINT*)&client, 2);
        RECT inside;
        // The intersection equals the link's rectangle only when the link lies wholly inside the
        // client area.
        IntersectRect(&inside, &client, &box);
        EXPECT_TRUE(EqualRect(&inside, &box)) << "the link is cut off: link " << box.left << "," << box.top << "-" << box.right << ","
                                              << box.bottom << " client " << client.left << "," << client.top << "-"
                                              << client.right << "," << client.bottom;

        // The picture must be written to the screenshot directory. Sending IDOK then ends
        // RunAboutBox, which lets RunDialogScript return.
        EXPECT_TRUE(SaveWindowPicture(dialog, QM_SCREENSHOT_DIR "/about_box.png"));
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(GetObjectType(linkFont), 0u) << "the link font outlived the box";
    // Showing the box alone opens no address.
    EXPECT_TRUE(calls.empty());
}

// Loads the logo straight from the resources as a DIB section and checks its size and its 1 bit
// per pixel. It then copies the logo onto a test surface and counts the pixels of each colour.
TEST_F(AboutBox, LogoIsAPicture)
{
    HBITMAP logo = (HBITMAP)LoadImageW(appState.instance, MAKEINTRESOURCEW(IDB_LOGO), IMAGE_BITMAP, 0, 0,
                                       LR_CREATEDIBSECTION);
    ASSERT_NE(logo, nullptr);
    DIBSECTION section = {};
    ASSERT_NE(GetObjectW(logo, sizeof section, &section), 0);
    EXPECT_EQ(section.dsBm.bmWidth, 29);
    EXPECT_EQ(section.dsBm.bmHeight, 33);
    EXPECT_EQ(section.dsBm.bmBitsPixel, 1);

    // Ink above (the quill) and in both halves below (the open book's pages).
    TestSurface surface = CreateTestSurface(29, 33);
    ASSERT_NE(surface.dc, nullptr);
    HDC source = CreateCompatibleDC(surface.dc);
    HGDIOBJ old = SelectObject(source, logo);
    BitBlt(surface.dc, 0, 0, 29, 33, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(logo);
    // The blit must be complete before CountPixels reads the surface.
    GdiFlush();
    const RECT whole = {0, 0, 29, 33};
    const int black = CountPixels(surface, whole, RGB(0, 0, 0));
    const int white = CountPixels(surface, whole, RGB(255, 255, 255));
    // 29 × 33 = 957 pixels, and each one must be pure black or pure white.
    EXPECT_EQ(black + white, 29 * 33) << "a two-colour picture";
    // With integer division, black must satisfy 95 < black < 478.
    EXPECT_GT(black, 29 * 33 / 10);
    EXPECT_LT(black, 29 * 33 / 2);
    // The top 17 rows, then the bottom 16 rows split at column 15 into a left part 15 wide and a
    // right part 14 wide. Each part needs more than 30 black pixels.
    const RECT parts[] = {{0, 0, 29, 17}, {0, 17, 15, 33}, {15, 17, 29, 33}};
    for (const RECT& part : parts)
        EXPECT_GT(CountPixels(surface, part, RGB(0, 0, 0)), 30) << "part at " << part.left << "," << part.top;
    SaveTestSurfacePng(surface, QM_SCREENSHOT_DIR "/logo.png");
    DestroyTestSurface(&surface);
}

TEST_F(AboutBox, TheLinkOpensTheMakersPageAndTheBoxStays)
{
    const DialogRun run = RunDialogScript([] { RunAboutBox(owner); return (INT_PTR)0; }, [&](HWND dialog) {
        HWND link = GetDlgItem(dialog, 1025);
        // The recorded call's window is the link button itself, not the dialog or the main window.
        SendMessageW(link, BM_CLICK, 0, 0);
        ASSERT_EQ(calls.size(), 1u);
        ExpectOpened(calls[0], link, WIDE(MAKER_ADDRESS));
        // Opening the address leaves the box open.
        EXPECT_TRUE(IsWindowVisible(dialog));

        // From the keyboard: the link takes the focus and Space presses it.
        SetFocus(link);
        SendMessageW(link, WM_KEYDOWN, VK_SPACE, 0);
        SendMessageW(link, WM_KEYUP, VK_SPACE, 0);
        // The keyboard press made a second call, with the box still open.
        EXPECT_EQ(calls.size(), 2u);
        EXPECT_TRUE(IsWindowVisible(dialog));
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
}

// How the shell's call goes: refused at once, or a launcher started that
// ends with a code (Wine's ends with 1 when it finds no browser).
enum Opening { REFUSED, LAUNCHER_FAILS, LAUNCHER_SUCCEEDS };
// Read by FailingExecute on each call. The test sets it before each request.
Opening opening;

// Records the call the way RecordExecute does. For REFUSED it returns FALSE at once. Otherwise it
// starts cmd.exe from the system directory with "/c exit 1" or "/c exit 0" and no window, hands
// the process handle back in hProcess, and returns TRUE. The thread handle is closed here, and the
// process handle is left to the caller.
BOOL WINAPI FailingExecute(SHELLEXECUTEINFOW* info)
{
    RecordExecute(info);
    if (opening == REFUSED)
        return FALSE;
    // MAX_PATH units for the system directory, plus 32 for the rest: two quotes, "\cmd.exe" (8), "
    // /c exit " (9), one digit and the terminator make 21.
    WCHAR command[MAX_PATH + 32];
    WCHAR cmd[MAX_PATH];
    GetSystemDirectoryW(cmd, MAX_PATH);
    swprintf(command, MAX_PATH + 32, L"\"%ls\\cmd.exe\" /c exit %d", cmd, opening == LAUNCHER_FAILS ? 1 : 0);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // If cmd.exe cannot be started, the call counts as refused.
    if (!CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &process))
        return FALSE;
    CloseHandle(process.hThread);
    info->hProcess = process.hProcess;
    return TRUE;
}

// Pumps until a message box was logged or the time is out.
void AwaitMessageBox(DWORD milliseconds)
{
    // The end time wraps like GetTickCount does, and the loop compares the signed difference. For
    // example, with end = 0x10 after a wrap and a current count of 0xFFFFFFF0, the difference is
    // 0x20, which is 32 > 0, so the loop keeps waiting.
    const DWORD end = GetTickCount() + milliseconds;
    while (MessageBoxLogCount() == 0 && (int)(end - GetTickCount()) > 0)
        PumpMessages(50);
}

// Where no browser can be opened, the user is told so, with the address;
// both the update request and the About box's link. It used to show nothing.
TEST_F(AboutBox, AnAddressNoBrowserOpensIsNamedInAMessage)
{
    // Stays in place for the whole test. TearDown restores ShellExecuteExW.
    shellExecute = FailingExecute;
    const std::wstring update = std::wstring(WIDE(MAKER_SERVER)) + L"/cgi-bin/upgrade?p=arm/Harvelin/Quillmere&v=1.84a";
    for (Opening way : {REFUSED, LAUNCHER_FAILS, LAUNCHER_SUCCEEDS}) {
        SCOPED_TRACE(way == REFUSED ? "refused" : way == LAUNCHER_FAILS ? "the launcher fails" : "the launcher succeeds");
        opening = way;
        StartMessageBoxLog();
        RequestUpdate(owner);
        // A box is expected only on failure. The successful case waits 1.5 s to see that none
        // comes, and the failing ones allow the launcher up to 5 s.
        AwaitMessageBox(way == LAUNCHER_SUCCEEDS ? 1500 : 5000);
        const int boxes = MessageBoxLogCount();
        // The first entry is read before the log stops.
        const LoggedMessageBox box = MessageBoxLogAt(0);
        StopMessageBoxLog();
        if (way == LAUNCHER_SUCCEEDS) {
            EXPECT_EQ(boxes, 0);
            continue;
        }
        ASSERT_EQ(boxes, 1);
        const std::u16string text = box.text;
        // Units turns the wide address into UTF-16 units, so it can be searched for in the logged
        // text. The caption is the program's name, and the owner is the main window.
        EXPECT_NE(text.find(Units(update.c_str())), std::u16string::npos) << "the address is named";
        EXPECT_EQ(box.caption, u"Quillmere");
        EXPECT_EQ(box.owner, owner);
    }

    // The link: the message goes over the About box. (The log answers the
    // About box too when it comes back to the front, so only the first box
    // is the message.)
    opening = LAUNCHER_FAILS;
    HWND about = nullptr;
    int boxes = 0;
    LoggedMessageBox box;
    // The script may spend 5 s waiting for the box, so the run gets 20 s before it counts as timed
    // out.
    const DialogRun run = RunDialogScript([] { RunAboutBox(owner); return (INT_PTR)0; }, [&](HWND dialog) {
        about = dialog;
        StartMessageBoxLog();
        SendMessageW(GetDlgItem(dialog, 1025), BM_CLICK, 0, 0);
        AwaitMessageBox(5000);
        boxes = MessageBoxLogCount();
        box = MessageBoxLogAt(0);
        StopMessageBoxLog();
        // Closes the box with IDOK only if the window still exists.
        if (IsWindow(dialog))
            SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    }, 20000);
    EXPECT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    ASSERT_GE(boxes, 1);
    EXPECT_NE(box.text.find(Units(WIDE(MAKER_ADDRESS))), std::u16string::npos);
    // The message is owned by the About box, not by the main window.
    EXPECT_EQ(box.owner, about);
}

TEST_F(AboutBox, OkAndCancelCloseIt)
{
    for (int command : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(command);
        bool closed = false;
        // closed is read straight after the command, before the modal loop has returned. So a
        // single WM_COMMAND must already hide the box for both IDOK and IDCANCEL.
        const DialogRun run = RunDialogScript([] { RunAboutBox(owner); return (INT_PTR)0; }, [&](HWND dialog) {
            SendMessageW(dialog, WM_COMMAND, (WPARAM)command, 0);
            closed = !IsWindowVisible(dialog);
        });
        EXPECT_TRUE(run.scriptRan);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(run.timedOut);
    }
}

// Calls DrawLink directly with a hand-built DRAWITEMSTRUCT on a 200×40 surface. Before the call,
// the surface is set to a grey fill, a 20-pixel serif font, red text on green and opaque mode, so
// any change that leaks out shows.
TEST_F(AboutBox, DrawsTheLinkBlueOnWhiteAndPutsTheDcBack)
{
    RunDialogScript([] { RunAboutBox(owner); return (INT_PTR)0; }, [&](HWND dialog) {
        HWND link = GetDlgItem(dialog, 1025);
        TestSurface surface = CreateTestSurface(200, 40);
        ASSERT_NE(surface.dc, nullptr);
        // Whatever the DC had before must come back.
        RECT all = {0, 0, 200, 40};
        HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
        FillRect(surface.dc, &all, grey);
        DeleteObject(grey);
        // A negative height asks for a character height of 20 pixels, not a cell height.
        HFONT other = CreateFontW(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, L"Liberation Serif");
        HGDIOBJ before = SelectObject(surface.dc, other);
        SetTextColor(surface.dc, RGB(255, 0, 0));
        SetBkColor(surface.dc, RGB(0, 255, 0));
        SetBkMode(surface.dc, OPAQUE);

        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = 1025;
        item.itemAction = ODA_DRAWENTIRE;
        item.hwndItem = link;
        item.hDC = surface.dc;
        // The item covers 160×30 of the 200×40 surface, so everything right of column 160 is
        // outside it.
        item.rcItem = RECT{0, 0, 160, 30};
        DrawLink(dialog, 1025, &item);
        GdiFlush();

        // After drawing, the DC's font, colours and background mode must be those set above.
        EXPECT_EQ(GetCurrentObject(surface.dc, OBJ_FONT), (HGDIOBJ)other);
        EXPECT_EQ(GetTextColor(surface.dc), RGB(255, 0, 0));
        EXPECT_EQ(GetBkColor(surface.dc), RGB(0, 255, 0));
        EXPECT_EQ(GetBkMode(surface.dc), OPAQUE);

        // The item's rectangle is white but for blue text; outside it is untouched.
        const RECT inside = {0, 0, 160, 30};
        const RECT outside = {160, 0, 200, 40};
        const int blue = CountPixels(surface, inside, RGB(0, 0, 255));
        const int white = CountPixels(surface, inside, RGB(255, 255, 255));
        EXPECT_GT(blue, 20) << "the underline alone is longer";
        // More than half of the 4800 pixels must be white.
        EXPECT_GT(white, 160 * 30 / 2);
        // The outside strip is 40 columns by 40 rows, so all 1600 of its pixels must still be
        // grey.
        EXPECT_EQ(CountPixels(surface, outside, RGB(128, 128, 128)), 40 * 40);
        const InkBox ink = FindInk(surface, inside);
        ASSERT_TRUE(ink.found);
        // With an edge of 2 pixels, half an edge is 1, so the first ink column must lie in 1..4.
        EXPECT_GE(ink.left, GetSystemMetrics(SM_CXEDGE) / 2);
        EXPECT_LT(ink.left, GetSystemMetrics(SM_CXEDGE) / 2 + 4) << "the text starts half an edge in";
        SaveTestSurfacePng(surface, QM_SCREENSHOT_DIR "/about_link.png");

        // The font is deselected before it is deleted, so the DC never holds a deleted font.
        SelectObject(surface.dc, before);
        DeleteObject(other);
        DestroyTestSurface(&surface);
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
}

}  // namespace
