#include "hebrew_face.h"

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

bool FaceDrawsHebrew(HDC dc, const WCHAR* face)
{
    if (!FaceInstalled(dc, face))
        return false;
    // Alef to tav, the vowel points sheva to qamats qatan, dagesh, and the
    // shin and sin dots.
    WCHAR wanted[27 + 13 + 3];
    int n = 0;
    for (WCHAR c = 0x05D0; c <= 0x05EA; c++)
        wanted[n++] = c;
    for (WCHAR c = 0x05B0; c <= 0x05BC; c++)
        wanted[n++] = c;
    wanted[n++] = 0x05C1;
    wanted[n++] = 0x05C2;
    HFONT font = MakeFace(face);
    if (font == nullptr)
        return false;
    HGDIOBJ previous = SelectObject(dc, font);
    WORD glyphs[sizeof wanted / sizeof wanted[0]];
    const DWORD got = GetGlyphIndicesW(dc, wanted, n, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    DeleteObject(font);
    if (got != (DWORD)n)
        return false;
    for (int i = 0; i < n; i++)
        if (glyphs[i] == 0xFFFF)
            return false;
    return true;
}

bool FontSpecUsable(HDC dc, const FontSpec* spec)
{
    if (spec->charBase == 1488)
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
