/*
 * Steps through a stream's records: each NextParagraph call reads the record at walk->next and
 * moves next past its terminator. ParagraphRecordsLength runs the walk to its end and reports
 * where it stopped.
 */
#include "paragraph_stream.h"

#include <string.h>

bool NextParagraph(ParagraphWalk* walk, Paragraph* paragraph)
{
    const BYTE* s = walk->stream;
    const size_t at = walk->next;
    // A 0 attribute is the end marker.
    if (s == nullptr || at + 2 > MAX_STREAM_BYTES || s[at] == 0)
        return false;
    // The text's terminator; the guard zeros after the stream bound the scan.
    const size_t end = at + 2 + strlen((const char*)s + at + 2);
    // A record that would pass 16-bit offsets ends the walk, so stored offsets never wrap.
    if (end > MAX_STREAM_BYTES)
        return false;
    paragraph->offset = (uint16_t)at;
    paragraph->attribute = s[at];
    paragraph->indent = s[at + 1];
    paragraph->textOffset = (uint16_t)(at + 2);
    paragraph->textLength = (uint16_t)(end - (at + 2));
    walk->next = end + 1;
    return true;
}

size_t ParagraphRecordsLength(const BYTE* stream)
{
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    size_t end = 0;
    while (NextParagraph(&walk, &p))
        end = walk.next;
    return end;
}
