// Against the host build's registry and, in the win build, Wine's own.
// Every test starts and ends with neither key present.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include "program/registry_access.h"
#include "support/message_box_log.h"

namespace {

// Deletes both keys under HKEY_CURRENT_USER and ignores the results, so a key that is already
// absent is not an error; the fixture calls it before and after each test.
void DeleteKeys()
{
    RegDeleteKeyW(HKEY_CURRENT_USER, PRODUCT_KEY);
    RegDeleteKeyW(HKEY_CURRENT_USER, MAKER_KEY);
}

class Registry : public testing::Test {
protected:
    void SetUp() override { DeleteKeys(); }
    void TearDown() override { DeleteKeys(); }
};

// Writes a value of any type and byte size straight through the registry API, so a test can plant
// data that the program's own writers would not produce; an ASSERT failure here returns only from
// this helper, not from the test.
void SetRaw(const WCHAR* keyPath, const WCHAR* name, DWORD type, const void* data, DWORD size)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, (const BYTE*)data, size), ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST_F(Registry, MissingKeysAndValuesGiveDefaults)
{
    EXPECT_EQ(ReadSettingDword(TEXT("Flags"), 0xD1140040u), 0xD1140040u);
    EXPECT_EQ(ReadDwordValue(MAKER_KEY, TEXT("AllowSipInHebrewSearch"), 1), 1u);
    EXPECT_EQ(ReadSettingString(TEXT("FontName")), nullptr);
    // Preset to a marker, so the check below can tell whether a read of a missing value wrote to
    // it.
    DWORD size = 0x66;
    EXPECT_EQ(ReadSettingBytes(TEXT("SearchString"), &size), nullptr);
    BYTE fallback[1];
    // With the value missing, the caller's fallback pointer comes back unchanged.
    EXPECT_EQ(ReadSettingBinary(TEXT("Bookmarks"), fallback, &size), fallback);
    EXPECT_EQ(size, 0x66u) << "size is left alone when the value is missing";
    // The read above named MAKER_KEY, and opening that key must still fail.
    HKEY key = nullptr;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, MAKER_KEY, 0, KEY_READ, &key), ERROR_SUCCESS)
        << "reads never create a key";
}

TEST_F(Registry, WrittenValuesReadBack)
{
    EXPECT_TRUE(WriteSettingDword(TEXT("Lesson"), 7));
    // Written as "Lesson" and read as "lesson": the registry matches value names without regard to
    // case.
    EXPECT_EQ(ReadSettingDword(TEXT("lesson"), 0), 7u) << "names ignore case";
    EXPECT_TRUE(WriteSettingString(TEXT("FontName"), TEXT("Ezra SIL")));
    WCHAR* face = ReadSettingString(TEXT("FontName"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(Units(face), u"Ezra SIL");
    free(face);
    const BYTE search[] = {'a', 'b', 'c', 0};
    EXPECT_TRUE(WriteSettingByteString(TEXT("SearchString"), search));
    DWORD size = 0;
    BYTE* bytes = ReadSettingBytes(TEXT("SearchString"), &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, 4u) << "the terminating zero is stored";
    EXPECT_EQ(memcmp(bytes, search, 4), 0);
    free(bytes);
    const BYTE marks[] = {1, 0, 9, 0};
    EXPECT_TRUE(WriteSettingBinary(TEXT("Bookmarks"), marks, 4));
    // With a null fallback, a found value comes back as a buffer that the caller frees.
    BYTE* got = ReadSettingBinary(TEXT("Bookmarks"), nullptr, &size);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(memcmp(got, marks, 4), 0);
    free(got);
}

TEST_F(Registry, NumbersStoredAsTextAndMakerSwitches)
{
    // Six bytes hold the two units of "23" and their terminating zero.
    SetRaw(PRODUCT_KEY, TEXT("FontSize"), REG_SZ, TEXT("23"), 6);
    SetRaw(PRODUCT_KEY, TEXT("Flags"), REG_SZ, TEXT("1a"), 6);
    EXPECT_EQ(ReadSettingDword(TEXT("FontSize"), 0), 23u);
    // The 'a' counts as its distance from '0', which is 49, so "1a" reads as 1 * 10 + 49 = 59.
    EXPECT_EQ(ReadSettingDword(TEXT("Flags"), 0), 59u);
    const DWORD one = 1;
    SetRaw(MAKER_KEY, TEXT("FullScreen"), REG_DWORD, &one, 4);
    EXPECT_EQ(ReadDwordValue(MAKER_KEY, TEXT("FullScreen"), 0), 1u);
    // A value that was never written gives the default.
    EXPECT_EQ(ReadDwordValue(MAKER_KEY, TEXT("SurroundingGutter"), 0), 0u);
}

TEST_F(Registry, StringDataWithoutTerminatorIsEnded)
{
    // Four units and no zero: the reader must end the text itself.
    SetRaw(PRODUCT_KEY, TEXT("FontName"), REG_BINARY, TEXT("Abcd"), 8);
    // The planted eight bytes hold exactly the four units of "Abcd", with no room for a zero.
    WCHAR* face = ReadSettingString(TEXT("FontName"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(Units(face), u"Abcd");
    free(face);
}

}  // namespace
