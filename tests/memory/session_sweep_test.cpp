// One reader session under Wine, run again and again with the n-th of its
// allocations failing, for every n the session makes: start, Next and
// Previous, a bookmark, the index with a tap on an entry, a bookmark added
// and removed, a search that finds and one that does not, Copy, Append, a
// new font, Exit. Every run must end in bounded time, show the out-of-memory
// message exactly when it ends early, and leave each setting in the
// registry as it was before the run or as the run set it.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/conversion.h"
#include "index/index_dialog.h"
#include "index/index_list.h"
#include "platform/allocation.h"
#include "reader/reader_fixture.h"
#include "resources/resource_ids.h"
#include "search/search_dialog.h"
#include "program/registry_access.h"
#include "shell/reader_main.h"
#include "support/dialog_driver.h"
#include "support/timing.h"

namespace {

const WCHAR OUT_OF_MEMORY[] = L"There is not enough memory, aborting";

// ---- The registry --------------------------------------------------------

struct StoredValue {
    DWORD type;
    std::vector<BYTE> data;
    bool operator<(const StoredValue& o) const { return type != o.type ? type < o.type : data < o.data; }
    bool operator==(const StoredValue& o) const { return type == o.type && data == o.data; }
};
typedef std::map<std::wstring, StoredValue> StoredValues;

StoredValues ReadProductKey()
{
    StoredValues values;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, PRODUCT_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return values;
    for (DWORD i = 0;; i++) {
        WCHAR name[256];
        DWORD nameLength = 256, type = 0, size = 0;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            break;
        StoredValue value = {type, std::vector<BYTE>(size)};
        nameLength = 256;
        RegEnumValueW(key, i, name, &nameLength, nullptr, &type, value.data.data(), &size);
        values[name] = value;
    }
    RegCloseKey(key);
    return values;
}

std::string Show(const StoredValue& v)
{
    std::string s = "type " + std::to_string(v.type) + ":";
    for (BYTE b : v.data)
        s += " " + std::to_string(b);
    return s;
}

// What the registry holds before each run: every setting stored, none at
// its default, so that a default written over one shows.
const BYTE STORED_SEARCH[] = {97, 98, 99, 0};
void StoreSettings()
{
    ClearReaderKeys();
    StoreFace(TEST_FACE);
    WriteSettingDword(L"FontSize", 18);
    WriteSettingDword(L"FontAsciiBase", 1488);
    WriteSettingDword(L"LastPosition", 2);
    WriteSettingDword(L"Flags", 0xD1140040u | 0x10u);
    WriteSettingDword(L"Lesson", 5);
    WriteSettingByteString(L"SearchString", STORED_SEARCH);
    WriteSettingDword(L"BottomSection", 13);
    WriteSettingDword(L"BottomSectionLastPosition", 1);
    WriteSettingDword(L"TextView", 2);  // "Letters Only"
    // Section 1, which no step reaches, so that no step removes it.
    const uint16_t bookmarks[] = {1, 0};
    WriteSettingBinary(L"Bookmarks", (const BYTE*)bookmarks, sizeof bookmarks);
}

// ---- The session ---------------------------------------------------------

// Message boxes, answered at once; the search and font dialogs are left
// to their scripts.
std::vector<std::wstring> boxTexts;
HHOOK boxHook;

LRESULT CALLBACK AnswerBoxes(int code, WPARAM wParam, LPARAM lParam)
{
    HWND box = (HWND)wParam;
    if (code == HCBT_ACTIVATE && GetDlgItem(box, 0xFFFF) != nullptr && GetDlgItem(box, SEARCH_EDIT) == nullptr &&
        GetDlgItem(box, 1001) == nullptr) {
        WCHAR text[128] = {0};
        GetDlgItemTextW(box, 0xFFFF, text, 128);
        boxTexts.push_back(text);
        const bool removal = wcsncmp(text, L"Remove Bookmark?", 16) == 0;
        PostMessageW(box, WM_COMMAND, removal ? IDYES : IDOK, 0);
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

// Handles what is queued, as the message loop would, until the quit
// message: then the run is over.
bool PumpUntilQuit()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return true;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return false;
}

void NoteSearchString();

// Types text into the search dialog's box and presses OK, then closes the
// dialog if it is still open (a word that is not in the book).
void Search(HWND window, const WCHAR* text)
{
    RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_SEARCH, 0); },
                    [&](HWND dialog) {
                        SetDlgItemTextW(dialog, SEARCH_EDIT, text);
                        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                        // A try that runs out of memory ends the reader before
                        // it can be given up: its word was searched for, and
                        // may be what is stored.
                        NoteSearchString();
                        if (IsWindow(dialog))
                            SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                    });
}

