/*
 * Records where each verse's paragraph lies as sections are written, then builds the verse
 * locator's table from those records. NoteChapters collects the last verse number of each chapter.
 * NoteVerseWritten adds a verse to the list open for a stream's address, and NoteSectionClosed
 * moves that list to a map keyed by the stream's finished bytes, so BuildVerseSpans finds each
 * section by its content. BuildVerseSpans joins consecutive verses into pieces, checks each verse
 * again through FindVerseLine, and writes the table. Everything lives in one file-wide Notes,
 * which ForgetWrittenVerses resets.
 */
#include "verse_spans.h"

#include <stdlib.h>

#include <map>
#include <utility>

#include "bible_books.h"
#include "content/paragraph_stream.h"
#include "content/verse_locator.h"

namespace {

// Chapter and verse numbers above LARGEST are left out, because the table stores each in one byte.
enum { BOOKS = SOURCE_BOOK_COUNT, LARGEST = 255 };

struct Written {
    int book;  // 0 for a book the locator does not number
    int chapter, verse;
    size_t offset;  // of the verse's paragraph
};

struct Notes {
    std::map<std::pair<int, int>, int> lastVerse;  // by book and chapter
    // open is keyed by the vector's address while it is being filled, and closed by its bytes, so
    // a section is found from its content alone.
    std::map<const std::vector<uint8_t>*, std::vector<Written>> open;
    std::map<std::vector<uint8_t>, std::vector<Written>> closed;  // by the stream's bytes
};
Notes notes;

void Put16(std::vector<uint8_t>* out, unsigned value)
{
    // High byte first.
    out->push_back((uint8_t)(value >> 8));
    out->push_back((uint8_t)value);
}

// The offset of the last stored code of the paragraph at offset: the
// offset its first line shows.
size_t FirstLineOf(const std::vector<uint8_t>& stream, size_t offset)
{
    // Scans from two bytes past offset to the next zero byte and returns the byte before it. For
    // offset 10 with bytes 12 to 14 nonzero and byte 15 zero, it returns 14; it returns offset+2
    // when byte 12 is already zero.
    size_t end = offset + 2;
    while (end < stream.size() && stream[end] != 0)
        end++;
    return end > offset + 2 ? end - 1 : offset + 2;
}

int VerseParagraphs(const std::vector<uint8_t>& stream)
{
    ParagraphWalk walk = StartParagraphWalk(stream.data());
    Paragraph p;
    int count = 0;
    while (NextParagraph(&walk, &p))
        count += p.attribute == VERSE_ATTRIBUTE;
    return count;
}

struct Piece {
    int book, chapter, first, last;
    size_t offset;
};

// One section's pieces, each checked verse by verse against the walk the
// reader makes.
bool AddPieces(int section, const std::vector<uint8_t>& stream, const std::vector<Written>& written,
               std::vector<Piece>* pieces, std::string* error)
{
    Piece* current = nullptr;
    for (const Written& w : written) {
        // A verse the locator does not number is skipped without ending the current piece.
        if (w.book == 0)
            continue;
        // A new piece starts on a new book or chapter or after a gap: verses 1, 2, 3 and 5 of one
        // chapter give the pieces 1-3 and 5-5.
        if (current == nullptr || current->book != w.book || current->chapter != w.chapter
            || current->last + 1 != w.verse) {
            pieces->push_back(Piece{w.book, w.chapter, w.verse, w.verse, w.offset});
            current = &pieces->back();
        }
        current->last = w.verse;
        uint16_t line = 0;
        // Repeats the reader's lookup: from the piece's offset, verse (w.verse - first) is found,
        // and its line must equal the line that verse's own paragraph shows.
        if (!FindVerseLine(stream.data(), (uint16_t)current->offset, w.verse - current->first, VERSE_ATTRIBUTE,
                           &line)
            || line != FirstLineOf(stream, w.offset)) {
            *error = "section " + std::to_string(section) + ": " + BookCode(w.book) + " "
                     + std::to_string(w.chapter) + ":" + std::to_string(w.verse)
                     + " is not found again where it was written";
            return false;
        }
    }
    return true;
}

}  // namespace

void ForgetWrittenVerses()
{
    // Notes lives for the whole process, so each build must begin with a reset.
    notes = Notes{};
}

