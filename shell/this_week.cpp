#include "this_week.h"

#include "../calendar/portion_schedule.h"
#include "../calendar/week_notice.h"
#include "../content/section_loader.h"
#include "../pane/text_pane.h"
#include "../program/app_state.h"
#include "../resources/resource_ids.h"
#include "../search/search_banner.h"
#include "menus.h"
#include "navigation.h"

void (*readLocalTime)(SYSTEMTIME* now) = GetLocalTime;

static WeekNotice weekNotice;

const WeekNotice& ThisWeeksNotice()
{
    return weekNotice;
}

unsigned PrepareThisWeek()
{
    SYSTEMTIME now = {};
    readLocalTime(&now);
    SabbathReading reading = WeeklyPortion(now.wYear, now.wMonth, now.wDay,
                                           appState.israelSchedule ? SCHEDULE_ISRAEL : SCHEDULE_DIASPORA);
    const int haftarah = HaftarahPortion(reading);
    // A book without the week's portions opens its first.
    const int count = BookSectionCount();
    if (2 * reading.first > count || 2 * haftarah > count || 2 * reading.second > count)
        reading = SabbathReading{1, 0, SPECIAL_NONE, 0, 0};
    appState.weekSection = (uint16_t)(2 * reading.first - 1);
    MakeWeekNotice(reading, &weekNotice);
    return appState.weekSection;
}

void ShowThisWeek(HWND window)
{
    ShowSection(window, PrepareThisWeek());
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
    // The week's portion on the screen follows the schedule now chosen.
    if (appState.weekSection != 0 && appState.currentSection == appState.weekSection)
        ShowThisWeek(window);
}

static BannerText NoticeLine(const BYTE* line)
{
    int count = 0;
    while (count < WEEK_NOTICE_BYTES && line[count] != 0)
        ++count;
    return BannerText{count, count > 0 ? line : nullptr};
}

void DrawWeekNotice()
{
    if (appState.topPane == nullptr || appState.weekSection == 0 || appState.currentSection != appState.weekSection
        || weekNotice.title[0] == 0)
        return;
    DrawBanner(appState.topPane, NoticeLine(weekNotice.title), NoticeLine(weekNotice.subtitle));
}
