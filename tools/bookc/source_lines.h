// The compiler's source files read line by line, with the place of each
// field for messages.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Where a piece of the source stands, for messages: "file:line:column: ".
// The column counts characters (code points) from 1.
struct SourcePlace {
    std::string path;
    int line;
    int column;
};
std::string Where(const SourcePlace& place, size_t characterOffset = 0);
// The place characters further along the same line.
SourcePlace Offset(SourcePlace place, size_t characters);

// In-process callers (the fuzz target) hand a source's text in place of a
// file: the readers take the text given for a path instead of opening it,
// and the path still names it in messages.
void SetSourceText(const std::string& path, const std::string& text);
void ClearSourceTexts();

// Calls take for each line of a file that is neither empty nor a comment
// (#); false when the file cannot be opened (*error says so) or take returns
// false. *lines (when given) gets the number of lines read.
bool ForEachSourceLine(const std::string& path, std::string* error,
                       const std::function<bool(const std::string& line, int lineNumber)>& take,
                       int* lines = nullptr);

// ForEachSourceLine over a table that must hold a line: false with *error
// after its last line ("the table has no " + what) when it holds none.
bool ForEachTableLine(const std::string& path, const char* what, std::string* error,
                      const std::function<bool(const std::string& line, int lineNumber)>& take);

std::vector<std::string> SplitTabs(const std::string& line);
bool ParseNumber(const std::string& s, int* out);
// The place of field n of a tab-separated line.
SourcePlace FieldPlace(const std::string& path, int lineNumber, const std::string& line, size_t field);
