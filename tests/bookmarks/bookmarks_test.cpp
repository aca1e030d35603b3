// The bookmark list: adding, removing and the question, the registry value
// both ways (whatever it holds), and the chapter joined in front of the index.
#include <stdlib.h>
#include <string.h>

#include <gtest/gtest.h>

#include <vector>

#include "bookmarks/bookmarks.h"
#include "content/index_stream.h"
#include "program/app_state.h"
#include "program/registry_access.h"

namespace {

// Walks the zero-terminated list and checks that its length agrees with bookmarkCount, so a
// missing terminator or a count that drifts from the array fails here. A null list gives an empty
// vector.
std::vector<uint16_t> List()
{
    std::vector<uint16_t> out;
    for (int i = 0; appState.bookmarks != nullptr && appState.bookmarks[i] != 0; i++)
        out.push_back(appState.bookmarks[i]);
    EXPECT_EQ((int)out.size(), appState.bookmarkCount);
    return out;
}

// Copies the raw bytes of the stored value and releases the buffer that was read; when there is no
// value, data is null and the result is empty, so "nothing written" compares as an empty vector.
std::vector<BYTE> StoredValue()
{
    DWORD size = 0;
    BYTE* data = ReadSettingBytes(TEXT("Bookmarks"), &size);
    std::vector<BYTE> out;
    if (data != nullptr)
        out.assign(data, data + size);
    free(data);
    return out;
}

// Writes any value type and byte run straight under the product key, without going through
// SaveBookmarks, so the load tests can feed values the program itself would never write. An empty
// vector is stored as a zero-length value.
void StoreValue(DWORD type, const std::vector<BYTE>& bytes)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, PRODUCT_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, TEXT("Bookmarks"), 0, type, bytes.empty() ? nullptr : bytes.data(), (DWORD)bytes.size());
    RegCloseKey(key);
}

// AddBookmark adds the current section, so each one is made current first; the last section marked
// stays current, and a following RemoveBookmark or toggle acts on it.
void Mark(std::initializer_list<uint16_t> sections)
{
    for (uint16_t s : sections) {
        appState.currentSection = s;
        AddBookmark();
    }
}

// Each element is written low byte first, e.g. 0x7FFF becomes FF 7F and 9 becomes 09 00.
std::vector<BYTE> Elements(const std::vector<uint16_t>& values)
{
    std::vector<BYTE> out;
    for (uint16_t v : values) {
        out.push_back((BYTE)v);
        out.push_back((BYTE)(v >> 8));
    }
    return out;
}

// The value as the registry holds a list: its elements and the 0 one.
std::vector<BYTE> ValueOf(std::vector<uint16_t> list)
{
    // The closing 0 element makes {3, 7} the six bytes 3 0 7 0 0 0.
    list.push_back(0);
    return Elements(list);
}

class Bookmarks : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from a fresh state with no stored value, so an earlier test's list or
        // registry value cannot leak in.
        appState = AppState();
        RegDeleteKeyW(HKEY_CURRENT_USER, PRODUCT_KEY);
    }
    void TearDown() override
    {
        // The list is freed before the state is reset, because the assignment would otherwise drop
        // the only pointer to it.
        FreeBookmarks();
        appState = AppState();
        RegDeleteKeyW(HKEY_CURRENT_USER, PRODUCT_KEY);
    }
};

TEST_F(Bookmarks, AddKeepsOrderAndRefusesTwice)
{
    EXPECT_EQ(IsBookmarked(), 0);
    // The second 1 is refused as a duplicate, so the order of first adds, 5 1 9, is kept.
    Mark({5, 1, 9, 1});
    EXPECT_EQ(List(), (std::vector<uint16_t>{5, 1, 9}));
    appState.currentSection = 9;
    EXPECT_EQ(IsBookmarked(), 1);
    appState.currentSection = 3;
    EXPECT_EQ(IsBookmarked(), 0);
    appState.currentSection = 1;
    // RemoveBookmark removes the current section, here 1, and leaves 5 and 9 in order.
    RemoveBookmark();
    EXPECT_EQ(List(), (std::vector<uint16_t>{5, 9}));
    SaveBookmarks();
    EXPECT_EQ(StoredValue(), (std::vector<BYTE>{5, 0, 9, 0, 0, 0}));
}

