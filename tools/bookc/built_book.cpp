/*
 * Keeps a list of the verse ranges each section holds and finds which section holds a given set of
 * ranges whole.
 */
#include "built_book.h"

void NoteHeld(BuiltBook* book, int section, const std::vector<VerseRange>& parts)
{
    for (const VerseRange& r : parts)
        book->held.push_back(HeldRange{section, r});
}

int SectionHolding(const std::vector<HeldRange>& held, const std::vector<VerseRange>& parts)
{
    // Empty parts match no section, so the result is 0.
    for (size_t i = 0; i < held.size() && !parts.empty(); i++) {
        const int section = held[i].section;
        if (i > 0 && held[i - 1].section == section)
            continue;  // tried with the section's first range
        bool all = true;
        for (const VerseRange& part : parts) {
            bool inside = false;
            // A part counts as inside when one range in this section's consecutive run holds it;
            // the run ends at the first entry of another section.
            for (size_t j = i; j < held.size() && held[j].section == section && !inside; j++)
                inside = RangeHolds(held[j].range, part);
            all = all && inside;
        }
        if (all)
            return section;
    }
    return 0;
}
