/*
 * Records the message boxes the program shows and answers each with a scripted button, so tests
 * can run code that would otherwise wait for a user. On Windows, a thread CBT hook sees each box
 * as it activates, stores its text, caption and owner, and posts the answer. In the other build
 * the host layer keeps the log and the answer, and these functions forward to it.
 * StartMessageBoxLog clears the previous log and must be called before the code under test.
 */
#include "message_box_log.h"

#include <vector>

std::u16string Units(const WCHAR* s)
{
    std::u16string out;
    // A null pointer gives an empty string, and copying stops at the first zero unit.
    for (; s != nullptr && *s != 0; s++)
        out.push_back((char16_t)*s);
    return out;
}

#if defined(_WIN32)

static std::vector<LoggedMessageBox> logged;
static HHOOK hook;
// Used as the command id that closes a box, for example IDOK or IDYES.
static int scriptedAnswer = IDOK;

static LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND box = (HWND)wParam;
        WCHAR className[16] = {0};
        GetClassNameW(box, className, 16);
        // Only a box with the text control: a dialog of the program's own
        // coming back to the front is no message box.
        if (lstrcmpW(className, L"#32770") == 0 && GetDlgItem(box, 0xFFFF) != nullptr) {
            // 0xFFFF is the id of a message box's text control.
            WCHAR text[512] = {0};
            WCHAR caption[128] = {0};
            GetDlgItemTextW(box, 0xFFFF, text, 512);
            GetWindowTextW(box, caption, 128);
            logged.push_back(LoggedMessageBox{Units(text), Units(caption), GetWindow(box, GW_OWNER)});
            // The answer is posted rather than sent, so the box takes it after its activation
            // finishes and closes with that id as its result.
            PostMessageW(box, WM_COMMAND, (WPARAM)scriptedAnswer, 0);
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

void StartMessageBoxLog(int answer)
{
    // Stopping first keeps a second Start from installing a second hook.
    StopMessageBoxLog();
    logged.clear();
    scriptedAnswer = answer;
    hook = SetWindowsHookExW(WH_CBT, WatchBoxes, nullptr, GetCurrentThreadId());
}

void StopMessageBoxLog()
{
    if (hook != nullptr)
        UnhookWindowsHookEx(hook);
    hook = nullptr;
}

int MessageBoxLogCount()
{
    return (int)logged.size();
}

LoggedMessageBox MessageBoxLogAt(int i)
{
    // An index out of range gives an empty record rather than failing.
    return i >= 0 && i < (int)logged.size() ? logged[(size_t)i] : LoggedMessageBox{};
}

#else

#include "platform/host/host_test_hooks.h"

void StartMessageBoxLog(int answer)
{
    HostClearMessageBoxes();
    HostSetMessageBoxAnswer(answer);
}

void StopMessageBoxLog()
{
    // The log is kept, so counts can still be read after stopping.
    HostSetMessageBoxAnswer(IDOK);
}

int MessageBoxLogCount()
{
    return HostMessageBoxCount();
}

LoggedMessageBox MessageBoxLogAt(int i)
{
    const HostMessageBox* box = HostMessageBoxAt(i);
    if (box == nullptr)
        return LoggedMessageBox{};
    // Windows titles a box without a caption "Error".
    return LoggedMessageBox{Units(box->text), box->hasCaption ? Units(box->caption) : u"Error", box->owner};
}

#endif
