#include "scroll_text.h"

#include <stdlib.h>
#include <string.h>

#include "../platform/allocation.h"
#include "char_tables.h"
#include "conversion.h"
#include "paragraph_stream.h"
#include "section_loader.h"

enum : BYTE {
    PE_CODE = ALEF_CODE + (0x05E4 - 0x05D0),      // an open section's mark
    SAMEKH_CODE = ALEF_CODE + (0x05E1 - 0x05D0),  // a closed section's
    OPEN_BRACKET_CODE = '(',
    CLOSE_BRACKET_CODE = ')',
    QERE_OPEN_CODE = '[',
    QERE_CLOSE_CODE = ']',
};

namespace {

// The work of one build: the scroll text so far and where each code of the
// section went.
struct ScrollBuild {
    const BYTE* section;
    BYTE* out;             // the scroll stream
    size_t outCapacity;
    size_t outLength;
    BYTE* reading;         // the open paragraph in reading order
    int readingLength;
    int firstOfParagraph;  // the open paragraph's first code, counted over the whole text
    int emitted;           // codes emitted so far, over the whole text
    int* readingOf;        // per section offset: the emitted code it belongs to, -1 none
    uint16_t* storedOf;    // per emitted code: its offset in the scroll stream
    ScrollVerse* verses;
    int* verseStart;       // per verse: its first code, counted over the whole text
    int verseCount;
    int firstOpenVerse;    // the verses whose paragraph is not yet written
    bool pendingSpace;     // a space before the next letter
    bool pendingGap;       // a closed section's gap before the next letter
    bool verseOpen;        // the last verse's first letter is still to come
};

// The plain letter code of a letter code (a pair code's or a presentation
// form's letter); 0 for anything else.
BYTE PlainLetterCode(unsigned code)
{
    WCHAR units[2];
    const int n = UnitsOfCode(code, true, units);
    if (n == 0)
        return 0;
    WCHAR unit = units[n - 1];
    const WCHAR letter = LetterOfForm(unit);
    if (letter != 0)
        unit = letter;
    if (unit < 0x05D0 || unit > 0x05EA)
        return 0;
    return (BYTE)(ALEF_CODE + (unit - 0x05D0));
}

void Emit(ScrollBuild* b, BYTE code)
{
    b->reading[b->readingLength++] = code;
    b->emitted++;
}

// A letter, after what separates it from the word before: a space, or a
// closed section's gap with a space on either side. Neither begins a line.
void EmitLetter(ScrollBuild* b, BYTE code)
{
    if (b->readingLength > 0 && b->pendingGap) {
        Emit(b, SPACE_CODE);
        Emit(b, SCROLL_GAP_CODE);
        Emit(b, SPACE_CODE);
    } else if (b->readingLength > 0 && b->pendingSpace) {
        Emit(b, SPACE_CODE);
    }
    b->pendingSpace = false;
    b->pendingGap = false;
    if (b->verseOpen) {
        b->verseStart[b->verseCount - 1] = b->emitted;
        b->verseOpen = false;
    }
    Emit(b, code);
}

// Writes the open paragraph, last code first, and places its verses.
bool CloseParagraph(ScrollBuild* b)
{
    const int n = b->readingLength;
    if (n == 0)
        return true;
    if (b->outLength + (size_t)n + 3 > b->outCapacity)
        return false;
    b->out[b->outLength++] = SCROLL_ATTRIBUTE;
    b->out[b->outLength++] = 0;
    const size_t textOffset = b->outLength;
    for (int k = n - 1; k >= 0; k--) {
        b->storedOf[b->firstOfParagraph + k] = (uint16_t)(textOffset + (size_t)(n - 1 - k));
        b->out[b->outLength++] = b->reading[k];
    }
    b->out[b->outLength++] = 0;
    for (int v = b->firstOpenVerse; v < b->verseCount; v++) {
        int k = b->verseStart[v] - b->firstOfParagraph;
        k = k < 0 ? 0 : k >= n ? n - 1 : k;
        ScrollVerse& verse = b->verses[v];
        verse.scroll = (uint16_t)(textOffset + (size_t)(n - 1 - k));
        verse.paragraphStart = (uint16_t)textOffset;
        verse.paragraphEnd = (uint16_t)(textOffset + (size_t)n);
    }
    b->firstOpenVerse = b->verseCount;
    b->firstOfParagraph = b->emitted;
    b->readingLength = 0;
    b->pendingSpace = false;
    b->pendingGap = false;
    return true;
}

// The verse's words: letters alone, words apart, the ketiv without its
// qere; its number (the hanging word) and everything else left out.
void AddVerse(ScrollBuild* b, const Paragraph& p)
{
    ScrollVerse& verse = b->verses[b->verseCount];
    verse.sourceStart = p.textOffset;
    verse.sourceEnd = (uint16_t)(p.textOffset + p.textLength);
    b->verseStart[b->verseCount] = b->emitted;
    b->verseCount++;
    b->verseOpen = true;
    b->pendingSpace = true;
    const int last = p.textOffset + p.textLength - 1;
    int r = 0;
    // The number and the spaces after it: they belong to the verse's first letter.
    while (r < p.textLength && b->section[last - r] != SPACE_CODE)
        r++;
    while (r < p.textLength && b->section[last - r] == SPACE_CODE)
        r++;
    const int numberCodes = r;
    bool inQere = false;
    for (; r < p.textLength; r++) {
        const int at = last - r;
        const BYTE code = MirroredBracketCode(b->section[at]);
        if (inQere) {
            inQere = code != QERE_CLOSE_CODE;
        } else if (code == QERE_OPEN_CODE) {
            inQere = true;
        } else if (code == SPACE_CODE || ClassOfCode(code) == CODE_MAQAF) {
            b->pendingSpace = true;  // a maqaf joins words the scroll writes apart
        } else if (ClassOfCode(code) == CODE_LETTER) {
            const BYTE letter = PlainLetterCode(code);
            if (letter != 0)
                EmitLetter(b, letter);
        }
        // Points and marks go with their letter, the rest with the code before.
        b->readingOf[at] = b->emitted - 1;
    }
    for (int k = 0; k < numberCodes; k++)
        b->readingOf[last - k] = b->verseOpen ? -1 : b->verseStart[b->verseCount - 1];
    b->verseOpen = false;
}

bool IsSectionMark(const BYTE* section, const Paragraph& p, BYTE mark)
{
    return p.textLength == 1 && section[p.textOffset] == mark && HangFactor(p.indent) == 0
           && (p.attribute & ATTR_ALIGN_MASK) == ALIGN_CENTRE;
}

bool Walk(ScrollBuild* b)
{
    ParagraphWalk walk = StartParagraphWalk(b->section);
    Paragraph p;
    while (NextParagraph(&walk, &p)) {
        if (IsRuleParagraph(p.attribute)) {
            if (!CloseParagraph(b))
                return false;
        } else if (HangFactor(p.indent) != 0) {
            AddVerse(b, p);
        } else if (IsSectionMark(b->section, p, PE_CODE)) {
            if (!CloseParagraph(b))
                return false;
        } else if (IsSectionMark(b->section, p, SAMEKH_CODE)) {
            b->pendingGap = true;
        }
    }
    return CloseParagraph(b);
}

// Bytes of the section's stream up to and with its end marker.
size_t StreamLength(const BYTE* section)
{
    ParagraphWalk walk = StartParagraphWalk(section);
    Paragraph p;
    size_t end = 0;
    int paragraphs = 0;
    while (NextParagraph(&walk, &p)) {
        end = (size_t)p.textOffset + p.textLength + 1;
        paragraphs++;
    }
    return paragraphs == 0 ? 0 : end + 1;
}

}  // namespace