// These are shared with AnswerQuestion, which stands in for the removal dialog: it counts each
// call and returns the answer that the case chose.
int questionAnswer;
int questionsAsked;

int AnswerQuestion(HWND)
{
    questionsAsked++;
    return questionAnswer;
}

TEST_F(Bookmarks, RemovingAsksAndEachAnswerDoesItsPart)
{
    struct Case {
        const char* name;
        int answer;
        bool kept;
        bool stopsAsking;
    };
    const Case cases[] = {
        {"Yes removes", IDYES, false, false},
        {"No keeps", IDNO, true, false},
        {"Escape or the close box keep", IDCANCEL, true, false},
        {"not shown keeps", -1, true, false},
        {"Don't Ask Again removes and stops asking", BOOKMARK_REMOVE_ALWAYS, false, true},
    };
    for (const Case& c : cases) {
        FreeBookmarks();
        // Clearing the flags undoes an earlier "Don't Ask Again", so each case starts by asking.
        appState.bookmarkFlags = 0;
        // Section 7 is left current, so the toggle below targets 7 and a removal leaves {3}.
        Mark({3, 7});
        questionAnswer = c.answer;
        questionsAsked = 0;
        ToggleBookmark(IsBookmarked(), AnswerQuestion);
        ASSERT_EQ(questionsAsked, 1) << c.name;
        const std::vector<uint16_t> expected = c.kept ? std::vector<uint16_t>{3, 7} : std::vector<uint16_t>{3};
        EXPECT_EQ(List(), expected) << c.name;
        EXPECT_EQ(StoredValue(), ValueOf(expected)) << c.name << ": written as it happens";
        // The next removal asks again unless the answer said not to.
        appState.currentSection = 3;
        ToggleBookmark(IsBookmarked(), AnswerQuestion);
        EXPECT_EQ(questionsAsked, c.stopsAsking ? 1 : 2) << c.name;
    }
    // Not present: the toggle adds, without a question, and writes the list.
    questionsAsked = 0;
    // Section 5 has not been marked at this point, so IsBookmarked gives 0 and the toggle takes
    // its adding path.
    appState.currentSection = 5;
    ToggleBookmark(IsBookmarked(), AnswerQuestion);
    EXPECT_EQ(questionsAsked, 0);
    EXPECT_EQ(IsBookmarked(), 1);
    EXPECT_EQ(StoredValue(), ValueOf(List()));
}

TEST_F(Bookmarks, RegistryValueAtExit)
{
    // No list: nothing written (a missing value reads as no bookmarks).
    SaveBookmarks();
    EXPECT_TRUE(StoredValue().empty());
    // The first bookmark of a run makes [section, 0]: four bytes.
    Mark({5});
    SaveBookmarks();
    EXPECT_EQ(StoredValue(), (std::vector<BYTE>{5, 0, 0, 0}));
    // Removing the only one leaves the two zero bytes.
    RemoveBookmark();
    SaveBookmarks();
    EXPECT_EQ(StoredValue(), (std::vector<BYTE>{0, 0}));
    // Saved and freed, a second save keeps what the first wrote.
    Mark({1, 9});
    SaveBookmarks();
    FreeBookmarks();
    SaveBookmarks();
    EXPECT_EQ(StoredValue(), (std::vector<BYTE>{1, 0, 9, 0, 0, 0}));
    // Loading the value that survived the free gives back the list as it was saved.
    LoadBookmarks();
    EXPECT_EQ(List(), (std::vector<uint16_t>{1, 9}));
}

