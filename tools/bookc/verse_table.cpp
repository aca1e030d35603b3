/*
 * Reads tab-separated verse tables into Verse records, checking each field of a line before it is
 * kept, and spells numbers 1 to 499 in Hebrew numeral letters. ReadVerses and ReadBookVerses both
 * call ReadVerseTable and differ only in whether a book code comes before the chapter. A malformed
 * line makes the per-line callback set *error to its place and return false. A section break "pe"
 * or "samekh" stands in the verse field in place of a number.
 */
#include "verse_table.h"

const char* SectionBreakLetter(const std::string& verse)
{
    if (verse == "pe")
        return "פ";
    if (verse == "samekh")
        return "ס";
    return nullptr;
}

bool IsSectionBreak(const Verse& v)
{
    return SectionBreakLetter(v.verse) != nullptr;
}

bool ReadVerseTable(const std::string& path, bool withBook, std::vector<Verse>* out, std::string* error)
{
    // Index of the chapter field, so the verse is at first + 1 and the text at first + 2, and a
    // valid line has exactly first + 3 fields.
    const size_t first = withBook ? 1 : 0;  // the chapter's field
    return ForEachSourceLine(path, error, [&](const std::string& line, int lineNumber) {
        const std::vector<std::string> f = SplitTabs(line);
        Verse v;
        int number = 0;
        if (f.size() != first + 3) {
            *error = Where(SourcePlace{path, lineNumber, 1})
                     + (withBook ? "expected book, chapter, verse and text separated by tabs"
                                 : "expected chapter, verse and text separated by tabs");
            return false;
        }
        if (withBook)
            v.book = f[0];
        if (!ParseNumber(f[first], &v.chapter) || v.chapter < 1) {
            *error = Where(FieldPlace(path, lineNumber, line, first)) + "a chapter is a number from 1";
            return false;
        }
        const std::string& verse = f[first + 1];
        // The verse field passes as a number from 1 to 499 or as a break name, and is kept as the
        // string either way; number is only checked, never stored.
        if (!((ParseNumber(verse, &number) && number >= 1 && number <= 499) || SectionBreakLetter(verse) != nullptr)) {
            *error = Where(FieldPlace(path, lineNumber, line, first + 1))
                     + "a verse is a number 1 to 499, \"pe\" or \"samekh\"";
            return false;
        }
        v.verse = verse;
        v.text = f[first + 2];
        v.textPlace = FieldPlace(path, lineNumber, line, first + 2);
        out->push_back(v);
        return true;
    });
}

bool ReadVerses(const std::string& path, std::vector<Verse>* out, std::string* error)
{
    return ReadVerseTable(path, false, out, error);
}

bool ReadBookVerses(const std::string& path, std::vector<Verse>* out, std::string* error)
{
    return ReadVerseTable(path, true, out, error);
}

std::string HebrewNumeral(int n)
{
    static const char* const hundreds[] = {"", "ק", "ר", "ש", "ת"};
    static const char* const tens[] = {"", "י", "כ", "ל", "מ", "נ", "ס", "ע", "פ", "צ"};
    static const char* const units[] = {"", "א", "ב", "ג", "ד", "ה", "ו", "ז", "ח", "ט"};
    // Outside 1..499 the tables would be indexed past their ends (hundreds has five entries), so
    // the result is "".
    if (n < 1 || n > 499)
        return "";
    std::string s = hundreds[n / 100];
    const int rest = n % 100;
    // 15 and 16 are spelt tet-vav and tet-zayin rather than yod-he and yod-vav: 115 gives "ק"
    // followed by "טו".
    if (rest == 15)
        return s + "טו";
    if (rest == 16)
        return s + "טז";
    // For 123: hundreds[1], then rest 23 gives tens[2] and units[3]. For 40, units[0] is "", which
    // leaves only tens[4].
    return s + tens[rest / 10] + units[rest % 10];
}
