/*
 * Builds the streams of a book whose sections each hold one chapter of one text: a section stream
 * made of a title paragraph and that chapter's verses, the index stream with an entry per section,
 * and the About line. Both stream builders clear their output first and end with the matching
 * closing call, which also enforces the stream limits.
 */
#include "ten_section_book.h"

#include "index_writer.h"

bool BuildSectionStream(const BookSection& section, const std::vector<Verse>& verses, std::vector<uint8_t>* out,
                        StreamStats* stats, std::string* error)
{
    out->clear();
    *stats = StreamStats{};
    // The title paragraph goes first, before any verse.
    if (!AppendParagraph(out, TITLE_ATTRIBUTE, section.title, section.titlePlace, stats, error))
        return false;
    int verseCount = 0;
    // The whole text is scanned for each section, and a verse is kept when its chapter matches;
    // its book is not compared.
    for (const Verse& v : verses) {
        if (v.chapter != section.chapter)
            continue;
        if (!AppendVerse(out, v, stats, error))
            return false;
        // Section breaks are written but not counted, so a chapter holding only breaks is still
        // rejected below.
        if (!IsSectionBreak(v))
            verseCount++;
    }
    if (verseCount == 0) {
        *error = Where(section.line) + "section " + std::to_string(section.number) + ": chapter "
                 + std::to_string(section.chapter) + " has no verses";
        return false;
    }
    return CloseSectionStream(out, section.line, "section " + std::to_string(section.number), error);
}

bool BuildIndexStream(const BookDescription& book, std::vector<uint8_t>* out, std::string* error)
{
    out->clear();
    for (const BookIndexEntry& e : book.index)
        if (!AppendIndexEntry(out, INDEX_KEY_SECTION | (unsigned)e.section, LISTED_ENTRY, 1, e.text, e.textPlace,
                              nullptr, error))
            return false;
    // With no index entries the closing call gets an empty place.
    return CloseIndexStream(out, book.index.empty() ? SourcePlace{} : book.index.back().textPlace, error);
}

std::string TenSectionAbout(const BookDescription& book)
{
    if (!book.about.empty())
        return book.about;
    // 0 serves as "not yet set", so chapters are taken as 1 or more. Sections of chapters 3, 1 and
    // 2 give "Chapters 1 to 3, pointed"; no sections at all give "Chapter 0, pointed".
    int first = 0, last = 0;
    for (const BookSection& section : book.sections) {
        if (first == 0 || section.chapter < first)
            first = section.chapter;
        if (section.chapter > last)
            last = section.chapter;
    }
    if (first == last)
        return "Chapter " + std::to_string(first) + ", pointed";
    return "Chapters " + std::to_string(first) + " to " + std::to_string(last) + ", pointed";
}