TEST_F(Bookmarks, ValuesOfAnyTypeAndSizeLoadSafely)
{
    // The values cycle from 1 to 10, so the first element is 1 and no element is 0.
    std::vector<uint16_t> thousands(40000);
    for (size_t i = 0; i < thousands.size(); i++)
        thousands[i] = (uint16_t)(1 + i % 10);
    // There are more elements than a 16-bit count can hold; the expected count is MAX_BOOKMARKS.
    std::vector<uint16_t> tooMany(70000, 3);
    struct Case {
        const char* name;
        DWORD type;
        std::vector<BYTE> bytes;
        size_t count;
        uint16_t first;
    };
    const Case cases[] = {
        {"odd length", REG_BINARY, {5, 0, 1}, 1, 5},
        {"no 0 element", REG_BINARY, {5, 0, 7, 0}, 2, 5},
        {"0 first", REG_BINARY, {0, 0, 5, 0}, 0, 0},
        {"one byte", REG_BINARY, {5}, 0, 0},
        {"empty", REG_BINARY, {}, 0, 0},
        {"a DWORD", REG_DWORD, {3, 0, 0, 0}, 1, 3},
        {"text", REG_SZ, {'A', 0, 'B', 0, 0, 0}, 2, 'A'},
        {"outside the book and duplicated", REG_BINARY, Elements({0x7FFF, 11, 5, 5, 0xC001, 0}), 5, 0x7FFF},
        {"thousands", REG_BINARY, Elements(thousands), 40000, 1},
        {"more than a 16-bit count", REG_BINARY, Elements(tooMany), MAX_BOOKMARKS, 3},
    };
    for (const Case& c : cases) {
        StoreValue(c.type, c.bytes);
        LoadBookmarks();
        EXPECT_EQ(appState.bookmarkCount, (int)c.count) << c.name;
        ASSERT_NE(appState.bookmarks, nullptr) << c.name;
        EXPECT_EQ(appState.bookmarks[0], c.first) << c.name;
        // The terminator must sit exactly at the count: for "odd length", where the trailing byte
        // is dropped, that is element 1.
        EXPECT_EQ(appState.bookmarks[c.count], 0) << c.name;
        // The chapter and the join stay inside their blocks and the 16-bit positions.
        uint32_t size = 0;
        BYTE* index = LoadIndexStream(&size);
        BYTE* joined = PrependBookmarks(index, size, &size);
        ASSERT_NE(joined, nullptr) << c.name;
        EXPECT_LE(IndexEntriesSize(joined, size) + INDEX_CLOSING_BYTES, (uint32_t)INDEX_STREAM_LIMIT) << c.name;
        free(joined);
        SaveBookmarks();
        // Saving writes the count plus the closing 0, two bytes each, e.g. 1 element gives 4 bytes
        // and 0 elements gives 2.
        EXPECT_EQ(StoredValue().size(), (c.count + 1) * 2) << c.name;
    }
}

// The book's entry text of a section: four stored codes then the letter.
std::vector<BYTE> BookEntry(uint16_t section, BYTE level)
{
    // Only the odd sections 1 to 9 have a letter, which matches the book's five entries; the table
    // is indexed by section, so callers pass sections below 10.
    const BYTE letters[] = {0, 'a', 0, 'c', 0, 'e', 0, 'g', 0, 'i'};
    // The section's low byte comes first, the level sits fourth, and a zero ends the text.
    return {(BYTE)section, 0x40, 0x81, level, letters[section], ' ', 'x', 'y', 'u', 0};
}

std::vector<BYTE> Heading()
{
    return {0x77, 0x88, 0xC1, 0x01, 0x6A, 0x69, 0x79, 0x75, 0x00};
}

TEST_F(Bookmarks, ChapterBytes)
{
    struct Case {
        const char* name;
        std::vector<uint16_t> marks;
        std::vector<uint16_t> lines;  // sections that get a line, in order
    };
    // Only odd sections up to 9 have index entries, so 2, 0x4005 and 20000 get no line, and the
    // repeated 7 gets one line.
    const Case cases[] = {
        {"5, 1, 9 in that order", {5, 1, 9}, {5, 1, 9}},
        {"a section without an index entry", {2}, {}},
        {"outside the book, and twice", {0x4005, 7, 7, 20000}, {7}},
    };
    for (const Case& c : cases) {
        FreeBookmarks();
        Mark({});
        for (uint16_t m : c.marks) {
            // Straight into the list: duplicates and any number as a stored value may hold them.
            uint16_t* list = (uint16_t*)realloc(appState.bookmarks, (appState.bookmarkCount + 2) * sizeof(uint16_t));
            ASSERT_NE(list, nullptr);
            list[appState.bookmarkCount++] = m;
            list[appState.bookmarkCount] = 0;
            appState.bookmarks = list;
        }
        uint32_t indexSize = 0;
        BYTE* index = LoadIndexStream(&indexSize);
        uint32_t size = 0;
        BYTE* chapter = BuildBookmarksChapter(index, indexSize, &size);
        std::vector<BYTE> expected = Heading();
        for (uint16_t s : c.lines) {
            const std::vector<BYTE> entry = BookEntry(s, 2);
            expected.insert(expected.end(), entry.begin(), entry.end());
        }
        // Five zero bytes close the chapter stream.
        expected.insert(expected.end(), 5, 0);
        ASSERT_NE(chapter, nullptr) << c.name;
        EXPECT_EQ(std::vector<BYTE>(chapter, chapter + size), expected) << c.name;
        free(chapter);

        // Joined in front of the book's five entries.
        BYTE* joined = PrependBookmarks(index, indexSize, &size);
        // The chapter's closing bytes are dropped, the book's five level-1 entries follow its
        // level-2 lines, and one closing run ends the joined stream.
        expected.resize(expected.size() - 5);
        for (uint16_t s = 1; s <= 9; s += 2) {
            const std::vector<BYTE> entry = BookEntry(s, 1);
            expected.insert(expected.end(), entry.begin(), entry.end());
        }
        expected.insert(expected.end(), 5, 0);
        EXPECT_EQ(std::vector<BYTE>(joined, joined + size), expected) << c.name;
        free(joined);
    }
}

