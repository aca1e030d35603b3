#include "portion_book.h"

#include <stdlib.h>

#include <map>
#include <tuple>

#include "content/section_loader.h"
#include "day_haftarot.h"
#include "megillot.h"
#include "special_readings.h"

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
    {"Esth", "אסתר"},     {"Song", "שיר השירים"}, {"Ruth", "רות"},     {"Lam", "איכה"},    {"Eccl", "קהלת"},
};

}  // namespace

SourcePlace Offset(SourcePlace place, size_t characters)
{
    place.column += (int)characters;
    return place;
}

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

bool ParseReadingStarts(const std::string& field, const std::string& book, const SourcePlace& place,
                        VerseRef out[READINGS_AFTER_FIRST], std::string* error)
{
    size_t start = 0;
    for (int k = 0; k < READINGS_AFTER_FIRST; k++) {
        const size_t comma = field.find(',', start);
        const bool last = k == READINGS_AFTER_FIRST - 1;
        if ((comma == std::string::npos) != last) {
            *error = Where(Offset(place, start)) + "expected the first verses of readings 2 to 7, six in all";
            return false;
        }
        const size_t end = last ? field.size() : comma;
        if (!ParseChapterVerse(field.substr(start, end - start), book, Offset(place, start), &out[k], error))
            return false;
        start = end + 1;
    }
    return true;
}

VerseIndex IndexVerses(const std::vector<Verse>& verses)
{
    VerseIndex index;
    for (size_t i = 0; i < verses.size(); i++)
        if (verses[i].verse != "pe" && verses[i].verse != "samekh")
            index[std::make_tuple(verses[i].book, verses[i].chapter, atoi(verses[i].verse.c_str()))] = i;
    return index;
}

bool FindVerse(const VerseIndex& index, const VerseRef& ref, const char* text, size_t* at, std::string* error)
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

void NoteHeld(PortionBook* book, int section, const std::vector<VerseRange>& parts)
{
    for (const VerseRange& r : parts)
        book->held.push_back(HeldRange{section, r});
}

bool IsMark(const Verse& v)
{
    return v.verse == "pe" || v.verse == "samekh";
}

static std::string ChapterVerse(int chapter, int verse)
{
    return HebrewNumeral(chapter) + ":" + HebrewNumeral(verse);
}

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

static std::string PortionName(const Portion& p)
{
    return "portion " + std::to_string(p.number);
}

// Records in places where each Torah verse's first line lies: the portion's
// section and the stream offset of its last stored code, which a reversed
// paragraph draws on its first line.
static bool BuildPortion(const Portion& p, const std::vector<Verse>& torah, size_t first, size_t end,
                         const size_t marks[8], std::vector<uint8_t>* out, BookPlaces* places, StreamStats* stats,
                         std::string* error)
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
        places->torahSection[i] = 2 * p.number - 1;
        places->torahLine[i] = (uint16_t)(out->size() - 2);
    }
    return CloseSectionStream(out, p.line, PortionName(p), error);
}

bool BuildHaftarahSection(const HaftarahSource& h, const std::vector<Verse>& prophets, const VerseIndex& index,
                          std::vector<uint8_t>* out, uint16_t* firstVerseLine, StreamStats* stats, std::string* error)
{
    if (!AppendParagraph(out, TITLE_ATTRIBUTE, h.title, h.titlePlace, stats, error)
        || !AppendParagraph(out, RANGE_ATTRIBUTE, PartsText(*h.parts), h.place, stats, error))
        return false;
    if (!h.sephardi->empty()
        && !AppendParagraph(out, SEPHARDI_ATTRIBUTE, "לספרדים: " + PartsText(*h.sephardi), h.place, stats, error))
        return false;
    for (const VerseRange& r : *h.sephardi) {
        size_t at = 0;
        if (!FindVerse(index, r.first, "the Prophets", &at, error) || !FindVerse(index, r.last, "the Prophets", &at, error))
            return false;
    }
    *firstVerseLine = 0;
    for (size_t part = 0; part < h.parts->size(); part++) {
        const VerseRange& r = (*h.parts)[part];
        size_t first = 0, last = 0;
        if (!FindVerse(index, r.first, "the Prophets", &first, error)
            || !FindVerse(index, r.last, "the Prophets", &last, error))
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
            if (*firstVerseLine == 0 && !IsMark(v))
                *firstVerseLine = (uint16_t)(out->size() - 2);
        }
    }
    return CloseSectionStream(out, h.place, h.what, error);
}

