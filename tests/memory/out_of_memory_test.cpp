// The reader's out-of-memory shut-down in the cases that once went wrong,
// kept quick for every test run (the whole sweep is `make test-oom`).
#include <vector>

#include "platform/allocation.h"
#include "reader/reader_fixture.h"
#include "program/registry_access.h"
#include "shell/reader_main.h"
#include "support/message_box_log.h"

namespace {

std::vector<BYTE> StoredValue(const WCHAR* name)
{
    std::vector<BYTE> data(64);
    DWORD size = (DWORD)data.size(), type = 0;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, PRODUCT_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    if (RegQueryValueExW(key, name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
        size = 0;
    RegCloseKey(key);
    data.resize(size);
    return data;
}

// The first checked allocation of a start reads the stored face. Its
// failure used to save the settings while they were still the zeros of a
// fresh start: "Flags" became 0 and "BottomSection" its default, and the
// start went on to open a window after the shut-down.
TEST_F(Reader, RunningOutOfMemoryWhileLoadingTheSettingsKeepsThem)
{
    WriteSettingDword(L"Flags", 0xD1140040u | 0x800u);
    WriteSettingDword(L"BottomSection", 13);
    WriteSettingDword(L"Lesson", 7);
    WriteSettingDword(L"LastPosition", 4);
    const WCHAR* const names[] = {L"FontName", L"Flags", L"BottomSection", L"Lesson", L"LastPosition"};
    std::vector<std::vector<BYTE>> before;
    for (const WCHAR* name : names)
        before.push_back(StoredValue(name));

    StartMessageBoxLog();
    FailAllocation(1, false);
    window = StartReader(GetModuleHandleW(nullptr), L"", SW_SHOW);
    const unsigned long failed = AllocationsFailed();
    FailAllocation(0, false);
    StopMessageBoxLog();
    EndReader();
    PumpMessages();

    ASSERT_EQ(failed, 1u);
    EXPECT_EQ(window, nullptr) << "the start ends at the shut-down";
    EXPECT_EQ(FindWindowW(L"Quillmere", L"Quillmere"), nullptr);
    ASSERT_EQ(MessageBoxLogCount(), 1);
    EXPECT_EQ(MessageBoxLogAt(0).text, u"There is not enough memory, aborting");
    for (size_t i = 0; i < before.size(); i++)
        EXPECT_EQ(StoredValue(names[i]), before[i]) << "value " << i;
}

}  // namespace
