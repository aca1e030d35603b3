/*
 * Turns a paragraph's attribute byte into a look (alignment, bold, size) and writes the Rich Text
 * control words that move from one look to another. LookOfLine maps lines of the text form onto
 * paragraphs through a forward-only paragraph walk, so lines must be asked for in rising order.
 * WriteLookChange keeps the running look in *current and emits only what differs from it.
 */
#include "rtf_look.h"

#include <stdio.h>
#include <string.h>

// In whole half points the two derived sizes come to 25 and 15.
enum {
    TEXT_HALF_POINTS = 20,
    // The panes' larger and smaller fonts are 5/4 and 3/4 of the reading size.
    LARGER_HALF_POINTS = TEXT_HALF_POINTS * 5 / 4,
    SMALLER_HALF_POINTS = TEXT_HALF_POINTS * 3 / 4,
};

const RtfLook RTF_PLAIN_LOOK = {'r', false, TEXT_HALF_POINTS};

RtfLook LookOfAttribute(BYTE attribute)
{
    RtfLook look = RTF_PLAIN_LOOK;
    // Any other value of the align bits, none included, gives 'l', though the plain look is 'r'.
    switch (attribute & ATTR_ALIGN_MASK) {
    case ALIGN_CENTRE: look.align = 'c'; break;
    case ALIGN_RIGHT: look.align = 'r'; break;
    default: look.align = 'l'; break;
    }
    if (IsRuleParagraph(attribute))
        return look;
    look.bold = (attribute & ATTR_BOLD) != 0;
    // As the font cache chooses: larger wins when both bits are set.
    if ((attribute & ATTR_LARGER) != 0)
        look.halfPoints = LARGER_HALF_POINTS;
    else if ((attribute & ATTR_SMALLER) != 0)
        look.halfPoints = SMALLER_HALF_POINTS;
    return look;
}

RtfLookWalk StartLookWalk(const BYTE* stream)
{
    RtfLookWalk walk;
    walk.walk = StartParagraphWalk(stream);
    walk.ended = stream == nullptr;
    walk.nextFirst = 0;
    walk.look = RTF_PLAIN_LOOK;
    return walk;
}

RtfLook LookOfLine(RtfLookWalk* walk, size_t line)
{
    while (!walk->ended && line >= walk->nextFirst) {
        Paragraph p;
        if (!NextParagraph(&walk->walk, &p)) {
            walk->ended = true;
            walk->look = RTF_PLAIN_LOOK;
            break;
        }
        walk->look = LookOfAttribute(p.attribute);
        walk->nextFirst += (p.attribute & ATTR_BLANK_AFTER) ? 2 : 1;
    }
    return walk->ended ? RTF_PLAIN_LOOK : walk->look;
}

size_t WriteLookChange(RtfLook* current, const RtfLook& wanted, char* out)
{
    // At most "\ql" "\b0\ab0" "\fsNNN\afsNNN" and the space: well under 40 bytes.
    char words[48];
    int n = 0;
    if (wanted.align != current->align)
        n += snprintf(words + n, sizeof words - (size_t)n, "\\q%c", wanted.align);
    if (wanted.bold != current->bold)
        n += snprintf(words + n, sizeof words - (size_t)n, wanted.bold ? "\\b\\ab" : "\\b0\\ab0");
    if (wanted.halfPoints != current->halfPoints)
        n += snprintf(words + n, sizeof words - (size_t)n, "\\fs%d\\afs%d", wanted.halfPoints, wanted.halfPoints);
    *current = wanted;
    if (n == 0)
        return 0;
    // The space ends the last control word. For example, going from the plain look to {'c', true,
    // 25} gives "\qc\b\ab\fs25\afs25 ", which is 20 bytes.
    words[n++] = ' ';
    if (out != nullptr)
        memcpy(out, words, (size_t)n);
    return (size_t)n;
}