bool RangeHolds(const VerseRange& outer, const VerseRange& inner)
{
    auto before = [](const VerseRef& a, const VerseRef& b) {
        return a.chapter < b.chapter || (a.chapter == b.chapter && a.verse < b.verse);
    };
    return outer.first.book == inner.first.book && !before(inner.first, outer.first) && !before(outer.last, inner.last);
}

int SectionHolding(const std::vector<HeldRange>& held, const std::vector<VerseRange>& parts)
{
    for (size_t i = 0; i < held.size() && !parts.empty(); i++) {
        const int section = held[i].section;
        if (i > 0 && held[i - 1].section == section)
            continue;  // tried with the section's first range
        bool all = true;
        for (const VerseRange& part : parts) {
            bool inside = false;
            for (size_t j = i; j < held.size() && held[j].section == section && !inside; j++)
                inside = RangeHolds(held[j].range, part);
            all = all && inside;
        }
        if (all)
            return section;
    }
    return 0;
}

static bool AppendIndexEntry(std::vector<uint8_t>* out, unsigned key, uint8_t style, uint8_t level,
                             const std::string& text, const SourcePlace& place, StreamStats* stats, std::string* error)
{
    std::vector<uint8_t> codes;
    if (!MapText(text, place, &codes, stats, error))
        return false;
    out->insert(out->end(), {(uint8_t)key, (uint8_t)(key >> 8), style, level});
    AppendStoredOrder(out, codes);
    out->push_back(0);
    return true;
}

// A folder of the index after the Torah's books, left out when empty.
struct IndexFolder {
    const char* name;
    const std::vector<IndexEntry>* entries;
};

// A closed folder for each book of the Torah holding its portions, then
// the folders given.
static bool BuildIndex(const std::vector<Portion>& portions, const std::vector<IndexFolder>& folders,
                       std::vector<uint8_t>* out, StreamStats* stats, std::string* error)
{
    std::string book;
    int folder = 0;
    const uint8_t FOLDER_STYLE = 0x89, ENTRY_STYLE = 0x01;  // listed and bold; inside a folder
    for (const Portion& p : portions) {
        if (p.range.first.book != book) {
            book = p.range.first.book;
            if (!AppendIndexEntry(out, 0x8000u | (unsigned)++folder, FOLDER_STYLE, 1, HebrewBookName(book),
                                  p.range.first.place, stats, error))
                return false;
        }
        if (!AppendIndexEntry(out, 0x4000u | (unsigned)(2 * p.number - 1), ENTRY_STYLE, 2, p.hebrewName,
                              p.hebrewNamePlace, stats, error))
            return false;
    }
    for (const IndexFolder& f : folders) {
        const std::vector<IndexEntry>& entries = *f.entries;
        for (size_t i = 0; i < entries.size(); i++) {
            if (i == 0 && !AppendIndexEntry(out, 0x8000u | (unsigned)++folder, FOLDER_STYLE, 1, f.name,
                                            entries[i].place, stats, error))
                return false;
            if (!AppendIndexEntry(out, 0x4000u | (unsigned)entries[i].section, ENTRY_STYLE, 2, entries[i].name,
                                  entries[i].place, stats, error))
                return false;
        }
    }
    out->insert(out->end(), 5, 0);
    if (out->size() > 0xFFFF) {
        *error = Where(portions.back().line) + "the index passes 65535 bytes";
        return false;
    }
    return true;
}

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
    return ForEachTableLine(path, "portions", error, [&](const std::string& line, int lineNumber) {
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
        if (!ParseReadingStarts(f[6], book, place(6), p.readings, error))
            return false;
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
    });
}

