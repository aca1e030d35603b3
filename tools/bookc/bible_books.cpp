/*
 * Maps the source tables' book codes to the numbers 1..SOURCE_BOOK_COUNT and to Hebrew names
 * through one table, whose entry n - 1 holds book n. Every lookup by code goes through
 * BookNumber's linear, exact-match search.
 */
#include "bible_books.h"

#include "content/verse_ref.h"

// Ties the numbering to BibleBook. If the reader's enum gains or moves a book, the build stops
// here instead of numbering books differently.
static_assert(SOURCE_BOOK_COUNT == (int)BIBLE_BOOK_COUNT - 1 && LAST_TORAH_BOOK == (int)BIBLE_DEUTERONOMY
                  && LAST_PROPHETS_BOOK == (int)BIBLE_MALACHI,
              "the source's books are numbered as the reader's");

namespace {

struct BookName {
    const char* code;
    const char* hebrew;
};

const BookName BOOK_NAMES[SOURCE_BOOK_COUNT] = {
    {"Gen", "בראשית"},    {"Exod", "שמות"},      {"Lev", "ויקרא"},      {"Num", "במדבר"},   {"Deut", "דברים"},
    {"Josh", "יהושע"},    {"Judg", "שופטים"},    {"1Sam", "שמואל א"},   {"2Sam", "שמואל ב"}, {"1Kgs", "מלכים א"},
    {"2Kgs", "מלכים ב"},  {"Isa", "ישעיהו"},     {"Jer", "ירמיהו"},     {"Ezek", "יחזקאל"},  {"Hos", "הושע"},
    {"Joel", "יואל"},     {"Amos", "עמוס"},      {"Obad", "עובדיה"},    {"Jonah", "יונה"},   {"Mic", "מיכה"},
    {"Nah", "נחום"},      {"Hab", "חבקוק"},      {"Zeph", "צפניה"},     {"Hag", "חגי"},      {"Zech", "זכריה"},
    {"Mal", "מלאכי"},
    {"Esth", "אסתר"},     {"Song", "שיר השירים"}, {"Ruth", "רות"},     {"Lam", "איכה"},    {"Eccl", "קהלת"},
};

}  // namespace

int BookNumber(const std::string& code)
{
    for (int n = 0; n < SOURCE_BOOK_COUNT; n++)
        if (code == BOOK_NAMES[n].code)
            return n + 1;
    return NO_BOOK;
}

const char* BookCode(int number)
{
    // Book 0 (NO_BOOK), negative numbers and numbers past the last book give "" instead of reading
    // outside the table.
    return number >= 1 && number <= SOURCE_BOOK_COUNT ? BOOK_NAMES[number - 1].code : "";
}

std::string HebrewBookName(const std::string& code)
{
    const int number = BookNumber(code);
    return number != NO_BOOK ? BOOK_NAMES[number - 1].hebrew : "";
}

bool IsTorahBook(const std::string& code)
{
    const int number = BookNumber(code);
    return number != NO_BOOK && number <= LAST_TORAH_BOOK;
}
