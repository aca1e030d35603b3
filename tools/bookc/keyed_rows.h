// The tables of readings whose lines begin with a unique English key and
// a Hebrew name (the special readings, the other days' haftarot).
#pragma once

#include <string>
#include <vector>

#include "source_lines.h"

// Splits a line of count fields into *fields and fills row's key, line,
// hebrewName and hebrewNamePlace. False with *error for another number of
// fields, an empty key (what names the row: "a reading") or a key that
// one of earlier has.
template <typename Row>
bool ReadKeyedLine(const std::string& path, int lineNumber, const std::string& line, size_t count, const char* what,
                   const std::vector<Row>& earlier, std::vector<std::string>* fields, Row* row, std::string* error)
{
    *fields = SplitTabs(line);
    const std::vector<std::string>& f = *fields;
    if (f.size() != count) {
        *error = Where(SourcePlace{path, lineNumber, 1}) + "expected " + std::to_string(count)
                 + " tab-separated fields, found " + std::to_string(f.size());
        return false;
    }
    const SourcePlace keyPlace = FieldPlace(path, lineNumber, line, 0);
    row->line = SourcePlace{path, lineNumber, 1};
    row->key = f[0];
    if (row->key.empty()) {
        *error = Where(keyPlace) + what + " needs a key";
        return false;
    }
    for (const Row& other : earlier) {
        if (other.key == row->key) {
            *error = Where(keyPlace) + "\"" + row->key + "\" is given twice (first on line "
                     + std::to_string(other.line.line) + ")";
            return false;
        }
    }
    row->hebrewName = f[1];
    row->hebrewNamePlace = FieldPlace(path, lineNumber, line, 1);
    return true;
}

// Reads a table of keyed lines of count fields into *out: each line's key
// and name through ReadKeyedLine, the rest through
// fill(fields, place, &row), where place(n) is the place of field n; the row
// is kept when fill returns true. False with *error at the first fault, or
// for a table without a line ("the table has no " + table).
template <typename Row, typename Fill>
bool ReadKeyedTable(const std::string& path, const char* table, size_t count, const char* what,
                    std::vector<Row>* out, std::string* error, Fill fill)
{
    return ForEachTableLine(path, table, error, [&](const std::string& line, int lineNumber) {
        std::vector<std::string> f;
        Row row;
        if (!ReadKeyedLine(path, lineNumber, line, count, what, *out, &f, &row, error))
            return false;
        const auto place = [&](size_t field) { return FieldPlace(path, lineNumber, line, field); };
        if (!fill(f, place, &row))
            return false;
        out->push_back(row);
        return true;
    });
}