bool BuildPortionBook(const std::vector<Portion>& portions, const std::vector<Verse>& torah,
                      const std::vector<Verse>& prophets, PortionBook* out, std::string* error,
                      const std::vector<SpecialRow>* specials, const std::vector<DayHaftarah>* dayHaftarot,
                      const std::vector<Verse>* megillot)
{
    out->sections.clear();
    out->index.clear();
    out->readings.clear();
    out->held.clear();
    out->stats = StreamStats{};
    BookPlaces places;
    places.torahSection.assign(torah.size(), 0);
    places.torahLine.assign(torah.size(), 0);
    const VerseIndex torahIndex = IndexVerses(torah), prophetsIndex = IndexVerses(prophets);
    size_t expected = 0;  // the Torah's next verse that no portion has taken
    while (expected < torah.size() && IsMark(torah[expected]))
        expected++;
    for (const Portion& p : portions) {
        size_t first = 0, last = 0;
        if (!FindVerse(torahIndex, p.range.first, "the Torah", &first, error)
            || !FindVerse(torahIndex, p.range.last, "the Torah", &last, error))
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
            if (!FindVerse(torahIndex, p.readings[k], "the Torah", &marks[k + 1], error))
                return false;
            if (marks[k + 1] <= marks[k] || marks[k + 1] > last) {
                *error = Where(p.readings[k].place) + "reading " + std::to_string(k + 2)
                         + " does not begin inside " + PortionName(p) + " after the reading before it";
                return false;
            }
        }
        marks[7] = torah.size();  // no maftir mark
        if (p.hasMaftir) {
            if (!FindVerse(torahIndex, p.maftir, "the Torah", &marks[7], error))
                return false;
            if (marks[7] < marks[6] || marks[7] > last) {
                *error = Where(p.maftir.place) + "the maftir does not begin inside the seventh reading of "
                         + PortionName(p);
                return false;
            }
        }
        std::vector<uint8_t> portion, haftarah;
        const HaftarahSource source = {"הפטרת " + p.hebrewName, p.hebrewNamePlace, &p.haftarah, &p.sephardi,
                                       p.haftarahPlace, "the haftarah of " + PortionName(p)};
        uint16_t haftarahLine = 0;
        if (!BuildPortion(p, torah, first, end, marks, &portion, &places, &out->stats, error)
            || !BuildHaftarahSection(source, prophets, prophetsIndex, &haftarah, &haftarahLine, &out->stats, error))
            return false;
        places.haftarahLine.push_back(haftarahLine);
        out->sections.push_back(portion);
        NoteHeld(out, (int)out->sections.size(), {p.range});
        out->sections.push_back(haftarah);
        NoteHeld(out, (int)out->sections.size(), p.haftarah);
    }
    if (expected < torah.size()) {
        const Portion& p = portions.back();
        *error = Where(p.range.last.place) + "the portions leave the Torah from " + torah[expected].book + " "
                 + std::to_string(torah[expected].chapter) + ":" + torah[expected].verse + " on unread";
        return false;
    }
    std::vector<IndexEntry> folder, megillotFolder;
    const std::vector<SpecialRow> none;
    if (!AddSpecialReadings(specials != nullptr ? *specials : none, portions, torah, prophets, prophetsIndex, places, out, &folder, error))
        return false;
    if (dayHaftarot != nullptr && !AddDayHaftarot(*dayHaftarot, prophets, prophetsIndex, out, &folder, error))
        return false;
    if (megillot != nullptr && !AddMegillot(*megillot, out, &megillotFolder, error))
        return false;
    if (out->sections.size() > MAX_SECTION_COUNT) {
        *error = Where(portions.back().line) + "too many sections for the resources";
        return false;
    }
    const std::vector<IndexFolder> folders = {{SPECIAL_FOLDER_NAME, &folder}, {MEGILLOT_FOLDER_NAME, &megillotFolder}};
    return BuildIndex(portions, folders, &out->index, &out->stats, error);
}
