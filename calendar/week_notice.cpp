#include "week_notice.h"

#include "../content/char_tables.h"

// The portions' names, unpointed, in reading order.
static const wchar_t* const PORTION_NAMES[PORTION_COUNT] = {
    L"בראשית", L"נח", L"לך לך", L"וירא", L"חיי שרה", L"תולדות", L"ויצא", L"וישלח", L"וישב", L"מקץ",
    L"ויגש", L"ויחי", L"שמות", L"וארא", L"בא", L"בשלח", L"יתרו", L"משפטים", L"תרומה", L"תצוה",
    L"כי תשא", L"ויקהל", L"פקודי", L"ויקרא", L"צו", L"שמיני", L"תזריע", L"מצרע", L"אחרי מות", L"קדשים",
    L"אמר", L"בהר", L"בחקתי", L"במדבר", L"נשא", L"בהעלתך", L"שלח", L"קרח", L"חקת", L"בלק",
    L"פינחס", L"מטות", L"מסעי", L"דברים", L"ואתחנן", L"עקב", L"ראה", L"שפטים", L"כי תצא", L"כי תבוא",
    L"נצבים", L"וילך", L"האזינו", L"וזאת הברכה",
};

// Appends text as character codes: a Hebrew letter is ALEF_CODE on from
// alef, anything else (space, hyphen) its own value. false when it does not
// fit with its terminating zero.
static bool AppendCodes(BYTE* out, int* used, const wchar_t* text)
{
    for (const wchar_t* c = text; *c != 0; ++c) {
        if (*used + 1 >= WEEK_NOTICE_BYTES)
            return false;
        const bool letter = *c >= 0x05D0 && *c <= 0x05EA;
        out[(*used)++] = letter ? (BYTE)(ALEF_CODE + (*c - 0x05D0)) : (BYTE)(*c & 0x7F);
    }
    out[*used] = 0;
    return true;
}

static void Reverse(BYTE* line, int length)
{
    for (int i = 0, j = length - 1; i < j; ++i, --j) {
        const BYTE c = line[i];
        line[i] = line[j];
        line[j] = c;
    }
}

bool MakeWeekNotice(SabbathReading reading, WeekNotice* notice)
{
    notice->title[0] = 0;
    notice->subtitle[0] = 0;
    if (reading.first < 1 || reading.second != reading.first + 1 || reading.second > PORTION_COUNT)
        return false;
    // A special Sabbath's haftarah is no portion's: the title alone.
    const int haftarah = HaftarahPortion(reading);
    int title = 0, subtitle = 0;
    const bool fits = AppendCodes(notice->title, &title, L"פרשת ")
                      && AppendCodes(notice->title, &title, PORTION_NAMES[reading.first - 1])
                      && AppendCodes(notice->title, &title, L"-")
                      && AppendCodes(notice->title, &title, PORTION_NAMES[reading.second - 1])
                      && (haftarah == 0
                          || (AppendCodes(notice->subtitle, &subtitle, L"הפטרת ")
                              && AppendCodes(notice->subtitle, &subtitle, PORTION_NAMES[haftarah - 1])));
    if (!fits) {
        notice->title[0] = 0;
        notice->subtitle[0] = 0;
        return false;
    }
    Reverse(notice->title, title);
    Reverse(notice->subtitle, subtitle);
    return true;
}
