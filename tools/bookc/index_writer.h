// The book's index as the compiler writes it: the entries of
// content/index_stream.h, each text mapped from UTF-8.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "content/index_stream.h"
#include "paragraph_writer.h"

enum : uint8_t {
    LISTED_ENTRY = INDEX_VISIBLE | STYLE_PLAIN,
    LISTED_FOLDER = INDEX_VISIBLE | ATTR_BOLD | STYLE_PLAIN,
    ENTRY_IN_FOLDER = STYLE_PLAIN,  // listed once its folder opens
};

// An entry of key (INDEX_KEY_SECTION or INDEX_KEY_FOLDER with its number);
// false with *error at place for a text without codes.
bool AppendIndexEntry(std::vector<uint8_t>* out, unsigned key, uint8_t attribute, uint8_t level,
                      const std::string& text, const SourcePlace& place, StreamStats* stats, std::string* error);
// The closing entry; false with *error at place when the index passes
// INDEX_STREAM_LIMIT bytes.
bool CloseIndexStream(std::vector<uint8_t>* out, const SourcePlace& place, std::string* error);
