#include "portion_book.h"

#include <stdlib.h>

#include <map>
#include <tuple>

const char* const READING_MARK_NAMES[8] = {"ראשון", "שני", "שלישי", "רביעי", "חמישי", "שישי", "שביעי", "מפטיר"};

namespace {

struct BookName {
    const char* code;
    const char* hebrew;
};

const BookName BOOK_NAMES[] = {
    {"Gen", "בראשית"},    {"Exod", "שמות"},      {"Lev", "ויקרא"},      {"Num", "במדבר"},   {"Deut", "דברים"},
    {"Josh", "יהושע"},    {"Judg", "שופטים"},    {"1Sam", "שמואל א"},   {"2Sam", "שמואל ב"}, {"1Kgs", "מלכים א"},
    {"2Kgs", "מלכים ב"},  {"Isa", "ישעיהו"},     {"Jer", "ירמיהו"},     {"Ezek", "יחזקאל"},  {"Hos", "הושע"},
    {"Joel", "יואל"},     {"Amos", "עמוס"},      {"Obad", "עובדיה"},    {"Jonah", "יונה"},   {"Mic", "מיכה"},
    {"Nah", "נחום"},      {"Hab", "חבקוק"},      {"Zeph", "צפניה"},     {"Hag", "חגי"},      {"Zech", "זכריה"},
    {"Mal", "מלאכי"},
};

SourcePlace Offset(SourcePlace place, size_t characters)
{
    place.column += (int)characters;
    return place;
}

// "C:V" at place; false with *error there.
bool ParseChapterVerse(const std::string& text, const std::string& book, const SourcePlace& place, VerseRef* out,
                       std::string* error)
{
    const size_t colon = text.find(':');
    out->book = book;
    out->place = place;
    if (colon == std::string::npos || !ParseNumber(text.substr(0, colon), &out->chapter)
        || !ParseNumber(text.substr(colon + 1), &out->verse) || out->chapter < 1 || out->verse < 1) {
        *error = Where(place) + "expected CHAPTER:VERSE, found \"" + text + "\"";
        return false;
    }
    return true;
}

bool KnownBook(const std::string& code, const SourcePlace& place, std::string* error)
{
    if (!HebrewBookName(code).empty())
        return true;
    *error = Where(place) + "unknown book \"" + code + "\"";
    return false;
}

// "Book C:V-C:V" parts joined by ";".
bool ParseParts(const std::string& field, const SourcePlace& place, std::vector<VerseRange>* out, std::string* error)
{
    size_t start = 0;
    while (start <= field.size()) {
        size_t end = field.find(';', start);
        if (end == std::string::npos)
            end = field.size();
        const std::string part = field.substr(start, end - start);
        const SourcePlace partPlace = Offset(place, start);
        const size_t space = part.find(' ');
        const size_t dash = part.find('-');
        if (space == std::string::npos || dash == std::string::npos || dash < space) {
            *error = Where(partPlace) + "expected BOOK CHAPTER:VERSE-CHAPTER:VERSE, found \"" + part + "\"";
            return false;
        }
        const std::string book = part.substr(0, space);
        VerseRange range;
        if (!KnownBook(book, partPlace, error)
            || !ParseChapterVerse(part.substr(space + 1, dash - space - 1), book, Offset(partPlace, space + 1),
                                  &range.first, error)
            || !ParseChapterVerse(part.substr(dash + 1), book, Offset(partPlace, dash + 1), &range.last, error))
            return false;
        out->push_back(range);
        start = end + 1;
    }
    return true;
}

// Positions of the numbered verses of a text by (book, chapter, verse).
typedef std::map<std::tuple<std::string, int, int>, size_t> VerseIndex;

VerseIndex IndexVerses(const std::vector<Verse>& verses)
{
    VerseIndex index;
    for (size_t i = 0; i < verses.size(); i++)
        if (verses[i].verse != "pe" && verses[i].verse != "samekh")
            index[std::make_tuple(verses[i].book, verses[i].chapter, atoi(verses[i].verse.c_str()))] = i;
    return index;
}

bool Find(const VerseIndex& index, const VerseRef& ref, const char* text, size_t* at, std::string* error)
{
    const auto found = index.find(std::make_tuple(ref.book, ref.chapter, ref.verse));
    if (found == index.end()) {
        *error = Where(ref.place) + ref.book + " " + std::to_string(ref.chapter) + ":" + std::to_string(ref.verse)
                 + " is not in " + text;
        return false;
    }
    *at = found->second;
    return true;
}

bool IsMark(const Verse& v)
{
    return v.verse == "pe" || v.verse == "samekh";
}

std::string ChapterVerse(int chapter, int verse)
{
    return HebrewNumeral(chapter) + ":" + HebrewNumeral(verse);
}

// "ישעיהו מב:ה - מג:י"; one verse alone as "ירמיהו ג:ד".
std::string RangeText(const VerseRange& r)
{
    std::string text = HebrewBookName(r.first.book) + " " + ChapterVerse(r.first.chapter, r.first.verse);
    if (r.last.chapter != r.first.chapter || r.last.verse != r.first.verse)
        text += " - " + ChapterVerse(r.last.chapter, r.last.verse);
    return text;
}

std::string PartsText(const std::vector<VerseRange>& parts)
{
    std::string text;
    for (const VerseRange& r : parts)
        text += (text.empty() ? "" : "; ") + RangeText(r);
    return text;
}

bool AppendChapterHeading(std::vector<uint8_t>* out, int chapter, const SourcePlace& place, StreamStats* stats,
                          std::string* error)
{
    return AppendParagraph(out, CHAPTER_ATTRIBUTE, "פרק " + HebrewNumeral(chapter), place, stats, error);
}

std::string PortionName(const Portion& p)
{
    return "portion " + std::to_string(p.number);
}

bool BuildPortion(const Portion& p, const std::vector<Verse>& torah, size_t first, size_t end,
                  const size_t marks[8], std::vector<uint8_t>* out, StreamStats* stats, std::string* error)
{
    if (!AppendParagraph(out, TITLE_ATTRIBUTE, "פרשת " + p.hebrewName, p.hebrewNamePlace, stats, error)
        || !AppendParagraph(out, RANGE_ATTRIBUTE, RangeText(p.range), p.range.first.place, stats, error))
        return false;
    for (size_t i = first; i < end; i++) {
        const Verse& v = torah[i];
        if (!IsMark(v) && atoi(v.verse.c_str()) == 1 && !AppendChapterHeading(out, v.chapter, v.textPlace, stats, error))
            return false;
        for (int m = 0; m < 8; m++)
            if (marks[m] == i && !AppendParagraph(out, READING_MARK_ATTRIBUTE, READING_MARK_NAMES[m], p.line, stats, error))
                return false;
        if (!AppendVerse(out, v, stats, error))
            return false;
    }
    return CloseSectionStream(out, p.line, PortionName(p), error);
}

bool BuildHaftarah(const Portion& p, const std::vector<Verse>& prophets, const VerseIndex& index,
                   std::vector<uint8_t>* out, StreamStats* stats, std::string* error)
{
    if (!AppendParagraph(out, TITLE_ATTRIBUTE, "הפטרת " + p.hebrewName, p.hebrewNamePlace, stats, error)
        || !AppendParagraph(out, RANGE_ATTRIBUTE, PartsText(p.haftarah), p.haftarahPlace, stats, error))
        return false;
    if (!p.sephardi.empty()
        && !AppendParagraph(out, SEPHARDI_ATTRIBUTE, "לספרדים: " + PartsText(p.sephardi), p.haftarahPlace, stats,
                            error))
        return false;
    for (const VerseRange& r : p.sephardi) {
        size_t at = 0;
        if (!Find(index, r.first, "the Prophets", &at, error) || !Find(index, r.last, "the Prophets", &at, error))
            return false;
    }
    for (size_t part = 0; part < p.haftarah.size(); part++) {
        const VerseRange& r = p.haftarah[part];
        size_t first = 0, last = 0;
        if (!Find(index, r.first, "the Prophets", &first, error) || !Find(index, r.last, "the Prophets", &last, error))
            return false;
        if (last < first) {
            *error = Where(r.last.place) + "the part ends before it begins";
            return false;
        }
        if (part > 0) {
            out->insert(out->end(), {PART_SEPARATOR_ATTRIBUTE, PART_SEPARATOR_LENGTH, 0});
            stats->paragraphs++;
        }
        int chapter = 0;
        for (size_t i = first; i <= last; i++) {
            const Verse& v = prophets[i];
            if (!IsMark(v) && v.chapter != chapter) {
                chapter = v.chapter;
                if (!AppendChapterHeading(out, chapter, v.textPlace, stats, error))
                    return false;
            }
            if (!AppendVerse(out, v, stats, error))
                return false;
        }
    }
    return CloseSectionStream(out, p.haftarahPlace, "the haftarah of " + PortionName(p), error);
}

bool BuildIndex(const std::vector<Portion>& portions, std::vector<uint8_t>* out, StreamStats* stats,
                std::string* error)
{
    std::string book;
    int folder = 0;
    for (const Portion& p : portions) {
        std::vector<uint8_t> codes;
        if (p.range.first.book != book) {
            book = p.range.first.book;
            folder++;
            if (!MapText(HebrewBookName(book), p.range.first.place, &codes, stats, error))
                return false;
            const unsigned key = 0x8000u | (unsigned)folder;  // a folder, closed
            out->insert(out->end(), {(uint8_t)key, (uint8_t)(key >> 8), 0x89, 1});  // listed, bold
            AppendStoredOrder(out, codes);
            out->push_back(0);
        }
        if (!MapText(p.hebrewName, p.hebrewNamePlace, &codes, stats, error))
            return false;
        const unsigned key = 0x4000u | (unsigned)(2 * p.number - 1);  // a section entry
        out->insert(out->end(), {(uint8_t)key, (uint8_t)(key >> 8), 0x01, 2});  // inside the folder
        AppendStoredOrder(out, codes);
        out->push_back(0);
    }
    out->insert(out->end(), 5, 0);
    if (out->size() > 0xFFFF) {
        *error = Where(portions.back().line) + "the index passes 65535 bytes";
        return false;
    }
    return true;
}

}  // namespace

