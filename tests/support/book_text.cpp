// The book's text as the tests compare it: a stored paragraph converted
// back through the program's own conversion, and the source's UTF-8 as the
// book means to keep it.
#include "book_text.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "content/char_tables.h"
#include "content/conversion.h"
#include "content/shown_view.h"

std::vector<char32_t> DecodeUtf8(const std::string& s)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = (unsigned char)s[i];
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? b : (char32_t)(b & (0x7F >> n));
        for (int k = 1; k < n && i + k < s.size(); k++)
            cp = (cp << 6) | ((unsigned char)s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

static bool IsMark(char32_t c)
{
    return c <= 0xFFFF && CombiningClass((WCHAR)c) != 0;
}

// Letters and signs each followed by its marks in canonical order (marks of
// one combining class as the text lists them).
static std::u32string Canonical(const std::vector<char32_t>& in)
{
    std::u32string out;
    size_t i = 0;
    while (i < in.size()) {
        out.push_back(in[i++]);
        std::u32string marks;
        while (i < in.size() && IsMark(in[i]))
            marks.push_back(in[i++]);
        std::stable_sort(marks.begin(), marks.end(), [](char32_t a, char32_t b) {
            return CombiningClass((WCHAR)a) < CombiningClass((WCHAR)b);
        });
        out += marks;
    }
    return out;
}

// Whether the character set has a code for a form of the letter with a dagesh.
static bool HasDageshForm(char32_t letter)
{
    for (int row = 0; DECOMPOSITION_TABLE[row][0] != 0; row++) {
        const WCHAR* d = DECOMPOSITION_TABLE[row];
        if (d[1] != letter || (d[2] != 0x05BC && d[3] != 0x05BC))
            continue;
        for (int code = FIRST_TABLE_CODE; code <= LAST_TABLE_CODE; code++)
            if (CODE_TABLE[code].unicode == d[0] && CODE_TABLE[code].second == 0)
                return true;
    }
    return false;
}

std::u32string SourceText(const std::string& utf8)
{
    std::vector<char32_t> cps = DecodeUtf8(utf8);
    for (char32_t& c : cps)
        if (c == 0x05BA)
            c = 0x05B9;
    // A dagesh on a letter without a coded form with one (alef) is not kept.
    std::vector<char32_t> kept;
    char32_t letter = 0;
    for (char32_t c : cps) {
        if (c >= 0x05D0 && c <= 0x05EA)
            letter = c;
        else if (!IsMark(c))
            letter = 0;
        if (c == 0x05BC && letter != 0 && !HasDageshForm(letter))
            continue;
        kept.push_back(c);
    }
    return Canonical(kept);
}

// A stored paragraph converted code by code in reading order, brackets
// mirrored back, pair codes put letter first and presentation forms
// decomposed.
std::u32string ParagraphText(const BYTE* text, int length)
{
    std::vector<char32_t> cps;
    for (int i = length - 1; i >= 0; i--) {
        int extra = 0;
        const BYTE stored = MirroredBracketCode(text[i]);
        WCHAR* units = ConvertToUnicode(&stored, &sharedConversionBuffer, 1, &extra, VIEW_CANTILLATION);
        std::vector<char32_t> code;
        for (int k = 0; k < 1 + extra; k++)
            code.push_back((char16_t)units[k]);
        if (code.size() == 2)
            std::swap(code[0], code[1]);
        for (char32_t c : code) {
            const WCHAR* row = c <= 0xFFFF ? FindDecomposition((WCHAR)c) : nullptr;
            if (row == nullptr)
                cps.push_back(c);
            for (int k = 1; row != nullptr && k < 4 && row[k] != 0; k++)
                cps.push_back(row[k]);
        }
    }
    return Canonical(cps);
}

std::u32string CanonicalText(const std::u16string& units)
{
    return Canonical(std::vector<char32_t>(units.begin(), units.end()));
}

std::u32string Numeral(int n)
{
    static const char32_t hundreds[] = {0, 0x05E7, 0x05E8, 0x05E9, 0x05EA};
    static const char32_t tens[] = {0, 0x05D9, 0x05DB, 0x05DC, 0x05DE, 0x05E0, 0x05E1, 0x05E2, 0x05E4, 0x05E6};
    std::u32string s;
    if (n / 100 > 0)
        s.push_back(hundreds[n / 100]);
    n %= 100;
    if (n == 15 || n == 16)
        return s + std::u32string{0x05D8, (char32_t)(n == 15 ? 0x05D5 : 0x05D6)};
    if (n >= 10)
        s.push_back(tens[n / 10]);
    if (n % 10 != 0)
        s.push_back(0x05D0 + n % 10 - 1);
    return s;
}

std::vector<std::vector<std::string>> ReadTsvRows(const std::string& path, size_t columns)
{
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t'))
            f.push_back(field);
        f.resize(columns);
        rows.push_back(f);
    }
    return rows;
}
