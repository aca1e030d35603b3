/*
 * Holds the compiler's shared text helpers and the ten-section stream writers. Sources are read
 * whole, from text registered with SetSourceText or else from disk, and ForEachSourceLine walks
 * them, skipping empty and '#' lines. SplitTabs, ParseNumber, FieldPlace and Where turn a line
 * into fields and point errors at file:line:column. Text passes through MapText into codes, and
 * AppendReversed writes each paragraph as attribute, indent, codes in stored order and a 0 byte. A
 * section stream is a title paragraph, then its chapter's verses, then three zero bytes.
 */
#include "book_writer.h"

#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "book_about.h"
#include "content/conversion.h"
#include "hebrew_mapping.h"
#include "verse_spans.h"

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        // "a\tb\t" gives "a", "b" and "", and an empty line gives one empty field, so f[0] always
        // exists.
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

bool ParseNumber(const std::string& s, int* out)
{
    // Only digits are allowed, one to six of them, so atoi never sees a sign and the value stays
    // within 999999.
    if (s.empty() || s.size() > 6)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    *out = atoi(s.c_str());
    return true;
}

// The column of a byte offset in a UTF-8 line: characters before it, plus one.
static int CharacterColumn(const std::string& line, size_t byteOffset)
{
    int column = 1;
    for (size_t i = 0; i < byteOffset && i < line.size(); i++)
        if (((unsigned char)line[i] & 0xC0) != 0x80)
            column++;
    return column;
}

SourcePlace FieldPlace(const std::string& path, int lineNumber, const std::string& line, size_t field)
{
    size_t offset = 0;
    for (size_t n = 0; n < field; n++) {
        const size_t tab = line.find('\t', offset);
        // Asking for a field past the last tab stops at the start of the last field.
        if (tab == std::string::npos)
            break;
        offset = tab + 1;
    }
    return SourcePlace{path, lineNumber, CharacterColumn(line, offset)};
}

std::string Where(const SourcePlace& place, size_t characterOffset)
{
    // characterOffset counts characters from the field's start. A field at column 5 with an error
    // at its third character (offset 2) gives column 7.
    return place.path + ":" + std::to_string(place.line) + ":" + std::to_string(place.column + (int)characterOffset)
           + ": ";
}

// Texts given in-process, keyed by the exact path string. They take precedence over a file of the
// same path until ClearSourceTexts runs.
static std::map<std::string, std::string> sourceTexts;

void SetSourceText(const std::string& path, const std::string& text)
{
    sourceTexts[path] = text;
}

void ClearSourceTexts()
{
    sourceTexts.clear();
}

// The lines of the source at path: its text given in-process, or the file's.
static bool OpenSource(const std::string& path, std::istringstream* in, std::string* error)
{
    const auto given = sourceTexts.find(path);
    if (given != sourceTexts.end()) {
        in->str(given->second);
        return true;
    }
    // Binary mode keeps the bytes as they are. The whole file is loaded so that both kinds of
    // source are then read the same way.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = "cannot open " + path;
        return false;
    }
    std::ostringstream whole;
    whole << file.rdbuf();
    in->str(whole.str());
    return true;
}

