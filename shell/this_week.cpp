#include "this_week.h"

#include "../calendar/portion_schedule.h"
#include "../calendar/week_notice.h"
#include "../content/book_readings.h"
#include "../content/section_loader.h"
#include "../pane/panes_place.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../resources/resource_ids.h"
#include "../search/search_banner.h"
#include "../settings/settings_store.h"
#include "menus.h"
#include "navigation.h"
#include "split_view.h"

void (*readLocalTime)(SYSTEMTIME* now) = GetLocalTime;

// The week last prepared: its notice, the line its reading opens at, and the
// section and line of the haftarah read.
static struct {
    WeekNotice notice;
    uint16_t readingLine;      // a festival's first verse; 0 at the top
    uint16_t haftarahSection;  // 0 when the book does not hold it
    uint16_t haftarahLine;
    RECT noticeBox;            // where the notice was last drawn
} thisWeek;

const WeekNotice& ThisWeeksNotice()
{
    return thisWeek.notice;
}

// The coming Sabbath's reading as the notice and the sections take it.
static WeekReading ReadingOfWeek(const SYSTEMTIME& now, PortionSchedule schedule)
{
    const SabbathReading r = ThisWeeksReading(now.wYear, now.wMonth, now.wDay, schedule);
    const int seventhFrom = r.roshChodesh ? SPECIAL_ROSH_CHODESH : 0;
    return WeekReading{r.first, r.second, r.special, HaftarahPortion(r), r.variant, seventhFrom,
                       SephardiHaftarahPortion(r)};
}

unsigned PrepareThisWeek()
{
    SYSTEMTIME now = {};
    readLocalTime(&now);
    const PortionSchedule schedule = appState.israelSchedule ? SCHEDULE_ISRAEL : SCHEDULE_DIASPORA;
    WeekReading reading = ReadingOfWeek(now, schedule);
    const BookReadings readings = LoadBookReadings();
    const int count = BookSectionCount();
    unsigned section = 0, haftarah = 0;
    thisWeek.readingLine = 0;
    thisWeek.haftarahLine = 0;
    if (reading.special >= 1 && reading.special <= readings.specialCount) {
        haftarah = SpecialField(readings, reading.special, SPECIAL_HAFTARAH_SECTION);
        thisWeek.haftarahLine = (uint16_t)SpecialField(readings, reading.special, SPECIAL_HAFTARAH_LINE);
        if (SpecialField(readings, reading.special, SPECIAL_KIND) == READING_KIND_FESTIVAL) {
            section = SpecialField(readings, reading.special, SPECIAL_TORAH_SECTION);
            thisWeek.readingLine = (uint16_t)SpecialField(readings, reading.special, SPECIAL_TORAH_LINE);
        }
    } else {
        // No special reading, or one the book's table lacks: the portion's haftarah.
        reading.special = 0;
        haftarah = reading.haftarahPortion >= 1 ? 2u * (unsigned)reading.haftarahPortion : 0;
        thisWeek.haftarahLine = (uint16_t)PortionField(readings, reading.haftarahPortion, PORTION_HAFTARAH_LINE);
    }
    if (section == 0 && reading.first >= 1)
        section = 2u * (unsigned)reading.first - 1;
    // A book without the week's sections opens its first, with no notice.
    const bool held = section >= 1 && (int)section <= count && (reading.second == 0 || 2 * reading.second <= count);
    if (!held) {
        section = 1;
        haftarah = count >= 2 ? 2 : 0;
        thisWeek.readingLine = 0;
        thisWeek.haftarahLine = 0;
        reading = WeekReading{1, 0, 0, 1, 0, 0, 0};
    }
    thisWeek.haftarahSection = (uint16_t)((int)haftarah <= count ? haftarah : 0);
    appState.weekSection = (uint16_t)section;
    MakeWeekNotice(readings, reading, &thisWeek.notice);
    return section;
}

void ScrollToThisWeeksVerse()
{
    if (appState.topPane == nullptr || appState.weekSection == 0 || appState.currentSection != appState.weekSection
        || thisWeek.readingLine == 0)
        return;
    ScrollToOffset(appState.topPane, thisWeek.readingLine);
}

// The section just shown at line, with the scroll bars and the stored place after it.
static void ShowAtLine(HWND window, uint16_t line)
{
    if (line == 0 || appState.topPane == nullptr)
        return;
    ScrollToOffset(appState.topPane, line);
    SyncScrollBars();
    RepaintPanes(window, REPAINT_ALL);
    SavePlace(PanesPlace());
}

void ShowThisWeek(HWND window)
{
    const unsigned section = PrepareThisWeek();
    if (ShowSection(window, section) == 0)
        ShowAtLine(window, thisWeek.readingLine);
}

void ShowThisWeeksHaftarah(HWND window)
{
    const uint16_t week = (uint16_t)PrepareThisWeek();
    if (thisWeek.haftarahSection == 0)
        return;
    // The week stays this week's while its haftarah is shown, so the notice stays too.
    appState.weekSection = week;
    if (ShowSection(window, thisWeek.haftarahSection) == 0)
        ShowAtLine(window, thisWeek.haftarahLine);
}

bool IsThisWeeksSection(unsigned section)
{
    return appState.weekSection != 0
           && (section == appState.weekSection || (section == thisWeek.haftarahSection && section != 0));
}

void UpdateScheduleCheck()
{
    SetMenuCheck(MenuPopup(CMD_GO_MENU), true, CMD_ISRAEL_SCHEDULE, appState.israelSchedule != 0);
}

void ToggleIsraelSchedule(HWND window)
{
    appState.israelSchedule = appState.israelSchedule ? 0 : 1;
    appState.scheduleChosen = 1;
    UpdateScheduleCheck();
    // This week's section on the screen follows the schedule now chosen.
    if (appState.weekSection != 0 && appState.currentSection == appState.weekSection)
        ShowThisWeek(window);
    else if (appState.weekSection != 0 && appState.currentSection == thisWeek.haftarahSection)
        ShowThisWeeksHaftarah(window);
}

static bool NoticeShown()
{
    return appState.topPane != nullptr && thisWeek.notice.lineCount > 0 && IsThisWeeksSection(appState.currentSection);
}

void DrawWeekNotice()
{
    thisWeek.noticeBox = RECT{0, 0, 0, 0};
    if (!NoticeShown())
        return;
    BannerText lines[WEEK_NOTICE_LINES];
    int count = 0;
    for (int i = 0; i < thisWeek.notice.lineCount && i < WEEK_NOTICE_LINES; ++i) {
        const BYTE* line = thisWeek.notice.lines[i];
        int length = 0;
        while (length < WEEK_NOTICE_BYTES && line[length] != 0)
            ++length;
        if (length > 0)
            lines[count++] = BannerText{length, line};
    }
    DrawWrappedBanner(appState.topPane, lines, count, &thisWeek.noticeBox);
}

bool TapWeekNotice(HWND window, int px, int py)
{
    const RECT& box = thisWeek.noticeBox;
    if (!NoticeShown() || box.right <= box.left || px < box.left || px >= box.right || py < box.top
        || py >= box.bottom)
        return false;
    ShowThisWeeksHaftarah(window);
    return true;
}
