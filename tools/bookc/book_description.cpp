/*
 * Reads book.txt line by line through ForEachSourceLine. Each non-comment line is split on tabs
 * and must be a section, index, description or book line with its exact field count; it is checked
 * and then appended or stored in *out as it comes. After the last line, the reader requires all
 * ten sections and at least one index entry. A successful read therefore holds sections 1..10
 * exactly once each.
 */
#include "book_description.h"

#include "book_about.h"
#include "bible_books.h"

bool ReadBookDescription(const std::string& path, BookDescription* out, std::string* error)
{
    int lines = 0;
    const bool read = ForEachSourceLine(path, error, [&](const std::string& line, int lineNumber) {
        const std::vector<std::string> f = SplitTabs(line);
        // f always has at least one field, since SplitTabs returns one even for an empty line. A
        // known keyword with the wrong field count falls through to the final error.
        if (f[0] == "section" && f.size() == 4) {
            BookSection s;
            s.line = FieldPlace(path, lineNumber, line, 0);
            if (!ParseNumber(f[1], &s.number) || s.number < 1 || s.number > TEN_SECTIONS) {
                *error = Where(FieldPlace(path, lineNumber, line, 1)) + "a section number is 1 to 10";
                return false;
            }
            if (!ParseNumber(f[2], &s.chapter) || s.chapter < 1) {
                *error = Where(FieldPlace(path, lineNumber, line, 2)) + "a chapter is a number from 1";
                return false;
            }
            // Duplicates are found by scanning the sections already read. The message names the
            // first line so both places can be compared.
            for (const BookSection& other : out->sections) {
                if (other.number == s.number) {
                    *error = Where(FieldPlace(path, lineNumber, line, 1)) + "section " + f[1]
                             + " is described twice (first on line " + std::to_string(other.line.line) + ")";
                    return false;
                }
            }
            s.title = f[3];
            s.titlePlace = FieldPlace(path, lineNumber, line, 3);
            out->sections.push_back(s);
        } else if (f[0] == "index" && f.size() == 3) {
            BookIndexEntry e;
            if (!ParseNumber(f[1], &e.section) || e.section < 1 || e.section > TEN_SECTIONS) {
                *error = Where(FieldPlace(path, lineNumber, line, 1)) + "an index entry names a section 1 to 10";
                return false;
            }
            e.text = f[2];
            e.textPlace = FieldPlace(path, lineNumber, line, 2);
            out->index.push_back(e);
        } else if (f[0] == "description" && f.size() == 2) {
            const SourcePlace place = FieldPlace(path, lineNumber, line, 1);
            // A stored description is never empty, because CheckAboutText rejects empty text. So a
            // non-empty about means one was already seen.
            if (!out->about.empty()) {
                *error = Where(place) + "the description is given twice (first on line "
                         + std::to_string(out->aboutPlace.line) + ")";
                return false;
            }
            if (!CheckAboutText(f[1], place, error))
                return false;
            out->about = f[1];
            out->aboutPlace = place;
        } else if (f[0] == "book" && f.size() == 2) {
            const SourcePlace place = FieldPlace(path, lineNumber, line, 1);
            if (!out->book.empty()) {
                *error = Where(place) + "the book is given twice (first on line " + std::to_string(out->bookPlace.line)
                         + ")";
                return false;
            }
            // Only codes of the source tables pass, such as "Gen". BuildStreams later copies this
            // code into every verse.
            if (BookNumber(f[1]) == NO_BOOK) {
                *error = Where(place) + "unknown book \"" + f[1] + "\"";
                return false;
            }
            out->book = f[1];
            out->bookPlace = place;
        } else {
            *error = Where(SourcePlace{path, lineNumber, 1})
                     + "expected \"section\", \"index\", \"description\" or \"book\" with tab-separated fields";
            return false;
        }
        return true;
    }, &lines);
    // When a line's check fails, ForEachSourceLine stops at once, and *error already holds that
    // line's message.
    if (!read)
        return false;
    // What is missing is reported where it would have to be added: after the last line.
    const SourcePlace end{path, lines + 1, 1};
    for (int number = 1; number <= TEN_SECTIONS; number++) {
        bool found = false;
        for (const BookSection& s : out->sections)
            found = found || s.number == number;
        if (!found) {
            *error = Where(end) + "section " + std::to_string(number) + " is missing";
            return false;
        }
    }
    if (out->index.empty()) {
        *error = Where(end) + "the index has no entries";
        return false;
    }
    return true;
}
