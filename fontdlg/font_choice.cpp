/*
 * Works out the Choose Font dialog's choices without a window. It holds the offered sizes and the
 * finer steps for Ctrl+Plus and Ctrl+Minus, and lists a stored size among the offered ones. It
 * builds the preview phrase for a base, maps bases to radio buttons and back, and converts sizes
 * to and from list text. It also places the controls for a client size.
 */
#include "font_choice.h"

#include "../content/char_tables.h"
#include "../settings/settings_parse.h"

// The trailing 0 ends loops over the table, and the table jumps from 32 to 52.
const int FONT_SIZES[FONT_SIZE_COUNT + 1] = {10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 52, 72, 0};
static_assert(MAX_STORED_FONT_SIZE == 72, "a stored size is refused above the largest offered");

// The sizes Ctrl+Plus and Ctrl+Minus step through: every size of the
// dialog's and sizes between them, each about a tenth above the one
// before (whole pixels allow no step nearer 10% than 15 to 16 and 30 to 32).
static constexpr int READING_STEPS[] = {10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26,
                                        28, 30, 32, 35, 39, 43, 47, 52, 58, 65, 72};
enum { READING_STEP_COUNT = (int)(sizeof READING_STEPS / sizeof READING_STEPS[0]) };
static_assert(READING_STEPS[READING_STEP_COUNT - 1] == MAX_STORED_FONT_SIZE, "the steps end at the largest size");

// Up returns the first step above current and down the last step below it. So 32 gives 35 up and
// 30 down, and 17 gives 18 and 16. When no step lies that way, current comes back unchanged, as
// for 72 up.
int NextFontSize(int current, int direction)
{
    int next = current;
    for (int i = 0; i < READING_STEP_COUNT; i++) {
        const int size = READING_STEPS[i];
        if (direction > 0 && size > current)
            return size;
        if (direction < 0 && size < current)
            next = size;
    }
    return next;
}

// בְּרֵאשִׁ֖ית בָּרָ֣א אֱלֹהִ֑ים with its points and cantillation marks.
static const WCHAR PREVIEW_PHRASE[] = {
    0x05D1, 0x05B0, 0x05BC, 0x05E8, 0x05B5, 0x05D0, 0x05E9, 0x05B4, 0x05C1, 0x0596, 0x05D9, 0x05EA, 0x0020,
    0x05D1, 0x05B8, 0x05BC, 0x05E8, 0x05B8, 0x05A3, 0x05D0, 0x0020, 0x05D0, 0x05B1, 0x05DC, 0x05B9, 0x05D4,
    0x05B4, 0x0591, 0x05D9, 0x05DD, 0,
};
static_assert(sizeof PREVIEW_PHRASE / sizeof PREVIEW_PHRASE[0] <= PREVIEW_UNITS, "the phrase fits its room");

static bool IsCantillation(WCHAR unit)
{
    return unit >= 0x0591 && unit <= 0x05AF;
}

static bool IsHebrewLetter(WCHAR unit)
{
    return unit >= 0x05D0 && unit <= 0x05EA;
}

int MakePreviewPhrase(WCHAR* units, int base, bool withMarks)
{
    int n = 0;
    if (base == CHAR_BASE_UNICODE) {
        for (const WCHAR* p = PREVIEW_PHRASE; *p != 0; p++)
            if (withMarks || !IsCantillation(*p))
                units[n++] = *p;
    } else if (base == CHAR_BASE_WINDOWS || base == CHAR_BASE_LATIN) {
        // Starts before the terminator and walks backwards, so the last letter comes first. Points
        // and marks are dropped, and each letter lands at base plus its distance from alef, so bet
        // at base 224 is 225.
        for (int i = (int)(sizeof PREVIEW_PHRASE / sizeof PREVIEW_PHRASE[0]) - 2; i >= 0; i--) {
            const WCHAR unit = PREVIEW_PHRASE[i];
            if (IsHebrewLetter(unit))
                units[n++] = (WCHAR)(base + (unit - 0x05D0));
            else if (unit == 0x0020)
                units[n++] = unit;
        }
    }
    units[n] = 0;
    return n;
}

