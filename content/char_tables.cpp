// The character tables: one row per code 16..123, the marks' codes, and the
// decomposition of each Hebrew presentation form.
#include "char_tables.h"

const GlyphEntry GLYPH_TABLE[TABLE_CODE_COUNT] = {
    {0x05B8, 0x05DA},  // 16 qamats, final kaf
    {0x05B8, 0xFB3A},  // 17 qamats, final kaf with dagesh
    {0x05B0, 0x05DA},  // 18 sheva, final kaf
    {0x05B0, 0xFB3A},  // 19 sheva, final kaf with dagesh
    {0xFB48, 0x0000},  // 20 resh with dagesh
    {0x05B4, 0x0000},  // 21 hiriq
    {0x05B8, 0x0000},  // 22 qamats
    {0x05B7, 0x0000},  // 23 patah
    {0x05B5, 0x0000},  // 24 tsere
    {0x05B6, 0x0000},  // 25 segol
    {0x05BB, 0x0000},  // 26 qubuts
    {0x05B0, 0x0000},  // 27 sheva
    {0x05B3, 0x0000},  // 28 hataf qamats
    {0x05B2, 0x0000},  // 29 hataf patah
    {0x05B1, 0x0000},  // 30 hataf segol
    {0x05B9, 0x0000},  // 31 holam
    {0x0020, 0x0000},  // 32 ' '
    {0x0021, 0x0000},  // 33 '!'
    {0x0022, 0x0000},  // 34 '"'
    {0x0023, 0x0000},  // 35 '#'
    {0x0024, 0x0000},  // 36 '$'
    {0x0025, 0x0000},  // 37 '%'
    {0x0026, 0x0000},  // 38 '&'
    {0x0027, 0x0000},  // 39 sign
    {0x0028, 0x0000},  // 40 '('
    {0x0029, 0x0000},  // 41 ')'
    {0x002A, 0x0000},  // 42 '*'
    {0x002B, 0x0000},  // 43 '+'
    {0x002C, 0x0000},  // 44 ','
    {0x002D, 0x0000},  // 45 '-'
    {0x002E, 0x0000},  // 46 '.'
    {0x002F, 0x0000},  // 47 '/'
    {0x0030, 0x0000},  // 48 '0'
    {0x0031, 0x0000},  // 49 '1'
    {0x0032, 0x0000},  // 50 '2'
    {0x0033, 0x0000},  // 51 '3'
    {0x0034, 0x0000},  // 52 '4'
    {0x0035, 0x0000},  // 53 '5'
    {0x0036, 0x0000},  // 54 '6'
    {0x0037, 0x0000},  // 55 '7'
    {0x0038, 0x0000},  // 56 '8'
    {0x0039, 0x0000},  // 57 '9'
    {0x003A, 0x0000},  // 58 ':'
    {0x003B, 0x0000},  // 59 ';'
    {0x003C, 0x0000},  // 60 '<'
    {0x003D, 0x0000},  // 61 '='
    {0x003E, 0x0000},  // 62 '>'
    {0x003F, 0x0000},  // 63 '?'
    {0x0040, 0x0000},  // 64 '@'
    {0xFB2A, 0x0000},  // 65 shin with shin dot
    {0xFB2B, 0x0000},  // 66 shin with sin dot
    {0xFB2C, 0x0000},  // 67 shin with dagesh and shin dot
    {0xFB2D, 0x0000},  // 68 shin with dagesh and sin dot
    {0xFB31, 0x0000},  // 69 bet with dagesh
    {0xFB32, 0x0000},  // 70 gimel with dagesh
    {0xFB33, 0x0000},  // 71 dalet with dagesh
    {0xFB34, 0x0000},  // 72 he with mapiq
    {0xFB35, 0x0000},  // 73 vav with dagesh
    {0xFB36, 0x0000},  // 74 zayin with dagesh
    {0xFB38, 0x0000},  // 75 tet with dagesh
    {0xFB39, 0x0000},  // 76 yod with dagesh
    {0xFB3A, 0x0000},  // 77 final kaf with dagesh
    {0xFB3B, 0x0000},  // 78 kaf with dagesh
    {0xFB3C, 0x0000},  // 79 lamed with dagesh
    {0xFB3E, 0x0000},  // 80 mem with dagesh
    {0xFB40, 0x0000},  // 81 nun with dagesh
    {0xFB41, 0x0000},  // 82 samekh with dagesh
    {0xFB44, 0x0000},  // 83 pe with dagesh
    {0xFB46, 0x0000},  // 84 tsadi with dagesh
    {0xFB47, 0x0000},  // 85 qof with dagesh
    {0xFB49, 0x0000},  // 86 shin with dagesh
    {0xFB4A, 0x0000},  // 87 tav with dagesh
    {0xFB4B, 0x0000},  // 88 vav with holam
    {0x05B9, 0xFB3C},  // 89 holam, lamed with dagesh
    {0x05B9, 0x05DC},  // 90 holam, lamed
    {0x005B, 0x0000},  // 91 sign
    {0x005C, 0x0000},  // 92 sign
    {0x005D, 0x0000},  // 93 sign
    {0x005E, 0x0000},  // 94 sign
    {0x005F, 0x0000},  // 95 sign
    {0x0060, 0x0000},  // 96 sign
    {0x05D0, 0x0000},  // 97 alef
    {0x05D1, 0x0000},  // 98 bet
    {0x05D2, 0x0000},  // 99 gimel
    {0x05D3, 0x0000},  // 100 dalet
    {0x05D4, 0x0000},  // 101 he
    {0x05D5, 0x0000},  // 102 vav
    {0x05D6, 0x0000},  // 103 zayin
    {0x05D7, 0x0000},  // 104 het
    {0x05D8, 0x0000},  // 105 tet
    {0x05D9, 0x0000},  // 106 yod
    {0x05DA, 0x0000},  // 107 final kaf
    {0x05DB, 0x0000},  // 108 kaf
    {0x05DC, 0x0000},  // 109 lamed
    {0x05DD, 0x0000},  // 110 final mem
    {0x05DE, 0x0000},  // 111 mem
    {0x05DF, 0x0000},  // 112 final nun
    {0x05E0, 0x0000},  // 113 nun
    {0x05E1, 0x0000},  // 114 samekh
    {0x05E2, 0x0000},  // 115 ayin
    {0x05E3, 0x0000},  // 116 final pe
    {0x05E4, 0x0000},  // 117 pe
    {0x05E5, 0x0000},  // 118 final tsadi
    {0x05E6, 0x0000},  // 119 tsadi
    {0x05E7, 0x0000},  // 120 qof
    {0x05E8, 0x0000},  // 121 resh
    {0x05E9, 0x0000},  // 122 shin
    {0x05EA, 0x0000},  // 123 tav
};

