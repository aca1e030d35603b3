// One section's paragraph stream searched from a start offset to its end.
#include "../content/paragraph_stream.h"
#include "../program/checked_alloc.h"
#include "search_engine.h"

#include <stdlib.h>
#include <string.h>

// One paragraph of the searched stream.
struct ParagraphSpan {
    ParagraphSpan* next;
    const BYTE* record;   // its attribute byte
    const BYTE* textEnd;  // its text's terminating 0
};

enum { FIRST_SPAN_CAPACITY = 128 };

// The stream's paragraphs as a list in stream order, in one block that grows
// as the walk goes (a single pass over the stream); null for a stream without
// paragraphs or when no memory could be had.
static ParagraphSpan* ListParagraphs(const BYTE* stream, bool* noMemory)
{
    ParagraphSpan* spans = nullptr;
    size_t count = 0, capacity = 0;
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    while (NextParagraph(&walk, &p)) {
        if (count == capacity) {
            const size_t larger = capacity == 0 ? (size_t)FIRST_SPAN_CAPACITY : 2 * capacity;
            ParagraphSpan* grown = (ParagraphSpan*)CheckedAlloc(larger * sizeof(ParagraphSpan));
            if (grown == nullptr) {
                free(spans);
                *noMemory = true;
                return nullptr;
            }
            if (count > 0)
                memcpy(grown, spans, count * sizeof(ParagraphSpan));
            free(spans);
            spans = grown;
            capacity = larger;
        }
        spans[count].record = stream + p.offset;
        spans[count].textEnd = stream + p.textOffset + p.textLength;
        count++;
    }
    for (size_t i = 0; i < count; i++)
        spans[i].next = i + 1 < count ? &spans[i + 1] : nullptr;
    return spans;
}

uint16_t SearchSection(const BYTE* stream, uint16_t startOffset, const BYTE* pattern, int* length, bool* noMemory)
{
    bool failed = false;
    if (stream == nullptr || pattern == nullptr || pattern[0] == 0)
        return NO_HIT;
    ParagraphSpan* spans = ListParagraphs(stream, &failed);
    if (noMemory != nullptr)
        *noMemory = failed;
    uint16_t hit = NO_HIT;
    for (const ParagraphSpan* span = spans; span != nullptr && hit == NO_HIT; span = span->next) {
        // Offsets, not addresses: the start may lie past the stream's end.
        const size_t first = (size_t)(span->record + 2 - stream);
        const size_t end = (size_t)(span->textEnd - stream);
        if (end < startOffset || end == first)
            continue;
        const size_t from = startOffset >= first ? startOffset : end - 1;
        int matched = 0;
        const BYTE* found = MatchBackward(stream + first, pattern, stream + from, &matched);
        if (found != nullptr) {
            hit = (uint16_t)(found - stream);
            if (length != nullptr)
                *length = matched;
        }
    }
    free(spans);
    return hit;
}
