// One section's paragraph stream searched from a start offset to its end.
#include "../content/paragraph_stream.h"
#include "../shell/checked_alloc.h"
#include "search_engine.h"

#include <stdlib.h>

// One paragraph of the searched stream.
struct ParagraphSpan {
    ParagraphSpan* next;
    const BYTE* record;   // its attribute byte
    const BYTE* textEnd;  // its text's terminating 0
};

// The stream's paragraphs as a list in stream order, in one block; null for
// a stream without paragraphs or when no memory could be had.
static ParagraphSpan* ListParagraphs(const BYTE* stream, bool* noMemory)
{
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    size_t count = 0;
    while (NextParagraph(&walk, &p))
        count++;
    if (count == 0)
        return nullptr;
    ParagraphSpan* spans = (ParagraphSpan*)CheckedAlloc(count * sizeof(ParagraphSpan));
    if (spans == nullptr) {
        *noMemory = true;
        return nullptr;
    }
    walk = StartParagraphWalk(stream);
    for (size_t i = 0; i < count && NextParagraph(&walk, &p); i++) {
        spans[i].next = i + 1 < count ? &spans[i + 1] : nullptr;
        spans[i].record = stream + p.offset;
        spans[i].textEnd = stream + p.textOffset + p.textLength;
    }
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
