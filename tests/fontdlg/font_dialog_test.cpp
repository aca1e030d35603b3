// The Choose Font dialog, run modally over a stand-in main window and driven
// from inside its own loop. Faces come from the fonts Wine finds; the Hebrew
// faces are Debian's Culmus fonts.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fontdlg/font_choice.h"
#include "fontdlg/font_dialog.h"
#include "program/app_state.h"
#include "program/switches.h"
#include "resources/resource_ids.h"
#include "support/dialog_driver.h"
#include "support/test_surface.h"

namespace {

const wchar_t HEBREW_FACE[] = L"David CLM";  // Wine reports it with HEBREW_CHARSET only
const wchar_t OTHER_HEBREW_FACE[] = L"Miriam CLM";

HWND owner;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// A window of the device's size standing in for the main window.
HWND MakeOwner()
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"FontDialogTestOwner";
    windowClass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"FontDialogTestOwner", L"Quillmere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                                  240, 320, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    PumpMessages(50);
    return window;
}

// Every byte set, the unused tail of the face name included, so that a
// write anywhere shows.
FontSpec Spec(const wchar_t* face, int size, int base)
{
    FontSpec spec;
    memset(&spec, 0x66, sizeof spec);
    lstrcpynW(spec.faceName, face, FACE_NAME_UNITS);
    spec.size = size;
    spec.charBase = base;
    return spec;
}

std::wstring ItemText(HWND list, int i)
{
    wchar_t text[256] = {0};
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, (WPARAM)i, 0);
    if (length < 0 || length >= 256)
        return L"<bad item>";
    SendMessageW(list, LB_GETTEXT, (WPARAM)i, (LPARAM)text);
    return text;
}

std::vector<std::wstring> Items(HWND list)
{
    std::vector<std::wstring> items;
    const int count = (int)SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++)
        items.push_back(ItemText(list, i));
    return items;
}

std::wstring Selected(HWND list)
{
    const LRESULT i = SendMessageW(list, LB_GETCURSEL, 0, 0);
    return i < 0 ? L"<none>" : ItemText(list, (int)i);
}

std::wstring Text(HWND dialog, int id)
{
    wchar_t text[256] = {0};
    GetDlgItemTextW(dialog, id, text, 256);
    return text;
}

// The book's opening words as the preview shows them at a base.
std::wstring Phrase(int base, bool withMarks)
{
    wchar_t units[PREVIEW_UNITS];
    MakePreviewPhrase(units, base, withMarks);
    return units;
}

// What the preview says for a face that cannot draw the book at a base.
std::wstring CannotDraw(const std::wstring& face, const wchar_t* base)
{
    return face + L" cannot draw the book's letters at the base " + base + L".";
}

bool Checked(HWND dialog, int id)
{
    return SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

HFONT PreviewFont(HWND dialog)
{
    return (HFONT)SendDlgItemMessageW(dialog, 1002, WM_GETFONT, 0, 0);
}

LOGFONTW FontOf(HFONT font)
{
    LOGFONTW logFont;
    memset(&logFont, 0, sizeof logFont);
    GetObjectW(font, sizeof logFont, &logFont);
    return logFont;
}

bool ClickFace(HWND dialog, const wchar_t* face)
{
    HWND list = GetDlgItem(dialog, 1001);
    return ClickListItem(list, FindListItem(list, face));
}

bool ClickSize(HWND dialog, const wchar_t* size)
{
    HWND list = GetDlgItem(dialog, 1006);
    return ClickListItem(list, FindListItem(list, size));
}

void Press(HWND dialog, int id)
{
    SendMessageW(dialog, WM_COMMAND, (WPARAM)id, 0);
}

// The families Wine reports but the vertical ('@') ones, and those it
// reports with the Hebrew set.
struct Families {
    std::set<std::wstring> all;
    std::set<std::wstring> hebrew;
};

int CALLBACK NoteFamily(const LOGFONTW* logFont, const TEXTMETRICW* metrics, DWORD, LPARAM data)
{
    Families* families = (Families*)data;
    if (logFont->lfFaceName[0] == '@')
        return 1;
    families->all.insert(logFont->lfFaceName);
    if (metrics->tmCharSet == HEBREW_CHARSET)
        families->hebrew.insert(logFont->lfFaceName);
    return 1;
}

Families InstalledFamilies()
{
    Families families = {};
    HDC dc = GetDC(owner);
    EnumFontFamiliesW(dc, nullptr, NoteFamily, (LPARAM)&families);
    ReleaseDC(owner, dc);
    return families;
}

// A family without Hebrew letters, to choose while 224 is marked.
std::wstring NonHebrewFace(const Families& families)
{
    for (const wchar_t* name : {L"Liberation Sans", L"Liberation Serif", L"Nimbus Sans", L"C059"})
        if (families.all.count(name) && !families.hebrew.count(name))
            return name;
    return L"";
}

DialogRun RunFontDialogWith(FontSpec* spec, const std::function<void(HWND)>& script)
{
    return RunDialogScript([&] { return RunFontDialog(owner, spec); }, script);
}

class FontDialog : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // As in the running program: the caption's OK becomes a button.
        InstallPocketPcLayer();
        appState.instance = GetModuleHandleW(nullptr);
        owner = MakeOwner();
        appState.mainWindow = owner;
    }
    static void TearDownTestSuite()
    {
        DestroyWindow(owner);
        owner = nullptr;
        appState.mainWindow = nullptr;
        RemovePocketPcLayer();
    }
};