const BYTE EIGHT_BIT_TABLE[TABLE_CODE_COUNT] = {
    0xEA,  // 16
    0xEA,  // 17
    0xEA,  // 18
    0xEA,  // 19
    0xF8,  // 20
    0x00,  // 21
    0x00,  // 22
    0x00,  // 23
    0x00,  // 24
    0x00,  // 25
    0x00,  // 26
    0x00,  // 27
    0x00,  // 28
    0x00,  // 29
    0x00,  // 30
    0x00,  // 31
    0x20,  // 32
    0x21,  // 33
    0x22,  // 34
    0x23,  // 35
    0x24,  // 36
    0x25,  // 37
    0x26,  // 38
    0x27,  // 39
    0x28,  // 40
    0x29,  // 41
    0x2A,  // 42
    0x2B,  // 43
    0x2C,  // 44
    0x2D,  // 45
    0x2E,  // 46
    0x2F,  // 47
    0x30,  // 48
    0x31,  // 49
    0x32,  // 50
    0x33,  // 51
    0x34,  // 52
    0x35,  // 53
    0x36,  // 54
    0x37,  // 55
    0x38,  // 56
    0x39,  // 57
    0x3A,  // 58
    0x3B,  // 59
    0x3C,  // 60
    0x3D,  // 61
    0x3E,  // 62
    0x3F,  // 63
    0x40,  // 64
    0xF9,  // 65
    0xF9,  // 66
    0xF9,  // 67
    0xF9,  // 68
    0xE1,  // 69
    0xE2,  // 70
    0xE3,  // 71
    0xE4,  // 72
    0xE5,  // 73
    0xE6,  // 74
    0xE8,  // 75
    0xE9,  // 76
    0xEA,  // 77
    0xEB,  // 78
    0xEC,  // 79
    0xEE,  // 80
    0xF0,  // 81
    0xF1,  // 82
    0xF4,  // 83
    0xF6,  // 84
    0xF7,  // 85
    0xF9,  // 86
    0xFA,  // 87
    0xE5,  // 88
    0xEC,  // 89
    0xEC,  // 90
    0x5B,  // 91
    0x5C,  // 92
    0x5D,  // 93
    0x5E,  // 94
    0x5F,  // 95
    0x60,  // 96
    0xE0,  // 97
    0xE1,  // 98
    0xE2,  // 99
    0xE3,  // 100
    0xE4,  // 101
    0xE5,  // 102
    0xE6,  // 103
    0xE7,  // 104
    0xE8,  // 105
    0xE9,  // 106
    0xEA,  // 107
    0xEB,  // 108
    0xEC,  // 109
    0xED,  // 110
    0xEE,  // 111
    0xEF,  // 112
    0xF0,  // 113
    0xF1,  // 114
    0xF2,  // 115
    0xF3,  // 116
    0xF4,  // 117
    0xF5,  // 118
    0xF6,  // 119
    0xF7,  // 120
    0xF8,  // 121
    0xF9,  // 122
    0xFA,  // 123
};

