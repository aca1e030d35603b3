// The verses each section writes, noted as they are written, and the
// resource the reader finds a verse's section and line by
// (content/verse_locator.h). Sections of any kind are covered as long as
// they write their verses with AppendVerse and close with
// CloseSectionStream.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "verse_table.h"

// Forgets what earlier builds noted; a build calls it first.
void ForgetWrittenVerses();
// A text's chapters and their verses, noted as the text is read.
void NoteChapters(const std::vector<Verse>& text);
// A numbered verse whose paragraph begins at paragraphOffset of stream.
void NoteVerseWritten(const std::vector<uint8_t>* stream, const Verse& verse, size_t paragraphOffset);
// The stream is complete: what was noted for it is kept with its bytes.
void NoteSectionClosed(const std::vector<uint8_t>* stream);

// The resource for the book's sections (section n at [n - 1]); empty when
// no section holds a verse of a known book. False with *error when a
// section's verses cannot be found again where they were written.
bool BuildVerseSpans(const std::vector<std::vector<uint8_t>>& sections, std::vector<uint8_t>* out,
                     std::string* error);
