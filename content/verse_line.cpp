#include "verse_locator.h"

// The walk the reader makes to a verse, apart from the resources, so that the
// book compiler checks its places with the same code.
bool FindVerseLine(const BYTE* stream, uint16_t pieceOffset, int steps, BYTE verseAttribute, uint16_t* line)
{
    if (stream == nullptr || steps < 0)
        return false;
    ParagraphWalk walk = StartParagraphWalk(stream);
    Paragraph p;
    bool counting = false;
    while (NextParagraph(&walk, &p)) {
        if (!counting) {
            if (p.offset < pieceOffset)
                continue;
            if (p.offset != pieceOffset || p.attribute != verseAttribute)
                return false;
            counting = true;
        }
        if (p.attribute != verseAttribute || steps-- > 0)
            continue;
        // A reversed paragraph draws its last stored code on its first line.
        *line = (uint16_t)(p.textLength > 0 ? p.textOffset + p.textLength - 1 : p.textOffset);
        return true;
    }
    return false;
}
