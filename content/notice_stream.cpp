/*
 * Makes a copy of a section's paragraph stream with a week's notice put in, one paragraph per
 * line, right after the range, the stream's second paragraph. One walk finds both where the range
 * ends and where the records end. It copies the head, writes the lines and copies the rest, noting
 * each line's span in NoticePlace.
 */
#include "notice_stream.h"

#include <string.h>

#include "../platform/allocation.h"
#include "paragraph_stream.h"
#include "section_loader.h"

BYTE* PutNoticeInStream(const BYTE* stream, const WeekNotice& notice, NoticePlace* place)
{
    // Zeroed first, so every null return leaves lineCount 0.
    memset(place, 0, sizeof *place);
    if (stream == nullptr || notice.lineCount < 1)
        return nullptr;
    // The title and the range, and the end of the stream.
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p, range = {};
    int read = 0;
    size_t at = 0;
    // The walk runs to the end so walk.next holds the records' length; at is just past the range.
    while (NextParagraph(&walk, &p)) {
        if (++read == 2) {
            range = p;
            at = walk.next;
        }
    }
    if (read < 2 || IsRuleParagraph(range.attribute))
        return nullptr;
    const int count = notice.lineCount < WEEK_NOTICE_LINES ? notice.lineCount : WEEK_NOTICE_LINES;
    size_t bytes = 0;
    // Each line costs attribute, indent and terminator bytes plus its text: lines of 10 and 20
    // bytes take 36.
    for (int i = 0; i < count; ++i)
        bytes += 3 + strnlen((const char*)notice.lines[i], WEEK_NOTICE_BYTES - 1);
    // The extra byte is the 0 end marker.
    const size_t length = walk.next + bytes + 1;
    if (length > MAX_STREAM_BYTES)
        return nullptr;
    BYTE* out = (BYTE*)Allocate(length + STREAM_GUARD_BYTES);
    if (out == nullptr)
        return nullptr;
    memcpy(out, stream, at);
    size_t used = at;
    // Only the last line gets ATTR_BLANK_AFTER back, so the blank line falls after the whole
    // notice.
    const BYTE attribute = (BYTE)(range.attribute & ~ATTR_BLANK_AFTER);
    for (int i = 0; i < count; ++i) {
        const size_t text = strnlen((const char*)notice.lines[i], WEEK_NOTICE_BYTES - 1);
        place->start[i] = (uint16_t)used;
        out[used++] = i + 1 == count ? (BYTE)(attribute | (range.attribute & ATTR_BLANK_AFTER)) : attribute;
        out[used++] = 0;
        memcpy(out + used, notice.lines[i], text);
        used += text;
        out[used++] = 0;
        place->end[i] = (uint16_t)used;
    }
    memcpy(out + used, stream + at, walk.next - at);
    used += walk.next - at;
    memset(out + used, 0, 1 + STREAM_GUARD_BYTES);
    place->lineCount = count;
    place->at = (uint16_t)at;
    place->bytes = (uint16_t)bytes;
    return out;
}