const WCHAR DECOMPOSITION_TABLE[DECOMPOSITION_ROWS + 1][4] = {
    {0xFB2A, 0x05E9, 0x05C1, 0x0000},
    {0xFB2B, 0x05E9, 0x05C2, 0x0000},
    {0xFB2C, 0x05E9, 0x05BC, 0x05C1},
    {0xFB2D, 0x05E9, 0x05BC, 0x05C2},
    {0xFB30, 0x05D0, 0x05BC, 0x0000},
    {0xFB31, 0x05D1, 0x05BC, 0x0000},
    {0xFB32, 0x05D2, 0x05BC, 0x0000},
    {0xFB33, 0x05D3, 0x05BC, 0x0000},
    {0xFB34, 0x05D4, 0x05BC, 0x0000},
    {0xFB35, 0x05D5, 0x05BC, 0x0000},
    {0xFB36, 0x05D6, 0x05BC, 0x0000},
    {0xFB38, 0x05D8, 0x05BC, 0x0000},
    {0xFB39, 0x05D9, 0x05BC, 0x0000},
    {0xFB3A, 0x05DA, 0x05BC, 0x0000},
    {0xFB3B, 0x05DB, 0x05BC, 0x0000},
    {0xFB3C, 0x05DC, 0x05BC, 0x0000},
    {0xFB3E, 0x05DE, 0x05BC, 0x0000},
    {0xFB40, 0x05E0, 0x05BC, 0x0000},
    {0xFB41, 0x05E1, 0x05BC, 0x0000},
    {0xFB43, 0x05E3, 0x05BC, 0x0000},
    {0xFB44, 0x05E4, 0x05BC, 0x0000},
    {0xFB46, 0x05E6, 0x05BC, 0x0000},
    {0xFB47, 0x05E7, 0x05BC, 0x0000},
    {0xFB48, 0x05E8, 0x05BC, 0x0000},
    {0xFB49, 0x05E9, 0x05BC, 0x0000},
    {0xFB4A, 0x05EA, 0x05BC, 0x0000},
    {0xFB4B, 0x05D5, 0x05B9, 0x0000},
    {0, 0, 0, 0},
};

namespace {

struct MarkEntry {
    WCHAR unicode;
    BYTE codeClass;  // a CodeClass
    BYTE below;      // drawn below the letter
};

const MarkEntry LOW_MARKS[FIRST_TABLE_CODE] = {
    {0, CODE_OTHER, 0},                          // 0 ends a text
    {0x0597, CODE_MARK_ABOVE, 0},                // 1 revia
    {0x059B, CODE_MARK_BELOW, 1},                // 2 tevir
    {0x059C, CODE_MARK_ABOVE, 0},                // 3 geresh
    {0x05A7, CODE_MARK_BELOW, 1},                // 4 darga
    {0x05A9, CODE_MARK_POSTPOSITIVE, 0},         // 5 telisha qetana
    {0x059E, CODE_MARK_ABOVE, 0},                // 6 gershayim
    {0x0595, CODE_MARK_ABOVE, 0},                // 7 zaqef gadol
    {0x05C0, CODE_PASEQ, 0},                     // 8 paseq
    {0x05BE, CODE_MAQAF, 0},                     // 9 maqaf
    {0x0596, CODE_MARK_BELOW, 1},                // 10 tipeha
    {0x05BD, CODE_METEG, 1},                     // 11 meteg
    {0x05A3, CODE_MARK_BELOW, 1},                // 12 munah
    {0x05A5, CODE_MARK_BELOW, 1},                // 13 merkha
    {0x0594, CODE_MARK_ABOVE, 0},                // 14 zaqef qatan
    {0x0599, CODE_MARK_POSTPOSITIVE, 0},         // 15 pashta
};

const MarkEntry HIGH_MARKS[LAST_MARK_CODE - FIRST_HIGH_MARK_CODE + 1] = {
    {0x05C3, CODE_SOF_PASUQ, 0},                 // 124 sof pasuq
    {0x0591, CODE_MARK_BELOW, 1},                // 125 etnahta
    {0x05A4, CODE_MARK_BELOW, 1},                // 126 mahapakh
    {0x05A8, CODE_MARK_ABOVE, 0},                // 127 qadma
    {0x059A, CODE_MARK_PREPOSITIVE, 1},          // 128 yetiv
    {0x05A0, CODE_MARK_PREPOSITIVE, 0},          // 129 telisha gedola
    {0x05AE, CODE_MARK_POSTPOSITIVE, 0},         // 130 zinor
    {0x0592, CODE_MARK_POSTPOSITIVE, 0},         // 131 segolta
    {0x05A1, CODE_MARK_ABOVE, 0},                // 132 pazer
    {0x05C4, CODE_MARK_ABOVE, 0},                // 133 upper dot
    {0x0598, CODE_MARK_ABOVE, 0},                // 134 zarqa
    {0x05A6, CODE_MARK_BELOW, 1},                // 135 merkha kefula
    {0x05AA, CODE_MARK_BELOW, 1},                // 136 yerah ben yomo
    {0x059F, CODE_MARK_ABOVE, 0},                // 137 qarney para
    {0x0593, CODE_MARK_ABOVE, 0},                // 138 shalshelet
    {0x059D, CODE_MARK_ABOVE, 0},                // 139 geresh muqdam
    {0x05A2, CODE_MARK_BELOW, 1},                // 140 atnah hafukh
    {0x05AB, CODE_MARK_ABOVE, 0},                // 141 ole
    {0x05AC, CODE_MARK_ABOVE, 0},                // 142 iluy
    {0x05AD, CODE_MARK_PREPOSITIVE, 1},          // 143 dehi
    {0x05BF, CODE_POINT, 0},                     // 144 rafe
};

// The entry of a mark code, or null for every other code.
const MarkEntry* MarkOf(unsigned code)
{
    if (code >= 1 && code < FIRST_TABLE_CODE)
        return &LOW_MARKS[code];
    if (code >= FIRST_HIGH_MARK_CODE && code <= LAST_MARK_CODE)
        return &HIGH_MARKS[code - FIRST_HIGH_MARK_CODE];
    return nullptr;
}

}  // namespace

