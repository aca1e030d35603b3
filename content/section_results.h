// What loading and decompressing a section give back: the result codes and
// the zeros that end every decompressed buffer.
#pragma once

enum {
    SECTION_OK = 0,
    SECTION_NOT_FOUND = 1,
    SECTION_LOAD_FAILED = 2,
    SECTION_BAD_HEADER = 3,
    SECTION_BAD_ARGUMENT = 4,
    SECTION_BUFFER_ERROR = 5,
};

enum {
    // Zero bytes after the data of every decompressed buffer: the first ends
    // the data, and together they keep a walk that stops at a zero attribute
    // byte inside the buffer whatever the data holds.
    STREAM_GUARD_BYTES = 4,
};
