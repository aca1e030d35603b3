#include "week_notice.h"

#include "book_plans.h"
#include "char_tables.h"

namespace {

// A line being written in reading order; fits stays false once it overflows.
struct LineWriter {
    BYTE* out;
    int used;
    bool fits;
};

void PutCodes(LineWriter* w, const BYTE* codes, int count)
{
    for (int i = 0; i < count && w->fits; ++i) {
        if (w->used + 1 >= WEEK_NOTICE_BYTES)
            w->fits = false;
        else
            w->out[w->used++] = codes[i];
    }
}

// Hebrew letters (alef to tav, finals included) become ALEF_CODE on; the
// rest (space, colon, hyphen) are ASCII and keep their value.
void PutText(LineWriter* w, const wchar_t* text)
{
    for (const wchar_t* c = text; *c != 0; ++c) {
        const bool letter = *c >= 0x05D0 && *c <= 0x05EA;
        const BYTE code = letter ? (BYTE)(ALEF_CODE + (*c - 0x05D0)) : (BYTE)(*c & 0x7F);
        PutCodes(w, &code, 1);
    }
}

// A text of the table; false when the table has none there.
bool PutTableText(LineWriter* w, const BookReadings& readings, unsigned offset)
{
    int length = 0;
    const BYTE* text = ReadingText(readings, offset, &length);
    if (text == nullptr || length == 0)
        return false;
    PutCodes(w, text, length);
    return true;
}

struct NoticeWriter {
    WeekNotice* notice;
    const BookReadings* readings;
    bool fits;
};

// A new line of label and the table's text at offset; no line when offset
// names no text.
LineWriter* StartLine(NoticeWriter* n, LineWriter* w)
{
    if (n->notice->lineCount >= WEEK_NOTICE_LINES) {
        n->fits = false;
        return nullptr;
    }
    *w = LineWriter{n->notice->lines[n->notice->lineCount], 0, true};
    return w;
}

void EndLine(NoticeWriter* n, LineWriter* w)
{
    n->fits = n->fits && w->fits;
    w->out[w->used] = 0;
    // Stored as the book stores a line: last code first.
    for (int i = 0, j = w->used - 1; i < j; ++i, --j) {
        const BYTE c = w->out[i];
        w->out[i] = w->out[j];
        w->out[j] = c;
    }
    n->notice->lineCount++;
}

// What the line just ended names.
void NameLine(NoticeWriter* n, int kind, int number)
{
    const int line = n->notice->lineCount - 1;
    if (line >= 0) {
        n->notice->partKind[line] = (uint8_t)kind;
        n->notice->partNumber[line] = (uint8_t)number;
    }
}

void AddLine(NoticeWriter* n, const wchar_t* label, unsigned offset, int kind = 0, int number = 0)
{
    int length = 0;
    if (offset == 0 || ReadingText(*n->readings, offset, &length) == nullptr || length == 0)
        return;
    LineWriter w;
    if (StartLine(n, &w) == nullptr)
        return;
    PutText(&w, label);
    PutTableText(&w, *n->readings, offset);
    EndLine(n, &w);
    NameLine(n, kind, number);
}

// Where codes hold the text (Hebrew letters and ASCII) at; -1 when they do not.
int FindText(const BYTE* codes, int length, const wchar_t* text, int from)
{
    BYTE wanted[32];
    LineWriter w = {wanted, 0, true};
    PutText(&w, text);
    for (int at = from; w.fits && at + w.used <= length; ++at) {
        int i = 0;
        while (i < w.used && codes[at + i] == wanted[i])
            ++i;
        if (i == w.used)
            return at;
    }
    return -1;
}

// The maftir of a festival's day: the day-th of its texts, one after another.
unsigned MaftirText(const BookReadings& readings, int special, int day)
{
    unsigned offset = SpecialField(readings, special, SPECIAL_MAFTIR);
    const int count = (int)SpecialField(readings, special, SPECIAL_MAFTIR_COUNT);
    if (offset == 0 || count < 1)
        return 0;
    const int wanted = day >= 0 && day < count ? day : 0;
    for (int k = 0; k < wanted; ++k) {
        int length = 0;
        if (ReadingText(readings, offset, &length) == nullptr)
            return 0;
        offset += (unsigned)length + 1;
    }
    return offset;
}

// Whether two of the table's texts differ.
bool TextsDiffer(const BookReadings& readings, unsigned a, unsigned b)
{
    int lengthA = 0, lengthB = 0;
    const BYTE* textA = ReadingText(readings, a, &lengthA);
    const BYTE* textB = ReadingText(readings, b, &lengthB);
    if (textA == nullptr || textB == nullptr || lengthA != lengthB)
        return true;
    for (int i = 0; i < lengthA; ++i)
        if (textA[i] != textB[i])
            return true;
    return false;
}

// What the seventh reading becomes: the row's own, or where the row's
// maftir is read instead of another's (Rosh Chodesh's), that one.
unsigned SeventhText(const BookReadings& readings, const WeekReading& r)
{
    const unsigned own = SpecialField(readings, r.special, SPECIAL_SEVENTH);
    if (own != 0 || r.seventhFrom == r.special)
        return own;
    const unsigned maftir = SpecialField(readings, r.special, SPECIAL_MAFTIR);
    const unsigned other = SpecialField(readings, r.seventhFrom, SPECIAL_MAFTIR);
    return maftir != 0 && other != 0 && TextsDiffer(readings, maftir, other) ? other : 0;
}

// The Sephardi haftarah of a week without a special reading, where it is
// not the haftarah read.
unsigned SephardiText(const BookReadings& readings, const WeekReading& r)
{
    const int portion = r.sephardiPortion >= 1 && r.sephardiPortion <= readings.portionCount ? r.sephardiPortion
                                                                                           : r.haftarahPortion;
    unsigned sephardi = PortionField(readings, portion, PORTION_SEPHARDI_SOURCE);
    if (sephardi == 0)
        sephardi = PortionField(readings, portion, PORTION_HAFTARAH_SOURCE);
    const unsigned read = PortionField(readings, r.haftarahPortion, PORTION_HAFTARAH_SOURCE);
    return TextsDiffer(readings, sephardi, read) ? sephardi : 0;
}

// The maftir's line. A maftir of several ranges is read from more than one
// scroll (Simchat Torah's Genesis from a second): all but the last range
// are that scroll's reading, on a line of their own.
void AddMaftirLines(NoticeWriter* n, unsigned offset)
{
    int length = 0;
    const BYTE* text = offset != 0 ? ReadingText(*n->readings, offset, &length) : nullptr;
    if (text == nullptr || length == 0)
        return;
    int last = -1;
    for (int at = FindText(text, length, L"; ", 0); at >= 0; at = FindText(text, length, L"; ", at + 1))
        last = at;
    LineWriter w;
    if (last > 0 && StartLine(n, &w) != nullptr) {
        PutText(&w, L"ספר שני: ");
        PutCodes(&w, text, last);
        EndLine(n, &w);
    }
    const int from = last > 0 ? last + 2 : 0;
    if (StartLine(n, &w) != nullptr) {
        PutText(&w, L"מפטיר: ");
        PutCodes(&w, text + from, length - from);
        EndLine(n, &w);
        NameLine(n, PART_MAFTIR, 0);
    }
}

// The occasion's line: the special Sabbath's name, with Rosh Chodesh named
// wherever the day is one and its name does not say so, and a name given
// to the second of two joined portions given to both.
void AddOccasionLine(NoticeWriter* n, const WeekReading& r, bool joined)
{
    const BookReadings& readings = *n->readings;
    int length = 0;
    const BYTE* name = ReadingText(readings, SpecialField(readings, r.special, SPECIAL_NAME), &length);
    if (name == nullptr || length == 0)
        return;
    LineWriter w;
    if (StartLine(n, &w) == nullptr)
        return;
    int secondLength = 0;
    const BYTE* second =
        joined ? ReadingText(readings, PortionField(readings, r.second, PORTION_NAME), &secondLength) : nullptr;
    if (second != nullptr && secondLength > 0 && FindText(name, length, L" ", 0) == secondLength) {
        bool same = true;
        for (int i = 0; i < secondLength && same; ++i)
            same = name[i] == second[i];
        if (same) {
            PutTableText(&w, readings, PortionField(readings, r.first, PORTION_NAME));
            PutText(&w, L"-");
        }
    }
    PutCodes(&w, name, length);
    if (r.seventhFrom != 0 && FindText(name, length, L"ראש חודש", 0) < 0)
        PutText(&w, L" וראש חודש");
    EndLine(n, &w);
}

}  // namespace