void NoteChapters(const std::vector<Verse>& text)
{
    for (const Verse& v : text) {
        const int book = BookNumber(v.book), verse = atoi(v.verse.c_str());
        // Keeps the highest verse of each book and chapter, leaving out unknown books, section
        // breaks and numbers above 255.
        if (book == NO_BOOK || IsSectionBreak(v) || v.chapter > LARGEST || verse > LARGEST)
            continue;
        int& last = notes.lastVerse[std::make_pair(book, v.chapter)];
        if (verse > last)
            last = verse;
    }
}

void NoteVerseWritten(const std::vector<uint8_t>* stream, const Verse& v, size_t paragraphOffset)
{
    if (IsSectionBreak(v))
        return;
    const int verse = atoi(v.verse.c_str());
    int book = BookNumber(v.book);
    // A verse no VerseRef (content/verse_ref.h) can name stays unlocated.
    if (v.chapter > LARGEST || verse > LARGEST)
        book = NO_BOOK;
    notes.open[stream].push_back(Written{book, v.chapter, verse, paragraphOffset});
}

void NoteSectionClosed(const std::vector<uint8_t>* stream)
{
    const auto found = notes.open.find(stream);
    std::vector<Written> written;
    if (found != notes.open.end()) {
        // A stream closed with no verses noted still gets an entry, an empty one.
        written.swap(found->second);
        notes.open.erase(found);
    }
    // Closing another stream with the same bytes replaces this entry.
    notes.closed[*stream] = written;
}

bool BuildVerseSpans(const std::vector<std::vector<uint8_t>>& sections, std::vector<uint8_t>* out,
                     std::string* error)
{
    out->clear();
    std::vector<Piece> pieces;
    std::vector<unsigned> firstPiece;
    static const std::vector<Written> none;
    for (size_t n = 1; n <= sections.size(); n++) {
        const std::vector<uint8_t>& stream = sections[n - 1];
        const auto found = notes.closed.find(stream);
        const std::vector<Written>& written = found != notes.closed.end() ? found->second : none;
        // A section that wrote its verses some other way would be missing here.
        if ((int)written.size() != VerseParagraphs(stream)) {
            *error = "section " + std::to_string(n) + ": its verses were not all noted as they were written";
            return false;
        }
        // Section n's pieces run from firstPiece[n-1] to firstPiece[n]-1, and the extra entry
        // pushed after the loop closes the last section; a section with no locatable verse has two
        // equal entries.
        firstPiece.push_back((unsigned)pieces.size());
        if (!AddPieces((int)n, stream, written, &pieces, error))
            return false;
    }
    firstPiece.push_back((unsigned)pieces.size());
    // With no pieces, out stays empty.
    if (pieces.empty())
        return true;
    // Counts and indexes go into 16-bit fields.
    if (pieces.size() > 0xFFFF || sections.size() > 0xFFFF) {
        *error = "too many pieces of verses for the verse locator";
        return false;
    }
    // Indexed by book number, which AddPieces never lets be 0, with room for number BOOKS itself.
    bool held[BOOKS + 1] = {};
    for (const Piece& p : pieces)
        held[p.book] = true;
    // Layout: attribute byte, book count, 16-bit section and piece counts, sections+1 first-piece
    // indexes, then six bytes per piece (book, chapter, first verse, last verse, 16-bit offset).
    out->push_back(VERSE_ATTRIBUTE);
    out->push_back(BOOKS);
    Put16(out, (unsigned)sections.size());
    Put16(out, (unsigned)pieces.size());
    for (unsigned first : firstPiece)
        Put16(out, first);
    for (const Piece& p : pieces) {
        out->insert(out->end(), {(uint8_t)p.book, (uint8_t)p.chapter, (uint8_t)p.first, (uint8_t)p.last});
        Put16(out, (unsigned)p.offset);
    }
    std::vector<uint8_t> verses;
    // One chapter-count byte per book comes first, the highest chapter noted or 0 for a book no
    // piece holds, and all verse counts follow after the last of them. A book with chapters 1 and
    // 3 noted gets count 3 and verse bytes for chapters 1, 2 (0) and 3.
    for (int book = 1; book <= BOOKS; book++) {
        int chapters = 0;
        for (const auto& c : notes.lastVerse)
            if (held[book] && c.first.first == book && c.first.second > chapters)
                chapters = c.first.second;
        out->push_back((uint8_t)chapters);
        for (int chapter = 1; chapter <= chapters; chapter++) {
            const auto found = notes.lastVerse.find(std::make_pair(book, chapter));
            verses.push_back((uint8_t)(found != notes.lastVerse.end() ? found->second : 0));
        }
    }
    out->insert(out->end(), verses.begin(), verses.end());
    return true;
}
