// Which section of the book holds a verse, and where in its stream the
// verse's line begins. Go To Verse and the reading plans find their places
// through here.
#pragma once

#include "paragraph_stream.h"
#include "verse_ref.h"

// The first section, in book order, that holds the verse, and the offset of
// the verse's first line in it; false (and *place zeroed) when no section
// holds it or the verse does not exist.
bool LocateVerse(VerseRef verse, VersePlace* place);
// The first section that holds every verse of the spans, with the offset of
// the first span's first verse; false when no one section holds them all.
bool LocateSpans(const VerseSpan* spans, int count, VersePlace* place);
// The same section without its line (nothing is decompressed); 0 for none.
int SectionHoldingSpans(const VerseSpan* spans, int count);

// The first verse that section writes; false for a section that holds none.
bool SectionFirstVerse(int section, VerseRef* verse);

// The chapters of a book and the verses of one of its chapters, as the
// book's texts number them; 0 for a book no section holds verses of, or a
// chapter it does not have.
int ChapterCount(int book);
int VerseCount(int book, int chapter);

// The book compiler writes, from the verses each section writes, resource
// VERSE_SPANS_RESOURCE:
//   byte 0     the attribute byte of a verse's paragraph
//   byte 1     books in the chapter table (BIBLE_BOOK_COUNT - 1)
//   u16        sections S, the book's first S sections
//   u16        pieces P
//   u16 x S+1  the first piece of each section; the last is P
//   P pieces of VERSE_PIECE_BYTES: book, chapter, first verse, last verse,
//              u16 offset of the first verse's paragraph; the piece's verses
//              are the next verse paragraphs from there, one after another
//   u8 x books the chapters of each book (0 for one no section holds)
//   u8 ...     the verses of each of those chapters, book after book
// (u16 big-endian throughout). A book without the resource holds no verse.
enum {
    VERSE_SPANS_RESOURCE = 996,
    VERSE_SPANS_HEADER_BYTES = 6,
    VERSE_PIECE_BYTES = 6,
};

// In a stream, the paragraph of the verse `steps` verse paragraphs after
// the one at pieceOffset (0 for that one): its first line's offset, which
// is the offset of its last stored code. False when no paragraph starts at
// pieceOffset or the stream ends first. The stream is guarded as
// paragraph_stream.h requires.
bool FindVerseLine(const BYTE* stream, uint16_t pieceOffset, int steps, BYTE verseAttribute, uint16_t* line);
