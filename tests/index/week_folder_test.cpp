// This week's folder over the shipped book's reading plans: for dated weeks
// (a joined week, a festival's Sabbath, a week with a fast and Purim, a
// week the two schedules read apart) the entries the folder lists.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

#include "calendar/civil_date.h"
#include "chapter_entries.h"
#include "index/week_chapter.h"

namespace {

// One dated case. whole tells whether entries must be the folder's entire list or only its first
// entries.
struct Week {
    const char* name;
    int year, month, day;
    PortionSchedule schedule;
    bool whole;  // the entries are the folder's whole list, else its beginning
    std::vector<std::u16string> entries;
};

// The joined name is written with the Hebrew maqaf here, whereas the hand-built plans of the
// chapter test use an ASCII hyphen. The same Friday of 2026-05-29 expects a different portion
// under each schedule.
const Week WEEKS[] = {
    {"a Thursday of a joined week, on HaChodesh", 2026, 3, 12, SCHEDULE_DIASPORA, true,
     {u"השבוע: ויקהל־פקודי", u"יום חמישי: ויקהל־פקודי", u"ראשון  שמות לה:א", u"שני  שמות לה:ד",
      u"שלישי  שמות לה:יא", u"שבת: ויקהל־פקודי", u"ראשון  שמות לה:א", u"שני  שמות לה:ל", u"שלישי  שמות לז:יז",
      u"רביעי  שמות לח:א", u"חמישי  שמות לט:ב", u"שישי  שמות לט:כב", u"שביעי  שמות מ:א", u"מפטיר  שמות יב:א",
      u"הפטרה  יחזקאל מה:טז", u"הפטרה לספרדים  יחזקאל מה:יח"}},
    // The library spells the day חֹל, without its vav.
    {"a festival's Sabbath", 2027, 4, 24, SCHEDULE_DIASPORA, true,
     {u"השבוע: שבת חל המועד פסח", u"שבת חל המועד פסח", u"ראשון  שמות לג:יב", u"שני  שמות לג:יז",
      u"שלישי  שמות לג:כ", u"רביעי  שמות לד:א", u"חמישי  שמות לד:ד", u"שישי  שמות לד:יא", u"שביעי  שמות לד:יח",
      u"מפטיר  במדבר כח:יט", u"הפטרה  יחזקאל לז:א", u"מגילה  שיר השירים א:א", u"מגילה  שיר השירים ב:א",
      u"מגילה  שיר השירים ג:א", u"מגילה  שיר השירים ד:א", u"מגילה  שיר השירים ה:א", u"מגילה  שיר השירים ו:א",
      u"מגילה  שיר השירים ז:א", u"מגילה  שיר השירים ח:א"}},
    {"the Fast of Esther, the eve of Purim and Purim", 2027, 3, 21, SCHEDULE_DIASPORA, false,
     {u"השבוע: צו", u"יום שני: תענית אסתר", u"ראשון  שמות לב:יא", u"שני  שמות לד:א", u"שלישי  שמות לד:ד",
      u"יום שני: תענית אסתר (מנחה)", u"ראשון  שמות לב:יא", u"שני  שמות לד:א", u"מפטיר  שמות לד:ד",
      u"הפטרה  ישעיהו נה:ו", u"יום שני: ערב פורים", u"מגילה  אסתר א:א", u"מגילה  אסתר ב:א", u"מגילה  אסתר ג:א",
      u"מגילה  אסתר ד:א", u"מגילה  אסתר ה:א", u"מגילה  אסתר ו:א", u"מגילה  אסתר ז:א", u"מגילה  אסתר ח:א",
      u"מגילה  אסתר ט:א", u"מגילה  אסתר י:א", u"יום שלישי: פורים", u"ראשון  שמות יז:ח", u"שני  שמות יז:יא",
      u"שלישי  שמות יז:יד", u"מגילה  אסתר א:א"}},
    {"a Friday in the diaspora, after the second day of Shavuot", 2026, 5, 29, SCHEDULE_DIASPORA, false,
     {u"השבוע: נשא", u"שבת: נשא", u"ראשון  במדבר ד:כא"}},
    {"the same Friday in Israel, a portion ahead", 2026, 5, 29, SCHEDULE_ISRAEL, false,
     {u"השבוע: בהעלתך", u"שבת: בהעלתך", u"ראשון  במדבר ח:א"}},
};

TEST(WeekFolder, ListsTheReadingsFromTheDayToTheSabbath)
{
    // One zeroed WeekPlans and one WeekChapter are reused for every week.
    WeekPlans* plans = (WeekPlans*)calloc(1, sizeof(WeekPlans));
    WeekChapter* chapter = (WeekChapter*)calloc(1, sizeof(WeekChapter));
    ASSERT_NE(plans, nullptr);
    ASSERT_NE(chapter, nullptr);
    for (const Week& w : WEEKS) {
        SCOPED_TRACE(w.name);
        // Fills the plans with the readings from the given day up to the Sabbath, under the
        // diaspora or Israel schedule.
        ReadingsToSabbath(DaysSinceEpoch(w.year, w.month, w.day), w.schedule, plans);
        ASSERT_TRUE(BuildWeekChapter(*plans, chapter));
        const std::vector<ChapterEntry> entries = ChapterEntries(chapter->stream, chapter->size);
        // A whole list must match the count exactly; a partial one must have at least the expected
        // entries.
        if (w.whole) {
            EXPECT_EQ(entries.size(), w.entries.size());
        } else {
            EXPECT_GE(entries.size(), w.entries.size());
        }
        // Compares only up to the shorter list, so a missing or extra entry shows as a count
        // failure rather than an out-of-range read.
        for (size_t i = 0; i < entries.size() && i < w.entries.size(); ++i)
            EXPECT_TRUE(entries[i].text == w.entries[i])
                << i << ": " << Utf8(entries[i].text) << ", not " << Utf8(w.entries[i]);
        // The stream is freed inside the loop, before the next week is built into the same
        // chapter.
        free(chapter->stream);
    }
    free(chapter);
    free(plans);
}

}  // namespace