TEST_F(FontDialog, OpensWithTheStoredChoiceShown)
{
    const Families families = InstalledFamilies();
    ASSERT_TRUE(families.hebrew.count(HEBREW_FACE)) << "the Culmus fonts are missing";
    FontSpec spec = Spec(HEBREW_FACE, 16, 1488);
    const FontSpec before = spec;
    const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
        wchar_t title[64] = {0};
        GetWindowTextW(dialog, title, 64);
        EXPECT_STREQ(title, L"Choose Font");

        // One entry per family Wine finds, though it reports most families
        // once for each character set; no vertical ('@') family.
        HWND faces = GetDlgItem(dialog, 1001);
        const std::vector<std::wstring> listed = Items(faces);
        EXPECT_EQ(std::set<std::wstring>(listed.begin(), listed.end()), families.all);
        EXPECT_EQ(listed.size(), families.all.size()) << "a family is listed twice";
        EXPECT_EQ(Selected(faces), HEBREW_FACE);
        EXPECT_EQ(GetFocus(), faces);

        HWND sizes = GetDlgItem(dialog, 1006);
        EXPECT_EQ(Items(sizes), (std::vector<std::wstring>{L"10", L"11", L"12", L"14", L"16", L"18", L"20", L"22",
                                                          L"24", L"26", L"28", L"32", L"52", L"72"}));
        EXPECT_EQ(Selected(sizes), L"16");

        EXPECT_TRUE(Checked(dialog, 1005));
        EXPECT_FALSE(Checked(dialog, 1004));
        EXPECT_EQ(Text(dialog, 1002), Phrase(1488, false));
        // The preview shows the stored face and size from the start.
        const LOGFONTW preview = FontOf(PreviewFont(dialog));
        EXPECT_STREQ(preview.lfFaceName, HEBREW_FACE);
        EXPECT_EQ(preview.lfHeight, 16);
        // Escape, as a user presses it in the focused list, closes it.
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
    });
    EXPECT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(memcmp(&spec, &before, sizeof spec), 0);
}

TEST_F(FontDialog, StoresBase1488AtOnceForABaseOfZero)
{
    FontSpec spec = Spec(HEBREW_FACE, 16, 0);
    FontSpec expected = spec;
    expected.charBase = 1488;
    const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
        EXPECT_EQ(spec.charBase, 1488) << "not stored while the dialog is open";
        EXPECT_TRUE(Checked(dialog, 1005));
        EXPECT_EQ(Text(dialog, 1002), Phrase(1488, false));
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(memcmp(&spec, &expected, sizeof spec), 0) << "cancelled, only the base changed";
}

