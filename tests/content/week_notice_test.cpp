// The week's notice over the shipped book's table of readings: what it says
// for a joined week, a special Sabbath and a festival, and that a reading
// out of the table's range gives none.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "calendar/special_reading.h"
#include "content/book_plans.h"
#include "content/char_tables.h"
#include "content/notice_stream.h"
#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "content/week_notice.h"

namespace {

// A notice line back in reading order, as Unicode.
std::wstring ReadingOrder(const BYTE* line)
{
    std::wstring text;
    int length = 0;
    // The line is stored in display order and ends at its first zero or at WEEK_NOTICE_BYTES, so
    // it is read backwards from the end.
    while (length < WEEK_NOTICE_BYTES && line[length] != 0)
        ++length;
    for (int i = length - 1; i >= 0; --i)
        text += line[i] >= ALEF_CODE ? (wchar_t)(0x05D0 + line[i] - ALEF_CODE) : (wchar_t)line[i];
    return text;
}

std::string Narrow(const std::wstring& w)
{
    std::string s;
    for (wchar_t c : w) {
        // Builds UTF-8 only for the failure message: code points below 0x80 take one byte, and the
        // rest take two, which covers up to 0x7FF and so all of Hebrew; for example U+05D0 gives
        // 0xD7 0x90.
        if (c < 0x80) {
            s += (char)c;
        } else {
            s += (char)(0xC0 | (c >> 6));
            s += (char)(0x80 | (c & 0x3F));
        }
    }
    return s;
}

TEST(WeekNotice, TellsWhatTheWeekReads)
{
    const BookReadings readings = LoadBookReadings();
    // The range cases below depend on 55 lying past the table's 54 portions.
    ASSERT_EQ(readings.portionCount, 54);
    struct Case {
        const char* name;
        WeekReading reading;
        std::vector<std::wstring> lines;
    };
    const Case cases[] = {
        {"Miketz on Chanukah's eighth day", {10, 0, SPECIAL_CHANUKAH_8, 0, 0, 0, 0},
         {L"פרשת מקץ", L"שבת חנוכה (יום ח)", L"מפטיר: במדבר ז:נד - ח:ד", L"הפטרה: מלכים א ז:מ - ז:נ"}},
        {"Vayakhel-Pekudei on Parah", {22, 23, SPECIAL_PARAH, 0, 0, 0, 0},
         {L"פרשת ויקהל-פקודי", L"שבת פרה", L"מפטיר: במדבר יט:א - יט:כב", L"הפטרה: יחזקאל לו:טז - לו:לח",
          L"לספרדים: יחזקאל לו:טז - לו:לו"}},
        {"Rosh Chodesh on Chanukah: the seventh reading too", {9, 0, SPECIAL_CHANUKAH_ROSH_CHODESH, 0, 0, 0, 0},
         {L"פרשת וישב", L"שבת חנוכה וראש חודש (יום ו)", L"שביעי: במדבר כח:ט - כח:טו", L"מפטיר: במדבר ז:מב - ז:מז",
          L"הפטרה: זכריה ב:יד - ד:ז"}},
        {"Shekalim on Rosh Chodesh: its maftir the seventh reading, the day named", {21, 0, SPECIAL_SHEKALIM, 0, 0, SPECIAL_ROSH_CHODESH, 0},
         {L"פרשת כי תשא", L"שבת שקלים וראש חודש", L"שביעי: במדבר כח:ט - כח:טו", L"מפטיר: שמות ל:יא - ל:טז",
          L"הפטרה: מלכים ב יב:א - יב:יז", L"לספרדים: מלכים ב יא:יז - יב:יז"}},
        {"HaChodesh on Rosh Chodesh Nisan", {22, 23, SPECIAL_HACHODESH, 0, 0, SPECIAL_ROSH_CHODESH, 0},
         {L"פרשת ויקהל-פקודי", L"שבת החודש וראש חודש", L"שביעי: במדבר כח:ט - כח:טו", L"מפטיר: שמות יב:א - יב:כ",
          L"הפטרה: יחזקאל מה:טז - מו:יח", L"לספרדים: יחזקאל מה:יח - מו:טו"}},
        {"Matot-Masei on Rosh Chodesh Av: the joined week named", {42, 43, SPECIAL_MASEI_ROSH_CHODESH, 0, 0, SPECIAL_ROSH_CHODESH, 0},
         {L"פרשת מטות-מסעי", L"מטות-מסעי בראש חודש", L"מפטיר: במדבר כח:ט - כח:טו",
          L"הפטרה: ירמיהו ב:ד - ב:כח; ירמיהו ג:ד", L"לספרדים: ירמיהו ב:ד - ב:כח; ירמיהו ד:א - ד:ב; ישעיהו סו:א; ישעיהו סו:כג"}},
        {"Masei alone on Rosh Chodesh Av", {43, 0, SPECIAL_MASEI_ROSH_CHODESH, 0, 0, SPECIAL_ROSH_CHODESH, 0},
         {L"פרשת מסעי", L"מסעי בראש חודש", L"מפטיר: במדבר כח:ט - כח:טו",
          L"הפטרה: ירמיהו ב:ד - ב:כח; ירמיהו ג:ד", L"לספרדים: ירמיהו ב:ד - ב:כח; ירמיהו ד:א - ד:ב; ישעיהו סו:א; ישעיהו סו:כג"}},
        {"Simchat Torah: the second scroll's Genesis on a line of its own", {0, 0, SPECIAL_SIMCHAT_TORAH, 0, 0, 0, 0},
         {L"שמחת תורה", L"קריאה: דברים לג:א - לד:יב", L"ספר שני: בראשית א:א - ב:ג", L"מפטיר: במדבר כט:לה - ל:א",
          L"הפטרה: יהושע א:א - א:יח"}},
        {"Rosh Chodesh alone", {21, 0, SPECIAL_ROSH_CHODESH, 0, 0, SPECIAL_ROSH_CHODESH, 0},
         {L"פרשת כי תשא", L"שבת ראש חודש", L"מפטיר: במדבר כח:ט - כח:טו", L"הפטרה: ישעיהו סו:א - סו:כד"}},
        {"a joined week of the first portion's haftarah, the Sephardim the second's", {29, 30, 0, 29, 0, 0, 30},
         {L"פרשת אחרי מות-קדשים", L"הפטרת אחרי מות", L"הפטרה: עמוס ט:ז - ט:טו", L"לספרדים: יחזקאל כ:ב - כ:כ"}},
        {"a joined week of the second's haftarah, the same for the Sephardim", {27, 28, 0, 28, 0, 0, 28},
         {L"פרשת תזריע-מצרע", L"הפטרת מצרע", L"הפטרה: מלכים ב ז:ג - ז:כ"}},
        {"a festival", {0, 0, SPECIAL_PESACH_1, 0, 0, 0, 0},
         {L"פסח (יום א)", L"קריאה: שמות יב:כא - יב:נא", L"מפטיר: במדבר כח:טז - כח:כה",
          L"הפטרה: יהושע ג:ה - ג:ז; יהושע ה:ב - ו:א; יהושע ו:כז", L"לספרדים: יהושע ה:ב - ו:א; יהושע ו:כז"}},
        {"a festival's maftir of its day", {0, 0, SPECIAL_SUKKOT_CHOL_HAMOED, 0, 2, 0, 0},
         {L"שבת חול המועד סוכות", L"קריאה: שמות לג:יב - לד:כו", L"מפטיר: במדבר כט:כג - כט:כח",
          L"הפטרה: יחזקאל לח:יח - לט:טז"}},
        {"a day past the festival's maftirs reads its first", {0, 0, SPECIAL_SUKKOT_CHOL_HAMOED, 0, 9, 0, 0},
         {L"שבת חול המועד סוכות", L"קריאה: שמות לג:יב - לד:כו", L"מפטיר: במדבר כט:יז - כט:כב",
          L"הפטרה: יחזקאל לח:יח - לט:טז"}},
        // Nothing to tell, or a reading out of the table's range.
        {"a portion with its own haftarah", {10, 0, 0, 10, 0, 0, 0}, {}},
        {"extremes", {INT_MAX, INT_MIN, 0, INT_MAX, 0, 0, 0}, {}},
        {"extremes with a special", {INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN, 0, 0}, {}},
        {"a portion past the table", {55, 0, 0, 55, 0, 0, 0}, {}},
        {"a second portion past the table", {54, 55, 0, 55, 0, 0, 0}, {}},
        {"portions that are not neighbours", {22, 24, 0, 24, 0, 0, 0}, {}},
        {"a special past the table", {10, 0, readings.specialCount + 1, 10, 0, 0, 0}, {}},
        {"a haftarah past the table", {10, 0, 0, 55, 0, 0, 0}, {}},
        {"no portion and no festival", {0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        WeekNotice notice;
        // With 0x66 everywhere, the zero-first-byte check below proves that a refused notice
        // clears its lines itself.
        memset(&notice, 0x66, sizeof notice);
        const bool made = MakeWeekNotice(readings, c.reading, &notice);
        EXPECT_EQ(made, !c.lines.empty()) << c.name;
        // This is an ASSERT so the loop never compares lines beyond the ones that were made.
        ASSERT_EQ(notice.lineCount, (int)c.lines.size()) << c.name;
        for (size_t i = 0; i < c.lines.size(); i++)
            EXPECT_EQ(ReadingOrder(notice.lines[i]), c.lines[i]) << c.name << ", line " << i << ": "
                                                                 << Narrow(ReadingOrder(notice.lines[i]));
        if (!made) {
            for (int i = 0; i < WEEK_NOTICE_LINES; i++)
                EXPECT_EQ(notice.lines[i][0], 0) << c.name;
        }
    }
}

}  // namespace

namespace {

// The paragraphs of a stream as (attribute, stored codes).
std::vector<std::pair<BYTE, std::string>> Paragraphs(const BYTE* stream)
{
    std::vector<std::pair<BYTE, std::string>> out;
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    while (NextParagraph(&walk, &p))
        out.emplace_back(p.attribute, std::string((const char*)stream + p.textOffset, p.textLength));
    return out;
}

// The notice put into a section after its title and range: its lines as
// paragraphs of the range's form, the last with the range's blank line, the
// rest of the section as it was, and the place naming each line's record.
TEST(WeekNotice, StandsInTheTextAfterTheTitleAndRange)
{
    const BookReadings readings = LoadBookReadings();
    WeekNotice notice;
    ASSERT_TRUE(MakeWeekNotice(readings, WeekReading{10, 0, SPECIAL_CHANUKAH_8, 0, 0, 0, 0}, &notice));
    BYTE* section = LoadSection(19, nullptr);
    ASSERT_NE(section, nullptr);
    NoticePlace place;
    memset(&place, 0x66, sizeof place);
    BYTE* put = PutNoticeInStream(section, notice, &place);
    ASSERT_NE(put, nullptr);
    const auto before = Paragraphs(section), after = Paragraphs(put);
    // The notice adds exactly one paragraph per line and changes none of the others.
    ASSERT_EQ(after.size(), before.size() + (size_t)notice.lineCount);
    ASSERT_EQ(place.lineCount, notice.lineCount);
    // Paragraph 1 is the range. Every notice line but the last takes its attribute with
    // ATTR_BLANK_AFTER cleared, and the last keeps it, so the blank line moves below the notice.
    const BYTE range = before[1].first;
    EXPECT_NE(range & ATTR_BLANK_AFTER, 0);
    for (int i = 0; i < notice.lineCount; i++) {
        const auto& line = after[2 + (size_t)i];
        EXPECT_EQ(line.first, i + 1 == notice.lineCount ? range : (BYTE)(range & ~ATTR_BLANK_AFTER)) << i;
        EXPECT_EQ(line.second, std::string((const char*)notice.lines[i])) << i;
        // start[i] points at the line's attribute byte in the new stream, and end[i] points just
        // past its terminating zero.
        EXPECT_EQ(put[place.start[i]], line.first) << i;
        EXPECT_EQ(put[place.end[i] - 1], 0) << i;
    }
    // bytes is the size of the whole inserted block, from the first line's start to the last
    // line's end.
    EXPECT_EQ(place.end[notice.lineCount - 1] - place.start[0], place.bytes);
    for (size_t i = 0; i < before.size(); i++)
        EXPECT_TRUE(after[i < 2 ? i : i + (size_t)notice.lineCount] == before[i]) << i;
    // The lines that name a part: the maftir and the haftarah.
    EXPECT_EQ(notice.partKind[2], PART_MAFTIR);
    EXPECT_EQ(notice.partKind[3], PART_HAFTARAH);
    EXPECT_EQ(notice.partKind[0], 0);
    free(put);

    // Nothing to put, or nowhere to put it.
    WeekNotice none = {};
    // An empty notice inserts nothing and reports zero lines.
    EXPECT_EQ(PutNoticeInStream(section, none, &place), nullptr);
    EXPECT_EQ(place.lineCount, 0);
    const BYTE titleOnly[] = {0x51, 0, 'a', 0, 0, 0, 0, 0, 0};
    // titleOnly stands for a stream with no range after its title, so there is nowhere to put the
    // notice.
    EXPECT_EQ(PutNoticeInStream(titleOnly, notice, &place), nullptr);
    // section is freed only here, because PutNoticeInStream returned separate buffers and the
    // original was still needed for the second call.
    free(section);
}

}  // namespace
