// The five Megillot, each a section of the book after the haftarot, in the
// order of the year's reading days that read them: Esther (Purim), Song of
// Songs (Pesach), Ruth (Shavuot), Lamentations (the Ninth of Av),
// Ecclesiastes (Sukkot); listed in a folder of the index of their own.
#pragma once

#include <string>
#include <vector>

#include "built_book.h"
#include "verse_table.h"

extern const char* const MEGILLOT_FOLDER_NAME;

// Reads the Megillot's text (book, chapter, verse, text); false with *error
// ("file:line:column: what") for a malformed line, or a text that is not
// the five books whole, each once, in the order above.
bool ReadMegillot(const std::string& path, std::vector<Verse>* out, std::string* error);

// Appends a section for each Megillah (its title, its range, a heading for
// each chapter, its verses and section marks), their spans to book->held
// and an entry for each to *folder; false with *error for a section whose
// stream passes 65535 bytes or a character without a code.
bool AddMegillot(const std::vector<Verse>& text, BuiltBook* book, std::vector<FolderEntry>* folder,
                 std::string* error);
