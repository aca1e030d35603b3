// The look of the book's paragraphs in the Rich Text: aligned, bold and
// sized as the panes draw them (titles larger, centred headings, bold
// section marks), where the text form keeps only the words.
#pragma once

#include "../platform/platform.h"
#include "../content/paragraph_stream.h"

// How a paragraph shows: 'r', 'c' or 'l', bold or not, and its size in
// half points (the document's text is 20).
struct RtfLook {
    char align;
    bool bold;
    int halfPoints;
};

// What the document's header and the separator of appended chapters set.
extern const RtfLook RTF_PLAIN_LOOK;

// The look of a paragraph of attribute; a rule is drawn plain.
RtfLook LookOfAttribute(BYTE attribute);

// Follows the lines of a text form to the paragraphs of the stream it was
// written from: a line a paragraph, two for one with a blank line after.
struct RtfLookWalk {
    ParagraphWalk walk;
    bool ended;         // no paragraph left: the lines after look plain
    size_t nextFirst;   // line of the text form where the next paragraph begins
    RtfLook look;       // of the paragraph last reached
};

// A walk over stream; a null stream gives every line the plain look.
RtfLookWalk StartLookWalk(const BYTE* stream);
// The look of line (0 first); lines are asked for in rising order.
RtfLook LookOfLine(RtfLookWalk* walk, size_t line);

// Writes (out not null) or counts the control words that change the look
// from *current to wanted, ended by a space when there are any, and makes
// *current wanted. Returns the bytes.
size_t WriteLookChange(RtfLook* current, const RtfLook& wanted, char* out);