TEST_F(FontDialog, ListsAndSelectsTheStoredSize)
{
    struct Case {
        int stored;
        const wchar_t* first;     // the first entry of the list
        int count;
        const wchar_t* selected;  // after opening
        int afterOk;              // size after OK without a change
    };
    const Case cases[] = {
        {5, L"5", 15, L"5", 5},
        {1, L"1", 15, L"1", 1},
        {20, L"10", 14, L"20", 20},
        {72, L"10", 14, L"72", 72},
        {13, L"10", 15, L"13", 13},       // listed in its place
        {100, L"10", 14, L"<none>", 100}, // past the largest: nothing selected, and OK keeps it
        {-17, L"10", 14, L"<none>", -17}, // a letter height
        // The platform's default size: the height it gives, selected.
        {0, L"10", -1, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        FontSpec spec = Spec(HEBREW_FACE, c.stored, 1488);
        int chosen = 0;
        const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
            HWND sizes = GetDlgItem(dialog, 1006);
            EXPECT_EQ(ItemText(sizes, 0), c.first);
            if (c.selected != nullptr) {
                EXPECT_EQ(SendMessageW(sizes, LB_GETCOUNT, 0, 0), c.count);
                EXPECT_EQ(Selected(sizes), c.selected);
            } else {
                ASSERT_NE(Selected(sizes), L"<none>");
                chosen = _wtoi(Selected(sizes).c_str());
                EXPECT_EQ(FontOf(PreviewFont(dialog)).lfHeight, chosen);
            }
            Press(dialog, IDOK);
        });
        EXPECT_EQ(run.result, IDOK);
        EXPECT_EQ(spec.size, c.selected != nullptr ? c.afterOk : chosen);
    }
}

TEST_F(FontDialog, RadioButtonsPreviewAndSetTheBase)
{
    // A face without the Unicode Hebrew letters may draw the 8-bit bases.
    const std::wstring face = NonHebrewFace(InstalledFamilies());
    ASSERT_FALSE(face.empty());
    FontSpec spec = Spec(HEBREW_FACE, 16, 1488);
    HFONT firstPreview = nullptr;
    const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
        firstPreview = PreviewFont(dialog);
        ASSERT_NE(firstPreview, (HFONT)SendMessageW(dialog, WM_GETFONT, 0, 0)) << "no preview font made";
        ASSERT_TRUE(ClickFace(dialog, face.c_str()));
        EXPECT_EQ(Text(dialog, 1002), CannotDraw(face, L"5D0"));
        EXPECT_EQ(GetObjectType(firstPreview), 0u) << "the earlier preview font was not released";
        SendDlgItemMessageW(dialog, 1004, BM_CLICK, 0, 0);
        EXPECT_TRUE(Checked(dialog, 1004));
        EXPECT_FALSE(Checked(dialog, 1005));
        EXPECT_EQ(Text(dialog, 1002), Phrase(224, false));
        const LOGFONTW made = FontOf(PreviewFont(dialog));
        EXPECT_STREQ(made.lfFaceName, face.c_str());
        EXPECT_EQ(made.lfHeight, 16);
        Press(dialog, IDOK);
    });
    EXPECT_EQ(run.result, IDOK);
    EXPECT_STREQ(spec.faceName, face.c_str());
    EXPECT_EQ(spec.charBase, 224);
}

TEST_F(FontDialog, AHebrewFaceBringsBase1488)
{
    const Families families = InstalledFamilies();
    const std::wstring other = NonHebrewFace(families);
    ASSERT_FALSE(other.empty()) << "no face without Hebrew letters to test with";
    struct Case {
        std::wstring face;
        bool switches;
    };
    const Case cases[] = {{HEBREW_FACE, true}, {other, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face.begin(), c.face.end()));
        FontSpec spec = Spec(other.c_str(), 16, 224);
        const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
            ASSERT_TRUE(Checked(dialog, 1004));
            ASSERT_TRUE(ClickFace(dialog, c.face.c_str()));
            EXPECT_EQ(Selected(GetDlgItem(dialog, 1001)), c.face);
            EXPECT_EQ(Checked(dialog, 1005), c.switches);
            EXPECT_EQ(Checked(dialog, 1004), !c.switches);
            EXPECT_EQ(Text(dialog, 1002), Phrase(c.switches ? 1488 : 224, false));
            EXPECT_STREQ(FontOf(PreviewFont(dialog)).lfFaceName, c.face.c_str());
            Press(dialog, IDOK);
        });
        EXPECT_EQ(run.result, IDOK);
        EXPECT_STREQ(spec.faceName, c.face.c_str());
        EXPECT_EQ(spec.charBase, c.switches ? 1488 : 224);
    }
}

