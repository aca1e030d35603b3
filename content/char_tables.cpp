// The character tables: one row per code, the points that have no code of
// their own, and the decomposition of each Hebrew presentation form.
#include "char_tables.h"

// Every lookup below is derived from this table at compile time.
constexpr CodeEntry CODE_TABLE[CODE_TABLE_ROWS] = {
    {0x0000, 0x0000, 0x00, CODE_OTHER, 0, 0, "end of text"},  // 0
    {0x0597, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "revia"},  // 1
    {0x059B, 0x0000, 0x00, CODE_MARK_BELOW, 1, 220, "tevir"},  // 2
    {0x059C, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "geresh"},  // 3
    {0x05A7, 0x0000, 0x00, CODE_MARK_BELOW, 1, 220, "darga"},  // 4
    {0x05A9, 0x0000, 0x00, CODE_MARK_POSTPOSITIVE, 0, 230, "telisha qetana"},  // 5
    {0x059E, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "gershayim"},  // 6
    {0x0595, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "zaqef gadol"},  // 7
    {0x05C0, 0x0000, 0x00, CODE_PASEQ, 0, 0, "paseq"},  // 8
    {0x05BE, 0x0000, 0x2D, CODE_MAQAF, 0, 0, "maqaf"},  // 9
    {0x0596, 0x0000, 0x00, CODE_MARK_BELOW, 1, 220, "tipeha"},  // 10
    {0x05BD, 0x0000, 0x00, CODE_METEG, 1, 22, "meteg"},  // 11
    {0x05A3, 0x0000, 0x00, CODE_MARK_BELOW, 1, 220, "munah"},  // 12
    {0x05A5, 0x0000, 0x00, CODE_MARK_BELOW, 1, 220, "merkha"},  // 13
    {0x0594, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "zaqef qatan"},  // 14
    {0x0599, 0x0000, 0x00, CODE_MARK_POSTPOSITIVE, 0, 230, "pashta"},  // 15
    {0x05B8, 0x05DA, 0xEA, CODE_LETTER, 0, 18, "qamats, final kaf"},  // 16
    {0x05B8, 0xFB3A, 0xEA, CODE_LETTER, 0, 18, "qamats, final kaf with dagesh"},  // 17
    {0x05B0, 0x05DA, 0xEA, CODE_LETTER, 0, 10, "sheva, final kaf"},  // 18
    {0x05B0, 0xFB3A, 0xEA, CODE_LETTER, 0, 10, "sheva, final kaf with dagesh"},  // 19
    {0xFB48, 0x0000, 0xF8, CODE_LETTER, 0, 0, "resh with dagesh"},  // 20
    {0x05B4, 0x0000, 0x00, CODE_POINT, 0, 14, "hiriq"},  // 21
    {0x05B8, 0x0000, 0x00, CODE_POINT, 0, 18, "qamats"},  // 22
    {0x05B7, 0x0000, 0x00, CODE_POINT, 0, 17, "patah"},  // 23
    {0x05B5, 0x0000, 0x00, CODE_POINT, 0, 15, "tsere"},  // 24
    {0x05B6, 0x0000, 0x00, CODE_POINT, 0, 16, "segol"},  // 25
    {0x05BB, 0x0000, 0x00, CODE_POINT, 0, 20, "qubuts"},  // 26
    {0x05B0, 0x0000, 0x00, CODE_POINT, 0, 10, "sheva"},  // 27
    {0x05B3, 0x0000, 0x00, CODE_POINT, 0, 13, "hataf qamats"},  // 28
    {0x05B2, 0x0000, 0x00, CODE_POINT, 0, 12, "hataf patah"},  // 29
    {0x05B1, 0x0000, 0x00, CODE_POINT, 0, 11, "hataf segol"},  // 30
    {0x05B9, 0x0000, 0x00, CODE_POINT, 0, 19, "holam"},  // 31
    {0x0020, 0x0000, 0x20, CODE_OTHER, 0, 0, "space"},  // 32
    {0x0021, 0x0000, 0x21, CODE_OTHER, 0, 0, "!"},  // 33
    {0x0022, 0x0000, 0x22, CODE_OTHER, 0, 0, "\""},  // 34
    {0x0023, 0x0000, 0x23, CODE_OTHER, 0, 0, "#"},  // 35
    {0x0024, 0x0000, 0x24, CODE_OTHER, 0, 0, "$"},  // 36
    {0x0025, 0x0000, 0x25, CODE_OTHER, 0, 0, "%"},  // 37
    {0x0026, 0x0000, 0x26, CODE_OTHER, 0, 0, "&"},  // 38
    {0x0027, 0x0000, 0x27, CODE_OTHER, 0, 0, "'"},  // 39
    {0x0028, 0x0000, 0x28, CODE_OTHER, 0, 0, "("},  // 40
    {0x0029, 0x0000, 0x29, CODE_OTHER, 0, 0, ")"},  // 41
    {0x002A, 0x0000, 0x2A, CODE_OTHER, 0, 0, "*"},  // 42
    {0x002B, 0x0000, 0x2B, CODE_OTHER, 0, 0, "+"},  // 43
    {0x002C, 0x0000, 0x2C, CODE_OTHER, 0, 0, ","},  // 44
    {0x002D, 0x0000, 0x2D, CODE_OTHER, 0, 0, "-"},  // 45
    {0x002E, 0x0000, 0x2E, CODE_OTHER, 0, 0, "."},  // 46
    {0x002F, 0x0000, 0x2F, CODE_OTHER, 0, 0, "/"},  // 47
    {0x0030, 0x0000, 0x30, CODE_OTHER, 0, 0, "0"},  // 48
    {0x0031, 0x0000, 0x31, CODE_OTHER, 0, 0, "1"},  // 49
    {0x0032, 0x0000, 0x32, CODE_OTHER, 0, 0, "2"},  // 50
    {0x0033, 0x0000, 0x33, CODE_OTHER, 0, 0, "3"},  // 51
    {0x0034, 0x0000, 0x34, CODE_OTHER, 0, 0, "4"},  // 52
    {0x0035, 0x0000, 0x35, CODE_OTHER, 0, 0, "5"},  // 53
    {0x0036, 0x0000, 0x36, CODE_OTHER, 0, 0, "6"},  // 54
    {0x0037, 0x0000, 0x37, CODE_OTHER, 0, 0, "7"},  // 55
    {0x0038, 0x0000, 0x38, CODE_OTHER, 0, 0, "8"},  // 56
    {0x0039, 0x0000, 0x39, CODE_OTHER, 0, 0, "9"},  // 57
    {0x003A, 0x0000, 0x3A, CODE_OTHER, 0, 0, ":"},  // 58
    {0x003B, 0x0000, 0x3B, CODE_OTHER, 0, 0, ";"},  // 59
    {0x003C, 0x0000, 0x3C, CODE_OTHER, 0, 0, "<"},  // 60
    {0x003D, 0x0000, 0x3D, CODE_OTHER, 0, 0, "="},  // 61
    {0x003E, 0x0000, 0x3E, CODE_OTHER, 0, 0, ">"},  // 62
    {0x003F, 0x0000, 0x3F, CODE_OTHER, 0, 0, "?"},  // 63
    {0x0040, 0x0000, 0x40, CODE_OTHER, 0, 0, "@"},  // 64
    {0xFB2A, 0x0000, 0xF9, CODE_LETTER, 0, 0, "shin with shin dot"},  // 65
    {0xFB2B, 0x0000, 0xF9, CODE_LETTER, 0, 0, "shin with sin dot"},  // 66
    {0xFB2C, 0x0000, 0xF9, CODE_LETTER, 0, 0, "shin with dagesh and shin dot"},  // 67
    {0xFB2D, 0x0000, 0xF9, CODE_LETTER, 0, 0, "shin with dagesh and sin dot"},  // 68
    {0xFB31, 0x0000, 0xE1, CODE_LETTER, 0, 0, "bet with dagesh"},  // 69
    {0xFB32, 0x0000, 0xE2, CODE_LETTER, 0, 0, "gimel with dagesh"},  // 70
    {0xFB33, 0x0000, 0xE3, CODE_LETTER, 0, 0, "dalet with dagesh"},  // 71
    {0xFB34, 0x0000, 0xE4, CODE_LETTER, 0, 0, "he with mapiq"},  // 72
    {0xFB35, 0x0000, 0xE5, CODE_LETTER, 0, 0, "vav with dagesh"},  // 73
    {0xFB36, 0x0000, 0xE6, CODE_LETTER, 0, 0, "zayin with dagesh"},  // 74
    {0xFB38, 0x0000, 0xE8, CODE_LETTER, 0, 0, "tet with dagesh"},  // 75
    {0xFB39, 0x0000, 0xE9, CODE_LETTER, 0, 0, "yod with dagesh"},  // 76
    {0xFB3A, 0x0000, 0xEA, CODE_LETTER, 0, 0, "final kaf with dagesh"},  // 77
    {0xFB3B, 0x0000, 0xEB, CODE_LETTER, 0, 0, "kaf with dagesh"},  // 78
    {0xFB3C, 0x0000, 0xEC, CODE_LETTER, 0, 0, "lamed with dagesh"},  // 79
    {0xFB3E, 0x0000, 0xEE, CODE_LETTER, 0, 0, "mem with dagesh"},  // 80
    {0xFB40, 0x0000, 0xF0, CODE_LETTER, 0, 0, "nun with dagesh"},  // 81
    {0xFB41, 0x0000, 0xF1, CODE_LETTER, 0, 0, "samekh with dagesh"},  // 82
    {0xFB44, 0x0000, 0xF4, CODE_LETTER, 0, 0, "pe with dagesh"},  // 83
    {0xFB46, 0x0000, 0xF6, CODE_LETTER, 0, 0, "tsadi with dagesh"},  // 84
    {0xFB47, 0x0000, 0xF7, CODE_LETTER, 0, 0, "qof with dagesh"},  // 85
    {0xFB49, 0x0000, 0xF9, CODE_LETTER, 0, 0, "shin with dagesh"},  // 86
    {0xFB4A, 0x0000, 0xFA, CODE_LETTER, 0, 0, "tav with dagesh"},  // 87
    {0xFB4B, 0x0000, 0xE5, CODE_LETTER, 0, 0, "vav with holam"},  // 88
    {0x05B9, 0xFB3C, 0xEC, CODE_LETTER, 0, 19, "holam, lamed with dagesh"},  // 89
    {0x05B9, 0x05DC, 0xEC, CODE_LETTER, 0, 19, "holam, lamed"},  // 90
    {0x005B, 0x0000, 0x5B, CODE_OTHER, 0, 0, "["},  // 91
    {0x005C, 0x0000, 0x5C, CODE_OTHER, 0, 0, "\\"},  // 92
    {0x005D, 0x0000, 0x5D, CODE_OTHER, 0, 0, "]"},  // 93
    {0x005E, 0x0000, 0x5E, CODE_OTHER, 0, 0, "^"},  // 94
    {0x005F, 0x0000, 0x5F, CODE_OTHER, 0, 0, "_"},  // 95
    {0x0060, 0x0000, 0x60, CODE_OTHER, 0, 0, "`"},  // 96
    {0x05D0, 0x0000, 0xE0, CODE_LETTER, 0, 0, "alef"},  // 97
    {0x05D1, 0x0000, 0xE1, CODE_LETTER, 0, 0, "bet"},  // 98
    {0x05D2, 0x0000, 0xE2, CODE_LETTER, 0, 0, "gimel"},  // 99
    {0x05D3, 0x0000, 0xE3, CODE_LETTER, 0, 0, "dalet"},  // 100
    {0x05D4, 0x0000, 0xE4, CODE_LETTER, 0, 0, "he"},  // 101
    {0x05D5, 0x0000, 0xE5, CODE_LETTER, 0, 0, "vav"},  // 102
    {0x05D6, 0x0000, 0xE6, CODE_LETTER, 0, 0, "zayin"},  // 103
    {0x05D7, 0x0000, 0xE7, CODE_LETTER, 0, 0, "het"},  // 104
    {0x05D8, 0x0000, 0xE8, CODE_LETTER, 0, 0, "tet"},  // 105
    {0x05D9, 0x0000, 0xE9, CODE_LETTER, 0, 0, "yod"},  // 106
    {0x05DA, 0x0000, 0xEA, CODE_LETTER, 0, 0, "final kaf"},  // 107
    {0x05DB, 0x0000, 0xEB, CODE_LETTER, 0, 0, "kaf"},  // 108
    {0x05DC, 0x0000, 0xEC, CODE_LETTER, 0, 0, "lamed"},  // 109
    {0x05DD, 0x0000, 0xED, CODE_LETTER, 0, 0, "final mem"},  // 110
    {0x05DE, 0x0000, 0xEE, CODE_LETTER, 0, 0, "mem"},  // 111
    {0x05DF, 0x0000, 0xEF, CODE_LETTER, 0, 0, "final nun"},  // 112
    {0x05E0, 0x0000, 0xF0, CODE_LETTER, 0, 0, "nun"},  // 113
    {0x05E1, 0x0000, 0xF1, CODE_LETTER, 0, 0, "samekh"},  // 114
    {0x05E2, 0x0000, 0xF2, CODE_LETTER, 0, 0, "ayin"},  // 115
    {0x05E3, 0x0000, 0xF3, CODE_LETTER, 0, 0, "final pe"},  // 116
    {0x05E4, 0x0000, 0xF4, CODE_LETTER, 0, 0, "pe"},  // 117
    {0x05E5, 0x0000, 0xF5, CODE_LETTER, 0, 0, "final tsadi"},  // 118
    {0x05E6, 0x0000, 0xF6, CODE_LETTER, 0, 0, "tsadi"},  // 119
    {0x05E7, 0x0000, 0xF7, CODE_LETTER, 0, 0, "qof"},  // 120
    {0x05E8, 0x0000, 0xF8, CODE_LETTER, 0, 0, "resh"},  // 121
    {0x05E9, 0x0000, 0xF9, CODE_LETTER, 0, 0, "shin"},  // 122
    {0x05EA, 0x0000, 0xFA, CODE_LETTER, 0, 0, "tav"},  // 123
    {0x05C3, 0x0000, 0x3A, CODE_SOF_PASUQ, 0, 0, "sof pasuq"},  // 124
    {0x0591, 0x0000, 0x00, CODE_MARK_BELOW, 1, 220, "etnahta"},  // 125
    {0x05A4, 0x0000, 0x00, CODE_MARK_BELOW, 1, 220, "mahapakh"},  // 126
    {0x05A8, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "qadma"},  // 127
    {0x059A, 0x0000, 0x00, CODE_MARK_PREPOSITIVE, 1, 222, "yetiv"},  // 128
    {0x05A0, 0x0000, 0x00, CODE_MARK_PREPOSITIVE, 0, 230, "telisha gedola"},  // 129
    {0x05AE, 0x0000, 0x00, CODE_MARK_POSTPOSITIVE, 0, 228, "zinor"},  // 130
    {0x0592, 0x0000, 0x00, CODE_MARK_POSTPOSITIVE, 0, 230, "segolta"},  // 131
    {0x05A1, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "pazer"},  // 132
    {0x05C4, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "upper dot"},  // 133
    {0x0598, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "zarqa"},  // 134
    {0x05A6, 0x0000, 0x00, CODE_MARK_BELOW, 1, 220, "merkha kefula"},  // 135
    {0x05AA, 0x0000, 0x00, CODE_MARK_BELOW, 1, 220, "yerah ben yomo"},  // 136
    {0x059F, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "qarney para"},  // 137
    {0x0593, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "shalshelet"},  // 138
    {0x059D, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "geresh muqdam"},  // 139
    {0x05A2, 0x0000, 0x00, CODE_MARK_BELOW, 1, 220, "atnah hafukh"},  // 140
    {0x05AB, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "ole"},  // 141
    {0x05AC, 0x0000, 0x00, CODE_MARK_ABOVE, 0, 230, "iluy"},  // 142
    {0x05AD, 0x0000, 0x00, CODE_MARK_PREPOSITIVE, 1, 222, "dehi"},  // 143
    {0x05BF, 0x0000, 0x00, CODE_POINT, 0, 23, "rafe"},  // 144
};