std::string HebrewBookName(const std::string& code)
{
    for (const BookName& b : BOOK_NAMES)
        if (code == b.code)
            return b.hebrew;
    return "";
}

bool ReadBookVerses(const std::string& path, std::vector<Verse>* out, std::string* error)
{
    return ReadVerseTable(path, true, out, error);
}

bool ReadPortions(const std::string& path, std::vector<Portion>* out, std::string* error)
{
    int lines = 0;
    const bool read = ForEachSourceLine(path, error, [&](const std::string& line, int lineNumber) {
        const std::vector<std::string> f = SplitTabs(line);
        auto place = [&](size_t field) { return FieldPlace(path, lineNumber, line, field); };
        if (f.size() < 9 || f.size() > 10) {
            *error = Where(SourcePlace{path, lineNumber, 1}) + "expected 9 or 10 tab-separated fields, found "
                     + std::to_string(f.size());
            return false;
        }
        Portion p;
        p.line = SourcePlace{path, lineNumber, 1};
        if (!ParseNumber(f[0], &p.number) || p.number != (int)out->size() + 1) {
            *error = Where(place(0)) + "portions are numbered 1, 2, ... in order; expected "
                     + std::to_string(out->size() + 1);
            return false;
        }
        p.hebrewName = f[2];
        p.hebrewNamePlace = place(2);
        const std::string& book = f[3];
        if (!KnownBook(book, place(3), error) || !ParseChapterVerse(f[4], book, place(4), &p.range.first, error)
            || !ParseChapterVerse(f[5], book, place(5), &p.range.last, error))
            return false;
        size_t start = 0;
        for (int k = 0; k < READINGS_AFTER_FIRST; k++) {
            const size_t comma = f[6].find(',', start);
            const bool last = k == READINGS_AFTER_FIRST - 1;
            if ((comma == std::string::npos) != last) {
                *error = Where(Offset(place(6), start)) + "expected the first verses of readings 2 to 7, six in all";
                return false;
            }
            const size_t end = last ? f[6].size() : comma;
            if (!ParseChapterVerse(f[6].substr(start, end - start), book, Offset(place(6), start), &p.readings[k],
                                   error))
                return false;
            start = end + 1;
        }
        p.hasMaftir = !f[7].empty();
        if (p.hasMaftir && !ParseChapterVerse(f[7], book, place(7), &p.maftir, error))
            return false;
        p.haftarahPlace = place(8);
        if (!ParseParts(f[8], place(8), &p.haftarah, error))
            return false;
        if (f.size() == 10 && !f[9].empty() && !ParseParts(f[9], place(9), &p.sephardi, error))
            return false;
        out->push_back(p);
        return true;
    }, &lines);
    if (!read)
        return false;
    if (out->empty()) {
        *error = Where(SourcePlace{path, lines + 1, 1}) + "the table has no portions";
        return false;
    }
    return true;
}

