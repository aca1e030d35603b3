// The Bible's books as the source tables name them ("Gen"), numbered from 1
// in the reader's order of books (BibleBook, content/verse_ref.h): the
// Torah, the Prophets, then the Megillot.
#pragma once

#include <string>

enum {
    NO_BOOK = 0,
    LAST_TORAH_BOOK = 5,
    LAST_PROPHETS_BOOK = 26,
    SOURCE_BOOK_COUNT = 31,
};

// The book's number, NO_BOOK for a code the tables do not use.
int BookNumber(const std::string& code);
// The code of book 1..SOURCE_BOOK_COUNT, "" for any other number.
const char* BookCode(int number);
// The Hebrew name of a book's code ("Gen" -> "בראשית"); "" when unknown.
std::string HebrewBookName(const std::string& code);
bool IsTorahBook(const std::string& code);
