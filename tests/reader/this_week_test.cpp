// This week's reading in the reader with the shipped book: "/today", the
// menu item, its shortcut and a second start, on dates the test's clock
// gives; the notice of a joined week, a special Sabbath and a festival; This
// Week's Haftarah; the schedule item and its stored value.
#include <string.h>

#include <string>
#include <vector>

#include "calendar/plan_marks.h"
#include "content/section_loader.h"
#include "content/verse_locator.h"
#include "support/clipboard_contents.h"
#include "reader_fixture.h"
#include "second_instance.h"
#include "resources/resource_ids.h"
#include "pane/text_pane.h"
#include "search/search_banner.h"
#include "program/registry_access.h"
#include "settings/settings_store.h"
#include "shell/pane_paint.h"
#include "shell/reader_main.h"
#include "shell/shown_plan.h"
#include "shell/split_view.h"
#include "shell/week_reading.h"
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
        else if (codes[i] == ' ' || codes[i] == '-' || codes[i] == ':' || codes[i] == ';')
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

// The notice's lines in reading order, one a line.
std::vector<std::wstring> NoticeLines()
{
    std::vector<std::wstring> lines;
    const WeekNotice& notice = ThisWeeksNotice();
    for (int i = 0; i < notice.lineCount; i++)
        lines.push_back(Letters(notice.lines[i], (int)strnlen((const char*)notice.lines[i], WEEK_NOTICE_BYTES)));
    return lines;
}

bool NoticeSays(const wchar_t* line)
{
    for (const std::wstring& l : NoticeLines())
        if (l == line)
            return true;
    return false;
}

std::string Narrow(const std::wstring& s)
{
    std::string out;
    for (wchar_t c : s)
        out += c < 0x80 ? (char)c : '?';
    return out;
}

// Whether the top pane's text holds the week's notice after its title and
// range, its first line as the notice has it.
bool NoticeShown()
{
    NoticePlace place;
    const WeekNotice* notice = ShownNotice(&place);
    if (notice == nullptr || appState.topPane == nullptr)
        return false;
    const size_t length = strnlen((const char*)notice->lines[0], WEEK_NOTICE_BYTES);
    return memcmp(appState.topPane->text + place.start[0] + 2, notice->lines[0], length) == 0;
}

// The line of the top pane that shows the notice's line naming a part of
// kind, scrolled to the pane's top; null when there is none.
const LineRecord* NoticeLineNaming(int kind, int* top)
{
    NoticePlace place;
    const WeekNotice* notice = ShownNotice(&place);
    TextPane* pane = appState.topPane;
    if (notice == nullptr)
        return nullptr;
    for (int i = 0; i < place.lineCount; i++) {
        if (notice->partKind[i] != kind)
            continue;
        for (const LineRecord* line = pane->lines; line->flags != 0; line++)
            if (line->offset >= place.start[i] && line->offset < place.end[i]) {
                ScrollToOffset(pane, line->offset);
                RepaintPanes(appState.mainWindow, REPAINT_ALL);
                PumpMessages(50);
                *top = ShownLineTop(pane, line);
                return *top >= 0 ? line : nullptr;
            }
    }
    return nullptr;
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
    int top;                    // the section of the first Torah part
    VerseRef haftarahFirst;     // the first verse of the haftarah read, which the lower pane holds
    const wchar_t* title;       // of the top section
    const wchar_t* notice;      // its first line: the portions or the festival; none
    const wchar_t* haftarah;    // a line of it naming the haftarah read
};

const Week WEEKS[] = {
    // Miketz on Chanukah's eighth day: Vayakhel's haftarah.
    {2026, 12, 12, 0, 19, {BIBLE_1KINGS, 7, 40}, L"פרשת מקץ", L"פרשת מקץ", L"הפטרה: מלכים א ז:מ - ז:נ"},
    {2026, 12, 8, 1, 19, {BIBLE_1KINGS, 7, 40}, L"פרשת מקץ", L"פרשת מקץ", L"הפטרה: מלכים א ז:מ - ז:נ"},
    {2026, 3, 10, 0, 43, {BIBLE_EZEKIEL, 45, 16}, L"פרשת ויקהל", L"פרשת ויקהל-פקודי",
     L"הפטרה: יחזקאל מה:טז - מו:יח"},  // HaChodesh
    {2026, 4, 20, 0, 57, {BIBLE_AMOS, 9, 7}, L"פרשת אחרי מות", L"פרשת אחרי מות-קדשים", L"הפטרת אחרי מות"},
    {2026, 5, 30, 0, 69, {BIBLE_JUDGES, 13, 2}, L"פרשת נשא", nullptr, nullptr},  // Shavuot's second day put Nasso a week later
    {2026, 5, 30, 1, 71, {BIBLE_ZECHARIAH, 2, 14}, L"פרשת בהעלתך", nullptr, nullptr},
    {1, 6, 1, 0, 1, {BIBLE_GENESIS, 0, 0}, L"פרשת בראשית", nullptr, nullptr},  // before the calendar's years: section 2 below
};