bool ReadBookDescription(const std::string& path, BookDescription* out, std::string* error)
{
    std::istringstream in;
    if (!OpenSource(path, &in, error))
        return false;
    std::string line;
    int lineNumber = 0;
    // Empty and '#' lines are skipped but still counted, so reported line numbers match the file.
    while (std::getline(in, line)) {
        lineNumber++;
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = SplitTabs(line);
        if (f[0] == "section" && f.size() == 4) {
            BookSection s;
            s.line = FieldPlace(path, lineNumber, line, 0);
            if (!ParseNumber(f[1], &s.number) || s.number < 1 || s.number > 10) {
                *error = Where(FieldPlace(path, lineNumber, line, 1)) + "a section number is 1 to 10";
                return false;
            }
            if (!ParseNumber(f[2], &s.chapter) || s.chapter < 1) {
                *error = Where(FieldPlace(path, lineNumber, line, 2)) + "a chapter is a number from 1";
                return false;
            }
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
            if (!ParseNumber(f[1], &e.section) || e.section < 1 || e.section > 10) {
                *error = Where(FieldPlace(path, lineNumber, line, 1)) + "an index entry names a section 1 to 10";
                return false;
            }
            e.text = f[2];
            e.textPlace = FieldPlace(path, lineNumber, line, 2);
            out->index.push_back(e);
        } else if (f[0] == "description" && f.size() == 2) {
            const SourcePlace place = FieldPlace(path, lineNumber, line, 1);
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
            // Any code that LocatableBook refuses is reported as unknown, at the book field's
            // column.
            if (!LocatableBook(f[1])) {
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
    }
    // What is missing is reported where it would have to be added: after the last line.
    const SourcePlace end{path, lineNumber + 1, 1};
    for (int number = 1; number <= 10; number++) {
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

bool ForEachSourceLine(const std::string& path, std::string* error,
                       const std::function<bool(const std::string& line, int lineNumber)>& take, int* lines)
{
    std::istringstream in;
    if (!OpenSource(path, &in, error))
        return false;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        lineNumber++;
        // If take returns false, the walk ends at once and its *error stands. *lines is set only
        // after a full read.
        if (!line.empty() && line[0] != '#' && !take(line, lineNumber))
            return false;
    }
    if (lines != nullptr)
        *lines = lineNumber;
    return true;
}

bool ForEachTableLine(const std::string& path, const char* what, std::string* error,
                      const std::function<bool(const std::string& line, int lineNumber)>& take)
{
    int lines = 0, taken = 0;
    const bool read = ForEachSourceLine(path, error, [&](const std::string& line, int lineNumber) {
        taken++;
        return take(line, lineNumber);
    }, &lines);
    // A table whose lines are all empty or comments is an error at the line after its end, naming
    // the rows it lacks.
    if (read && taken == 0) {
        *error = Where(SourcePlace{path, lines + 1, 1}) + "the table has no " + what;
        return false;
    }
    return read;
}

bool ReadVerseTable(const std::string& path, bool withBook, std::vector<Verse>* out, std::string* error)
{
    // A book field shifts every later field right by one: chapter, verse and text move from 0, 1,
    // 2 to 1, 2, 3.
    const size_t first = withBook ? 1 : 0;  // the chapter's field
    const bool read = ForEachSourceLine(path, error, [&](const std::string& line, int lineNumber) {
        const std::vector<std::string> f = SplitTabs(line);
        Verse v;
        int number = 0;
        if (f.size() != first + 3) {
            *error = Where(SourcePlace{path, lineNumber, 1})
                     + (withBook ? "expected book, chapter, verse and text separated by tabs"
                                 : "expected chapter, verse and text separated by tabs");
            return false;
        }
        if (withBook)
            v.book = f[0];
        if (!ParseNumber(f[first], &v.chapter) || v.chapter < 1) {
            *error = Where(FieldPlace(path, lineNumber, line, first)) + "a chapter is a number from 1";
            return false;
        }
        const std::string& verse = f[first + 1];
        // The verse is kept as a string. It is either a number 1 to 499, the range HebrewNumeral
        // can spell, or a pe or samekh section mark.
        if (!((ParseNumber(verse, &number) && number >= 1 && number <= 499) || verse == "pe" || verse == "samekh")) {
            *error = Where(FieldPlace(path, lineNumber, line, first + 1))
                     + "a verse is a number 1 to 499, \"pe\" or \"samekh\"";
            return false;
        }
        v.verse = verse;
        v.text = f[first + 2];
        v.textPlace = FieldPlace(path, lineNumber, line, first + 2);
        // Rows are appended to *out, which is not cleared first, and NoteChapters then sees the
        // whole vector.
        out->push_back(v);
        return true;
    });
    if (read)
        NoteChapters(*out);
    return read;
}

bool ReadVerses(const std::string& path, std::vector<Verse>* out, std::string* error)
{
    return ReadVerseTable(path, false, out, error);
}

std::string HebrewNumeral(int n)
{
    static const char* const hundreds[] = {"", "ק", "ר", "ש", "ת"};
    static const char* const tens[] = {"", "י", "כ", "ל", "מ", "נ", "ס", "ע", "פ", "צ"};
    static const char* const units[] = {"", "א", "ב", "ג", "ד", "ה", "ו", "ז", "ח", "ט"};
    // An out-of-range n gives "" instead of indexing past hundreds, whose last entry stands for
    // 400.
    if (n < 1 || n > 499)
        return "";
    std::string s = hundreds[n / 100];
    const int rest = n % 100;
    // Fifteen and sixteen take tet with vav or zayin instead of yod with he or vav. So 115 is qof,
    // tet, vav, while 123 is qof, kaf, gimel.
    if (rest == 15)
        return s + "טו";
    if (rest == 16)
        return s + "טז";
    return s + tens[rest / 10] + units[rest % 10];
}

void AppendStoredOrder(std::vector<uint8_t>* out, const std::vector<uint8_t>& readingOrder)
{
    // Codes go out last first, each passed through MirroredBracketCode, so a reading order a, b, c
    // is stored as c, b, a.
    for (auto code = readingOrder.rbegin(); code != readingOrder.rend(); ++code)
        out->push_back(MirroredBracketCode(*code));
}

void AppendReversed(std::vector<uint8_t>* out, uint8_t attribute, uint8_t indent,
                    const std::vector<uint8_t>& readingOrder)
{
    // A paragraph record is an attribute byte, an indent byte, the text in stored order, then a 0
    // terminator.
    out->push_back(attribute);
    out->push_back(indent);
    AppendStoredOrder(out, readingOrder);
    out->push_back(0);
}

bool MapText(const std::string& text, const SourcePlace& place, std::vector<uint8_t>* codes, StreamStats* stats,
             std::string* error)
{
    const MappingResult r = MapHebrew(text);
    if (!r.ok) {
        *error = Where(place, r.errorCharacter) + r.error;
        return false;
    }
    if (r.codes.empty()) {
        *error = Where(place) + "empty text";
        return false;
    }
    *codes = r.codes;
    // Stats are optional here; the index passes nullptr, so its entries are not counted.
    if (stats) {
        stats->droppedMarks += r.droppedMarks;
        AddTally(&stats->tally, r.tally);
    }
    return true;
}

bool AppendParagraph(std::vector<uint8_t>* out, uint8_t attribute, const std::string& text, const SourcePlace& place,
                     StreamStats* stats, std::string* error)
{
    std::vector<uint8_t> codes;
    if (!MapText(text, place, &codes, stats, error))
        return false;
    AppendReversed(out, attribute, 0, codes);
    // Unlike MapText, this step needs a non-null stats.
    stats->paragraphs++;
    return true;
}

bool AppendVerse(std::vector<uint8_t>* out, const Verse& v, StreamStats* stats, std::string* error)
{
    if (v.verse == "pe" || v.verse == "samekh")
        return AppendParagraph(out, SECTION_MARK_ATTRIBUTE, v.verse == "pe" ? "פ" : "ס", v.textPlace, stats, error);
    const std::string number = HebrewNumeral(atoi(v.verse.c_str()));
    std::vector<uint8_t> numberCodes, codes;
    if (!MapText(number, v.textPlace, &numberCodes, stats, error) || !MapText(v.text, v.textPlace, &codes, stats, error))
        return false;
    // The number hangs in a column of (factor + 1) / 2 of the widest
    // character: one letter takes one width, two take one and a half,
    // three take two.
    const uint8_t hangFactor = (uint8_t)(numberCodes.size() < 3 ? numberCodes.size() : 3);
    // In reading order the line is number, space, verse text; AppendReversed then stores it
    // reversed.
    std::vector<uint8_t> line = numberCodes;
    line.push_back(' ');
    line.insert(line.end(), codes.begin(), codes.end());
    // The verse is recorded at the offset where its record will start, before its bytes are
    // appended.
    NoteVerseWritten(out, v, out->size());
    AppendReversed(out, VERSE_ATTRIBUTE, (uint8_t)(hangFactor << 6), line);
    stats->paragraphs++;
    return true;
}

bool CloseSectionStream(std::vector<uint8_t>* out, const SourcePlace& place, const std::string& what,
                        std::string* error)
{
    // The three zero bytes end the stream, and they count toward the 65535-byte limit checked
    // next.
    out->insert(out->end(), 3, 0);
    if (out->size() > 0xFFFF) {
        *error = Where(place) + what + ": its stream of " + std::to_string(out->size())
                 + " bytes passes the limit of 65535";
        return false;
    }
    // A stream is noted as closed only when it fits.
    NoteSectionClosed(out);
    return true;
}

bool BuildSectionStream(const BookSection& section, const std::vector<Verse>& verses, std::vector<uint8_t>* out,
                        StreamStats* stats, std::string* error)
{
    out->clear();
    *stats = StreamStats{};
    if (!AppendParagraph(out, TITLE_ATTRIBUTE, section.title, section.titlePlace, stats, error))
        return false;
    int verseCount = 0;
    // Verses are taken in table order, every one whose chapter matches; the table is not assumed
    // sorted.
    for (const Verse& v : verses) {
        if (v.chapter != section.chapter)
            continue;
        if (!AppendVerse(out, v, stats, error))
            return false;
        if (v.verse != "pe" && v.verse != "samekh")
            verseCount++;
    }
    // A chapter holding only pe or samekh rows counts as having no verses.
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
    for (const BookIndexEntry& e : book.index) {
        std::vector<uint8_t> codes;
        if (!MapText(e.text, e.textPlace, &codes, nullptr, error))
            return false;
        // The key goes out low byte first: section 3 gives 0x4003, written as 0x03 then 0x40.
        const unsigned key = 0x4000u | (unsigned)e.section;  // a section entry
        out->push_back((uint8_t)key);
        out->push_back((uint8_t)(key >> 8));
        out->push_back(0x81);  // listed, plain style
        out->push_back(1);     // level
        AppendStoredOrder(out, codes);
        out->push_back(0);
    }
    // Five zero bytes end the index, after the last entry's own 0 terminator.
    out->insert(out->end(), 5, 0);
    return true;
}