// Each row is a presentation form followed by the units it decomposes into, padded with zeros to
// four. FindDecomposition's quick bounds check uses the first and last listed forms, so the rows
// must stay in rising order of their first unit. The all-zero row closes the table.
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

// The Hebrew points the source may hold that no code stands for alone
// (dagesh, shin and sin dots are inside presentation forms).
struct UncodedPoint {
    WCHAR unicode;
    // The class that CombiningClass reports for this unit.
    BYTE combining;
};
// GatherClasses notes these after the code table, so if a unit were in both, the class given here
// would stand. None of these units is the first unit of any code table row.
constexpr UncodedPoint UNCODED_POINTS[] = {
    {0x05AF, 230},  // masora circle
    {0x05BA, 19},   // holam haser for vav
    {0x05BC, 21},   // dagesh or mapiq
    {0x05C1, 24},   // shin dot
    {0x05C2, 25},   // sin dot
    {0x05C5, 220},  // lower dot
    {0x05C7, 18},   // qamats qatan
};

// Every unit that either table gives a nonzero class lies in this range. Its 0x05C7 - 0x0591 + 1 =
// 55 units size the class array.
enum : WCHAR { FIRST_COMBINING = 0x0591, LAST_COMBINING = 0x05C7 };

struct CombiningClasses {
    // The array is indexed by unit minus FIRST_COMBINING, so qamats 0x05B8 sits at index 39.
    BYTE of[LAST_COMBINING - FIRST_COMBINING + 1];
};