int RadioForBase(int base)
{
    switch (base) {
    case CHAR_BASE_LATIN: return FONT_BASE_97;
    case CHAR_BASE_WINDOWS: return FONT_BASE_224;
    case CHAR_BASE_UNICODE: return FONT_BASE_1488;
    default: return 0;
    }
}

int BaseForRadio(int id)
{
    switch (id) {
    case FONT_BASE_97: return CHAR_BASE_LATIN;
    case FONT_BASE_224: return CHAR_BASE_WINDOWS;
    case FONT_BASE_1488: return CHAR_BASE_UNICODE;
    default: return 0;
    }
}

// A stored size outside 1..MAX_STORED_FONT_SIZE counts as present, so nothing is added for it. A
// stored 17 gives 10, 11, 12, 14, 16, 17, 18 and so on, while 80 gives the table alone.
int ListedSizes(int storedSize, int* sizes, int capacity)
{
    // A stored size the table lacks (up to the largest it offers) is listed
    // in its place, so that the dialog can show it selected.
    bool inTable = storedSize <= 0 || storedSize > MAX_STORED_FONT_SIZE;
    for (int i = 0; FONT_SIZES[i] != 0; i++)
        inTable = inTable || FONT_SIZES[i] == storedSize;
    int n = 0;
    for (int i = 0; FONT_SIZES[i] != 0 && n < capacity; i++) {
        if (!inTable && storedSize < FONT_SIZES[i]) {
            sizes[n++] = storedSize;
            inTable = true;
            // Filling capacity with the added size stops before the table's next entry.
            if (n == capacity)
                break;
        }
        sizes[n++] = FONT_SIZES[i];
    }
    return n;
}

int FormatSize(WCHAR* text, int capacity, int value)
{
    if (capacity <= 0)
        return 0;
    // Digits are gathered backwards from the magnitude, which is taken
    // unsigned so that the most negative value has one too.
    WCHAR digits[12];
    int n = 0;
    // Twelve units hold the ten digits of any 32-bit magnitude. For -5 this writes "-5" and
    // returns 2.
    unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
    do {
        digits[n++] = (WCHAR)(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const int length = n + (value < 0 ? 1 : 0);
    if (length + 1 > capacity) {
        text[0] = 0;
        return 0;
    }
    int out = 0;
    if (value < 0)
        text[out++] = u'-';
    while (n > 0)
        text[out++] = digits[--n];
    text[out] = 0;
    return out;
}

int ReadSizeText(const WCHAR* text)
{
    int value = 0;
    // Digits only, so text with a leading "-" reads as 0.
    for (int i = 0; i < SIZE_TEXT_UNITS && text[i] >= u'0' && text[i] <= u'9'; i++)
        value = value * 10 + (text[i] - u'0');
    return value;
}

// For a client of 240 by 300, w is 226, h is 286, d is 150 and f is 190. Faces get {7, 7, 143,
// 183}, sizes {157, 59, 76, 131} and the preview {7, 190, 226, 96}.
void PlaceFontControls(int clientWidth, int clientHeight, ControlPlace* places)
{
    const int w = clientWidth - 14;
    const int h = clientHeight - 14;
    const int d = 2 * w / 3;
    const int f = 2 * h / 3;
    places[SLOT_FACES] = ControlPlace{7, 7, d - 7, f - 7};
    places[SLOT_SIZES] = ControlPlace{d + 7, 59, w - d, f - 59};
    places[SLOT_PREVIEW] = ControlPlace{7, f, w, h - f};
    places[SLOT_BASE_97] = ControlPlace{d + 7, 7, w - d, 10};
    places[SLOT_BASE_224] = ControlPlace{d + 7, 35, w - d, 10};
    places[SLOT_BASE_1488] = ControlPlace{d + 7, 48, w - d, 10};
    // The label takes the 97 button's place, and its height of 26 reaches the 224 button at 35.
    places[SLOT_BASE_LABEL] = ControlPlace{d + 7, 7, w - d, 26};
}