TEST_F(FontDialog, OkWithoutChangesWritesWhatIsSelected)
{
    struct Case {
        const wchar_t* stored;
        int base;
        const wchar_t* afterOk;
        bool radio224;
        bool radio1488;
        std::wstring preview;
    };
    const Case cases[] = {
        // The first listed face that begins with it.
        {L"Miriam", 1488, L"Miriam CLM", false, true, Phrase(1488, false)},
        // Case does not matter to the list; a Unicode face has Latin letters at 224.
        {L"david clm", 224, L"David CLM", true, false, CannotDraw(L"David CLM", L"224")},
        {L"No Such Face", 1488, L"No Such Face", false, true, CannotDraw(L"No Such Face", L"5D0")},
        {L"", 1488, L"", false, true, CannotDraw(L"This face", L"5D0")},
        // No button stands for 97: it stays.
        {HEBREW_FACE, 97, HEBREW_FACE, false, false, CannotDraw(HEBREW_FACE, L"97")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << std::string(c.stored, c.stored + lstrlenW(c.stored)) << "\" " << c.base);
        FontSpec spec = Spec(c.stored, 24, c.base);
        FontSpec expected = spec;
        lstrcpynW(expected.faceName, c.afterOk, FACE_NAME_UNITS);
        const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
            EXPECT_EQ(Checked(dialog, 1004), c.radio224);
            EXPECT_EQ(Checked(dialog, 1005), c.radio1488);
            EXPECT_EQ(Text(dialog, 1002), c.preview);
            Press(dialog, IDOK);
        });
        EXPECT_EQ(run.result, IDOK);
        EXPECT_STREQ(spec.faceName, c.afterOk);
        EXPECT_EQ(spec.size, 24);
        EXPECT_EQ(spec.charBase, c.base);
        // Nothing else changed: not the rest of the face name's room either.
        EXPECT_EQ(memcmp(&spec, &expected, sizeof spec), 0);
    }
}

TEST_F(FontDialog, CancelAfterChangesLeavesTheSpecAsItWas)
{
    FontSpec spec = Spec(HEBREW_FACE, 16, 1488);
    const FontSpec before = spec;
    HFONT preview = nullptr;
    const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
        EXPECT_TRUE(ClickFace(dialog, OTHER_HEBREW_FACE));
        EXPECT_TRUE(ClickSize(dialog, L"32"));
        preview = PreviewFont(dialog);
        EXPECT_EQ(FontOf(preview).lfHeight, 32);
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(memcmp(&spec, &before, sizeof spec), 0);
    // Cancel releases the faces first; the preview font must still go.
    EXPECT_EQ(GetObjectType(preview), 0u) << "the preview font outlived the dialog";
}

TEST_F(FontDialog, OkAfterChangesWritesFaceSizeAndBase)
{
    const std::wstring face = NonHebrewFace(InstalledFamilies());
    ASSERT_FALSE(face.empty());
    FontSpec spec = Spec(HEBREW_FACE, 16, 1488);
    HFONT preview = nullptr;
    const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
        EXPECT_TRUE(ClickFace(dialog, face.c_str()));
        // The base it draws, so that the preview shows the face.
        SendDlgItemMessageW(dialog, 1004, BM_CLICK, 0, 0);
        // The sizes list from the keyboard: 16 → 18.
        HWND sizes = GetDlgItem(dialog, 1006);
        SetFocus(sizes);
        SendMessageW(sizes, WM_KEYDOWN, VK_DOWN, 0);
        SendMessageW(sizes, WM_KEYUP, VK_DOWN, 0);
        EXPECT_EQ(Selected(sizes), L"18");
        preview = PreviewFont(dialog);
        EXPECT_EQ(FontOf(preview).lfHeight, 18) << "the keyboard's selection made no preview";
        Press(dialog, IDOK);
    });
    EXPECT_EQ(run.result, IDOK);
    EXPECT_STREQ(spec.faceName, face.c_str());
    EXPECT_EQ(spec.size, 18);
    EXPECT_EQ(spec.charBase, 224);
    EXPECT_EQ(GetObjectType(preview), 0u) << "the preview font outlived the dialog";
}

// Message boxes over the font dialog: their texts, each answered with OK.
// (The shared log answers every dialog, the font dialog too as it comes
// back to the front.)
std::vector<std::wstring> refusals;
HHOOK refusalHook;

