/*
 * Answers verse questions from the VERSE_SPANS_RESOURCE table, which LoadVerseSpans finds and
 * checks again on every public call. A section holds a verse when one of its pieces covers it, and
 * holds a span when its pieces cover every verse of it. A section's stream is decompressed only
 * after a section has been chosen, so that FindVerseLine can step from the piece's first paragraph
 * to the verse's line.
 */
#include "verse_locator.h"

#include <stdlib.h>

#include "section_loader.h"

namespace {

// Books are numbered 1..BOOKS, with BIBLE_NONE left out, and the arrays are sized BOOKS + 1 so a
// book number indexes them directly.
enum { BOOKS = BIBLE_BOOK_COUNT - 1 };

// The resource as checked: every piece and count inside it.
struct VerseSpans {
    const BYTE* data;
    BYTE verseAttribute;
    int sections;
    int pieces;
    // Byte offset of the first piece, past the header and the S + 1 first-piece words.
    DWORD piecesAt;
    BYTE chapters[BOOKS + 1];       // by book
    DWORD versesAt[BOOKS + 1];      // where a book's verse counts begin
};

struct Piece {
    int book, chapter, first, last;
    uint16_t offset;
};

// Big-endian u16 at byte offset at; the caller keeps at + 1 inside the data.
unsigned Word(const BYTE* data, DWORD at)
{
    return ((unsigned)data[at] << 8) | data[at + 1];
}

bool LoadVerseSpans(VerseSpans* spans)
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(VERSE_SPANS_RESOURCE), RT_RCDATA);
    if (found == nullptr)
        return false;
    const DWORD size = SizeofResource(nullptr, found);
    HGLOBAL loaded = size >= VERSE_SPANS_HEADER_BYTES ? LoadResource(nullptr, found) : nullptr;
    const BYTE* data = loaded != nullptr ? (const BYTE*)LockResource(loaded) : nullptr;
    if (data == nullptr)
        return false;
    spans->data = data;
    spans->verseAttribute = data[0];
    const int books = data[1];
    spans->sections = (int)Word(data, 2);
    spans->pieces = (int)Word(data, 4);
    const DWORD startsAt = VERSE_SPANS_HEADER_BYTES;
    // With S = 2 the first-piece words lie at 6..11, so pieces start at 12, and with P = 5 the
    // chapter table starts at 12 + 30 = 42.
    spans->piecesAt = startsAt + 2 * (DWORD)(spans->sections + 1);
    DWORD chaptersAt = spans->piecesAt + VERSE_PIECE_BYTES * (DWORD)spans->pieces;
    // The chapter table must end inside the resource, and the closing first-piece word must equal
    // P. The second read happens only after the first test has placed it inside the resource.
    if (chaptersAt + (DWORD)books > size || Word(data, startsAt + 2 * (DWORD)spans->sections) != (unsigned)spans->pieces)
        return false;
    // Each section's pieces follow the one before's.
    for (int s = 0; s < spans->sections; s++)
        if (Word(data, startsAt + 2 * (DWORD)s) > Word(data, startsAt + 2 * (DWORD)s + 2))
            return false;
    DWORD versesAt = chaptersAt + (DWORD)books;
    for (int book = 1; book <= BOOKS; book++) {
        // Books past the table's count get no chapters, so their verse counts take no bytes.
        spans->chapters[book] = book <= books ? data[chaptersAt + (DWORD)book - 1] : 0;
        spans->versesAt[book] = versesAt;
        versesAt += spans->chapters[book];
    }
    // All verse counts, book after book, must end inside the resource.
    return versesAt <= size;
}

Piece ReadPiece(const VerseSpans& spans, int index)
{
    const BYTE* p = spans.data + spans.piecesAt + VERSE_PIECE_BYTES * (DWORD)index;
    return Piece{p[0], p[1], p[2], p[3], (uint16_t)Word(p, 4)};
}

int FirstPiece(const VerseSpans& spans, int section)
{
    // Word section - 1 holds section's first piece, and FirstPiece(section + 1) reads its end, so
    // section must lie in 1..S; the loaded table keeps these words nondecreasing and at most P.
    return (int)Word(spans.data, VERSE_SPANS_HEADER_BYTES + 2 * (DWORD)(section - 1));
}

int VersesOf(const VerseSpans& spans, int book, int chapter)
{
    // A book outside 1..BOOKS or a chapter it lacks counts 0 verses, so Exists fails for any verse
    // in it.
    if (book < 1 || book > BOOKS || chapter < 1 || chapter > spans.chapters[book])
        return 0;
    return spans.data[spans.versesAt[book] + (DWORD)chapter - 1];
}

bool Exists(const VerseSpans& spans, const VerseRef& v)
{
    return v.verse >= 1 && v.verse <= VersesOf(spans, v.book, v.chapter);
}