bool BuildPortionBook(const std::vector<Portion>& portions, const std::vector<Verse>& torah,
                      const std::vector<Verse>& prophets, PortionBook* out, std::string* error)
{
    out->sections.clear();
    out->index.clear();
    out->stats = StreamStats{};
    const VerseIndex torahIndex = IndexVerses(torah), prophetsIndex = IndexVerses(prophets);
    size_t expected = 0;  // the Torah's next verse that no portion has taken
    while (expected < torah.size() && IsMark(torah[expected]))
        expected++;
    for (const Portion& p : portions) {
        size_t first = 0, last = 0;
        if (!Find(torahIndex, p.range.first, "the Torah", &first, error)
            || !Find(torahIndex, p.range.last, "the Torah", &last, error))
            return false;
        if (first != expected) {
            *error = Where(p.range.first.place) + PortionName(p) + " does not begin where the one before it ends";
            return false;
        }
        if (last < first) {
            *error = Where(p.range.last.place) + PortionName(p) + " ends before it begins";
            return false;
        }
        // The section breaks after its last verse close the portion.
        size_t end = last + 1;
        while (end < torah.size() && IsMark(torah[end]))
            end++;
        expected = end;

        size_t marks[8];
        marks[0] = first;
        for (int k = 0; k < READINGS_AFTER_FIRST; k++) {
            if (!Find(torahIndex, p.readings[k], "the Torah", &marks[k + 1], error))
                return false;
            if (marks[k + 1] <= marks[k] || marks[k + 1] > last) {
                *error = Where(p.readings[k].place) + "reading " + std::to_string(k + 2)
                         + " does not begin inside " + PortionName(p) + " after the reading before it";
                return false;
            }
        }
        marks[7] = torah.size();  // no maftir mark
        if (p.hasMaftir) {
            if (!Find(torahIndex, p.maftir, "the Torah", &marks[7], error))
                return false;
            if (marks[7] < marks[6] || marks[7] > last) {
                *error = Where(p.maftir.place) + "the maftir does not begin inside the seventh reading of "
                         + PortionName(p);
                return false;
            }
        }
        std::vector<uint8_t> portion, haftarah;
        if (!BuildPortion(p, torah, first, end, marks, &portion, &out->stats, error)
            || !BuildHaftarah(p, prophets, prophetsIndex, &haftarah, &out->stats, error))
            return false;
        out->sections.push_back(portion);
        out->sections.push_back(haftarah);
    }
    if (expected < torah.size()) {
        const Portion& p = portions.back();
        *error = Where(p.range.last.place) + "the portions leave the Torah from " + torah[expected].book + " "
                 + std::to_string(torah[expected].chapter) + ":" + torah[expected].verse + " on unread";
        return false;
    }
    if (2 * portions.size() > 31766) {
        *error = Where(portions.back().line) + "too many portions for the resources";
        return false;
    }
    return BuildIndex(portions, &out->index, &out->stats, error);
}
