// Taps on the index, folders opening and closing, revealing a section, and
// what is listed kept across a new layout.
#include <stdlib.h>

#include "bookmarks/bookmarks.h"
#include "index_fixture.h"
#include "program/app_state.h"

namespace {

const int BOX_X = 10;
const int BOX_Y = 20;

RECT Box(int width, int height)
{
    return RECT{BOX_X, BOX_Y, BOX_X + width, BOX_Y + height};
}

TEST(IndexTaps, HitTestCases)
{
    IndexFixture probe(400, 400, Box(300, 300));
    const int h = probe.LineHeight();
    // Three section entries and a folder; the box holds three and a half lines.
    IndexFixture f(400, 400, Box(300, 3 * h + h / 2));
    IndexBuilder b;
    b.Entry(0x4001, 0x81, 1, "abc").Entry(0x8005, 0xC1, 2, "folder").Entry(0x4007, 0x81, 3, "gh");
    ASSERT_EQ(f.Lay(b), 0);
    const IndexLine first = f.list->lines[0];
    const IndexLine folder = f.list->lines[1];
    const int textRight = first.x + first.width;
    struct Case {
        const char* name;
        int x;
        int y;
        int expected;
    };
    const Case cases[] = {
        {"on the text", first.x + first.width / 2, BOX_Y + h / 2, 1},
        {"at the text's left edge", first.x, BOX_Y + 1, 1},
        {"13 pixels right of the text", textRight + 13, BOX_Y + h - 1, 1},
        {"14 pixels right of the text", textRight + 14, BOX_Y + h / 2, 0},
        {"left of the text", first.x - 1, BOX_Y + h / 2, 0},
        {"a line's bottom pixel row is its own", first.x + 1, BOX_Y + h, 1},
        {"third line", f.list->lines[2].x + 1, BOX_Y + 2 * h + 2, 7},
        {"where a line does not fit whole", first.x + 1, BOX_Y + 3 * h + 2, INDEX_HIT_BELOW},
        {"left of the box", BOX_X - 1, BOX_Y + 2, 0},
        {"right of the box", BOX_X + 301, BOX_Y + 2, 0},
        {"above the box", first.x + 1, BOX_Y - 1, 0},
        {"below the box", first.x + 1, BOX_Y + 3 * h + h / 2 + 1, 0},
        {"left of a folder's text", folder.x - 1, BOX_Y + h + 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTestIndex(f.list, c.x, c.y), c.expected) << c.name;
    EXPECT_EQ(Listing(f.list), "o-o") << "nothing toggled yet";

    // A folder toggles on its text and right of its glyph, in its indent.
    ASSERT_LT(folder.x + folder.width + 14, BOX_X + 300);
    EXPECT_EQ(HitTestIndex(f.list, folder.x + 1, BOX_Y + h + 2), -5);
    EXPECT_EQ(Listing(f.list), "o+.");
    EXPECT_EQ(HitTestIndex(f.list, folder.x + folder.width + 14, BOX_Y + h + 2), -5);
    EXPECT_EQ(Listing(f.list), "o-o");
    EXPECT_EQ(HitTestIndex(f.list, first.x + 1, BOX_Y + 2 * h + 2 + h), INDEX_HIT_BELOW) << "below the last line";
}

TEST(IndexTaps, NestedFoldersCloseAndOpen)
{
    IndexFixture f(400, 400, Box(300, 300));
    IndexBuilder b;
    b.Entry(0x8001, 0xC1, 1, "outer")
        .Entry(0x8002, 0xC1, 2, "inner")
        .Entry(0x4003, 0x81, 3, "deep")
        .Entry(0x4004, 0x81, 2, "sibling")
        .Entry(0x4005, 0x81, 1, "next")
        .Entry(0x8006, 0xC1, 1, "last");
    ASSERT_EQ(f.Lay(b), 0);
    struct Step {
        int line;
        int result;
        const char* listing;
        int visible;
    };
    const Step steps[] = {
        {0, -1, "+...o-", 3},  // closing hides the inner folder's contents too
        {0, -1, "--.oo-", 5},  // opening lists the next level only; inner stays open
        {1, -2, "-+.oo-", 5},  // the inner folder has nothing listed to hide
        {1, -2, "--ooo-", 6},
        {5, -6, "--ooo+", 6},  // nothing after it: only its own bit
    };
    for (const Step& s : steps) {
        EXPECT_EQ(ToggleIndexFolder(f.list, s.line), s.result) << s.listing;
        EXPECT_EQ(Listing(f.list), s.listing);
        EXPECT_EQ(f.list->visibleCount, s.visible) << s.listing;
    }
}

TEST(IndexTaps, EntriesOfOnlyTheListedAndOpenBitsStayLines)
{
    // Hidden and closed, such an entry would have flags 0 and end the list there.
    IndexFixture f(400, 400, Box(300, 300));
    IndexBuilder b;
    b.Entry(0x8001, 0xC0, 1, "bc").Entry(0x0002, 0x80, 2, "cd").Entry(0x4003, 0x81, 1, "db");
    ASSERT_EQ(f.Lay(b), 0);
    EXPECT_EQ(ToggleIndexFolder(f.list, 0), -1);
    EXPECT_EQ(Listing(f.list), "+.o");
    EXPECT_EQ(f.list->visibleCount, 2);
    EXPECT_EQ(HitTestIndex(f.list, f.list->lines[2].x + 1, BOX_Y + f.LineHeight() + 2), 3);
}

TEST(IndexTaps, HeadingAloneOverTheBookEntries)
{
    // Bookmarks without index entries: the heading, then the book's level-1 entries.
    IndexFixture f(400, 400, Box(300, 300));
    static uint16_t marks[] = {2, 4, 0};
    appState.bookmarks = marks;
    appState.bookmarkCount = 2;
    uint32_t size = 0;
    BYTE* index = LoadIndexStream(&size);
    BYTE* stream = PrependBookmarks(index, size, &size);
    appState.bookmarks = nullptr;
    appState.bookmarkCount = 0;
    ASSERT_EQ(LayoutIndex(f.list, stream, size), 0);
    EXPECT_EQ(Listing(f.list), "-ooooo");
    EXPECT_EQ(ToggleIndexFolder(f.list, 0), -2167);
    EXPECT_EQ(Listing(f.list), "+.....");
    EXPECT_EQ(ToggleIndexFolder(f.list, 0), -2167);
    EXPECT_EQ(Listing(f.list), "-ooooo");
}

TEST(IndexTaps, WrappedFolderTogglesAsOneEntry)
{
    // The folder's text takes two lines: a tap on either opens and closes
    // the whole entry, and its own lines stay listed.
    IndexFixture probe(400, 400, Box(300, 300));
    const int w = probe.LetterWidth();
    IndexFixture f(400, 400, Box(INDEX_LEVEL_INDENT + 4 * w, 300));
    IndexBuilder b;
    b.Entry(0x8001, 0xC1, 1, "abc def").Entry(0x4002, 0x81, 2, "g").Entry(0x4003, 0x81, 1, "h");
    ASSERT_EQ(f.Lay(b), 0);
    ASSERT_EQ(Listing(f.list), "--oo");
    EXPECT_EQ(ToggleIndexFolder(f.list, 1), -1);
    EXPECT_EQ(Listing(f.list), "++.o");
    EXPECT_EQ(ToggleIndexFolder(f.list, 0), -1);
    EXPECT_EQ(Listing(f.list), "--oo");
    // A tap on the second line's text toggles as well.
    const IndexLine second = f.list->lines[1];
    EXPECT_EQ(HitTestIndex(f.list, second.x + 1, BOX_Y + second.height + 1), -1);
    EXPECT_EQ(Listing(f.list), "++.o");
}

TEST(IndexTaps, RevealListsTheEntryItsFollowerAndItsFolders)
{
    IndexFixture f(400, 400, Box(300, 300));
    IndexBuilder b;
    b.Entry(0x8001, 0x81, 1, "top")        // closed
        .Entry(0x8002, 0x41, 2, "middle")  // hidden, marked open
        .Entry(0x4003, 0x01, 3, "three")
        .Entry(0x4004, 0x01, 3, "four")
        .Entry(0x4005, 0x01, 3, "five")
        .Entry(0x4006, 0x81, 1, "six");
    ASSERT_EQ(f.Lay(b), 0);
    ASSERT_EQ(Listing(f.list), "+....o");
    RevealIndexSection(f.list, 3);
    // The enclosing folder comes into view closed; the top one stays as it was.
    EXPECT_EQ(Listing(f.list), "++oo.o");
    EXPECT_EQ(f.list->visibleCount, 5);
    EXPECT_EQ(f.list->topLine, 0) << "no scrolling";
    RevealIndexSection(f.list, 4);
    EXPECT_EQ(Listing(f.list), "++oo.o") << "already listed: nothing";
    RevealIndexSection(f.list, 9);
    RevealIndexSection(f.list, 0);
    EXPECT_EQ(Listing(f.list), "++oo.o");
}

TEST(IndexTaps, OpeningTheSectionsFolderLeavesTheOthersAndTheBookmarks)
{
    IndexFixture f(400, 400, Box(300, 300));
    IndexBuilder b;
    b.Entry(0x8877, 0x81, 1, "marks")     // the bookmarks heading, closed
        .Entry(0x4003, 0x01, 2, "three")  // a bookmark of section 3
        .Entry(0x8001, 0x81, 1, "one")    // the book's folders, closed
        .Entry(0x4001, 0x01, 2, "first")
        .Entry(0x8002, 0xC1, 1, "two")    // open
        .Entry(0x4003, 0x81, 2, "three")
        .Entry(0x8003, 0x81, 1, "last")
        .Entry(0x4005, 0x01, 2, "five");
    ASSERT_EQ(f.Lay(b), 0);
    ASSERT_EQ(Listing(f.list), "+.+.-o+.");
    OpenSectionFolder(f.list, 5);
    EXPECT_EQ(Listing(f.list), "+.+.-o-o") << "the book's folder of section 5 opens, the others stay";
    EXPECT_EQ(f.list->visibleCount, 6);
    OpenSectionFolder(f.list, 3);
    EXPECT_EQ(Listing(f.list), "+.+.-o-o") << "already open; the bookmark's heading stays closed";
    OpenSectionFolder(f.list, 9);
    OpenSectionFolder(f.list, 0);
    EXPECT_EQ(Listing(f.list), "+.+.-o-o");
}

TEST(IndexTaps, SavedStateSurvivesANewLayout)
{
    IndexFixture f(400, 400, Box(300, 300));
    IndexBuilder b;
    b.Entry(0x8001, 0xC1, 1, "heading")   // open in the stream
        .Entry(0x4005, 0x81, 2, "five")
        .Entry(0x8002, 0x81, 1, "folder")  // closed in the stream
        .Entry(0x4007, 0x01, 2, "seven")
        .Entry(0x4009, 0x81, 1, "nine");
    ASSERT_EQ(f.Lay(b), 0);
    ToggleIndexFolder(f.list, 2);  // the user opens the folder
    ToggleIndexFolder(f.list, 0);  // and closes the heading
    ASSERT_EQ(Listing(f.list), "+.-oo");
    IndexStateRecord* records = SaveIndexState(f.list);
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(ResizeIndexList(f.list, 200, 250), 0);
    EXPECT_EQ(Listing(f.list), "-o+.o") << "a new layout starts from the stream";
    EXPECT_EQ(RestoreIndexState(f.list, records), 0);
    free(records);
    // The folder stays open; the heading, open in its stream, is open again.
    EXPECT_EQ(Listing(f.list), "-o-oo");
    EXPECT_EQ(f.list->visibleCount, 5);

    EXPECT_EQ(RestoreIndexState(f.list, nullptr), -1);
    IndexFixture empty(100, 100, Box(50, 50));
    EXPECT_EQ(SaveIndexState(empty.list), nullptr);
}

}  // namespace