LRESULT CALLBACK AnswerRefusals(int code, WPARAM wParam, LPARAM lParam)
{
    HWND box = (HWND)wParam;
    if (code == HCBT_ACTIVATE && GetDlgItem(box, 0xFFFF) != nullptr && GetDlgItem(box, 1001) == nullptr) {
        WCHAR text[256] = {0};
        GetDlgItemTextW(box, 0xFFFF, text, 256);
        refusals.push_back(text);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(refusalHook, code, wParam, lParam);
}

TEST_F(FontDialog, ABaseTheFaceCannotDrawIsRefusedWithTheReason)
{
    const std::wstring latin = NonHebrewFace(InstalledFamilies());
    ASSERT_FALSE(latin.empty());
    FontSpec spec = Spec(HEBREW_FACE, 16, 1488);
    const FontSpec before = spec;
    bool stillOpen = false, kept1488 = false;
    std::wstring preview;
    refusals.clear();
    const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
        refusalHook = SetWindowsHookExW(WH_CBT, AnswerRefusals, nullptr, GetCurrentThreadId());
        // A Unicode face keeps Latin letters where 224 puts the book's.
        SendDlgItemMessageW(dialog, 1004, BM_CLICK, 0, 0);
        kept1488 = Checked(dialog, 1005) && !Checked(dialog, 1004);
        preview = Text(dialog, 1002);
        // A face without Hebrew letters chosen for 5D0: OK refuses and the dialog stays.
        ClickFace(dialog, latin.c_str());
        Press(dialog, IDOK);
        stillOpen = IsWindow(dialog) != 0;
        UnhookWindowsHookEx(refusalHook);
        PostMessageW(GetDlgItem(dialog, 1001), WM_KEYDOWN, VK_ESCAPE, 1);
    });
    EXPECT_TRUE(run.scriptRan);
    EXPECT_FALSE(run.timedOut);
    EXPECT_TRUE(kept1488) << "the working base stays";
    EXPECT_EQ(preview, Phrase(1488, false));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0], L"David CLM cannot draw the book's letters at the base 224: they would show as other "
                           L"letters. The base stays.");
    EXPECT_NE(refusals[1].find(L"at the base 5D0"), std::wstring::npos);
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(memcmp(&spec, &before, sizeof spec), 0) << "Escape keeps the font as it was";
}

// The preview's pixels as the screen shows them.
InkBox PreviewInk(HWND dialog, TestSurface* surface)
{
    HWND preview = GetDlgItem(dialog, 1002);
    RedrawWindow(preview, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    PumpMessages(50);
    RECT box;
    GetWindowRect(preview, &box);
    HDC screen = GetDC(nullptr);
    BitBlt(surface->dc, 0, 0, box.right - box.left, box.bottom - box.top, screen, box.left, box.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    GdiFlush();
    // Inside the border.
    RECT inside = {3, 3, box.right - box.left - 3, box.bottom - box.top - 3};
    return FindInk(*surface, inside);
}

TEST_F(FontDialog, PreviewShowsTheLettersInTheChosenFaceAndSize)
{
    FontSpec spec = Spec(HEBREW_FACE, 10, 1488);
    const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
        TestSurface surface = CreateTestSurface(400, 400);
        ASSERT_NE(surface.dc, nullptr);
        ASSERT_TRUE(ClickSize(dialog, L"10"));
        const InkBox small = PreviewInk(dialog, &surface);
        ASSERT_TRUE(ClickSize(dialog, L"28"));
        const InkBox large = PreviewInk(dialog, &surface);
        SaveTestSurfacePng(surface, QM_SCREENSHOT_DIR "/font_dialog_preview.png");
        DestroyTestSurface(&surface);

        // The font the field draws with is the chosen face, which has every letter.
        HFONT font = PreviewFont(dialog);
        const LOGFONTW made = FontOf(font);
        EXPECT_STREQ(made.lfFaceName, HEBREW_FACE);
        EXPECT_EQ(made.lfHeight, 28);
        HDC dc = GetDC(dialog);
        HGDIOBJ old = SelectObject(dc, font);
        wchar_t face[LF_FACESIZE] = {0};
        GetTextFaceW(dc, LF_FACESIZE, face);
        EXPECT_STREQ(face, HEBREW_FACE) << "another face stood in";
        const std::wstring phrase = Text(dialog, 1002);
        ASSERT_EQ(phrase, Phrase(1488, false));
        WORD glyphs[PREVIEW_UNITS];
        const int n = (int)phrase.size();
        ASSERT_EQ(GetGlyphIndicesW(dc, phrase.c_str(), n, glyphs, GGI_MARK_NONEXISTING_GLYPHS), (DWORD)n);
        for (int i = 0; i < n; i++)
            EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph for unit " << i;
        SelectObject(dc, old);
        ReleaseDC(dialog, dc);

        // And the letters are drawn with it: taller at 28 than at 10.
        ASSERT_TRUE(small.found);
        ASSERT_TRUE(large.found);
        EXPECT_GT(large.bottom - large.top, 2 * (small.bottom - small.top));
        Press(dialog, IDCANCEL);
    });
    EXPECT_TRUE(run.scriptRan);
}