BYTE* BuildScrollText(const BYTE* section, ScrollText* text)
{
    memset(text, 0, sizeof *text);
    if (section == nullptr)
        return nullptr;
    const size_t length = StreamLength(section);
    if (length == 0)
        return nullptr;
    ScrollBuild b;
    memset(&b, 0, sizeof b);
    b.section = section;
    // Each code of the scroll comes from a code of the section, a closed
    // section's space and gap from its mark's three bytes, and each
    // paragraph's three bytes from an open section's or a verse's.
    b.outCapacity = length + 3;
    b.out = (BYTE*)Allocate(b.outCapacity + STREAM_GUARD_BYTES);
    b.reading = (BYTE*)Allocate(length);
    b.readingOf = (int*)Allocate(length * sizeof(int));
    b.storedOf = (uint16_t*)Allocate((length + 1) * sizeof(uint16_t));
    b.verses = (ScrollVerse*)AllocateZeroed(length / 4 + 1, sizeof(ScrollVerse));
    b.verseStart = (int*)Allocate((length / 4 + 1) * sizeof(int));
    uint16_t* fromSource = (uint16_t*)Allocate(length * sizeof(uint16_t));
    bool built = b.out != nullptr && b.reading != nullptr && b.readingOf != nullptr && b.storedOf != nullptr
                 && b.verses != nullptr && b.verseStart != nullptr && fromSource != nullptr;
    if (built) {
        for (size_t i = 0; i < length; i++)
            b.readingOf[i] = -1;
        built = Walk(&b) && b.verseCount > 0;
    }
    if (built) {
        memset(b.out + b.outLength, 0, b.outCapacity + STREAM_GUARD_BYTES - b.outLength);
        for (size_t i = 0; i < length; i++)
            fromSource[i] = b.readingOf[i] >= 0 && b.readingOf[i] < b.emitted ? b.storedOf[b.readingOf[i]]
                                                                             : (uint16_t)NO_SCROLL_OFFSET;
        text->stream = b.out;
        text->verses = b.verses;
        text->verseCount = b.verseCount;
        text->fromSource = fromSource;
        text->sourceLength = (int)length;
    } else {
        free(b.out);
        free(b.verses);
        free(fromSource);
        b.out = nullptr;
    }
    free(b.reading);
    free(b.readingOf);
    free(b.storedOf);
    free(b.verseStart);
    return b.out;
}