// The section the lower pane holds for a week.
int HaftarahSection(const Week& w)
{
    VersePlace place;
    return w.haftarahFirst.chapter == 0 ? w.top + 1 : LocateVerse(w.haftarahFirst, &place) ? place.section : -1;
}

void ExpectWeek(const Week& w)
{
    const std::string date = std::to_string(w.year) + "-" + std::to_string(w.month) + "-" + std::to_string(w.day)
                             + (w.israel ? " Israel" : "");
    ASSERT_NE(appState.topPane, nullptr) << date;
    EXPECT_EQ(appState.currentSection, w.top) << date;
    EXPECT_TRUE(PaneShows(appState.topPane, w.top)) << date;
    EXPECT_TRUE(PaneShows(splitView.bottomPane, HaftarahSection(w))) << date << ": the haftarah read";
    EXPECT_EQ(PaneTitle(appState.topPane), w.title) << date << ": " << Narrow(PaneTitle(appState.topPane));
    const std::vector<std::wstring> lines = NoticeLines();
    EXPECT_EQ(lines.empty() ? L"" : lines[0], w.notice ? w.notice : L"") << date;
    if (w.haftarah != nullptr) {
        EXPECT_TRUE(NoticeSays(w.haftarah)) << date;
    }
    EXPECT_EQ(NoticeShown(), w.notice != nullptr) << date;
}