// Opens Choose Section and double-clicks section 3's entry where the list draws it;
// Cancel when the list has no such line in view.
void ChooseSectionThree(HWND window)
{
    RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_INDEX, 0); },
                    [&](HWND dialog) {
                        const IndexList* list = IndexDialog()->list;
                        int y = list != nullptr ? list->y : 0, passed = 0;
                        for (int k = 0; list != nullptr && k < list->lineCount; k++) {
                            const IndexLine& line = list->lines[k];
                            if ((line.flags & INDEX_VISIBLE) == 0 || passed++ < list->topLine)
                                continue;
                            if (line.key == 0x4003) {
                                const LPARAM at = MAKELPARAM(line.x + line.width / 2, y + 2);
                                SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, at);
                                SendMessageW(dialog, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
                                break;
                            }
                            y += line.height;
                        }
                        if (IsWindow(dialog))
                            SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                    },
                    20000);
}

void ChooseFont(HWND window)
{
    RunDialogScript([&] { return SendMessageW(window, WM_COMMAND, CMD_FONT, 0); },
                    [&](HWND dialog) {
                        HWND sizes = GetDlgItem(dialog, 1006);
                        ClickListItem(sizes, FindListItem(sizes, L"22"));
                        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                    });
}

struct SessionRun {
    bool started;         // the main window came up
    bool endedEarly;      // the quit came before Exit
    bool exited;          // Exit ran the message loop to its end
    unsigned long made;   // allocations asked for
    double milliseconds;
    std::vector<std::wstring> boxes;
};

// The search strings that the session stores, noted after each step of a
// run without failures.
std::set<StoredValue> searchStrings;
void NoteSearchString()
{
    const BYTE* search = appState.searchString;
    if (search[0] != 0)
        searchStrings.insert(
            StoredValue{REG_BINARY, std::vector<BYTE>(search, search + strlen((const char*)search) + 1)});
}

// Bookmarks as the session may leave them: the stored 1 kept first, then
// odd sections each once, ended by 0.
bool SoundBookmarks(const StoredValue& v)
{
    const size_t n = v.data.size() / 2;
    if (v.type != REG_BINARY || v.data.size() % 2 != 0 || n < 2)
        return false;
    std::set<unsigned> seen;
    for (size_t i = 0; i < n; i++) {
        const unsigned b = v.data[2 * i] | (v.data[2 * i + 1] << 8);
        if (i == n - 1)
            return b == 0;
        if ((i == 0 && b != 1) || b < 1 || b > 9 || b % 2 == 0 || !seen.insert(b).second)
            return false;
    }
    return false;
}

// A failed step leaves the reader where it was and the next step goes on
// from there, so the section and the panes' lines may end anywhere a user
// could take them: an odd section, a line the book's sections have.
bool Sound(const std::wstring& name, const StoredValue& v)
{
    if (name == L"Bookmarks")
        return SoundBookmarks(v);
    if (v.type != REG_DWORD || v.data.size() != 4)
        return false;
    DWORD n;
    memcpy(&n, v.data.data(), 4);
    if (name == L"Lesson")
        return n >= 1 && n <= 9 && n % 2 == 1;
    return n < 2000;  // "LastPosition", "BottomSectionLastPosition"
}

// Ends what a run left behind as the end of the process would: the main
// window goes without its window procedure seeing it go.
void EndProcess()
{
    HWND window = appState.mainWindow;
    if (window != nullptr && IsWindow(window)) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, (LONG_PTR)DefWindowProcW);
        DestroyWindow(window);
    }
    PumpUntilQuit();
}