void FreeScrollText(ScrollText* text)
{
    free(text->verses);
    free(text->fromSource);
    memset(text, 0, sizeof *text);
}

int VerseOfSourceOffset(const ScrollText* text, unsigned offset)
{
    for (int v = 0; v < text->verseCount; v++)
        if (offset < text->verses[v].sourceEnd)
            return v;
    return -1;
}

int VerseOfScrollOffset(const ScrollText* text, unsigned offset)
{
    // Within a paragraph stored last code first, a later verse starts at a
    // lower offset: the code's verse is the last one starting at or above it.
    int found = -1;
    for (int v = 0; v < text->verseCount; v++) {
        const ScrollVerse& verse = text->verses[v];
        if (offset >= verse.paragraphStart && offset < verse.paragraphEnd && verse.scroll >= offset)
            found = v;
    }
    return found;
}

bool ScrollSpanOf(const ScrollText* text, unsigned start, unsigned end, uint16_t* scrollStart,
                  uint16_t* scrollEnd)
{
    unsigned low = NO_SCROLL_OFFSET;
    unsigned high = 0;
    for (unsigned i = start; i < end && i < (unsigned)text->sourceLength; i++) {
        const unsigned at = text->fromSource[i];
        if (at == NO_SCROLL_OFFSET)
            continue;
        low = at < low ? at : low;
        high = at > high ? at : high;
    }
    if (low == NO_SCROLL_OFFSET)
        return false;
    *scrollStart = (uint16_t)low;
    *scrollEnd = (uint16_t)(high + 1);
    return true;
}
