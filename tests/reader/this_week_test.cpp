// This week's portion in the reader with the shipped book: "/today", the
// menu item, its shortcut and a second start, on dates the test's clock
// gives; the schedule item and its stored value.
#include <string.h>

#include <string>

#include "content/section_loader.h"
#include "reader_fixture.h"
#include "second_instance.h"
#include "resources/resource_ids.h"
#include "search/search_banner.h"
#include "settings/registry_access.h"
#include "settings/settings_store.h"
#include "shell/reader_main.h"
#include "shell/this_week.h"
#include "support/dialog_driver.h"
#include "support/message_box_log.h"

namespace {

const WCHAR PRODUCT[] = L"Software\\Harvelin\\Quillmere";

SYSTEMTIME testDate;
void TestClock(SYSTEMTIME* now)
{
    *now = testDate;
}

void SetTestDate(int year, int month, int day)
{
    testDate = SYSTEMTIME{};
    testDate.wYear = (WORD)year;
    testDate.wMonth = (WORD)month;
    testDate.wDay = (WORD)day;
    testDate.wHour = 9;
    readLocalTime = TestClock;
}

// The Hebrew letters and spaces of codes stored as they are drawn, in
// reading order, the points left out.
std::wstring Letters(const BYTE* codes, int count)
{
    std::wstring letters;
    for (int i = count - 1; i >= 0; --i) {
        if (codes[i] >= 97 && codes[i] <= 123)
            letters += (wchar_t)(0x05D0 + codes[i] - 97);
        else if (codes[i] == ' ' || codes[i] == '-')
            letters += (wchar_t)codes[i];
    }
    return letters;
}

std::wstring PaneTitle(const TextPane* pane)
{
    BannerText title, subtitle;
    if (pane == nullptr || !FindBannerText(pane->text, &title, &subtitle) || title.first == nullptr)
        return L"";
    return Letters(title.first, title.count);
}

std::wstring NoticeLine(const BYTE* line)
{
    return Letters(line, (int)strlen((const char*)line));
}

std::string Narrow(const std::wstring& s)
{
    std::string out;
    for (wchar_t c : s)
        out += c < 0x80 ? (char)c : '?';
    return out;
}

// Whether the notice's yellow shows at the top pane's bottom.
bool NoticeShown()
{
    const TextPane* pane = appState.topPane;
    const RECT strip = {pane->x, pane->y + pane->height - 20, pane->x + pane->width, pane->y + pane->height - 4};
    for (uint32_t pixel : WindowPixels(appState.mainWindow, strip)) {
        if ((pixel & 0xFFFFFF) == 0xFFFF00)  // yellow as 32-bit RGB
            return true;
    }
    return false;
}

class ThisWeek : public Reader {
protected:
    void TearDown() override
    {
        Reader::TearDown();
        readLocalTime = GetLocalTime;
    }
};

struct Week {
    int year, month, day;
    int israel;                 // stored "IsraelSchedule"
    int top, bottom;            // sections: the panes keep their pair, also in a joined week
    const wchar_t* title;       // of the top section
    const wchar_t* notice;      // both portions, or none
    const wchar_t* haftarah;
};

const Week WEEKS[] = {
    {2026, 12, 12, 0, 19, 20, L"פרשת מקץ", nullptr, nullptr},  // the Sabbath of Miketz 5787
    {2026, 12, 8, 1, 19, 20, L"פרשת מקץ", nullptr, nullptr},
    {2026, 3, 10, 0, 43, 44, L"פרשת ויקהל", L"פרשת ויקהל-פקודי", nullptr},  // on HaChodesh: its own haftarah
    {2026, 4, 20, 0, 57, 58, L"פרשת אחרי מות", L"פרשת אחרי מות-קדשים", L"הפטרת אחרי מות"},
    {2026, 5, 30, 0, 69, 70, L"פרשת נשא", nullptr, nullptr},  // Shavuot's second day put Nasso a week later
    {2026, 5, 30, 1, 71, 72, L"פרשת בהעלתך", nullptr, nullptr},
    {1, 12, 30, 0, 1, 2, L"פרשת בראשית", nullptr, nullptr},  // before the calendar's years
};

void ExpectWeek(const Week& w)
{
    const std::string date = std::to_string(w.year) + "-" + std::to_string(w.month) + "-" + std::to_string(w.day)
                             + (w.israel ? " Israel" : "");
    ASSERT_NE(appState.topPane, nullptr) << date;
    EXPECT_EQ(appState.currentSection, w.top) << date;
    EXPECT_TRUE(PaneShows(appState.topPane, w.top)) << date;
    EXPECT_TRUE(PaneShows(splitView.bottomPane, w.bottom)) << date;
    EXPECT_EQ(PaneTitle(appState.topPane), w.title) << date << ": " << Narrow(PaneTitle(appState.topPane));
    EXPECT_EQ(NoticeLine(ThisWeeksNotice().title), w.notice ? w.notice : L"") << date;
    EXPECT_EQ(NoticeLine(ThisWeeksNotice().subtitle), w.haftarah ? w.haftarah : L"") << date;
    EXPECT_EQ(NoticeShown(), w.notice != nullptr) << date;
}

TEST_F(ThisWeek, TodayOpensTheWeeksPortionAndItsHaftarah)
{
    ASSERT_EQ(BookSectionCount(), 108) << "the book of the weekly portions";
    for (const Week& w : WEEKS) {
        ClearReaderKeys();
        StoreFace(TEST_FACE);
        StoreDword(PRODUCT, L"IsraelSchedule", (DWORD)w.israel);
        SetTestDate(w.year, w.month, w.day);
        StartMessageBoxLog();
        window = StartReader(GetModuleHandleW(nullptr), L"/ToDay", SW_SHOW);
        PumpMessages(200);
        EXPECT_EQ(MessageBoxLogCount(), 0);
        StopMessageBoxLog();
        ExpectWeek(w);
        if (w.notice != nullptr && w.year == 2026 && w.month == 3)  // a picture of the notice, for a look
            SaveWindowPicture(window, QM_SCREENSHOT_DIR "/this_week_joined.png");
        EXPECT_EQ(ExitTestReader(), 0);
    }
}

TEST_F(ThisWeek, MenuItemShortcutAndSecondStartOpenIt)
{
    ASSERT_EQ(BookSectionCount(), 108) << "the book of the weekly portions";
    const Week& joined = WEEKS[2];
    SetTestDate(joined.year, joined.month, joined.day);
    window = StartTestReader();
    ASSERT_EQ(appState.currentSection, 1);
    SendMessageW(window, WM_COMMAND, CMD_THIS_WEEK, 0);
    PumpMessages(200);
    ExpectWeek(joined);

    // Stepping away and back shows the usual pair, without the notice.
    SendMessageW(window, WM_COMMAND, CMD_NEXT, 0);
    PumpMessages(200);
    EXPECT_FALSE(NoticeShown()) << "the notice belongs to the week's portion only";
    SendMessageW(window, WM_COMMAND, CMD_PREVIOUS, 0);
    PumpMessages(200);
    EXPECT_EQ(appState.currentSection, joined.top);
    EXPECT_TRUE(PaneShows(splitView.bottomPane, joined.top + 1));
    EXPECT_FALSE(NoticeShown());

    SetTestDate(2026, 12, 12);
    PressCtrl(window, 'T');
    PumpMessages(200);
    ExpectWeek(WEEKS[0]);

    // A second start with "/today" moves the running reader and ends.
    SendMessageW(window, WM_COMMAND, CMD_NEXT, 0);
    SetTestDate(joined.year, joined.month, joined.day);
    PumpMessages(200);
    EXPECT_EQ(RunSecondInstance(L"/today"), 0u);
    PumpMessages(200);
    ExpectWeek(joined);
}

TEST_F(ThisWeek, ScheduleItemTogglesAndIsRemembered)
{
    SetTestDate(2026, 5, 30);
    window = StartTestReader();
    const bool located = LocationSchedule() != 0;
    EXPECT_EQ(MenuItemChecked(CMD_GO_MENU, CMD_ISRAEL_SCHEDULE), located);
    SendMessageW(window, WM_COMMAND, CMD_ISRAEL_SCHEDULE, 0);
    PumpMessages(200);
    EXPECT_EQ(MenuItemChecked(CMD_GO_MENU, CMD_ISRAEL_SCHEDULE), !located);
    EXPECT_EQ(ExitTestReader(), 0);
    StoredNumber stored = ReadStoredNumber(PRODUCT_KEY, L"IsraelSchedule");
    EXPECT_EQ(stored.kind, STORED_DWORD);
    EXPECT_EQ(stored.value, located ? 0u : 1u);

    window = StartTestReader();
    EXPECT_EQ(MenuItemChecked(CMD_GO_MENU, CMD_ISRAEL_SCHEDULE), !located);
    // Back to the location's, and the week's portion follows at once.
    SendMessageW(window, WM_COMMAND, CMD_THIS_WEEK, 0);
    const uint16_t before = appState.currentSection;
    SendMessageW(window, WM_COMMAND, CMD_ISRAEL_SCHEDULE, 0);
    PumpMessages(200);
    EXPECT_EQ(MenuItemChecked(CMD_GO_MENU, CMD_ISRAEL_SCHEDULE), located);
    EXPECT_NE(appState.currentSection, before) << "Nasso abroad, Beha'alotcha in Israel";
    EXPECT_EQ(ExitTestReader(), 0);
    stored = ReadStoredNumber(PRODUCT_KEY, L"IsraelSchedule");
    EXPECT_EQ(stored.value, located ? 1u : 0u);
}

// The location decides when nothing is stored: Israel (nation 117) reads
// Israel's schedule.
TEST_F(ThisWeek, LocationInIsraelChoosesIsraelsSchedule)
{
    const WCHAR GEO[] = L"Control Panel\\International\\Geo";
    WCHAR saved[16] = {0};
    DWORD size = sizeof saved - sizeof(WCHAR);
    const bool hadNation = RegGetValueW(HKEY_CURRENT_USER, GEO, L"Nation", RRF_RT_REG_SZ, nullptr, saved, &size)
                           == ERROR_SUCCESS;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, GEO, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, L"Nation", 0, REG_SZ, (const BYTE*)L"117", 8);
    SetTestDate(2026, 5, 30);
    window = StartReader(GetModuleHandleW(nullptr), L"/today", SW_SHOW);
    PumpMessages(200);
    const bool checked = MenuItemChecked(CMD_GO_MENU, CMD_ISRAEL_SCHEDULE);
    const uint16_t section = appState.currentSection;
    const int exitCode = ExitTestReader();
    if (hadNation)
        RegSetValueExW(key, L"Nation", 0, REG_SZ, (const BYTE*)saved, (DWORD)((wcslen(saved) + 1) * sizeof(WCHAR)));
    else
        RegDeleteValueW(key, L"Nation");
    RegCloseKey(key);
    EXPECT_TRUE(checked);
    EXPECT_EQ(section, 71) << "Beha'alotcha, Israel's portion that week";
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(ReadStoredNumber(PRODUCT_KEY, L"IsraelSchedule").kind, STORED_NONE) << "the location is not stored";
}