TEST_F(Bookmarks, NoBookmarksNoChapter)
{
    uint32_t indexSize = 0;
    BYTE* index = LoadIndexStream(&indexSize);
    uint32_t size = 0;
    // With no bookmarks the index pointer itself comes back, with its size unchanged.
    EXPECT_EQ(PrependBookmarks(index, indexSize, &size), index) << "never bookmarked";
    EXPECT_EQ(size, indexSize);
    Mark({5});
    RemoveBookmark();
    // A list emptied down to its terminator counts as no bookmarks.
    EXPECT_EQ(PrependBookmarks(index, indexSize, &size), index) << "the only one removed";
    free(index);
    // Without an index the chapter is the heading alone.
    Mark({5});
    // A null index still yields a chapter, made of the heading and the closing bytes alone.
    BYTE* alone = PrependBookmarks(nullptr, 0, &size);
    std::vector<BYTE> expected = Heading();
    expected.insert(expected.end(), 5, 0);
    EXPECT_EQ(std::vector<BYTE>(alone, alone + size), expected);
    free(alone);
}

TEST_F(Bookmarks, JoinLeavesOutWhatPassesTheStreamLimit)
{
    // An index of one entry with a text of 65000 codes, and a chapter that
    // cannot fit beside it whole.
    std::vector<BYTE> big = {0x01, 0x40, 0x81, 0x01};
    big.insert(big.end(), 65000, 'a');
    big.insert(big.end(), 6, 0);
    std::vector<BYTE> front = Heading();
    // There are 200 entries of 10 bytes after the 9-byte heading, 2014 bytes with the closing run,
    // beside a book entry of 65005 bytes.
    for (int i = 0; i < 200; i++) {
        const std::vector<BYTE> entry = BookEntry(1, 2);
        front.insert(front.end(), entry.begin(), entry.end());
    }
    front.insert(front.end(), 5, 0);
    BYTE* a = (BYTE*)malloc(front.size());
    memcpy(a, front.data(), front.size());
    BYTE* b = (BYTE*)malloc(big.size());
    memcpy(b, big.data(), big.size());
    uint32_t size = 0;
    BYTE* joined = JoinIndexStreams(a, (uint32_t)front.size(), b, (uint32_t)big.size(), &size);
    ASSERT_NE(joined, nullptr);
    EXPECT_LE(size, (uint32_t)INDEX_STREAM_LIMIT);
    // The entries plus the closing bytes account for the whole result, so no partial entry is left
    // behind.
    EXPECT_EQ(IndexEntriesSize(joined, size) + INDEX_CLOSING_BYTES, size);
    // The book's entry is there whole, at the end.
    EXPECT_EQ(memcmp(joined + size - INDEX_CLOSING_BYTES - (big.size() - 5), big.data(), big.size() - 5), 0);
    // The heading is kept even though some of the chapter's lines must be left out.
    EXPECT_EQ(memcmp(joined, Heading().data(), 9), 0) << "the heading fits";
    free(joined);
}

}  // namespace
