// Verses named as a Hebrew reader names them ("שמות לז:יז"), written in the
// book's character codes in reading order (first letter first): the book's
// Hebrew name, then chapter and verse as Hebrew numerals.
#pragma once

#include "verse_ref.h"

// Codes written so far into a bounded buffer; the text always stays
// zero-terminated, and what does not fit is dropped (fits turns false).
struct CodeText {
    BYTE* out;
    int capacity;  // bytes of out, the terminator's included
    int used;
    bool fits;
};

CodeText StartCodeText(BYTE* out, int capacity);
// Hebrew letters (alef to tav) become the book's letter codes; a space,
// ':', '-', '(', ')' and the other ASCII signs keep their value.
void PutHebrew(CodeText* text, const wchar_t* hebrew);
void PutCodes(CodeText* text, const BYTE* codes, int count);
// 1 to 999 as a Hebrew numeral without geresh: 15 טו, 16 טז, 37 לז.
void PutHebrewNumber(CodeText* text, int number);
// "שמות לז:יז"; nothing for a verse of no book.
void PutVerseName(CodeText* text, VerseRef verse);
// The book's name as Hebrew editions title it ("מלכים א"); "" for none.
const wchar_t* HebrewBookName(int book);
