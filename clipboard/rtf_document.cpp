#include "rtf_document.h"

#include <string.h>

const char RTF_HEADER[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset177\\cpg1255 David;}}"
    "{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;}"
    "\\rtldoc\\pard\\rtlpar\\qr\\lang1033\\f0\\fs20\\uc0\r\n";
const char RTF_SEPARATOR[] = "\\qc\\cf2\\fs72\\b*  *  *  *  *\\b0\\par\\par\\qr\\fs20\\cf0\r\n";
const char RTF_TRAILER[] = "}\r\n";

// What of the earlier document is kept: without trailing blanks and line
// ends, and without the one closing brace after them.
static size_t KeptLength(const char* earlier, size_t size)
{
    while (size > 0) {
        const char c = earlier[size - 1];
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t')
            break;
        size--;
    }
    if (size > 0 && earlier[size - 1] == '}')
        size--;
    return size;
}

size_t RtfDocumentSize(const char* earlier, size_t earlierSize, size_t bodyLength)
{
    const size_t kept = earlierSize > 0 ? KeptLength(earlier, earlierSize) : 0;
    const size_t front = kept > 0 ? kept + strlen(RTF_SEPARATOR) : strlen(RTF_HEADER);
    return front + bodyLength + strlen(RTF_TRAILER) + 1;
}

size_t WriteRtfDocument(char* out, const char* earlier, size_t earlierSize, const char* body, size_t bodyLength)
{
    size_t at = 0;
    const size_t kept = earlierSize > 0 ? KeptLength(earlier, earlierSize) : 0;
    if (kept > 0) {
        memcpy(out, earlier, kept);
        at = kept;
        memcpy(out + at, RTF_SEPARATOR, strlen(RTF_SEPARATOR));
        at += strlen(RTF_SEPARATOR);
    } else {
        // Nothing but blanks and a brace before: a separator alone would make
        // no document, so this one starts afresh.
        memcpy(out, RTF_HEADER, strlen(RTF_HEADER));
        at = strlen(RTF_HEADER);
    }
    memcpy(out + at, body, bodyLength);
    at += bodyLength;
    memcpy(out + at, RTF_TRAILER, strlen(RTF_TRAILER));
    at += strlen(RTF_TRAILER);
    out[at] = 0;
    return at;
}
