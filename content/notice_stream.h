// A week's notice put in a section's stream, after its title and range, so
// that the pane draws it as it draws the text.
#pragma once

#include "../platform/platform.h"
#include "week_notice.h"

// Where a notice's lines stand in a stream they were put into: each line's
// paragraph from its attribute byte to one past its terminator.
struct NoticePlace {
    int lineCount;
    uint16_t start[WEEK_NOTICE_LINES];
    uint16_t end[WEEK_NOTICE_LINES];
    uint16_t at;     // where the lines were put
    uint16_t bytes;  // how many bytes they took: offsets from at on moved by it
};

// The stream (a section, its guard bytes after it) with the notice's lines
// put after its title and range, each a paragraph of the range's form (the
// last with the range's blank line after it), so that the notice reads at
// the range's size, scrolls with the text and is drawn as the text is.
// Returns a new stream (Allocate'd, STREAM_GUARD_BYTES zeros after it); null
// when the notice has no lines, the stream has no title and range, memory
// runs out or the stream would pass MAX_STREAM_BYTES. *place is filled whole.
BYTE* PutNoticeInStream(const BYTE* stream, const WeekNotice& notice, NoticePlace* place);
