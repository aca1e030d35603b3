/*
 * Builds a book in memory from one of two source forms, chosen by whether a portions file is
 * named. The weekly-portion path reads its tables and hands them to BuildPortionBook, then
 * optionally reads, checks and writes reading plans. The ten-section path reads book.txt and a
 * verse table and builds each section's stream and the index stream. BuildBook resets its outputs
 * and calls ForgetWrittenVerses before any stream is written. It derives verse spans from the
 * sections only after the streams succeed.
 */
#include "book_build.h"

#include "book_about.h"
#include "book_description.h"
#include "day_haftarot.h"
#include "megillot.h"
#include "portion_book.h"
#include "reading_plans.h"
#include "special_readings.h"
#include "ten_section_book.h"
#include "verse_spans.h"

// The sections and index from either form of source.
static bool BuildStreams(const BookSources& sources, BuiltBook* out, std::string* error)
{
    out->index.clear();
    out->readings.clear();
    out->held.clear();
    out->plans.clear();
    out->planRangesUnheld.clear();
    out->stats = StreamStats{};
    // A non-empty portions path selects the weekly-portion form; the tsv and description fields
    // are then not read.
    if (!sources.portions.empty()) {
        std::vector<Portion> portions;
        std::vector<Verse> torah, prophets, megillot;
        std::vector<SpecialRow> specials;
        std::vector<DayHaftarah> haftarot;
        // The chain stops at the first failed read, and that read has already set *error. An
        // optional table is read only when its path is given; otherwise its vector stays empty.
        if (!ReadPortions(sources.portions, &portions, error) || !ReadBookVerses(sources.torah, &torah, error)
            || !ReadBookVerses(sources.prophets, &prophets, error)
            || (!sources.special.empty() && !ReadSpecialRows(sources.special, &specials, error))
            || (!sources.haftarot.empty() && !ReadDayHaftarot(sources.haftarot, &haftarot, error))
            || (!sources.megillot.empty() && !ReadMegillot(sources.megillot, &megillot, error)))
            return false;
        for (const std::vector<Verse>* text : {&torah, &prophets, &megillot})
            NoteChapters(*text);
        if (!BuildPortionBook(portions, torah, prophets, out, error, &specials, &haftarot,
                              sources.megillot.empty() ? nullptr : &megillot))
            return false;
        out->about = PortionBookAbout(portions.size(), !megillot.empty());
        if (sources.plans.empty())
            return true;
        ReadingPlans plans;
        const VerseIndex torahIndex = IndexVerses(torah), prophetsIndex = IndexVerses(prophets),
                         megillotIndex = IndexVerses(megillot);
        // Plan ranges are checked against the verse indexes and against out->held as
        // BuildPortionBook left it. The Megillot index is passed only when there are Megillot.
        const PlanCheckSources check = {&torahIndex, &prophetsIndex, megillot.empty() ? nullptr : &megillotIndex,
                                        &out->held};
        return ReadReadingPlans(sources.plans, &plans, error)
               && CheckPlanRanges(plans, check, &out->planRangesUnheld, error)
               && WritePlansData(plans, &out->plans, error);
    }
    BookDescription book;
    std::vector<Verse> verses;
    if (!ReadBookDescription(sources.description, &book, error) || !ReadVerses(sources.tsv, &verses, error))
        return false;
    // A text of one named book: its verses are that book's (no book when
    // book.txt names none).
    for (Verse& v : verses)
        v.book = book.book;
    NoteChapters(verses);
    // Indexing by section.number - 1 stays in range because the description reader accepts only
    // sections 1..10, each exactly once, none missing.
    out->sections.assign(book.sections.size(), {});
    for (const BookSection& section : book.sections) {
        StreamStats one;
        if (!BuildSectionStream(section, verses, &out->sections[(size_t)section.number - 1], &one, error))
            return false;
        out->stats.droppedMarks += one.droppedMarks;
        AddTally(&out->stats.tally, one.tally);
    }
    out->about = TenSectionAbout(book);
    return BuildIndexStream(book, &out->index, error);
}

bool BuildBook(const BookSources& sources, BuiltBook* out, std::string* error)
{
    out->sections.clear();
    out->verseSpans.clear();
    ForgetWrittenVerses();
    return BuildStreams(sources, out, error) && BuildVerseSpans(out->sections, &out->verseSpans, error);
}
