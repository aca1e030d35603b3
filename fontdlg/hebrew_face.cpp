#include "hebrew_face.h"

#include "../content/char_tables.h"

enum {
    HEBREW_UNITS_CHECKED = 27 + 13 + 2,  // letters, points and dots
    MARK_UNITS_CHECKED = 64,             // the most units one check takes: the marks, a phrase
};

static HFONT MakeFace(const WCHAR* face)
{
    LOGFONTW logFont = {};
    logFont.lfHeight = 16;
    // Any character set lets the name decide (the mapper weighs the set above it).
    logFont.lfCharSet = DEFAULT_CHARSET;
    UnitCopy(logFont.lfFaceName, LF_FACESIZE, face);
    return CreateFontIndirectW(&logFont);
}

bool FaceInstalled(HDC dc, const WCHAR* face)
{
    if (dc == nullptr || face == nullptr || face[0] == 0 || face[0] == '@')
        return false;
    HFONT font = MakeFace(face);
    if (font == nullptr)
        return false;
    HGDIOBJ previous = SelectObject(dc, font);
    WCHAR chosen[LF_FACESIZE] = {0};
    const int n = GetTextFaceW(dc, LF_FACESIZE, chosen);
    SelectObject(dc, previous);
    DeleteObject(font);
    return n > 0 && lstrcmpiW(chosen, face) == 0;
}

bool FontHasGlyphs(HDC dc, HFONT font, const WCHAR* units, int n)
{
    WORD glyphs[MARK_UNITS_CHECKED];
    if (dc == nullptr || font == nullptr || n <= 0 || n > MARK_UNITS_CHECKED)
        return false;
    HGDIOBJ previous = SelectObject(dc, font);
    const DWORD got = GetGlyphIndicesW(dc, units, n, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    if (got != (DWORD)n)
        return false;
    for (int i = 0; i < n; i++)
        if (glyphs[i] == 0xFFFF)
            return false;
    return true;
}

// Whether the face has a glyph for each of units.
static bool FaceHasGlyphs(HDC dc, const WCHAR* face, const WCHAR* units, int n)
{
    if (!FaceInstalled(dc, face))
        return false;
    HFONT font = MakeFace(face);
    const bool has = FontHasGlyphs(dc, font, units, n);
    if (font != nullptr)
        DeleteObject(font);
    return has;
}

// Alef to tav; with points, also the vowel points sheva to qamats qatan,
// dagesh, and the shin and sin dots.
static int HebrewUnits(WCHAR* units, bool points)
{
    int n = 0;
    for (WCHAR c = 0x05D0; c <= 0x05EA; c++)
        units[n++] = c;
    if (!points)
        return n;
    for (WCHAR c = 0x05B0; c <= 0x05BC; c++)
        units[n++] = c;
    units[n++] = 0x05C1;
    units[n++] = 0x05C2;
    return n;
}

bool FaceDrawsHebrew(HDC dc, const WCHAR* face)
{
    WCHAR wanted[HEBREW_UNITS_CHECKED];
    return FaceHasGlyphs(dc, face, wanted, HebrewUnits(wanted, true));
}

bool FaceDrawsMarks(HDC dc, const WCHAR* face)
{
    WCHAR wanted[MARK_UNITS_CHECKED];
    int n = 0;
    for (unsigned code = 1; code < 256 && n < MARK_UNITS_CHECKED; code++)
        if (IsCantillationCode(code) && MarkUnicode(code) != 0)
            wanted[n++] = MarkUnicode(code);
    return FaceHasGlyphs(dc, face, wanted, n);
}

bool FaceDrawsBase(HDC dc, const WCHAR* face, int base)
{
    if (base == CHAR_BASE_UNICODE)
        return FaceDrawsHebrew(dc, face);
    if (base != CHAR_BASE_WINDOWS && base != CHAR_BASE_LATIN)
        return false;
    // An 8-bit face has its Hebrew letters at the base's 27 places. A face
    // with the Unicode letters keeps Latin ones there: the book would show
    // other letters.
    WCHAR wanted[HEBREW_UNITS_CHECKED];
    if (FaceHasGlyphs(dc, face, wanted, HebrewUnits(wanted, false)))
        return false;
    for (int i = 0; i < 27; i++)
        wanted[i] = (WCHAR)(base + i);
    return FaceHasGlyphs(dc, face, wanted, 27);
}

bool FontSpecUsable(HDC dc, const FontSpec* spec)
{
    if (spec->charBase == CHAR_BASE_UNICODE)
        return FaceDrawsHebrew(dc, spec->faceName);
    return FaceInstalled(dc, spec->faceName);
}

struct FaceSearch {
    HDC dc;
    WCHAR* face;
    bool found;
};

static int CALLBACK TryFace(const LOGFONTW* logFont, const TEXTMETRICW*, DWORD, LPARAM data)
{
    FaceSearch* search = (FaceSearch*)data;
    if (!FaceDrawsHebrew(search->dc, logFont->lfFaceName))
        return 1;
    UnitCopy(search->face, FACE_NAME_UNITS, logFont->lfFaceName);
    search->found = true;
    return 0;
}

bool FindHebrewFace(HDC dc, WCHAR* face)
{
    if (dc == nullptr)
        return false;
    static const WCHAR* const known[] = {
        L"Ezra SIL", L"SBL Hebrew", L"Frank Ruehl CLM", L"Taamey Frank CLM", L"David CLM",
        L"Times New Roman", L"Arial", L"Tahoma", L"David", L"Narkisim",
    };
    for (const WCHAR* name : known) {
        if (FaceDrawsHebrew(dc, name)) {
            UnitCopy(face, FACE_NAME_UNITS, name);
            return true;
        }
    }
    FaceSearch search = {dc, face, false};
    EnumFontFamiliesW(dc, nullptr, TryFace, (LPARAM)&search);
    return search.found;
}