// Units outside the range are dropped, such as letters, presentation forms, ASCII and the 0 of
// code 0. A later note for the same unit overwrites an earlier one.
constexpr void NoteClass(CombiningClasses* classes, WCHAR unit, BYTE combining)
{
    if (unit >= FIRST_COMBINING && unit <= LAST_COMBINING)
        classes->of[unit - FIRST_COMBINING] = combining;
}

// This runs at compile time to build COMBINING_CLASSES. Units that no row names keep the 0 from
// the zero initialiser.
constexpr CombiningClasses GatherClasses()
{
    CombiningClasses classes = {};
    // Only each row's first unit is noted; the second units of the two-unit rows are letters,
    // outside the range anyway. Qamats 0x05B8 is the first unit of codes 16, 17 and 22, each with
    // class 18, so its slot holds 18 whichever note lands last.
    for (const CodeEntry& entry : CODE_TABLE)
        NoteClass(&classes, entry.unicode, entry.combining);
    // For example, dagesh 0x05BC lands at index 43 with class 21.
    for (const UncodedPoint& point : UNCODED_POINTS)
        NoteClass(&classes, point.unicode, point.combining);
    return classes;
}

constexpr CombiningClasses COMBINING_CLASSES = GatherClasses();

// Marks are the codes from 1 up to, but not including, FIRST_TABLE_CODE, plus those from
// FIRST_HIGH_MARK_CODE through LAST_MARK_CODE. Code 0 is never a mark.
bool IsMarkCode(unsigned code)
{
    return (code >= 1 && code < FIRST_TABLE_CODE) || (code >= FIRST_HIGH_MARK_CODE && code <= LAST_MARK_CODE);
}

}  // namespace

