/*
 * Reads and lays out the five Megillot. ReadMegillot checks that the verse list is exactly Esth,
 * Song, Ruth, Lam, Eccl as consecutive runs, each with a numbered verse. AddMegillot relies on
 * that to cut the list into runs with BookRun. It turns each run into a section stream, notes the
 * span the section holds, and adds a folder entry.
 */
#include "megillot.h"

#include <stdlib.h>

#include "bible_books.h"

const char* const MEGILLOT_FOLDER_NAME = "מגילות";

namespace {

struct Megillah {
    const char* code;
    const char* title;
};

const Megillah MEGILLOT[] = {
    {"Esth", "מגילת אסתר"}, {"Song", "שיר השירים"}, {"Ruth", "מגילת רות"},
    {"Lam", "מגילת איכה"},  {"Eccl", "קהלת"},
};
// Both functions take the books in this table's order.
const size_t MEGILLAH_COUNT = sizeof MEGILLOT / sizeof MEGILLOT[0];

SourcePlace LineOf(const Verse& v)
{
    return SourcePlace{v.textPlace.path, v.textPlace.line, 1};
}

// The verse as the table would name it, at its line.
TableVerse RefOf(const Verse& v)
{
    return TableVerse{v.book, v.chapter, atoi(v.verse.c_str()), LineOf(v)};
}

// [*from, *to) the run of verses of the book that text[at] begins.
void BookRun(const std::vector<Verse>& text, size_t at, size_t* from, size_t* to)
{
    *from = at;
    *to = at;
    // The run stops at the first verse of another book or at the end. A run always holds text[at]
    // itself, so it is never empty.
    while (*to < text.size() && text[*to].book == text[at].book)
        (*to)++;
}

}  // namespace

bool ReadMegillot(const std::string& path, std::vector<Verse>* out, std::string* error)
{
    if (!ReadBookVerses(path, out, error))
        return false;
    // This is the index of the run the next Megillah must begin with.
    size_t at = 0;
    for (const Megillah& m : MEGILLOT) {
        if (at == out->size()) {
            const SourcePlace end = out->empty() ? SourcePlace{path, 1, 1} : LineOf(out->back());
            *error = Where(end) + "the text ends before " + m.code + " (the Megillot are Esth, Song, Ruth, Lam, Eccl)";
            return false;
        }
        const Verse& first = (*out)[at];
        // A book out of order, or given twice, fails here, because each run must start with the
        // next code in the table.
        if (first.book != m.code) {
            *error = Where(LineOf(first)) + "expected " + m.code + ", found \"" + first.book
                     + "\" (the Megillot are Esth, Song, Ruth, Lam, Eccl, each once, in this order)";
            return false;
        }
        size_t from = 0, to = 0;
        BookRun(*out, at, &from, &to);
        // A run of only section breaks has no verse number to start or end a range with.
        bool numbered = false;
        for (size_t i = from; i < to && !numbered; i++)
            numbered = !IsSectionBreak((*out)[i]);
        if (!numbered) {
            *error = Where(LineOf(first)) + m.code + " has no verses";
            return false;
        }
        // Anything left after five runs is a sixth book, or a repeat of one.
        at = to;
    }
    if (at < out->size()) {
        *error = Where(LineOf((*out)[at])) + "\"" + (*out)[at].book + "\" after the five Megillot";
        return false;
    }
    return true;
}

bool AddMegillot(const std::vector<Verse>& text, BuiltBook* book, std::vector<FolderEntry>* folder,
                 std::string* error)
{
    size_t at = 0;
    // This trusts ReadMegillot's checks. The inward scans below need at least one non-break verse
    // in the run, or they would walk past it.
    for (size_t n = 0; n < MEGILLAH_COUNT && at < text.size(); n++) {
        size_t from = 0, to = 0;
        BookRun(text, at, &from, &to);
        at = to;
        // to - 1 is valid because BookRun always returns at least one verse.
        size_t firstVerse = from, lastVerse = to - 1;
        while (IsSectionBreak(text[firstVerse]))
            firstVerse++;
        while (IsSectionBreak(text[lastVerse]))
            lastVerse--;
        // The range skips the leading and trailing section breaks. Those breaks are still written
        // below.
        const VerseRange range = {RefOf(text[firstVerse]), RefOf(text[lastVerse])};
        const SourcePlace place = LineOf(text[from]);
        // Sections are numbered from 1, so this is the number the pushed stream will have.
        const int section = (int)book->sections.size() + 1;
        std::vector<uint8_t> stream;
        if (!AppendParagraph(&stream, TITLE_ATTRIBUTE, MEGILLOT[n].title, place, &book->stats, error)
            || !AppendParagraph(&stream, RANGE_ATTRIBUTE, RangeText(range), place, &book->stats, error))
            return false;
        int chapter = 0;
        for (size_t i = from; i < to; i++) {
            const Verse& v = text[i];
            // A section break never starts a chapter heading. Only a numbered verse whose chapter
            // differs from the previous one does.
            if (!IsSectionBreak(v) && v.chapter != chapter) {
                chapter = v.chapter;
                if (!AppendChapterHeading(&stream, chapter, v.textPlace, &book->stats, error))
                    return false;
            }
            if (!AppendVerse(&stream, v, &book->stats, error))
                return false;
        }
        if (!CloseSectionStream(&stream, place, MEGILLOT[n].code, error))
            return false;
        book->sections.push_back(stream);
        NoteHeld(book, section, {range});
        folder->push_back(FolderEntry{section, HebrewBookName(MEGILLOT[n].code), place});
    }
    return true;
}
