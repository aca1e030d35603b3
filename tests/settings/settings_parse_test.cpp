/*
 * Checks the pure parsing helpers that turn raw registry value data into settings, with no
 * registry involved. Tests build little-endian UTF-16 byte buffers with Utf16 and feed them, with
 * a value type and a byte size, to each reader, comparing the result case by case. Numbers may
 * come as DWORDs or as digit text. Strings are copied into fixed-size fields with a bound and an
 * ending zero. Each stored number is checked against its own setting's range and gives the default
 * on any miss, and a window placement is written to bytes and read back, or refused without
 * touching the output.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "program/app_state.h"
#include "settings/settings_parse.h"

namespace {

// Lays out each unit of s low byte first, as UTF-16 value data is stored, up to s's terminating
// zero; with terminated false the two closing zero bytes are left off, mimicking data stored
// without an end.
std::vector<BYTE> Utf16(const char16_t* s, bool terminated = true)
{
    std::vector<BYTE> out;
    for (; *s; s++) {
        out.push_back((BYTE)*s);
        out.push_back((BYTE)(*s >> 8));
    }
    if (terminated) {
        out.push_back(0);
        out.push_back(0);
    }
    return out;
}

// One row of the table: the name is printed on failure, and data goes in with its own size as the
// value's byte count.
struct NumberCase {
    const char* name;
    DWORD type;
    std::vector<BYTE> data;
    DWORD expected;
};

TEST(NumberFromValueData, ReadsNumbersAndText)
{
    // The REG_DWORD bytes 40 00 14 D1 read little-endian give 0xD1140040; "4294967296" is 2 to the
    // 32nd and wraps to 0; three bytes hold one whole unit, '4', and a stray byte; a two-byte
    // REG_DWORD is too short for a number and is parsed as text.
    const NumberCase cases[] = {
        {"a REG_DWORD", REG_DWORD, {0x40, 0x00, 0x14, 0xD1}, 0xD1140040u},
        {"text 23", REG_SZ, Utf16(u"23"), 23},
        {"empty text", REG_SZ, Utf16(u""), 0},
        {"no data", REG_SZ, {}, 0},
        {"a letter counts from the digit zero", REG_SZ, Utf16(u"1a"), 59},
        {"text ends at its first zero unit", REG_SZ, Utf16(u"12\0" u"9"), 12},
        {"text without a terminator", REG_SZ, Utf16(u"77", false), 77},
        {"an odd last byte is not a unit", REG_SZ, {'4', 0, '5'}, 4},
        {"wraps at 32 bits", REG_SZ, Utf16(u"4294967296"), 0},
        {"binary data is text too", REG_BINARY, Utf16(u"65537"), 65537},
        {"a short REG_DWORD is read as text", REG_DWORD, {'7', 0}, 7},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(NumberFromValueData(c.type, c.data.data(), (DWORD)c.data.size()), c.expected) << c.name;
    // 65537 is 0x10001, whose low 16 bits are 1.
    EXPECT_EQ(Low16(65537), 1) << "Lesson 65537 is section 1";
}

TEST(CopyFaceName, CutsAt31UnitsAndAlwaysEnds)
{
    // Filling with 0x66 bytes makes every unit 0x6666, so only units that the copy wrote can be
    // zero.
    WCHAR face[FACE_NAME_UNITS];
    memset(face, 0x66, sizeof face);
    const std::vector<BYTE> longName = Utf16(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    CopyFaceName(face, longName.data(), (DWORD)longName.size());
    std::u16string got;
    // Also bounded by FACE_NAME_UNITS, so a field left without a zero cannot run the loop past its
    // end.
    for (int i = 0; face[i] != 0 && i < FACE_NAME_UNITS; i++)
        got.push_back((char16_t)face[i]);
    // Of the 36 units given, the first 31 are kept and unit 31 becomes the ending zero.
    EXPECT_EQ(got, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
    EXPECT_EQ(face[31], 0);

    // Four units and no zero: the copy adds the zero itself, at unit 4.
    const std::vector<BYTE> unterminated = Utf16(u"Ezra", false);
    CopyFaceName(face, unterminated.data(), (DWORD)unterminated.size());
    EXPECT_EQ(face[0], 'E');
    EXPECT_EQ(face[4], 0);
}

TEST(CopySearchString, CutsAt33BytesAndStopsAtZero)
{
    // One guard byte past the field, filled with 0x66 like the rest, shows any write beyond
    // SEARCH_STRING_BYTES.
    BYTE search[SEARCH_STRING_BYTES + 1];
    memset(search, 0x66, sizeof search);
    std::vector<BYTE> stored(40, 'a');
    CopySearchString(search, stored.data(), (DWORD)stored.size());
    // Forty bytes with no zero: 33 are kept and then ended with a zero inside the field.
    EXPECT_EQ(strlen((const char*)search), 33u);
    EXPECT_EQ(search[SEARCH_STRING_BYTES], 0x66) << "nothing written past the field";

    const BYTE shortOne[] = {'x', 'y', 0, 'z'};
    CopySearchString(search, shortOne, sizeof shortOne);
    EXPECT_STREQ((const char*)search, "xy");
    // A size of 1 leaves only 'x' to copy, and the result still ends with a zero.
    CopySearchString(search, shortOne, 1);
    EXPECT_STREQ((const char*)search, "x") << "bounded by the data's size";
}

}  // namespace

namespace {

// Wraps a number as a DWORD-typed stored value.
StoredNumber Dword(DWORD value)
{
    return StoredNumber{STORED_DWORD, value};
}

// The values that could leave the reader broken: each out-of-range or
// wrongly typed one gives its default.
TEST(StoredSettings, OutOfRangeOrWrongTypeGivesTheDefault)
{
    // STORED_NONE stands for a missing value and STORED_OTHER for text or wrongly sized data, as
    // the case names below use them.
    const StoredNumber none{STORED_NONE, 0};
    const StoredNumber text{STORED_OTHER, 0};
    struct Case {
        const char* name;
        StoredNumber stored;
        int section, size, base, split;
    };
    // Each setting keeps its own range: 1 passes as a section and a split but not as a size, since
    // 8 is the smallest size; 11 passes only as a size; the letter height -16 is a size but -7 and
    // -73 are not; 0x1000000D gives the split default 12 although 13 alone passes, while Lesson
    // keeps only the low 16 bits of 65537.
    const Case cases[] = {
        // name, stored value; what Lesson, FontSize, FontAsciiBase and BottomSection read from it
        {"missing", none, 0, 0, 1488, 12},
        {"text or odd size", text, 0, 0, 1488, 12},
        {"zero", Dword(0), 0, 0, 1488, 12},
        {"one (too small a size to read)", Dword(1), 1, 0, 1488, 1},
        {"the smallest size", Dword(8), 8, 8, 1488, 12},
        {"a letter height too small to read", Dword((DWORD)-7), 0, 0, 1488, 12},
        {"ten", Dword(10), 10, 10, 1488, 12},
        {"eleven", Dword(11), 0, 11, 1488, 12},
        {"thirteen", Dword(13), 0, 13, 1488, 13},
        {"the index's number", Dword(31767), 0, 0, 1488, 12},
        {"65537 keeps its low 16 bits", Dword(65537), 1, 0, 1488, 12},
        {"the largest size", Dword(72), 0, 72, 1488, 12},
        {"past the largest size", Dword(73), 0, 0, 1488, 12},
        {"a letter height", Dword((DWORD)-16), 0, -16, 1488, 12},
        {"past the largest letter height", Dword((DWORD)-73), 0, 0, 1488, 12},
        {"8-bit base", Dword(224), 0, 0, 224, 12},
        {"Latin base", Dword(97), 0, 0, 97, 12},
        {"split ending in 0", Dword(20), 0, 20, 1488, 12},
        {"split larger than the whole", Dword(91), 0, 0, 1488, 12},
        {"three quarters", Dword(34), 0, 34, 1488, 34},
        {"13 with high bits", Dword(0x1000000Du), 0, 0, 1488, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SectionFromStored(c.stored), c.section) << c.name;
        EXPECT_EQ(FontSizeFromStored(c.stored), c.size) << c.name;
        EXPECT_EQ(CharBaseFromStored(c.stored), c.base) << c.name;
        EXPECT_EQ(SplitCodeFromStored(c.stored), c.split) << c.name;
    }
    // 1488 itself is accepted as a base, the same as the default.
    EXPECT_EQ(CharBaseFromStored(Dword(1488)), 1488);
    // The schedule: only a 0 or 1 DWORD overrides the location's.
    for (int fallback = 0; fallback <= 1; ++fallback) {
        EXPECT_EQ(ScheduleFromStored(Dword(0), fallback), 0);
        EXPECT_EQ(ScheduleFromStored(Dword(1), fallback), 1);
        EXPECT_EQ(ScheduleFromStored(Dword(2), fallback), fallback);
        // A 1 held as text does not count.
        EXPECT_EQ(ScheduleFromStored(StoredNumber{STORED_OTHER, 1}, fallback), fallback);
        EXPECT_EQ(ScheduleFromStored(StoredNumber{STORED_NONE, 0}, fallback), fallback);
    }
}

TEST(StoredSettings, GutterIsASmallShareOfTheWindow)
{
    struct Case {
        StoredNumber stored;
        int width, height, gutter;
    };
    // At 640 by 480 the smaller side is 480 and an eighth of it is 60, so 60 passes and 61 gives
    // 0; -5 and 5000 are out of range too, and a zero-sized window leaves no room for even 6.
    const Case cases[] = {
        {Dword(6), 640, 480, 6},
        {Dword(60), 640, 480, 60},   // an eighth of the smaller side
        {Dword(61), 640, 480, 0},
        {Dword(0xFFFFFFFBu), 640, 480, 0},  // -5
        {Dword(5000), 640, 480, 0},
        {StoredNumber{STORED_OTHER, 0}, 640, 480, 0},
        {Dword(6), 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GutterFromStored(c.stored, c.width, c.height), c.gutter) << c.stored.value << " in " << c.width;
}

TEST(StoredSettings, TextViewIsOneOfTheFourViews)
{
    const struct {
        StoredNumber stored;
        int view;
    } cases[] = {
        {Dword(0), 0}, {Dword(1), 1}, {Dword(2), 2}, {Dword(3), 3},  // cantillation, points, letters, tikkun
        {Dword(4), 0}, {Dword(0xFFFFFFFFu), 0},  // the scroll pane's own view is never chosen
        {StoredNumber{STORED_OTHER, 1}, 0},  // text "1", or a DWORD of another size
        {StoredNumber{STORED_NONE, 2}, 0},
    };
    // Views 0 to 3 come back as stored; 4, -1 and any value that is not a DWORD give view 0.
    for (const auto& c : cases)
        EXPECT_EQ(TextViewFromStored(c.stored), c.view) << c.stored.kind << ": " << c.stored.value;
}

TEST(StoredSettings, WindowPlaceReadsBackAndRefusesNonsense)
{
    const WindowPlace place{100, 50, 740, 530, 1};
    BYTE bytes[WINDOW_PLACE_BYTES];
    // Writes place as WINDOW_PLACE_BYTES bytes; reading them back must give an identical struct.
    StoreWindowPlace(place, bytes);
    WindowPlace got{};
    ASSERT_TRUE(WindowPlaceFromStored(REG_BINARY, bytes, sizeof bytes, &got));
    EXPECT_EQ(memcmp(&got, &place, sizeof place), 0);

    struct Case {
        const char* name;
        WindowPlace place;
        DWORD type;
        DWORD size;
    };
    // Each case must be refused: a wrong type, one byte short, a zero-sized or upside-down
    // rectangle, 40 by 30, sides whose width overflows int, a place a million pixels to the right,
    // or a maximized flag of 2 where 1 is accepted above.
    const Case refused[] = {
        {"another type", place, REG_DWORD, WINDOW_PLACE_BYTES},
        {"too short", place, REG_BINARY, WINDOW_PLACE_BYTES - 1},
        {"empty", WindowPlace{10, 10, 10, 10, 0}, REG_BINARY, WINDOW_PLACE_BYTES},
        {"upside down", WindowPlace{10, 500, 600, 10, 0}, REG_BINARY, WINDOW_PLACE_BYTES},
        {"too small to use", WindowPlace{0, 0, 40, 30, 0}, REG_BINARY, WINDOW_PLACE_BYTES},
        {"overflowing sides", WindowPlace{INT32_MIN, 0, INT32_MAX, 400, 0}, REG_BINARY, WINDOW_PLACE_BYTES},
        {"far away", WindowPlace{1000000, 0, 1000640, 480, 0}, REG_BINARY, WINDOW_PLACE_BYTES},
        {"maximized 2", WindowPlace{0, 0, 640, 480, 2}, REG_BINARY, WINDOW_PLACE_BYTES},
    };
    for (const Case& c : refused) {
        // One byte longer than the encoding and zeroed, so every read stays within initialized
        // memory.
        BYTE data[WINDOW_PLACE_BYTES + 1] = {0};
        StoreWindowPlace(c.place, data);
        // Sentinel fields: a left of 1 that stays put shows that a refusal writes nothing.
        WindowPlace untouched{1, 2, 3, 4, 5};
        EXPECT_FALSE(WindowPlaceFromStored(c.type, data, c.size, &untouched)) << c.name;
        EXPECT_EQ(untouched.left, 1) << c.name;
    }
}

}  // namespace