// Codes past the table, which stand for the unit of their own value, are classed as CODE_OTHER.
CodeClass ClassOfCode(unsigned code)
{
    return code < CODE_TABLE_ROWS ? (CodeClass)CODE_TABLE[code].codeClass : CODE_OTHER;
}

WCHAR MarkUnicode(unsigned code)
{
    // Returns 0 for any code outside the two mark ranges, whatever its row holds.
    return IsMarkCode(code) ? CODE_TABLE[code].unicode : 0;
}

bool IsMarkBelow(unsigned code)
{
    // This reads the row's below flag. For example, tipeha (10) and meteg (11) give true, revia
    // (1) gives false, and any code from CODE_TABLE_ROWS on gives false.
    return code < CODE_TABLE_ROWS && CODE_TABLE[code].below != 0;
}

bool IsCantillationCode(unsigned code)
{
    // Points, letters, maqaf, sof pasuq and plain characters fall to false. So do codes past the
    // table, which are classed as CODE_OTHER.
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

// Returns how many of out's two units it filled: 0, 1 or 2.
int UnitsOfCode(unsigned code, bool unicode, WCHAR out[2])
{
    // 0 and the codes past the table stand for the unit of their value.
    if (code == 0 || code >= CODE_TABLE_ROWS) {
        out[0] = (WCHAR)code;
        return 1;
    }
    // For example, code 17 gives 0x05B8 then 0xFB3A in Unicode (the point first, then the letter),
    // and the single byte 0xEA in eight bits.
    const CodeEntry& entry = CODE_TABLE[code];
    // In eight bits, a row whose eightBit is 0 yields no unit at all; every mark and point row is
    // like this. out[0] is still written with that 0, so callers must go by the returned count.
    if (!unicode) {
        out[0] = entry.eightBit;
        return entry.eightBit != 0 ? 1 : 0;
    }
    out[0] = entry.unicode;
    // Only codes 16 to 19, 89 and 90 have a second unit, so only they return two.
    if (entry.second == 0)
        return 1;
    out[1] = entry.second;
    return 2;
}

int CombiningClass(WCHAR unit)
{
    // Units outside the range have class 0, such as letters and presentation forms.
    if (unit < FIRST_COMBINING || unit > LAST_COMBINING)
        return 0;
    // This is a single index into the array built at compile time: tipeha 0x0596 reads index 5 and
    // gets 220.
    return COMBINING_CLASSES.of[unit - FIRST_COMBINING];
}

// Returns the whole row: the form, then its decomposition, padded with zeros.
const WCHAR* FindDecomposition(WCHAR unit)
{
    // The table lists the forms in order: most units fall outside at once.
    if (unit < DECOMPOSITION_TABLE[0][0] || unit > DECOMPOSITION_TABLE[DECOMPOSITION_ROWS - 1][0])
        return nullptr;
    // A unit between the bounds that no row lists, such as 0xFB37, runs the whole loop and gets
    // null.
    for (int row = 0; row < DECOMPOSITION_ROWS; row++)
        if (DECOMPOSITION_TABLE[row][0] == unit)
            return DECOMPOSITION_TABLE[row];
    return nullptr;
}

WCHAR LetterOfForm(WCHAR unit)
{
    // For example, 0xFB4B gives 0x05D5, and any unit with no row gives 0.
    const WCHAR* row = FindDecomposition(unit);
    return row != nullptr ? row[1] : 0;
}
