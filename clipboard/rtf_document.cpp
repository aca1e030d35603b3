#include "rtf_document.h"

#include <string.h>

// What the body's runs need, at the start and again after every join: right
// to left, Hebrew, the header's face and size also as the associated (right
// to left) font and size that word processors take Hebrew's from, and \u
// escapes without a fallback character.
#define RTF_RUN "\\rtlch\\lang1037\\alang1037\\f0\\af0\\fs20\\afs20\\uc0"

const char RTF_HEADER[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset177\\cpg1255 David;}}"
    "{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;}"
    "\\rtldoc\\pard\\rtlpar\\qr" RTF_RUN "\r\n";
// The earlier document may be another program's, with its own \uc, paragraph
// and character settings: the separator sets again everything the body needs.
const char RTF_SEPARATOR[] =
    "\\pard\\plain\\rtlpar\\qc" RTF_RUN "\\cf2\\fs72\\afs72\\b\\ab*  *  *  *  *\\b0\\ab0\\par\\par"
    "\\pard\\rtlpar\\qr" RTF_RUN "\\cf0\r\n";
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
