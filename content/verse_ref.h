// A verse of the Bible as the book's tables name it, and where the book
// holds it. Books are numbered in the order of the tables: the Torah, the
// Prophets, then the Megillot.
#pragma once

#include "../platform/platform.h"

enum BibleBook {
    BIBLE_NONE = 0,
    BIBLE_GENESIS, BIBLE_EXODUS, BIBLE_LEVITICUS, BIBLE_NUMBERS, BIBLE_DEUTERONOMY,
    BIBLE_JOSHUA, BIBLE_JUDGES, BIBLE_1SAMUEL, BIBLE_2SAMUEL, BIBLE_1KINGS, BIBLE_2KINGS,
    BIBLE_ISAIAH, BIBLE_JEREMIAH, BIBLE_EZEKIEL, BIBLE_HOSEA, BIBLE_JOEL, BIBLE_AMOS, BIBLE_OBADIAH,
    BIBLE_JONAH, BIBLE_MICAH, BIBLE_NAHUM, BIBLE_HABAKKUK, BIBLE_ZEPHANIAH, BIBLE_HAGGAI,
    BIBLE_ZECHARIAH, BIBLE_MALACHI,
    BIBLE_ESTHER, BIBLE_SONG_OF_SONGS, BIBLE_RUTH, BIBLE_LAMENTATIONS, BIBLE_ECCLESIASTES,
    BIBLE_BOOK_COUNT
};

// Chapters and verses as the Hebrew text numbers them; 0 for none.
struct VerseRef {
    uint8_t book;  // a BibleBook
    uint8_t chapter;
    uint8_t verse;
};

// first to last, both included, in one book.
struct VerseSpan {
    VerseRef first;
    VerseRef last;
};

// A place in the book: a section and a stream offset in it.
struct VersePlace {
    uint16_t section;
    uint16_t offset;
};
