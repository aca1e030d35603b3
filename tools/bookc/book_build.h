// The whole book from either form of source, in-process: the streams of
// its sections and of its index, before compression.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "built_book.h"

// The source files: tsv and description for a ten-section book, or
// portions, torah and prophets (and optionally the special readings, the
// other reading days' haftarot and the Megillot) for the weekly portions,
// optionally with the reading plans (the others empty).
struct BookSources {
    std::string tsv, description;
    std::string portions, torah, prophets, special, haftarot, megillot, plans;
};

// False with *error ("file:line:column: what") for anything the sources
// cannot give.
bool BuildBook(const BookSources& sources, BuiltBook* out, std::string* error);