// The preview shows the book's opening words in the chosen face only: with
// their cantillation marks where the face has them, without where it has
// the letters and points alone, and a message in the dialog's font where it
// cannot draw them at the base. A face without Hebrew showed a substitute
// face's letters, drawn by the field's font fallback.
TEST_F(FontDialog, PreviewShowsWhatTheChosenFaceDraws)
{
    const std::wstring latin = NonHebrewFace(InstalledFamilies());
    ASSERT_FALSE(latin.empty());
    struct Case {
        std::wstring face;
        int base;
        std::wstring expected;
        bool inFace;  // the preview is drawn in the face, not the dialog's font
    };
    const Case cases[] = {
        {L"Ezra SIL", 1488, Phrase(1488, true), true},
        {HEBREW_FACE, 1488, Phrase(1488, false), true},
        {latin, 1488, CannotDraw(latin, L"5D0"), false},
        {latin, 224, Phrase(224, false), true},
        {HEBREW_FACE, 224, CannotDraw(HEBREW_FACE, L"224"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.face.begin(), c.face.end()) << " at " << c.base);
        FontSpec spec = Spec(c.face.c_str(), 20, c.base);
        const DialogRun run = RunFontDialogWith(&spec, [&](HWND dialog) {
            EXPECT_EQ(Text(dialog, 1002), c.expected);
            const HFONT dialogFont = (HFONT)SendMessageW(dialog, WM_GETFONT, 0, 0);
            if (c.inFace) {
                EXPECT_STREQ(FontOf(PreviewFont(dialog)).lfFaceName, c.face.c_str());
            } else {
                EXPECT_EQ(PreviewFont(dialog), dialogFont);
                // Nothing of the book's letters, from whatever face.
                const std::wstring text = Text(dialog, 1002);
                EXPECT_EQ(std::count_if(text.begin(), text.end(), [](wchar_t u) { return u >= 0x0590 && u <= 0x05FF; }),
                          0);
                TestSurface surface = CreateTestSurface(400, 400);
                EXPECT_TRUE(PreviewInk(dialog, &surface).found) << "the message is not shown";
                DestroyTestSurface(&surface);
            }
            Press(dialog, IDCANCEL);
        });
        EXPECT_TRUE(run.scriptRan);
    }
}