CodeClass ClassOfCode(unsigned code)
{
    if (const MarkEntry* mark = MarkOf(code))
        return (CodeClass)mark->codeClass;
    if (IsPointCode(code))
        return CODE_POINT;
    if ((code >= FIRST_TABLE_CODE && code < FIRST_POINT_CODE) || (code >= 65 && code <= 90) ||
        (code >= ALEF_CODE && code <= LAST_TABLE_CODE))
        return CODE_LETTER;
    return CODE_OTHER;
}

WCHAR MarkUnicode(unsigned code)
{
    const MarkEntry* mark = MarkOf(code);
    return mark != nullptr ? mark->unicode : 0;
}

bool IsMarkBelow(unsigned code)
{
    const MarkEntry* mark = MarkOf(code);
    return mark != nullptr && mark->below != 0;
}

bool IsCantillationCode(unsigned code)
{
    switch (ClassOfCode(code)) {
    case CODE_MARK_ABOVE:
    case CODE_MARK_BELOW:
    case CODE_MARK_POSTPOSITIVE:
    case CODE_MARK_PREPOSITIVE:
    case CODE_METEG:
    case CODE_PASEQ:
        return true;
    default:
        return false;
    }
}

int UnitsOfCode(unsigned code, bool unicode, WCHAR out[2])
{
    if (const MarkEntry* mark = MarkOf(code)) {
        if (unicode) {
            out[0] = mark->unicode;
            return 1;
        }
        if (code == MAQAF_CODE || code == SOF_PASUQ_CODE) {
            out[0] = code == MAQAF_CODE ? HYPHEN_CODE : COLON_CODE;
            return 1;
        }
        return 0;
    }
    if (!IsTableCode(code)) {
        out[0] = (WCHAR)code;
        return 1;
    }
    if (unicode) {
        const GlyphEntry& glyph = GLYPH_TABLE[code - FIRST_TABLE_CODE];
        out[0] = glyph.first;
        if (glyph.second == 0)
            return 1;
        out[1] = glyph.second;
        return 2;
    }
    const BYTE eight = EIGHT_BIT_TABLE[code - FIRST_TABLE_CODE];
    out[0] = eight;
    return eight != 0 ? 1 : 0;
}

int CombiningClass(WCHAR unit)
{
    // U+0591..U+05C7 in order.
    static const BYTE CLASSES[] = {
        220, 230, 230, 230, 230, 220, 230, 230, 230, 222, 220, 230, 230, 230, 230, 230,  // 0591..05A0
        230, 220, 220, 220, 220, 220, 220, 230, 230, 220, 230, 230, 222, 228, 230,       // 05A1..05AF
        10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 0, 23,                  // 05B0..05BF
        0, 24, 25, 0, 230, 220, 0, 18,                                                  // 05C0..05C7
    };
    if (unit < 0x0591 || unit > 0x05C7)
        return 0;
    return CLASSES[unit - 0x0591];
}

WCHAR LetterOfForm(WCHAR unit)
{
    for (int row = 0; row < DECOMPOSITION_ROWS && DECOMPOSITION_TABLE[row][0] != 0; row++)
        if (DECOMPOSITION_TABLE[row][0] == unit)
            return DECOMPOSITION_TABLE[row][1];
    return 0;
}
