/*
 * Parses Rich Text into paragraphs in one pass over the bytes. Reader keeps a stack of GroupState,
 * one per open brace. Each is copied from the enclosing group at '{' and dropped at '}', so a
 * setting made inside a group ends with that group. Emit is the only path by which characters
 * reach the current paragraph, and it applies the skip flag and the fallback count. ControlWord
 * updates the innermost group or ends a paragraph, and the public functions wrap Reader.
 */
#include "rtf_text.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

namespace {

struct GroupState {
    int uc;        // characters a \u escape stands in front of
    bool skipped;  // inside a destination that holds no text
    bool bold;
    // Size in half points, so 24 is 12 points.
    int halfPoints;
};

struct Reader {
    // Held by reference, so the string must outlive the Reader.
    const std::string& rtf;
    size_t at;
    std::vector<GroupState> groups;
    std::vector<RtfParagraph> paragraphs;
    RtfParagraph current;
    int toSkip;  // fallback characters still to be skipped after a \u

    void Emit(char16_t unit)
    {
        // Text in a skipped destination is dropped before it can use up the fallback count.
        if (groups.back().skipped)
            return;
        if (toSkip > 0) {
            toSkip--;
            return;
        }
        // A paragraph takes its bold and size from its first character.
        if (current.text.empty()) {
            current.bold = groups.back().bold;
            current.halfPoints = groups.back().halfPoints;
        }
        current.text.push_back(unit);
    }

    void EndParagraph()
    {
        // Only the text is cleared, so the alignment carries over into the next paragraph.
        paragraphs.push_back(current);
        current.text.clear();
    }

    void ControlWord()
    {
        std::string word;
        while (at < rtf.size() && isalpha((unsigned char)rtf[at]))
            word.push_back(rtf[at++]);
        bool hasNumber = false;
        long number = 0;
        size_t digitsFrom = at;
        if (at < rtf.size() && (rtf[at] == '-' || isdigit((unsigned char)rtf[at]))) {
            at++;
            while (at < rtf.size() && isdigit((unsigned char)rtf[at]))
                at++;
            // "\fs28 ", for example, gives the word fs and the number 28; the single space after
            // it is consumed as the delimiter.
            number = strtol(rtf.substr(digitsFrom, at - digitsFrom).c_str(), nullptr, 10);
            hasNumber = true;
        }
        if (at < rtf.size() && rtf[at] == ' ')
            at++;
        if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info")
            groups.back().skipped = true;
        else if (word == "uc" && hasNumber)
            groups.back().uc = (int)number;
        else if (word == "u" && hasNumber) {
            Emit((char16_t)(number < 0 ? number + 65536 : number));
            if (!groups.back().skipped)
                toSkip = groups.back().uc;
        } else if (word == "par" && !groups.back().skipped) {
            EndParagraph();
        } else if (word == "pard") {
            current.align = 'l';
        } else if (word.size() == 2 && word[0] == 'q' && strchr("lrcj", word[1]) != nullptr) {
            current.align = word[1];
        } else if (word == "b") {
            // \b and \b1 turn bold on; \b0 turns it off.
            groups.back().bold = !hasNumber || number != 0;
        } else if (word == "fs" && hasNumber) {
            groups.back().halfPoints = (int)number;
        } else if (word == "plain") {
            groups.back().bold = false;
            groups.back().halfPoints = 24;
        } else if (word == "tab") {
            Emit(u'\t');
        }
    }

    void Read()
    {
        // The outermost state skips one fallback character and uses 24 half points.
        groups.push_back(GroupState{1, false, false, 24});
        current = RtfParagraph{u"", 'l', false, 24};
        while (at < rtf.size()) {
            const char c = rtf[at++];
            if (c == '{') {
                groups.push_back(groups.back());
                // A brace ends any pending fallback skip.
                toSkip = 0;
            } else if (c == '}') {
                // An unmatched '}' leaves the outermost state in place.
                if (groups.size() > 1)
                    groups.pop_back();
                toSkip = 0;
            } else if (c == '\\' && at < rtf.size()) {
                const char next = rtf[at];
                if (isalpha((unsigned char)next)) {
                    ControlWord();
                } else if (next == '\'' && at + 2 < rtf.size()) {
                    // The byte's value becomes the unit as it is: \'e0 gives 0xE0, with no code
                    // page applied.
                    Emit((char16_t)strtol(rtf.substr(at + 1, 2).c_str(), nullptr, 16));
                    at += 3;
                } else if (next == '*') {
                    // \* makes the rest of the group a destination that holds no text.
                    groups.back().skipped = true;
                    at++;
                } else {
                    // \\ \{ \} and the other control symbols: \~ a space.
                    Emit(next == '~' ? u' ' : (char16_t)(unsigned char)next);
                    at++;
                }
            } else if (c != '\r' && c != '\n') {
                Emit((char16_t)(unsigned char)c);
            }
        }
        // Trailing text without a final \par still counts as the last paragraph.
        if (!current.text.empty())
            EndParagraph();
    }
};

}  // namespace

std::vector<RtfParagraph> RtfParagraphLooks(const std::string& rtf)
{
    Reader reader{rtf, 0, {}, {}, {}, 0};
    reader.Read();
    return reader.paragraphs;
}

std::vector<std::u16string> RtfParagraphs(const std::string& rtf)
{
    std::vector<std::u16string> texts;
    for (const RtfParagraph& p : RtfParagraphLooks(rtf))
        texts.push_back(p.text);
    return texts;
}

// Each CR LF ends a line. "a\r\nb\r\n" gives "a" and "b", and "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::u16string> TextLines(const std::u16string& text)
{
    std::vector<std::u16string> lines;
    size_t from = 0;
    for (;;) {
        const size_t end = text.find(u"\r\n", from);
        if (end == std::u16string::npos) {
            if (from < text.size())
                lines.push_back(text.substr(from));
            return lines;
        }
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
}

std::vector<std::u16string> NonEmpty(const std::vector<std::u16string>& lines)
{
    std::vector<std::u16string> kept;
    for (const std::u16string& line : lines)
        if (!line.empty())
            kept.push_back(line);
    return kept;
}