bool MakeWeekNotice(const BookReadings& readings, const WeekReading& r, WeekNotice* notice)
{
    notice->lineCount = 0;
    for (int i = 0; i < WEEK_NOTICE_LINES; ++i) {
        notice->lines[i][0] = 0;
        notice->partKind[i] = 0;
        notice->partNumber[i] = 0;
    }
    const int portions = readings.portionCount;
    const bool special = r.special >= 1 && r.special <= readings.specialCount;
    const bool festival = special && SpecialField(readings, r.special, SPECIAL_KIND) == READING_KIND_FESTIVAL;
    const bool portion = r.first >= 1 && r.first <= portions;
    const bool joined = portion && r.second == r.first + 1 && r.second <= portions;
    // A reading the table cannot tell, or one that is simply the portion and its own haftarah.
    if (r.special != 0 && !special)
        return false;
    if (!festival && (!portion || (r.second != 0 && !joined)))
        return false;
    if (!special && (r.haftarahPortion < 1 || r.haftarahPortion > portions))
        return false;
    if (!special && !joined && r.haftarahPortion == r.first)
        return false;

    NoticeWriter n = {notice, &readings, true};
    LineWriter w;
    if (festival) {
        AddLine(&n, L"", SpecialField(readings, r.special, SPECIAL_NAME));
        AddLine(&n, L"קריאה: ", SpecialField(readings, r.special, SPECIAL_TORAH_SOURCE), PART_TORAH);
    } else if (StartLine(&n, &w) != nullptr) {
        PutText(&w, L"פרשת ");
        n.fits = PutTableText(&w, readings, PortionField(readings, r.first, PORTION_NAME)) && n.fits;
        if (joined) {
            PutText(&w, L"-");
            n.fits = PutTableText(&w, readings, PortionField(readings, r.second, PORTION_NAME)) && n.fits;
        }
        EndLine(&n, &w);
        if (special)
            AddOccasionLine(&n, r, joined);
    }
    if (special) {
        AddLine(&n, L"שביעי: ", festival ? 0 : SeventhText(readings, r), PART_TORAH, 7);
        AddMaftirLines(&n, MaftirText(readings, r.special, r.maftirDay));
        AddLine(&n, L"הפטרה: ", SpecialField(readings, r.special, SPECIAL_HAFTARAH_SOURCE), PART_HAFTARAH);
        AddLine(&n, L"לספרדים: ", SpecialField(readings, r.special, SPECIAL_SEPHARDI_SOURCE), PART_SEPHARDI);
    } else {
        AddLine(&n, L"הפטרת ", PortionField(readings, r.haftarahPortion, PORTION_NAME), PART_HAFTARAH);
        AddLine(&n, L"הפטרה: ", PortionField(readings, r.haftarahPortion, PORTION_HAFTARAH_SOURCE), PART_HAFTARAH);
        AddLine(&n, L"לספרדים: ", SephardiText(readings, r), PART_SEPHARDI);
    }
    if (!n.fits || notice->lineCount == 0) {
        notice->lineCount = 0;
        for (int i = 0; i < WEEK_NOTICE_LINES; ++i) {
            notice->lines[i][0] = 0;
            notice->partKind[i] = 0;
            notice->partNumber[i] = 0;
        }
        return false;
    }
    return true;
}