SessionRun RunSession(unsigned long failAt, bool note)
{
    SessionRun run = {};
    boxTexts.clear();
    boxHook = SetWindowsHookExW(WH_CBT, AnswerBoxes, nullptr, GetCurrentThreadId());
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    // Each run starts as a new process does, without a conversion buffer.
    free(sharedConversionBuffer.units);
    sharedConversionBuffer = ConversionBuffer();
    FailAllocation(failAt, false);

    HWND window = StartReader(GetModuleHandleW(nullptr), L"", SW_SHOW);
    run.started = window != nullptr;
    const std::vector<std::function<void()>> steps = {
        [&] { SendMessageW(window, WM_COMMAND, CMD_NEXT, 0); },
        [&] { SendMessageW(window, WM_COMMAND, CMD_PREVIOUS, 0); },
        [&] { SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0); },  // 5 added
        [&] { ChooseSectionThree(window); },
        [&] { SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0); },  // 3 added
        [&] { SendMessageW(window, WM_COMMAND, CMD_BOOKMARK, 0); },  // and removed
        [&] { Search(window, L"\x05E4\x05E8\x05E7"); },  // in every section's title
        [&] { SendMessageW(window, WM_COMMAND, CMD_SEARCH_AGAIN, 0); },
        [&] { Search(window, L"\x05D8\x05D8\x05D8"); },  // nowhere in the book
        [&] { SendMessageW(window, WM_COMMAND, CMD_COPY, 0); },
        [&] { SendMessageW(window, WM_COMMAND, CMD_APPEND, 0); },
        [&] { ChooseFont(window); },
    };
    bool quit = !run.started || PumpUntilQuit();
    for (size_t i = 0; i < steps.size() && !quit; i++) {
        steps[i]();
        quit = PumpUntilQuit();
        if (note && !quit)
            NoteSearchString();
    }
    if (!quit) {
        PostMessageW(window, WM_COMMAND, CMD_EXIT, 0);
        RunMessageLoop();
        run.exited = true;
    }
    run.endedEarly = quit;
    EndReader();
    EndProcess();

    run.made = AllocationsMade();
    FailAllocation(0, false);
    QueryPerformanceCounter(&end);
    UnhookWindowsHookEx(boxHook);
    run.milliseconds = Milliseconds(start, end);
    run.boxes = boxTexts;
    return run;
}

int Count(const std::vector<std::wstring>& texts, const WCHAR* text)
{
    int n = 0;
    for (const std::wstring& t : texts)
        n += t == text ? 1 : 0;
    return n;
}

TEST(SessionSweep, EveryAllocationFailingInTurn)
{
    // A run without failures: what the session sets, and how many
    // allocations it makes.
    StoreSettings();
    const StoredValues before = ReadProductKey();
    searchStrings.clear();
    const SessionRun clean = RunSession(0, true);
    ASSERT_TRUE(clean.exited);
    const unsigned long points = clean.made;
    ASSERT_GT(points, 0u);
    EXPECT_EQ(Count(clean.boxes, OUT_OF_MEMORY), 0);
    EXPECT_EQ(Count(clean.boxes, L"Not Found!"), 1);
    // The steps did what they are there for: 5 bookmarked, 3 chosen in the
    // index, bookmarked and removed again.
    EXPECT_EQ(Count(clean.boxes, L"Remove Bookmark?"), 1);
    const uint16_t kept[] = {1, 5, 0};
    EXPECT_TRUE(ReadProductKey()[L"Bookmarks"] ==
                (StoredValue{REG_BINARY, std::vector<BYTE>((const BYTE*)kept, (const BYTE*)kept + sizeof kept)}));
    // Each setting may hold what it held before or what the session set.
    std::map<std::wstring, std::set<StoredValue>> allowed;
    for (const StoredValues& values : {before, ReadProductKey()})
        for (const auto& value : values)
            allowed[value.first].insert(value.second);
    allowed[L"SearchString"].insert(searchStrings.begin(), searchStrings.end());
    const std::set<std::wstring> moving = {L"Lesson", L"LastPosition", L"BottomSectionLastPosition", L"Bookmarks"};

    unsigned long n = 1, runs = 0, endedEarly = 0;
    double slowest = 0;
    for (;; n++) {
        StoreSettings();
        const SessionRun run = RunSession(n, false);
        runs++;
        slowest = std::max(slowest, run.milliseconds);
        SCOPED_TRACE("allocation " + std::to_string(n) + " failing");
        EXPECT_TRUE(run.endedEarly || run.exited);
        EXPECT_LT(run.milliseconds, 30000.0);
        // The message shows exactly when the run ends before its Exit, once.
        EXPECT_EQ(Count(run.boxes, OUT_OF_MEMORY), run.endedEarly ? 1 : 0);
        endedEarly += run.endedEarly ? 1 : 0;
        const StoredValues stored = ReadProductKey();
        for (const auto& value : stored) {
            const bool sound = moving.count(value.first) != 0 ? Sound(value.first, value.second)
                                                              : allowed[value.first].count(value.second) != 0;
            EXPECT_TRUE(sound)
                << "\"" << std::string(value.first.begin(), value.first.end()) << "\" holds " << Show(value.second);
        }
        for (const auto& value : before)
            EXPECT_TRUE(stored.count(value.first) != 0)
                << "\"" << std::string(value.first.begin(), value.first.end()) << "\" is gone";
        if (run.made < n)
            break;  // this run reached its end without a failure
        if (HasFailure())
            break;  // one failing run says enough; the rest would repeat it
    }
    ClearReaderKeys();
    printf("Session sweep: %lu allocation points, %lu runs (%lu ended by the out-of-memory message), "
           "slowest %.0f ms\n",
           points, runs, endedEarly, slowest);
}

}  // namespace
