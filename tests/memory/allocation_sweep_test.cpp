// Each engine operation that allocates, run with its first, second, ...
// allocation failing (and again with every allocation from there on
// failing) until a run has no failure. Under the sanitizers nothing may
// crash or leak; a failure must come back as the operation's own code for
// it, or be absorbed where the operation goes on without the block.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "bookmarks/bookmarks.h"
#include "clipboard/copy_pane.h"
#include "clipboard/copy_text.h"
#include "clipboard/rtf_body.h"
#include "content/conversion.h"
#include "content/section_loader.h"
#include "index/index_list.h"
#include "content/index_stream.h"
#include "pane/text_pane.h"
#include "platform/allocation.h"
#include "search/search_engine.h"
#include "program/flags.h"
#include "program/registry_access.h"
#include "program/app_state.h"
#include "support/clipboard_contents.h"
#include "support/message_box_log.h"
#include "support/test_surface.h"

namespace {

const std::u16string OUT_OF_MEMORY = u"There is not enough memory, aborting";
const WCHAR* const FACE = TEXT("Frank Ruehl CLM");

struct Entry {
    const char* name;
    std::function<void()> setUp;   // runs before the failures start
    std::function<int()> run;      // the operation; what it reported
    std::function<void()> tearDown;
    std::vector<int> failureCodes;  // what it may report when an allocation failed
    bool absorbs;                   // may also go on as if nothing failed
    bool alwaysTells;               // every allocation is checked: the message shows
};

// Read straight from the registry: nothing of it may count as the
// operation's allocations.
std::vector<BYTE> StoredBookmarks()
{
    std::vector<BYTE> out(64);
    DWORD size = (DWORD)out.size();
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, PRODUCT_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    if (RegQueryValueExW(key, TEXT("Bookmarks"), nullptr, nullptr, out.data(), &size) != ERROR_SUCCESS)
        size = 0;
    RegCloseKey(key);
    out.resize(size);
    return out;
}

std::vector<BYTE> Bookmarks(std::vector<uint16_t> sections)
{
    sections.push_back(0);
    return std::vector<BYTE>((const BYTE*)sections.data(), (const BYTE*)(sections.data() + sections.size()));
}

// Reader state for every run: the panes' font, Reverse on so that every
// conversion turns its run round, and no conversion buffer yet.
void FreshState()
{
    appState = AppState();
    UnitCopy(appState.fontSpec.faceName, FACE_NAME_UNITS, FACE);
    appState.fontSpec.size = -17;
    appState.fontSpec.charBase = 1488;
    appState.Flags = FLAGS_DEFAULT | FLAG_REVERSE;
    appState.mainWindow = (HWND)(uintptr_t)0x1234;
    free(sharedConversionBuffer.units);
    sharedConversionBuffer = ConversionBuffer();
    const uint16_t bookmarks[] = {3, 9, 0};
    appState.bookmarks = (uint16_t*)malloc(sizeof bookmarks);
    memcpy(appState.bookmarks, bookmarks, sizeof bookmarks);
    appState.bookmarkCount = 2;
}

int OutOfMemoryMessages()
{
    int n = 0;
    for (int i = 0; i < MessageBoxLogCount(); i++)
        n += MessageBoxLogAt(i).text == OUT_OF_MEMORY ? 1 : 0;
    return n;
}

bool Contains(const std::vector<int>& codes, int code)
{
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

// Runs the entry with allocation n failing (and every one after it with
// everyAfter) for n = 1, 2, ... until a run has no failure. Returns the
// allocations of that last, whole run.
unsigned long Sweep(const Entry& e, bool everyAfter)
{
    for (unsigned long n = 1;; n++) {
        const std::string what =
            std::string(e.name) + ", allocation " + std::to_string(n) + (everyAfter ? " and after" : "") + " failing";
        FreeBookmarks();
        FreshState();
        e.setUp();
        StartMessageBoxLog();
        FailAllocation(n, everyAfter);
        const int code = e.run();
        const unsigned long made = AllocationsMade(), failed = AllocationsFailed();
        FailAllocation(0, false);
        const int messages = OutOfMemoryMessages();
        StopMessageBoxLog();
        e.tearDown();
        if (failed == 0) {
            EXPECT_EQ(code, 0) << what << ": nothing failed";
            EXPECT_EQ(messages, 0) << what << ": nothing failed";
            return made;
        }
        EXPECT_TRUE(Contains(e.failureCodes, code) || (e.absorbs && code == 0)) << what << ": reported " << code;
        // With every allocation after the first failing too, each checked
        // one that the operation still tries tells again.
        if (e.alwaysTells) {
            EXPECT_TRUE(everyAfter ? messages >= 1 : messages == 1) << what << ": " << messages << " messages";
        } else if (!everyAfter) {
            EXPECT_LE(messages, 1) << what;
        }
        if (n > 100000) {
            ADD_FAILURE() << e.name << ": no end to its allocations";
            return made;
        }
    }
}

class AllocationSweep : public testing::Test {
protected:
    void TearDown() override
    {
        FailAllocation(0, false);
        ClearClipboard();
        RegDeleteKeyW(HKEY_CURRENT_USER, PRODUCT_KEY);
        FreeBookmarks();
        free(sharedConversionBuffer.units);
        sharedConversionBuffer = ConversionBuffer();
        appState = AppState();
    }
};

TEST_F(AllocationSweep, EveryEngineOperation)
{
    // What the operations work on, made before the failures start.
    BYTE* stream = nullptr;
    WCHAR* textForm = nullptr;
    TestSurface surface = {};
    TextPane* pane = nullptr;
    IndexList* indexList = nullptr;
    TextPane copied = {};
    const RECT box = {0, 0, 240, 320};
    const BYTE peReshQof[] = {120, 121, 117, 0};  // in every section's title
    const BYTE cain[] = {112, 106, 120, 0};       // only in section 4
    const auto loadStream = [&] { stream = LoadSection(1, nullptr); };
    const auto freeStream = [&] {
        free(stream);
        stream = nullptr;
    };
    const auto layPane = [&] {
        surface = CreateTestSurface(260, 340);
        pane = CreateTextPane(surface.dc, &box, &appState.fontSpec, 100);
        if (LayoutText(pane, LoadSection(1, nullptr), 1) != 0)
            ADD_FAILURE() << "the set-up's layout";
    };
    const auto dropPane = [&] {
        DestroyTextPane(pane, 1);
        pane = nullptr;
        DestroyTestSurface(&surface);
    };
    std::u16string earlier, copy;
    std::string earlierRtf;
    const auto prepareCopy = [&](bool withEarlier) {
        copied.text = LoadSection(2, nullptr);
        ClearClipboard();
        if (withEarlier)
            CopyPane(&copied, 0);
        earlier = ClipboardText();
        earlierRtf = ClipboardRtf();
        copy = CopiedTextForm(copied.text, copied.view);
    };

    const Entry entries[] = {
        {"load and decompress a section", [] {},
         [] {
             int error = 0;
             BYTE* text = LoadSection(5, &error);
             free(text);
             return text != nullptr ? 0 : error;
         },
         [] {}, {SECTION_LOAD_FAILED}, false, false},
        {"convert a run into a new block", loadStream,
         [&] {
             WCHAR* units = ConvertToUnicode(stream + 40, nullptr, 60, nullptr, VIEW_CANTILLATION);
             free(units);
             return units != nullptr ? 0 : 1;
         },
         freeStream, {1}, false, false},
        {"convert a run through the shared buffer", loadStream,
         [&] { return ConvertToUnicode(stream + 40, &sharedConversionBuffer, 60, nullptr, VIEW_CANTILLATION) != nullptr ? 0 : 1; },
         freeStream, {1}, false, false},
        // Fonts and conversions that fail while measuring leave widths
        // unmeasured; the layout goes on.
        {"create a pane and lay a section out", [&] { surface = CreateTestSurface(260, 340); },
         [&] {
             TextPane* p = CreateTextPane(surface.dc, &box, &appState.fontSpec, 100);
             if (p == nullptr)
                 return -100;
             BYTE* text = LoadSection(3, nullptr);
             const int result = text != nullptr ? LayoutText(p, text, 1) : SECTION_LOAD_FAILED;
             if (result != 0)
                 free(text);
             DestroyTextPane(p, 1);
             return result;
         },
         [&] { DestroyTestSurface(&surface); }, {-100, SECTION_LOAD_FAILED, LAYOUT_NO_MEMORY}, true, false},
        {"paint a pane with a highlight",
         [&] {
             layPane();
             pane->highlightStart = 30;
             pane->highlightEnd = 36;
         },
         [&] { return PaintPane(pane, 1); }, dropPane, {}, true, false},
        {"search a section", loadStream,
         [&] {
             bool noMemory = false;
             int length = 0;
             const uint16_t hit = SearchSection(stream, 0, peReshQof, &length, &noMemory);
             return noMemory ? (hit == NO_HIT ? 1 : 2) : (hit != NO_HIT ? 0 : 3);
         },
         freeStream, {1}, false, true},
        {"search the book for a word in another section", [] {},
         [&] {
             SearchWalk walk = {cain, 1, true, nullptr, 0, LoadSection};
             const SearchHit hit = FindNextHit(&walk);
             free(hit.text);
             return hit.noMemory ? (hit.section == 0 ? 1 : 2) : (hit.section == 4 ? 0 : 3);
         },
         [] {}, {1}, false, false},
        {"the text form of a section", loadStream,
         [&] {
             size_t size = 0;
             WCHAR* units = SizeCopyText(stream, &size, VIEW_CANTILLATION);
             if (units == nullptr)
                 return 1;
             const int failed = WriteCopyText(stream, units, size, VIEW_CANTILLATION);
             free(units);
             return failed ? 2 : 0;
         },
         freeStream, {1, 2}, false, false},
        {"the Rich Text body",
         [&] {
             loadStream();
             size_t size = 0;
             textForm = SizeCopyText(stream, &size, VIEW_CANTILLATION);
             WriteCopyText(stream, textForm, size, VIEW_CANTILLATION);
         },
         [&] {
             char* body = BuildRtfBody(textForm, nullptr);
             free(body);
             return body != nullptr ? 0 : 1;
         },
         [&] {
             freeStream();
             free(textForm);
             textForm = nullptr;
         },
         {1}, false, true},
        // A copy that fails leaves the clipboard as it was; an append that
        // could not read what the clipboard held must not replace it.
        {"Copy", [&] { prepareCopy(false); },
         [&] {
             CopyPane(&copied, 0);
             const std::u16string now = ClipboardText();
             return now == copy ? 0 : now == earlier ? 1 : 2;
         },
         [&] {
             free(copied.text);
             copied.text = nullptr;
         },
         {1}, false, false},
        {"Append to ClipBoard", [&] { prepareCopy(true); },
         [&] {
             CopyPane(&copied, 1);
             const std::u16string now = ClipboardText();
             const std::string rtf = ClipboardRtf();
             if (now == earlier + APPEND_SEPARATOR + copy && rtf != earlierRtf)
                 return 0;
             return now == earlier && rtf == earlierRtf ? 1 : 2;
         },
         [&] {
             free(copied.text);
             copied.text = nullptr;
         },
         {1}, false, false},
        // The stored list could not be read: the bookmark is not added, so
        // that the list begun afresh is not written over the stored one.
        {"load the bookmarks and add one", [] { WriteSettingBinary(TEXT("Bookmarks"), Bookmarks({7}).data(), 4); },
         [] {
             LoadBookmarks();
             // A read that found no memory has ended the run.
             if (OutOfMemoryMessages() > 0)
                 return 1;
             appState.currentSection = 5;
             AddBookmark();
             SaveBookmarks();
             FreeBookmarks();
             const std::vector<BYTE> stored = StoredBookmarks();
             return stored == Bookmarks({7, 5}) ? 0 : stored == Bookmarks({7}) ? 1 : 2;
         },
         [] {}, {1}, false, false},
        // Without memory for the chapter or the join the index comes alone.
        {"the index with the bookmarks chapter in front", [] {},
         [] {
             uint32_t size = 0;
             BYTE* stream = LoadIndexStream(&size);
             if (stream == nullptr)
                 return 1;
             const uint32_t indexSize = size;
             stream = PrependBookmarks(stream, size, &size);
             const int code = stream == nullptr ? 2 : size > indexSize ? 0 : size == indexSize ? 1 : 3;
             free(stream);
             return code;
         },
         [] {}, {1}, false, false},
        {"lay the index out", [&] { surface = CreateTestSurface(260, 340); },
         [&] {
             uint32_t size = 0;
             BYTE* stream = LoadIndexStream(&size);
             IndexList* list = CreateIndexList(surface.dc, &box, &appState.fontSpec, 32);
             if (list == nullptr) {
                 free(stream);
                 return -100;
             }
             const int result = LayoutIndex(list, stream, size);
             DestroyIndexList(list, 1);
             return result;
         },
         [&] { DestroyTestSurface(&surface); }, {-100, LAYOUT_NO_TEXT, LAYOUT_NO_MEMORY}, true, false},
        // Painting goes on without a font or a reading buffer it could not have.
        {"paint the index and save its state",
         [&] {
             surface = CreateTestSurface(260, 340);
             uint32_t size = 0;
             BYTE* stream = LoadIndexStream(&size);
             indexList = CreateIndexList(surface.dc, &box, &appState.fontSpec, 32);
             if (LayoutIndex(indexList, stream, size) != 0)
                 ADD_FAILURE() << "the set-up's index layout";
         },
         [&] {
             PaintIndexList(indexList, 1);
             IndexStateRecord* records = SaveIndexState(indexList);
             free(records);
             return records != nullptr ? 0 : 1;
         },
         [&] {
             DestroyIndexList(indexList, 1);
             indexList = nullptr;
             DestroyTestSurface(&surface);
         },
         {1}, true, false},
        {"read a text setting", [] { WriteSettingString(TEXT("FontName"), TEXT("Ezra SIL")); },
         [] {
             WCHAR* face = ReadSettingString(TEXT("FontName"));
             const int code = face == nullptr ? 1 : UnitCompare(face, TEXT("Ezra SIL")) == 0 ? 0 : 2;
             free(face);
             return code;
         },
         [] {}, {1}, false, true},
    };
    for (const Entry& e : entries) {
        const unsigned long points = Sweep(e, false);
        Sweep(e, true);
        printf("Allocation sweep: %-48s %3lu allocation points\n", e.name, points);
    }
}

}  // namespace