RECT ControlBox(HWND dialog, int id)
{
    RECT box = {};
    GetWindowRect(GetDlgItem(dialog, id), &box);
    MapWindowPoints(nullptr, dialog, (POINT*)&box, 2);
    return box;
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The buttons read only "224" and "5D0"; a label above them says what
// they choose. At each DPI the reader is tested at, for the client area
// the dialog gets there, it lies inside the dialog, clear of the other
// controls, and holds its text.
TEST_F(FontDialog, ALabelSaysWhatTheBaseButtonsChoose)
{
    FontSpec spec = Spec(HEBREW_FACE, 16, 1488);
    RunFontDialogWith(&spec, [&](HWND dialog) {
        HWND label = GetDlgItem(dialog, 1007);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(IsWindowVisible(label));
        EXPECT_EQ(Text(dialog, 1007), L"8-bit font or Unicode:");
        EXPECT_EQ(Text(dialog, 1004), L"224");
        EXPECT_EQ(Text(dialog, 1005), L"5D0");
        const int dpiBefore = appState.dpi;
        for (int dpi : {96, 144, 192}) {
            SCOPED_TRACE(testing::Message() << dpi << " DPI");
            appState.dpi = dpi;
            const int width = MulDiv(240, dpi, 96), height = MulDiv(268, dpi, 96);
            SendMessageW(dialog, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
            const RECT box = ControlBox(dialog, 1007);
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.top, 0);
            EXPECT_LE(box.right, width);
            EXPECT_LE(box.bottom, height);
            for (int other : {1001, 1002, 1004, 1005, 1006})
                EXPECT_FALSE(Overlap(box, ControlBox(dialog, other))) << "over control " << other;
            // Its words, wrapped in its width in its font, fit its height
            // (the dialog's font follows the DPI as the boxes do).
            HDC dc = GetDC(label);
            LOGFONTW logFont = FontOf((HFONT)SendMessageW(label, WM_GETFONT, 0, 0));
            logFont.lfHeight = MulDiv(logFont.lfHeight, dpi, 96);
            HFONT font = CreateFontIndirectW(&logFont);
            HGDIOBJ old = SelectObject(dc, font);
            RECT need = {0, 0, box.right - box.left, 0};
            DrawTextW(dc, L"8-bit font or Unicode:", -1, &need, DT_CALCRECT | DT_WORDBREAK);
            SelectObject(dc, old);
            DeleteObject(font);
            ReleaseDC(label, dc);
            EXPECT_LE(need.right - need.left, box.right - box.left);
            EXPECT_LE(need.bottom, box.bottom - box.top);
        }
        appState.dpi = dpiBefore;
        Press(dialog, IDCANCEL);
    });
}

TEST_F(FontDialog, PlacesItsControlsForTheClientSize)
{
    FontSpec spec = Spec(HEBREW_FACE, 16, 1488);
    RunFontDialogWith(&spec, [&](HWND dialog) {
        struct Place {
            int id;
            RECT box;  // left, top, right, bottom
        };
        // A client area of 240 x 268.
        const Place places[] = {
            {1001, {7, 7, 150, 169}},
            {1006, {157, 59, 233, 169}},
            {1002, {7, 169, 233, 254}},
            {1004, {157, 35, 233, 45}},
            {1005, {157, 48, 233, 58}},
            {1007, {157, 7, 233, 33}},
        };
        SendMessageW(dialog, WM_SIZE, SIZE_RESTORED, MAKELPARAM(240, 268));
        for (const Place& p : places) {
            SCOPED_TRACE(p.id);
            const RECT got = ControlBox(dialog, p.id);
            EXPECT_EQ(got.left, p.box.left);
            EXPECT_EQ(got.top, p.box.top);
            EXPECT_EQ(got.right, p.box.right);
            EXPECT_EQ(got.bottom, p.box.bottom);
        }
        Press(dialog, IDCANCEL);
    });
}

// A window of the shell's task bar class, which the dialog hides when it
// comes to the front in full-screen mode.
HWND MakeTaskBar()
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"HHTaskBar";
    RegisterClassW(&windowClass);
    return CreateWindowExW(WS_EX_TOOLWINDOW, L"HHTaskBar", L"", WS_POPUP | WS_VISIBLE, 0, 0, 240, 26, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

TEST_F(FontDialog, KeepsTheTaskBarHiddenInFullScreenMode)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode ? "full screen" : "not full screen");
        HWND taskBar = MakeTaskBar();
        ASSERT_NE(taskBar, nullptr);
        fullScreen = mode;
        FontSpec spec = Spec(HEBREW_FACE, 16, 1488);
        RunFontDialogWith(&spec, [&](HWND dialog) {
            EXPECT_EQ(IsWindowVisible(taskBar) != 0, mode == 0);
            Press(dialog, IDCANCEL);
        });
        fullScreen = 0;
        DestroyWindow(taskBar);
    }
}

TEST_F(FontDialog, Screenshot)
{
    FontSpec spec = Spec(HEBREW_FACE, 20, 1488);
    bool saved = false;
    RunFontDialogWith(&spec, [&](HWND dialog) {
        ClickSize(dialog, L"20");
        saved = SaveWindowPicture(dialog, QM_SCREENSHOT_DIR "/font_dialog.png");
        Press(dialog, IDCANCEL);
    });
    EXPECT_TRUE(saved);
}

}  // namespace
