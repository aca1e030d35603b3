/*
 * Writes a verse's Hebrew name into a bounded CodeText: the book's name, then chapter and verse as
 * Hebrew numerals. PutHebrew maps each wide character to one book code and hands it to PutCodes.
 * PutCodes keeps a zero after every code it writes and drops codes once the buffer is full.
 */
#include "verse_names.h"

#include "char_tables.h"

// Indexed by BibleBook; slot 0, BIBLE_NONE, is empty.
static const wchar_t* const BOOK_NAMES[BIBLE_BOOK_COUNT] = {
    L"",
    L"בראשית", L"שמות", L"ויקרא", L"במדבר", L"דברים",
    L"יהושע", L"שופטים", L"שמואל א", L"שמואל ב", L"מלכים א", L"מלכים ב",
    L"ישעיהו", L"ירמיהו", L"יחזקאל", L"הושע", L"יואל", L"עמוס", L"עובדיה",
    L"יונה", L"מיכה", L"נחום", L"חבקוק", L"צפניה", L"חגי",
    L"זכריה", L"מלאכי",
    L"אסתר", L"שיר השירים", L"רות", L"איכה", L"קהלת",
};

const wchar_t* HebrewBookName(int book)
{
    return book > BIBLE_NONE && book < BIBLE_BOOK_COUNT ? BOOK_NAMES[book] : L"";
}

CodeText StartCodeText(BYTE* out, int capacity)
{
    // fits starts false when the buffer has no room even for the terminator.
    CodeText text = {out, capacity, 0, capacity > 0};
    if (capacity > 0)
        out[0] = 0;
    return text;
}

void PutCodes(CodeText* text, const BYTE* codes, int count)
{
    for (int i = 0; i < count; ++i) {
        // One byte is kept for the terminator: a capacity of 4 takes three codes, and a fourth
        // code clears fits, as does every code after it.
        if (text->used + 1 >= text->capacity) {
            text->fits = false;
            return;
        }
        text->out[text->used++] = codes[i];
        text->out[text->used] = 0;
    }
}

void PutHebrew(CodeText* text, const wchar_t* hebrew)
{
    for (const wchar_t* c = hebrew; *c != 0; ++c) {
        const bool letter = *c >= 0x05D0 && *c <= 0x05EA;
        // Each letter, final forms included, maps by its distance from alef; any other character
        // keeps its low seven bits.
        const BYTE code = letter ? (BYTE)(ALEF_CODE + (*c - 0x05D0)) : (BYTE)(*c & 0x7F);
        PutCodes(text, &code, 1);
    }
}

void PutHebrewNumber(CodeText* text, int number)
{
    if (number < 1 || number > 999)
        return;
    static const wchar_t* const HUNDREDS[] = {L"", L"ק", L"ר", L"ש", L"ת", L"תק", L"תר", L"תש", L"תת", L"תתק"};
    static const wchar_t* const TENS[] = {L"", L"י", L"כ", L"ל", L"מ", L"נ", L"ס", L"ע", L"פ", L"צ"};
    static const wchar_t* const ONES[] = {L"", L"א", L"ב", L"ג", L"ד", L"ה", L"ו", L"ז", L"ח", L"ט"};
    // 137 writes ק for the hundred, then ל and ז for the remaining 37.
    PutHebrew(text, HUNDREDS[number / 100]);
    const int rest = number % 100;
    // Fifteen and sixteen are written nine and six, nine and seven: not a name of God.
    if (rest == 15 || rest == 16) {
        PutHebrew(text, L"ט");
        // ט is followed by ONES[6] or ONES[7], so 15 gives טו, 16 gives טז, and 115 gives קטו.
        PutHebrew(text, ONES[rest - 9]);
        return;
    }
    PutHebrew(text, TENS[rest / 10]);
    PutHebrew(text, ONES[rest % 10]);
}

void PutVerseName(CodeText* text, VerseRef verse)
{
    // A book outside the table writes nothing; a chapter or verse of 0 writes no numeral, though
    // the ':' still goes in.
    if (verse.book <= BIBLE_NONE || verse.book >= BIBLE_BOOK_COUNT)
        return;
    PutHebrew(text, HebrewBookName(verse.book));
    PutHebrew(text, L" ");
    PutHebrewNumber(text, verse.chapter);
    PutHebrew(text, L":");
    PutHebrewNumber(text, verse.verse);
}
