#include "verse_number.h"

namespace {

// Past this a typed number is too large whatever follows; keeps the sum
// far from overflow however many units are typed.
enum { BEYOND = 100000 };

bool IsSpace(WCHAR c)
{
    return c == ' ' || c == '\t' || c == 0x00A0;
}

bool IsMark(WCHAR c)
{
    return c == '\'' || c == '"' || c == 0x05F3 || c == 0x05F4;
}

// The letter's value, final forms as their letters; 0 for any other unit.
int LetterValue(WCHAR c)
{
    static const short values[27] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 20, 20,  30,  40,
                                     40, 50, 50, 60, 70, 80, 80, 90, 90, 100, 200, 300, 400};
    return c >= 0x05D0 && c <= 0x05EA ? values[c - 0x05D0] : 0;
}

int Digits(const WCHAR* text, int length)
{
    int value = 0;
    for (int i = 0; i < length; i++) {
        if (text[i] < '0' || text[i] > '9')
            return VERSE_NUMBER_BAD;
        if (value < BEYOND)
            value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Hundreds (ת may repeat), then טו or טז, or at most one tens letter and
// one units letter, each smaller than the one before.
int Letters(const WCHAR* letters, int count)
{
    int value = 0, i = 0;
    int last = 1000;
    while (i < count && LetterValue(letters[i]) >= 100) {
        const int v = LetterValue(letters[i]);
        if (v > last || (v == last && v != 400))
            return VERSE_NUMBER_BAD;
        last = v;
        if (value < BEYOND)
            value += v;
        i++;
    }
    if (count - i == 2 && LetterValue(letters[i]) == 9
        && (LetterValue(letters[i + 1]) == 6 || LetterValue(letters[i + 1]) == 7))
        return value + 9 + LetterValue(letters[i + 1]);
    if (i < count && LetterValue(letters[i]) >= 10)
        value += LetterValue(letters[i++]);
    if (i < count && LetterValue(letters[i]) >= 1 && LetterValue(letters[i]) <= 9)
        value += LetterValue(letters[i++]);
    return i == count ? value : VERSE_NUMBER_BAD;
}

}  // namespace

int ReadVerseNumber(const WCHAR* text, int length)
{
    if (text == nullptr || length < 0)
        return VERSE_NUMBER_BAD;
    int first = 0, end = length;
    while (first < end && IsSpace(text[first]))
        first++;
    while (end > first && IsSpace(text[end - 1]))
        end--;
    if (first == end)
        return VERSE_NUMBER_EMPTY;
    int value = VERSE_NUMBER_BAD;
    if (text[first] >= '0' && text[first] <= '9') {
        value = Digits(text + first, end - first);
    } else {
        // One geresh or gershayim, after a letter: before the last letter
        // or after the only one; the letters alone say the number.
        WCHAR letters[8];
        int count = 0, marks = 0;
        for (int i = first; i < end; i++) {
            if (IsMark(text[i])) {
                const bool placed = count > 0 && (i == end - 1 ? count == 1 : i == end - 2);
                if (++marks > 1 || !placed)
                    return VERSE_NUMBER_BAD;
            } else if (LetterValue(text[i]) == 0) {
                return VERSE_NUMBER_BAD;
            } else if (count == 8) {
                // Only hundreds make so long a numeral.
                return LetterValue(letters[0]) >= 100 ? VERSE_NUMBER_TOO_LARGE : VERSE_NUMBER_BAD;
            } else {
                letters[count++] = text[i];
            }
        }
        value = count > 0 ? Letters(letters, count) : VERSE_NUMBER_BAD;
    }
    if (value < 0)
        return value;
    if (value == 0)
        return VERSE_NUMBER_BAD;
    return value > MAX_VERSE_NUMBER ? VERSE_NUMBER_TOO_LARGE : value;
}
