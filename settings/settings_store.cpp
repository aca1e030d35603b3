/*
 * Reads every stored setting into appState and splitView at start and writes them back at exit.
 * SavePlace can also write the reading place in between. LoadSettings must run first: it sets
 * settingsLoaded only after its last read, and both SavePlace and SaveSettings write only while
 * that flag is set. SaveSettings clears the flag before it writes, so the exit's write happens
 * once and later SavePlace calls write nothing.
 */
#include "settings_store.h"

#include <stdlib.h>

#include "../program/app_state.h"
#include "../program/split_state.h"
#include "../program/flags.h"
#include "../program/registry_access.h"
#include "settings_parse.h"

// A stored "FontSize" that was refused is overwritten at exit even though
// the run-time size, 0, is otherwise not written.
static bool fontSizeRefused;

static void WriteProgramPath()
{
    WCHAR path[MAX_PATH] = {0};
    // GetModuleFileNameW returns MAX_PATH when the path is cut short, so only a smaller count is a
    // whole path.
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (n > 0 && n < MAX_PATH)
        WriteSettingString(L"Program Path", path);
}

static void LoadFaceName()
{
    // The string is owned here and freed below, also when it is empty or null.
    WCHAR* face = ReadSettingString(L"FontName");
    if (face != nullptr && face[0] != 0)
        CopyFaceName(appState.fontSpec.faceName, (const BYTE*)face, (DWORD)((UnitLength(face) + 1) * sizeof(WCHAR)));
    free(face);
}

static void LoadSearchString()
{
    DWORD size = 0;
    BYTE* search = ReadSettingBytes(L"SearchString", &size);
    // An empty stored string leaves the run-time search string as it was.
    if (search != nullptr && size > 0 && search[0] != 0)
        CopySearchString(appState.searchString, search, size);
    free(search);
}

// Whether the run-time copies hold what the registry held: an out-of-memory
// shut-down during the load would otherwise write zeros and defaults over
// the stored values, and a second save writes nothing new.
static bool settingsLoaded;

enum { GEO_ISRAEL = 117 };

int LocationSchedule()
{
    return GetUserGeoID(GEOCLASS_NATION) == GEO_ISRAEL ? 1 : 0;
}

void LoadSettings()
{
    // While this is false, neither SavePlace nor SaveSettings writes anything.
    settingsLoaded = false;
    WriteProgramPath();
    LoadFaceName();
    LoadSearchString();
    const StoredNumber size = ReadStoredNumber(PRODUCT_KEY, L"FontSize");
    appState.fontSpec.size = FontSizeFromStored(size);
    // True when a value exists but was not taken as it stood: a stored 5 became 0, and so did a
    // value of another kind. A stored 12 that reads back as 12 leaves it false.
    fontSizeRefused =
        size.kind != STORED_NONE && (size.kind != STORED_DWORD || size.value != (DWORD)appState.fontSpec.size);
    appState.fontSpec.charBase = CharBaseFromStored(ReadStoredNumber(PRODUCT_KEY, L"FontAsciiBase"));
    // Only the low 16 bits of the stored line are kept.
    appState.lastPosition = Low16(ReadSettingDword(L"LastPosition", 0));
    appState.Flags = ReadSettingDword(L"Flags", FLAGS_DEFAULT);
    appState.currentSection = SectionFromStored(ReadStoredNumber(PRODUCT_KEY, L"Lesson"));
    splitView.bottomSection = SplitCodeFromStored(ReadStoredNumber(PRODUCT_KEY, L"BottomSection"));
    const StoredNumber schedule = ReadStoredNumber(PRODUCT_KEY, L"IsraelSchedule");
    // One read serves twice. The location's schedule is the default, and a fallback of -1 shows
    // whether a valid 0 or 1 was stored. So scheduleChosen is 1 only then, and WriteSettings
    // writes the schedule only when it is set.
    appState.israelSchedule = ScheduleFromStored(schedule, LocationSchedule());
    appState.scheduleChosen = ScheduleFromStored(schedule, -1) >= 0 ? 1 : 0;
    appState.chosenView = TextViewFromStored(ReadStoredNumber(PRODUCT_KEY, L"TextView"));
    splitView.bottomLastPosition = Low16(ReadSettingDword(L"BottomSectionLastPosition", 0));
    settingsLoaded = true;
}

static void WritePlace(const StoredPlace& place)
{
    // Each part is written only when the place marks it present; a section of 0 is never written.
    if (place.top)
        WriteSettingDword(L"LastPosition", place.topLine);
    if (place.section != 0)
        WriteSettingDword(L"Lesson", place.section);
    if (place.bottom)
        WriteSettingDword(L"BottomSectionLastPosition", place.bottomLine);
}

void StoreTextView()
{
    WriteSettingDword(L"TextView", (DWORD)appState.chosenView);
}

void SavePlace(const StoredPlace& place)
{
    if (settingsLoaded)
        WritePlace(place);
}

static void WriteSettings(const StoredPlace& place)
{
    // Empty strings and a zero base are not written, so a value already stored survives a run that
    // never set one.
    if (appState.searchString[0] != 0)
        WriteSettingByteString(L"SearchString", appState.searchString);
    if (appState.fontSpec.faceName[0] != 0)
        WriteSettingString(L"FontName", appState.fontSpec.faceName);
    // A size of 0 is written only to replace a refused stored value.
    if (appState.fontSpec.size != 0 || fontSizeRefused)
        WriteSettingDword(L"FontSize", (DWORD)appState.fontSpec.size);
    if (appState.fontSpec.charBase != 0)
        WriteSettingDword(L"FontAsciiBase", (DWORD)appState.fontSpec.charBase);
    WritePlace(place);
    WriteSettingDword(L"Flags", appState.Flags);
    WriteSettingDword(L"BottomSection", (DWORD)splitView.bottomSection);
    StoreTextView();
    if (appState.scheduleChosen)
        WriteSettingDword(L"IsraelSchedule", (DWORD)appState.israelSchedule);
}

bool SaveSettings(const StoredPlace& place)
{
    // The flag is read and cleared before writing, so a second call writes nothing and returns
    // false.
    const bool loaded = settingsLoaded;
    settingsLoaded = false;
    if (loaded)
        WriteSettings(place);
    return loaded;
}