TEST_F(ThisWeek, TodayOpensTheWeeksPortionAndItsHaftarah)
{
    ASSERT_GT(BookSectionCount(), 108) << "the book of the weekly portions and the special haftarot";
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

// A start without "/today" opens this week's portion when no "Lesson" is
// stored (or one the book does not hold); a stored one wins.
TEST_F(ThisWeek, FirstStartOpensTheWeeksPortionAndAStoredLessonWins)
{
    const struct {
        const Week& week;
        DWORD lesson;  // 0: none stored
        int top;
    } starts[] = {
        {WEEKS[0], 0, WEEKS[0].top},
        {WEEKS[2], 0, WEEKS[2].top},  // a joined week: the first, with the notice
        {WEEKS[0], 5, 5},
        {WEEKS[0], 999, WEEKS[0].top},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE("lesson " + std::to_string(start.lesson));
        ClearReaderKeys();
        StoreFace(TEST_FACE);
        if (start.lesson != 0)
            StoreDword(PRODUCT, L"Lesson", start.lesson);
        SetTestDate(start.week.year, start.week.month, start.week.day);
        StartMessageBoxLog();
        window = StartTestReader();
        EXPECT_EQ(MessageBoxLogCount(), 0);
        StopMessageBoxLog();
        ASSERT_NE(window, nullptr);
        if (start.top == start.week.top) {
            ExpectWeek(start.week);
        } else {
            EXPECT_EQ(appState.currentSection, start.top);
            EXPECT_TRUE(PaneShows(appState.topPane, start.top));
            EXPECT_FALSE(NoticeShown());
        }
        EXPECT_EQ(ExitTestReader(), 0);
        EXPECT_EQ(ReadStoredNumber(PRODUCT_KEY, L"Lesson").value, (DWORD)start.top);
    }
}

TEST_F(ThisWeek, MenuItemShortcutAndSecondStartOpenIt)
{
    ASSERT_GT(BookSectionCount(), 108) << "the book of the weekly portions and the special haftarot";
    const Week& joined = WEEKS[2];
    SetTestDate(joined.year, joined.month, joined.day);
    StoreDword(PRODUCT, L"Lesson", 1);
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

// The first verse's paragraph is at the pane's top line.
bool IsMarkLine(const LineRecord* line)
{
    return line != nullptr && line->flags != 0 && (line->flags & ~ATTR_BLANK_AFTER) == PLAN_MARK_ATTRIBUTE;
}

// The reading's mark at the pane's top line; "" when no mark stands there.
std::wstring TopMark(const TextPane* pane)
{
    const LineRecord* line = TopRecord(pane);
    return IsMarkLine(line) ? Letters(pane->text + line->offset, line->length) : L"";
}

// Under a mark at the top, the verse right under it.
std::wstring TopVerse(const TextPane* pane)
{
    const LineRecord* line = TopRecord(pane);
    if (IsMarkLine(line))
        line++;
    if (line == nullptr || line->flags == 0)
        return L"";
    // A reversed paragraph's first line holds its end: the number, hanging.
    const BYTE* end = pane->text + LineTextEnd(pane->text, line);
    const BYTE* start = end;
    while (start > pane->text && start[-1] != ' ' && start[-1] != 0)
        start--;
    return Letters(start, (int)(end - start));
}

// 12 December 2026: Miketz on Chanukah's eighth day. The notice tells the
// occasion, the maftir and the haftarah; This Week's Haftarah (the shortcut,
// the menu, a click on the notice) opens Vayakhel's haftarah from its title
// with the week's reading below it and the notice still over it; Copy takes
// that haftarah.
TEST_F(ThisWeek, ThisWeeksHaftarahOpensTheHaftarahRead)
{
    SetTestDate(2026, 12, 12);
    window = StartReader(GetModuleHandleW(nullptr), L"/today", SW_SHOW);
    PumpMessages(200);
    ASSERT_EQ(appState.currentSection, 19);
    for (const wchar_t* line : {L"פרשת מקץ", L"שבת חנוכה יום ח", L"מפטיר: במדבר ז:נד - ח:ד", L"הפטרה: מלכים א ז:מ - ז:נ"})
        EXPECT_TRUE(NoticeSays(line)) << Narrow(line);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(TopMark(appState.topPane), L"ראשון") << "the week's first reading at the top";
    // The notice reads in a frame whose side runs down beside its lines.
    int lineTop = 0;
    const LineRecord* maftir = NoticeLineNaming(PART_MAFTIR, &lineTop);
    ASSERT_NE(maftir, nullptr);
    const TextPane* pane = appState.topPane;
    const int side = pane->x + PaneTextLeft(pane);
    int black = 0;
    const std::vector<uint32_t> column =
        WindowPixels(appState.mainWindow, RECT{side, lineTop, side + 1, lineTop + maftir->height});
    for (uint32_t pixel : column)
        black += (pixel & 0xFFFFFF) == 0;
    EXPECT_EQ(black, (int)column.size()) << "the frame's side";
    SaveWindowPicture(window, QM_SCREENSHOT_DIR "/this_week_special.png");

    const std::wstring vayakhelTitle = L"הפטרת ויקהל";
    for (int how = 0; how < 3; how++) {
        SCOPED_TRACE(how == 0 ? "Ctrl+Shift+T" : how == 1 ? "the menu" : "a click on the notice");
        PressCtrl(window, 'T');
        PumpMessages(200);
        ASSERT_EQ(appState.currentSection, 19);
        if (how == 0) {
            PressCtrl(window, 'T', true);
        } else if (how == 1) {
            SendMessageW(window, WM_COMMAND, CMD_THIS_WEEKS_HAFTARAH, 0);
        } else {
            int lineTop = 0;
            const LineRecord* line = NoticeLineNaming(PART_HAFTARAH, &lineTop);
            ASSERT_NE(line, nullptr) << "the notice's haftarah line, at the section's top";
            const TextPane* top = appState.topPane;
            const int x = top->x + top->width / 2, y = lineTop + line->height / 2;
            SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
            SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        }
        PumpMessages(200);
        EXPECT_EQ(appState.currentSection, 44) << "Vayakhel's haftarah";
        EXPECT_EQ(PaneTitle(appState.topPane), vayakhelTitle);
        EXPECT_TRUE(PaneShows(splitView.bottomPane, 19)) << "Miketz, read this week, below";
        EXPECT_EQ(appState.topPane->topLine, 0) << "from its title";
        EXPECT_TRUE(NoticeShown()) << "the notice stays over the week's haftarah";
    }
    ClearClipboard();
    SendMessageW(window, WM_COMMAND, CMD_COPY, 0);
    const std::u16string copied = ClipboardText();
    const std::u16string title = u"הפטרת ויקהל";
    EXPECT_EQ(copied.compare(0, title.size(), title), 0) << "Copy takes the haftarah from its title";
    ClearClipboard();
    // Stepping on leaves the week and its notice.
    SendMessageW(window, WM_COMMAND, CMD_NEXT, 0);
    PumpMessages(200);
    EXPECT_FALSE(NoticeShown());
}

// A festival on the Sabbath: This Week's Portion opens the section holding
// its reading with its first part's mark at the top and its first verse
// under it, the notice naming the festival; the next portion follows the
// week after.
TEST_F(ThisWeek, AFestivalSabbathOpensItsReadingAtItsVerse)
{
    struct Festival {
        int year, month, day, israel;
        int section;             // that holds the reading
        const wchar_t* verse;    // its first verse's number
        const wchar_t* name;     // the notice's first line
        int nextWeek;            // the portion the Sabbath after opens
    };
    const Festival festivals[] = {
        {2026, 9, 12, 0, 7, L"א", L"ראש השנה יום א", 105},  // Genesis 21:1 in Vayera; then Ha'azinu
        {2026, 9, 26, 1, 61, L"כו", L"סוכות יום א", 0},     // Leviticus 22:26 in Emor
    };
    for (const Festival& f : festivals) {
        const std::string date = std::to_string(f.year) + "-" + std::to_string(f.month) + "-" + std::to_string(f.day);
        ClearReaderKeys();
        StoreFace(TEST_FACE);
        StoreDword(PRODUCT, L"IsraelSchedule", (DWORD)f.israel);
        SetTestDate(f.year, f.month, f.day - 3);
        window = StartTestReader();
        SendMessageW(window, WM_COMMAND, CMD_THIS_WEEK, 0);
        PumpMessages(200);
        EXPECT_EQ(appState.currentSection, f.section) << date;
        EXPECT_GT(appState.topPane->topLine, 0) << date;
        EXPECT_EQ(TopMark(appState.topPane), L"ראשון") << date;
        EXPECT_EQ(TopVerse(appState.topPane), f.verse) << date;
        const std::vector<std::wstring> lines = NoticeLines();
        EXPECT_EQ(lines.empty() ? L"" : lines[0], f.name) << date;
        EXPECT_TRUE(NoticeShown()) << date;
        if (f.nextWeek != 0) {
            SetTestDate(f.year, f.month, f.day + 1);
            PressCtrl(window, 'T');
            PumpMessages(200);
            EXPECT_EQ(appState.currentSection, f.nextWeek) << date;
        }
        EXPECT_EQ(ExitTestReader(), 0);
    }
}

// A copy's lines, without their line ends.
std::vector<std::u16string> CopiedLines()
{
    std::vector<std::u16string> lines;
    std::u16string line;
    for (char16_t c : ClipboardText()) {
        if (c == u'\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != u'\r') {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

// The line before a verse's in a copy: from the chapter's heading, the
// first line that starts with the verse's number. Null when there is none.
const std::u16string* LineBeforeVerse(const std::vector<std::u16string>& lines, const std::u16string& chapter,
                                      const std::u16string& verse)
{
    size_t i = 0;
    while (i < lines.size() && lines[i] != u"פרק " + chapter)
        i++;
    while (++i < lines.size())
        if (lines[i].compare(0, verse.size() + 1, verse + u" ") == 0)
            return &lines[i - 1];
    return nullptr;
}

// Thursday before Vayakhel-Pekudei: the upper pane's copy has the joined
// week's marks (its third at Exodus 37:17, where Vayakhel's own sixth
// stood; its fourth at 38:1) and nothing before 36:8, where Vayakhel's own
// fourth stood.
TEST_F(ThisWeek, TheWeeksMarksAreCopiedAsShown)
{
    SetTestDate(2026, 3, 12);
    window = StartReader(GetModuleHandleW(nullptr), L"/today", SW_SHOW);
    PumpMessages(200);
    ASSERT_EQ(appState.currentSection, 43);
    EXPECT_EQ(TopMark(appState.topPane), L"ראשון");
    ClearClipboard();
    SendMessageW(window, WM_COMMAND, CMD_COPY, 0);
    const std::vector<std::u16string> lines = CopiedLines();
    ClearClipboard();
    const std::u16string* before37_17 = LineBeforeVerse(lines, u"לז", u"יז");
    ASSERT_NE(before37_17, nullptr);
    EXPECT_TRUE(*before37_17 == u"שלישי");
    const std::u16string* before38_1 = LineBeforeVerse(lines, u"לח", u"א");
    ASSERT_NE(before38_1, nullptr);
    EXPECT_TRUE(*before38_1 == u"רביעי");
    const std::u16string* before36_8 = LineBeforeVerse(lines, u"לו", u"ח");
    ASSERT_NE(before36_8, nullptr);
    for (const char16_t* mark : {u"ראשון", u"שני", u"שלישי", u"רביעי", u"חמישי", u"שישי", u"שביעי", u"מפטיר"})
        EXPECT_TRUE(*before36_8 != mark) << "no mark before 36:8";
}

// Thursday before Shabbat HaGadol: the lower pane holds Malachi's haftarah,
// read that week in place of Metzora's.
TEST_F(ThisWeek, TheLowerPaneHoldsTheHaftarahRead)
{
    SetTestDate(2027, 4, 15);
    window = StartReader(GetModuleHandleW(nullptr), L"/today", SW_SHOW);
    PumpMessages(200);
    // The bottom pane takes the focus from its scroll bar.
    SendMessageW(window, WM_VSCROLL, SB_TOP, (LPARAM)splitView.bottomScrollBar);
    ASSERT_EQ(splitView.focusedPane, splitView.bottomPane);
    ClearClipboard();
    SendMessageW(window, WM_COMMAND, CMD_COPY, 0);
    const std::u16string copied = ClipboardText();
    ClearClipboard();
    const std::u16string title = u"הפטרת שבת הגדול";
    EXPECT_EQ(copied.compare(0, title.size(), title), 0);
    EXPECT_NE(copied.find(u"מלאכי"), std::u16string::npos) << "its source";
}

// A start on a festival's Sabbath, with a place stored in another portion
// or none, puts the reading's first part at the top: its mark, its first
// verse under it, at the size the window starts with; the place stored at
// exit is that line.
TEST_F(ThisWeek, AFestivalStartOpensAtTheReadingsFirstVerse)
{
    const struct {
        int year, month, day;
        DWORD lesson;  // stored; 0 for fresh settings
        bool today;
        int section;
        const wchar_t* verse;
    } starts[] = {
        {2027, 4, 24, 5, true, 41, L"יב"},   // Exodus 33:12 in Ki Tisa
        {2026, 9, 26, 0, false, 61, L"כו"},  // Leviticus 22:26 in Emor
        {2026, 10, 3, 0, true, 93, L"כב"},   // Deuteronomy 14:22 in Re'eh
    };
    for (const auto& start : starts) {
        const std::string date =
            std::to_string(start.year) + "-" + std::to_string(start.month) + "-" + std::to_string(start.day);
        ClearReaderKeys();
        StoreFace(TEST_FACE);
        StoreDword(PRODUCT, L"IsraelSchedule", 0);
        if (start.lesson != 0) {
            StoreDword(PRODUCT, L"Lesson", start.lesson);
            StoreDword(PRODUCT, L"LastPosition", 7);
        }
        SetTestDate(start.year, start.month, start.day);
        window = StartReader(GetModuleHandleW(nullptr), start.today ? L"/today" : L"", SW_SHOW);
        PumpMessages(200);
        ASSERT_NE(window, nullptr) << date;
        EXPECT_EQ(appState.currentSection, start.section) << date;
        EXPECT_EQ(TopMark(appState.topPane), L"ראשון") << date;
        EXPECT_EQ(TopVerse(appState.topPane), start.verse) << date;
        const int topLine = appState.topPane->topLine;
        EXPECT_EQ(ExitTestReader(), 0) << date;
        EXPECT_EQ(ReadStoredNumber(PRODUCT_KEY, L"LastPosition").value, (DWORD)topLine) << date;
    }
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
