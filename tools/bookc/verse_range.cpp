/*
 * Parses the verse references the tables use and finds them in a text. ParseParts splits a field
 * at ";" into "BOOK C:V-C:V" ranges, checks the book code and hands each side to
 * ParseChapterVerse. Each TableVerse keeps its place for later messages, and ParseReadingStarts
 * reads the six comma-separated starts. IndexVerses maps (book, chapter, verse) to a position in a
 * verse vector, and FindVerse looks a TableVerse up there. RangeText and PartsText spell ranges
 * out with Hebrew book names and numerals.
 */
#include "verse_range.h"

#include <stdlib.h>

#include "bible_books.h"

bool ParseChapterVerse(const std::string& text, const std::string& book, const SourcePlace& place, TableVerse* out,
                       std::string* error)
{
    const size_t colon = text.find(':');
    // Book and place are set before the check, so even a failed parse leaves them filled.
    out->book = book;
    out->place = place;
    // Both numbers must be plain digits of at least 1: "3:0" and "3:" fail, and "1:2:3" fails
    // because its verse text is "2:3".
    if (colon == std::string::npos || !ParseNumber(text.substr(0, colon), &out->chapter)
        || !ParseNumber(text.substr(colon + 1), &out->verse) || out->chapter < 1 || out->verse < 1) {
        *error = Where(place) + "expected CHAPTER:VERSE, found \"" + text + "\"";
        return false;
    }
    return true;
}

bool KnownBook(const std::string& code, const SourcePlace& place, std::string* error)
{
    // A code counts as known when HebrewBookName gives it a nonempty name.
    if (!HebrewBookName(code).empty())
        return true;
    *error = Where(place) + "unknown book \"" + code + "\"";
    return false;
}

bool ParseParts(const std::string& field, const SourcePlace& place, std::vector<VerseRange>* out, std::string* error)
{
    size_t start = 0;
    // The <= makes an empty field parse as one empty part, which is rejected; a trailing ";" gives
    // a rejected empty last part in the same way.
    while (start <= field.size()) {
        size_t end = field.find(';', start);
        if (end == std::string::npos)
            end = field.size();
        const std::string part = field.substr(start, end - start);
        const SourcePlace partPlace = Offset(place, start);
        const size_t space = part.find(' ');
        const size_t dash = part.find('-');
        // The first space ends the book and the first "-" must follow it. "Isa 1:1-1:9" gives the
        // book "Isa", "1:1" at offset 4 and "1:9" at offset 8, and a single verse is written with
        // both ends, as in "Jer 3:4-3:4".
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
                        TableVerse out[READINGS_AFTER_FIRST], std::string* error)
{
    size_t start = 0;
    // Exactly six starts: each of the first five must be followed by a comma and the sixth must
    // not. "1:2,1:5" fails at offset 4, where the second start lacks its comma, and a seventh
    // start fails at the sixth.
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
    // Section breaks are left out. The verse text goes through atoi, and when two verses get the
    // same key, the later position wins.
    for (size_t i = 0; i < verses.size(); i++)
        if (!IsSectionBreak(verses[i]))
            index[std::make_tuple(verses[i].book, verses[i].chapter, atoi(verses[i].verse.c_str()))] = i;
    return index;
}

bool FindVerse(const VerseIndex& index, const TableVerse& ref, const char* text, size_t* at, std::string* error)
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

static std::string ChapterVerse(int chapter, int verse)
{
    return HebrewNumeral(chapter) + ":" + HebrewNumeral(verse);
}

std::string RangeText(const VerseRange& r)
{
    std::string text = HebrewBookName(r.first.book) + " " + ChapterVerse(r.first.chapter, r.first.verse);
    // A range of one verse is shown once, without " - ".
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

bool RangeHolds(const VerseRange& outer, const VerseRange& inner)
{
    auto before = [](const TableVerse& a, const TableVerse& b) {
        return a.chapter < b.chapter || (a.chapter == b.chapter && a.verse < b.verse);
    };
    // outer.first must not come after inner.first and inner.last must not come after outer.last;
    // only the first ends' books are compared.
    return outer.first.book == inner.first.book && !before(inner.first, outer.first) && !before(outer.last, inner.last);
}