// The piece of section that holds the verse; -1 when none does.
int PieceHolding(const VerseSpans& spans, int section, int book, int chapter, int verse)
{
    const int end = FirstPiece(spans, section + 1);
    for (int i = FirstPiece(spans, section); i < end; i++) {
        const Piece p = ReadPiece(spans, i);
        if (p.book == book && p.chapter == chapter && p.first <= verse && verse <= p.last)
            return i;
    }
    return -1;
}

bool SectionHoldsSpan(const VerseSpans& spans, int section, const VerseSpan& span)
{
    // Only the first end's book is read, because ValidSpan has already required both ends in one
    // book.
    const int book = span.first.book;
    for (int chapter = span.first.chapter; chapter <= span.last.chapter; chapter++) {
        // Chapters before the last run to their final verse.
        const int to = chapter == span.last.chapter ? span.last.verse : VersesOf(spans, book, chapter);
        int verse = chapter == span.first.chapter ? span.first.verse : 1;
        // Jumps past each holding piece: for 1:5 to 1:10 with pieces of verses 3 to 7 and 8 to 12,
        // verse 5 finds the first, 8 finds the second, and 13 ends the walk.
        while (verse <= to) {
            const int i = PieceHolding(spans, section, book, chapter, verse);
            if (i < 0)
                return false;
            verse = ReadPiece(spans, i).last + 1;
        }
    }
    return true;
}

// The line of verse in section, through the piece that holds it.
bool PlaceIn(const VerseSpans& spans, int section, const VerseRef& verse, VersePlace* place)
{
    const int i = PieceHolding(spans, section, verse.book, verse.chapter, verse.verse);
    if (i < 0)
        return false;
    const Piece p = ReadPiece(spans, i);
    // The stream is freed whether or not the line was found.
    BYTE* stream = LoadSection(section, nullptr);
    uint16_t line = 0;
    const bool found = stream != nullptr
                       && FindVerseLine(stream, p.offset, verse.verse - p.first, spans.verseAttribute, &line);
    free(stream);
    if (!found)
        return false;
    place->section = (uint16_t)section;
    place->offset = line;
    return true;
}

bool ValidSpan(const VerseSpans& spans, const VerseSpan& span)
{
    const VerseRef& a = span.first;
    const VerseRef& b = span.last;
    // A span across books, one with a missing end, or one whose first verse comes after its last
    // gives no section at all.
    return a.book == b.book && Exists(spans, a) && Exists(spans, b)
           && (a.chapter < b.chapter || (a.chapter == b.chapter && a.verse <= b.verse));
}

}  // namespace

bool LocateVerse(VerseRef verse, VersePlace* place)
{
    // A single verse is the span from itself to itself.
    const VerseSpan span = {verse, verse};
    return LocateSpans(&span, 1, place);
}

// The first section of table that holds every verse of the spans; 0 for none.
static int FirstSectionHolding(const VerseSpans& table, const VerseSpan* spans, int count)
{
    // One invalid span fails the whole request before any section is tried.
    for (int k = 0; k < count; k++)
        if (!ValidSpan(table, spans[k]))
            return 0;
    // Sections are tried in book order, so the lowest one that holds every span wins.
    for (int section = 1; section <= table.sections; section++) {
        bool all = true;
        for (int k = 0; k < count && all; k++)
            all = SectionHoldsSpan(table, section, spans[k]);
        if (all)
            return section;
    }
    return 0;
}

bool LocateSpans(const VerseSpan* spans, int count, VersePlace* place)
{
    *place = VersePlace{0, 0};
    VerseSpans table;
    if (spans == nullptr || count < 1 || !LoadVerseSpans(&table))
        return false;
    const int section = FirstSectionHolding(table, spans, count);
    // The place is always the first span's first verse, whatever the other spans hold.
    return section != 0 && PlaceIn(table, section, spans[0].first, place);
}

int SectionHoldingSpans(const VerseSpan* spans, int count)
{
    VerseSpans table;
    if (spans == nullptr || count < 1 || !LoadVerseSpans(&table))
        return 0;
    return FirstSectionHolding(table, spans, count);
}

int ChapterCount(int book)
{
    VerseSpans table;
    // The table is loaded on each call, and a failed load gives 0.
    return book >= 1 && book <= BOOKS && LoadVerseSpans(&table) ? table.chapters[book] : 0;
}

int VerseCount(int book, int chapter)
{
    VerseSpans table;
    return LoadVerseSpans(&table) ? VersesOf(table, book, chapter) : 0;
}

bool SectionFirstVerse(int section, VerseRef* verse)
{
    VerseSpans table;
    // Equal first-piece words for section and section + 1 mean the section has no pieces.
    if (section < 1 || !LoadVerseSpans(&table) || section > table.sections
        || FirstPiece(table, section) == FirstPiece(table, section + 1))
        return false;
    const Piece p = ReadPiece(table, FirstPiece(table, section));
    *verse = VerseRef{(uint8_t)p.book, (uint8_t)p.chapter, (uint8_t)p.first};
    return true;
}
