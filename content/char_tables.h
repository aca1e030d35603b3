// The program's one-byte character codes and their tables. Codes 16..123
// are the letters, points and signs; codes 1..15 and 124..144 are the
// cantillation marks, meteg, paseq, maqaf, sof pasuq and rafe; CODE_TABLE
// has a row for each. Every other code stands for the UTF-16 unit of the
// same value.
//
// A letter's cluster, in reading order: the letter's code, its points, then
// its meteg and marks (the book stores each paragraph reversed, so there the
// marks come first). A paseq follows its word after a space.
#pragma once

#include "../platform/platform.h"

enum {
    FIRST_TABLE_CODE = 16,
    LAST_TABLE_CODE = 123,
    FIRST_POINT_CODE = 21,  // vowel points: drawn without advancing
    LAST_POINT_CODE = 31,
    HOLAM_CODE = 31,
    SPACE_CODE = 0x20,
    HYPHEN_CODE = 0x2D,  // what a typed maqaf is; the book has MAQAF_CODE
    COLON_CODE = 0x3A,   // what a typed sof pasuq is; the book has SOF_PASUQ_CODE
    ALEF_CODE = 97,
};

// The marks' codes that the program names. PalmDoc stores 9..15 and
// 124..127 as single literals, so the commonest marks have those; the rest
// cost an escape byte each. CODE_TABLE holds every mark.
enum {
    REVIA_CODE = 1,
    TEVIR_CODE = 2,
    TELISHA_QETANA_CODE = 5,
    PASEQ_CODE = 8,
    MAQAF_CODE = 9,
    TIPEHA_CODE = 10,
    METEG_CODE = 11,
    MUNAH_CODE = 12,
    MERKHA_CODE = 13,
    ZAQEF_QATAN_CODE = 14,
    PASHTA_CODE = 15,
    SOF_PASUQ_CODE = 124,
    ETNAHTA_CODE = 125,
    MAHAPAKH_CODE = 126,
    QADMA_CODE = 127,
    YETIV_CODE = 128,
    TELISHA_GEDOLA_CODE = 129,
    ZINOR_CODE = 130,
    SEGOLTA_CODE = 131,
    DEHI_CODE = 143,
    RAFE_CODE = 144,  // a point, drawn above
    FIRST_HIGH_MARK_CODE = 124,
    LAST_MARK_CODE = 144,
    CODE_TABLE_ROWS = LAST_MARK_CODE + 1,  // rows of CODE_TABLE
};

enum CodeClass {
    CODE_OTHER,  // space, ASCII signs and digits, codes without an entry
    CODE_LETTER,  // 65..90, 97..123 and the point+letter codes 16..20
    CODE_POINT,   // 21..31 and rafe
    CODE_MARK_ABOVE,
    CODE_MARK_BELOW,
    CODE_MARK_POSTPOSITIVE,  // at the left edge of its word's last letter
    CODE_MARK_PREPOSITIVE,   // at the right edge of its word's first letter
    CODE_METEG,
    CODE_PASEQ,
    CODE_MAQAF,
    CODE_SOF_PASUQ,
};

CodeClass ClassOfCode(unsigned code);
// The Unicode mark of codes 1..15 and 124..144; 0 for every other code.
WCHAR MarkUnicode(unsigned code);
// Whether a mark code is drawn below its letter (meteg, the marks below and
// the prepositive yetiv and dehi); false for every other code.
bool IsMarkBelow(unsigned code);
// Accents, meteg, the upper dot and paseq: what the "Points" view hides.
// Maqaf, sof pasuq and rafe are not cantillation.
bool IsCantillationCode(unsigned code);
// The units a code gives for a Unicode base (unicode true) or an 8-bit base:
// writes 0, 1 or 2 units to out and returns how many. Marks have no 8-bit
// form; maqaf and sof pasuq give '-' and ':' there.
int UnitsOfCode(unsigned code, bool unicode, WCHAR out[2]);
// The Unicode canonical combining class of a unit: nonzero for the Hebrew
// points and accents (U+0591..U+05C7), 0 for everything else the book uses.
int CombiningClass(WCHAR unit);

enum {
    CHAR_BASE_UNICODE = 1488,  // alef at U+05D0
    CHAR_BASE_WINDOWS = 224,   // alef at 0xE0, as in code page 1255
    CHAR_BASE_LATIN = 97,      // alef at 'a'
};

// One row per code 0..LAST_MARK_CODE: everything the program knows of it.
struct CodeEntry {
    WCHAR unicode;   // its Unicode unit; for a pair code, the point
    WCHAR second;    // a pair code's letter after the point, else 0
    BYTE eightBit;   // its byte in the 8-bit bases, 0 for none
    BYTE codeClass;  // a CodeClass
    BYTE below;      // a mark drawn below its letter
    BYTE combining;  // the canonical combining class of unicode
    const char* name;
};
extern const CodeEntry CODE_TABLE[CODE_TABLE_ROWS];

// Rows of a Hebrew presentation form and its full canonical decomposition
// (two or three units, the rest 0); a row whose form is 0 ends the table.
enum { DECOMPOSITION_ROWS = 27 };
extern const WCHAR DECOMPOSITION_TABLE[DECOMPOSITION_ROWS + 1][4];
// The DECOMPOSITION_TABLE row of a presentation form, or null for any
// other unit (below U+FB2A, such as the letters, at once).
const WCHAR* FindDecomposition(WCHAR unit);
// The plain letter of a Hebrew presentation form; 0 for any other unit.
WCHAR LetterOfForm(WCHAR unit);

inline bool IsTableCode(unsigned code)
{
    return code >= FIRST_TABLE_CODE && code <= LAST_TABLE_CODE;
}

inline bool IsPointCode(unsigned code)
{
    return code >= FIRST_POINT_CODE && code <= LAST_POINT_CODE;
}
