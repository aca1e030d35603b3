// What Windows reads from quillmere.exe about the program: the manifest and
// the version resource, read from the built exe itself.
#include <gtest/gtest.h>

#include <string>

#include "about/update_address.h"
#include "about/version_text.h"
#include "platform/platform.h"

namespace {

std::string ManifestOf(const WCHAR* path)
{
    // The file is mapped only as data, so none of its code runs, yet its resources can still be
    // found and read.
    HMODULE module = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr)
        return "";
    std::string text;
    // The manifest is looked up under resource ID 1; a missing resource leaves found, loaded and
    // data null in turn, and the function returns an empty string.
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const char* data = loaded != nullptr ? (const char*)LockResource(loaded) : nullptr;
    // SizeofResource supplies the byte count, because the manifest bytes carry no terminator that
    // assign could stop at.
    if (data != nullptr)
        text.assign(data, SizeofResource(module, found));
    // The module is freed only after the bytes are copied into text, because data points into the
    // mapped image.
    FreeLibrary(module);
    return text;
}

// Looks up one entry of the string table in a block that GetFileVersionInfoW filled. It returns an
// empty string when the query fails or yields no value, so a missing entry shows up as an
// inequality rather than a crash.
std::wstring VersionString(const std::string& block, const WCHAR* name)
{
    WCHAR* value = nullptr;
    UINT units = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(block.data(), query.c_str(), (void**)&value, &units) || value == nullptr)
        return L"";
    // The value points into block, so it is copied into the returned wstring while block is still
    // alive.
    return value;
}

TEST(ApplicationResources, ManifestAsksForPerMonitorDpiAndCommonControls6)
{
    // Placing L"" next to the narrow path macro makes the compiler join them into one wide
    // literal.
    const std::string manifest = ManifestOf(L"" QM_READER_EXE);
    ASSERT_FALSE(manifest.empty()) << "no manifest in " << QM_READER_EXE;
    // Each part is an exact substring search, so a change to spacing, quoting or attribute order
    // in the manifest fails the test even when the meaning is the same.
    for (const char* part : {
             "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
             "PerMonitor</dpiAwareness>",
             "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
             "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
             "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
             "<requestedExecutionLevel level=\"asInvoker\"",
         })
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

// The About box and the update request name the version the resource holds.
TEST(ApplicationResources, VersionResourceNamesTheProductAndItsVersion)
{
    DWORD ignored = 0;
    // A size of zero means the exe has no version resource; the assertion stops the test before
    // the empty buffer is used.
    const DWORD size = GetFileVersionInfoSizeW(L"" QM_READER_EXE, &ignored);
    ASSERT_GT(size, 0u);
    // The std::string serves only as a byte buffer of the reported size for the version block.
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoW(L"" QM_READER_EXE, 0, size, &block[0]));
    EXPECT_EQ(VersionString(block, L"ProductName"), L"Quillmere");
    EXPECT_EQ(VersionString(block, L"ProductVersion"), std::wstring(UPDATE_VERSION));
    EXPECT_EQ(VersionString(block, L"FileVersion"), std::wstring(UPDATE_VERSION));
    EXPECT_FALSE(VersionString(block, L"FileDescription").empty());
    EXPECT_EQ(VersionString(block, L"LegalCopyright").rfind(L"Copyright", 0), 0u);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root query "\\" returns the fixed-size version structure rather than a string.
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", (void**)&fixed, &length));
    // MAKELONG puts its second argument in the high word, so the expected dword holds 1 in the
    // high half and 84 in the low half.
    EXPECT_EQ(fixed->dwProductVersionMS, (DWORD)MAKELONG(84, 1));

    HMODULE module = LoadLibraryExW(L"" QM_READER_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    WCHAR text[VERSION_TEXT_UNITS];
    ASSERT_TRUE(ReadVersionText(module, text, VERSION_TEXT_UNITS));
    EXPECT_EQ(std::wstring(text), L"Version " + std::wstring(UPDATE_VERSION));
    // The buffer starts as "x" followed by a terminator, so any write by a failing ReadVersionText
    // would show up in tooSmall[0].
    WCHAR tooSmall[8] = {L'x', 0};
    EXPECT_FALSE(ReadVersionText(module, tooSmall, 8)) << "the text does not fit";
    EXPECT_EQ(tooSmall[0], L'x') << "and the buffer is left alone";
    FreeLibrary(module);
}

}  // namespace