// A clock outside the calendar's years and a schedule value of another
// type: the start opens the first portion with the location's schedule,
// says nothing, and leaves the stored values as they were.
TEST_F(ThisWeek, BadClockAndBadScheduleValueStartQuietly)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, PRODUCT, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, L"IsraelSchedule", 0, REG_SZ, (const BYTE*)L"1", 4);
    RegCloseKey(key);
    StoreDword(PRODUCT, L"BottomSection", 13);
    for (int year : {0, 1, 10000, 30000}) {
        SetTestDate(year, 6, 1);
        StartMessageBoxLog();
        window = StartReader(GetModuleHandleW(nullptr), L"/today", SW_SHOW);
        PumpMessages(200);
        EXPECT_EQ(MessageBoxLogCount(), 0) << year;
        StopMessageBoxLog();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(appState.currentSection, 1) << year;
        EXPECT_TRUE(PaneShows(appState.topPane, 1)) << year;
        EXPECT_TRUE(PaneShows(splitView.bottomPane, 2)) << year;
        EXPECT_EQ(appState.israelSchedule, LocationSchedule()) << year;
        EXPECT_EQ(MenuItemChecked(CMD_GO_MENU, CMD_ISRAEL_SCHEDULE), LocationSchedule() != 0);
        EXPECT_EQ(ExitTestReader(), 0);
        EXPECT_EQ(ReadStoredNumber(PRODUCT_KEY, L"IsraelSchedule").kind, STORED_OTHER) << year;
        EXPECT_EQ(ReadStoredNumber(PRODUCT_KEY, L"BottomSection").value, 13u) << year;
    }
}

}  // namespace
