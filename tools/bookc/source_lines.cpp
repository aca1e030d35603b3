/*
 * Reads the compiler's tab-separated source tables line by line and turns byte positions into
 * "file:line:column: " places for messages. A source's text comes from the map filled by
 * SetSourceText when that map holds its path, and otherwise from the file on disk.
 * ForEachSourceLine skips empty and '#' lines and passes every other line with its number, and
 * ForEachTableLine wraps it to reject a table with no such lines. SplitTabs, FieldPlace and
 * CharacterColumn agree on tabs, so a field's index maps to the column a message reports.
 */
#include "source_lines.h"

#include <stdlib.h>

#include <fstream>
#include <map>
#include <sstream>

// Splits at every tab and keeps empty fields: "a\t\tb" gives three fields with an empty middle
// one, and a line without a tab gives one field, itself.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        // When no tab is left, a length of npos makes substr take the rest of the line.
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

bool ParseNumber(const std::string& s, int* out)
{
    // Only 1 to 6 ASCII digits pass, so a sign, a space or an empty field is refused, and atoi
    // cannot overflow because the largest value is 999999.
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
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a character counts
    // once. For two two-byte letters and a tab, byte offset 5 gives column 4.
    for (size_t i = 0; i < byteOffset && i < line.size(); i++)
        if (((unsigned char)line[i] & 0xC0) != 0x80)
            column++;
    return column;
}

SourcePlace FieldPlace(const std::string& path, int lineNumber, const std::string& line, size_t field)
{
    size_t offset = 0;
    // When the line has fewer tabs than field, the loop stops and the place points at the start of
    // the last field present.
    for (size_t n = 0; n < field; n++) {
        const size_t tab = line.find('\t', offset);
        if (tab == std::string::npos)
            break;
        offset = tab + 1;
    }
    return SourcePlace{path, lineNumber, CharacterColumn(line, offset)};
}

std::string Where(const SourcePlace& place, size_t characterOffset)
{
    // The offset is added to the column: column 5 with characterOffset 3 reports column 8.
    return place.path + ":" + std::to_string(place.line) + ":" + std::to_string(place.column + (int)characterOffset)
           + ": ";
}

SourcePlace Offset(SourcePlace place, size_t characters)
{
    place.column += (int)characters;
    return place;
}

// Shared by every reader in the process; an entry stays until ClearSourceTexts, so text given for
// a path hides that path's file from every later read.
static std::map<std::string, std::string> sourceTexts;

void SetSourceText(const std::string& path, const std::string& text)
{
    // A second call for the same path replaces the earlier text.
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
    // Binary mode keeps the bytes unchanged, so a '\r' before each newline stays at the end of the
    // line that getline returns.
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

bool ForEachSourceLine(const std::string& path, std::string* error,
                       const std::function<bool(const std::string& line, int lineNumber)>& take, int* lines)
{
    std::istringstream in;
    if (!OpenSource(path, &in, error))
        return false;
    std::string line;
    int lineNumber = 0;
    // lineNumber counts every line, skipped ones included, so the numbers in messages match the
    // file.
    while (std::getline(in, line)) {
        lineNumber++;
        // When take returns false the read stops at once, and *lines is left unset.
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
    // Counts only the lines handed to take, so a table of nothing but comments and empty lines
    // counts none.
    const bool read = ForEachSourceLine(path, error, [&](const std::string& line, int lineNumber) {
        taken++;
        return take(line, lineNumber);
    }, &lines);
    if (read && taken == 0) {
        *error = Where(SourcePlace{path, lines + 1, 1}) + "the table has no " + what;
        return false;
    }
    return read;
}

