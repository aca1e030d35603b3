// Reads a Rich Text document back to its text, as a word processor would:
// groups, \ucN and the characters it skips after each \u, control symbols
// and \'hh bytes; the font and colour tables and \* destinations are left
// out. For the tests that compare it with the text form.
#pragma once

#include <string>
#include <vector>

// The document's paragraphs (each \par ends one), empty ones included.
std::vector<std::u16string> RtfParagraphs(const std::string& rtf);

// A paragraph with its look: the alignment in force at its \par ('l', 'r',
// 'c' or 'j'; \pard makes it 'l'), and bold and the size in half points
// (\plain: off and 24) as its first character has them.
struct RtfParagraph {
    std::u16string text;
    char align;
    bool bold;
    int halfPoints;
};
std::vector<RtfParagraph> RtfParagraphLooks(const std::string& rtf);
// The lines of a text form (CR LF ends each).
std::vector<std::u16string> TextLines(const std::u16string& text);
// Without the empty ones.
std::vector<std::u16string> NonEmpty(const std::vector<std::u16string>& lines);
