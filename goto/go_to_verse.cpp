/*
 * A modal dialog that lets the user pick a Bible book from a list and type a chapter and verse,
 * then fills a VersePlace with where that verse is. RunGoToVerse clears the caller's place,
 * refuses when no book has chapters, and runs the dialog with place as its parameter.
 * WM_INITDIALOG keeps place in the single goToVerseState, lists only books that have chapters, and
 * fills the fields from the current section's first verse. On OK, FindTypedVerse checks the fields
 * against the chapter and verse counts and asks LocateVerse to fill place; each refusal shows a
 * message and leaves the dialog open. The list's font is made at init and deleted on WM_DESTROY.
 */
#include "go_to_verse.h"

#include "../content/char_tables.h"
#include "../content/verse_locator.h"
#include "../content/verse_names.h"
#include "../fontdlg/hebrew_face.h"
#include "../program/app_state.h"
#include "../program/prepare_dialog.h"
#include "../resources/resource_ids.h"
#include "verse_number.h"

namespace {

const WCHAR CAPTION[] = L"Go To Verse";

// Typed text longer than this is no chapter or verse; it is read no further.
enum { FIELD_UNITS = 16, MESSAGE_UNITS = 160 };

// books maps a list entry to its book number, because books without chapters are left out of the
// list: if book 3 had none, entry 2 would hold book 4.
struct GoToVerseState {
    int books[BIBLE_BOOK_COUNT];  // the book of each entry of the list
    int bookCount;
    VersePlace* place;            // where the verse is, once found
    HFONT listFont;               // the list's Hebrew face; released on WM_DESTROY
};

// The one state for the dialog, reset at each WM_INITDIALOG.
GoToVerseState goToVerseState;

// A message under construction: appends stop at its end.
struct Message {
    WCHAR text[MESSAGE_UNITS];
    size_t length;
};

void Append(Message* m, const WCHAR* s)
{
    // UnitCopy is given only the room left, and length grows by what it returns, so appends stop
    // at the end of text.
    m->length += UnitCopy(m->text + m->length, MESSAGE_UNITS - m->length, s);
}

void AppendNumber(Message* m, int n)
{
    WCHAR digits[12];
    int count = 0;
    // Digits come lowest first and are then reversed: 123 gives 3, 2, 1 and then "123". The
    // do-while writes "0" for zero.
    do {
        digits[count++] = (WCHAR)('0' + n % 10);
        n /= 10;
    } while (n > 0 && count < 11);
    WCHAR text[12];
    for (int i = 0; i < count; i++)
        text[i] = digits[count - 1 - i];
    text[count] = 0;
    Append(m, text);
}

void AppendVerse(Message* m, VerseRef v)
{
    Append(m, HebrewBookName(v.book));
    Append(m, L" ");
    AppendNumber(m, v.chapter);
    Append(m, L":");
    AppendNumber(m, v.verse);
}

void Complain(HWND dialog, int field, const Message& m)
{
    // After the box, the field gets the focus with all its text selected, so the next typing
    // replaces it.
    MessageBoxW(dialog, m.text, CAPTION, MB_OK | MB_ICONEXCLAMATION);
    HWND control = GetDlgItem(dialog, field);
    SetFocus(control);
    SendMessageW(control, EM_SETSEL, 0, -1);
}

// The number in a field, or a VERSE_NUMBER_* code; text too long to be a
// number is refused without being read.
int ReadField(HWND dialog, int field)
{
    HWND control = GetDlgItem(dialog, field);
    const int length = GetWindowTextLengthW(control);
    // Text of FIELD_UNITS or more is refused unread; the fields are limited to one unit less,
    // which leaves room for the terminator.
    if (length >= FIELD_UNITS)
        return VERSE_NUMBER_BAD;
    WCHAR text[FIELD_UNITS] = {0};
    const int read = GetWindowTextW(control, text, FIELD_UNITS);
    // A read of 0, or of FIELD_UNITS or more, is passed on as an empty text of length 0.
    return ReadVerseNumber(text, read > 0 && read < FIELD_UNITS ? read : 0);
}

void SetNumber(HWND dialog, int field, int n)
{
    Message m = {{0}, 0};
    AppendNumber(&m, n);
    SetDlgItemTextW(dialog, field, m.text);
}

// The dialog's font has no Hebrew letters: the list gets the reading face
// when it draws them, else an installed face that does, a little larger
// than the dialog's letters.
void GiveListHebrewFace(HWND dialog, HWND list)
{
    LOGFONTW logFont = {};
    HFONT dialogFont = (HFONT)SendMessageW(dialog, WM_GETFONT, 0, 0);
    if (dialogFont == nullptr || GetObjectW(dialogFont, sizeof logFont, &logFont) == 0)
        return;
    HDC dc = GetDC(dialog);
    if (dc == nullptr)
        return;
    WCHAR face[FACE_NAME_UNITS] = {0};
    UnitCopy(face, FACE_NAME_UNITS, appState.fontSpec.faceName);
    // The reading face is tried only when its character base is Unicode; otherwise FindHebrewFace
    // is asked for a face.
    const bool found =
        (appState.fontSpec.charBase == CHAR_BASE_UNICODE && FaceDrawsHebrew(dc, face)) || FindHebrewFace(dc, face);
    ReleaseDC(dialog, dc);
    if (!found)
        return;
    UnitCopy(logFont.lfFaceName, LF_FACESIZE, face);
    logFont.lfCharSet = DEFAULT_CHARSET;
    // Heights scale by 5/4: -12 becomes -15.
    logFont.lfHeight = logFont.lfHeight * 5 / 4;
    goToVerseState.listFont = CreateFontIndirectW(&logFont);
    if (goToVerseState.listFont != nullptr)
        SendMessageW(list, WM_SETFONT, (WPARAM)goToVerseState.listFont, FALSE);
}

void ForgetListFont()
{
    if (goToVerseState.listFont != nullptr)
        DeleteObject(goToVerseState.listFont);
    goToVerseState.listFont = nullptr;
}

void InitGoToVerse(HWND dialog, VersePlace* place)
{
    // Clears listFont and bookCount so nothing is kept from an earlier run.
    goToVerseState = GoToVerseState{};
    goToVerseState.place = place;
    PrepareDialog(dialog, 0);
    HWND list = GetDlgItem(dialog, GOTO_BOOKS);
    GiveListHebrewFace(dialog, list);
    VerseRef current = {};
    const bool known = SectionFirstVerse(appState.currentSection, &current);
    // Entry 0 stays selected when the current section's book is unknown, since current.book is
    // then 0 and the loop starts at book 1.
    int selected = 0;
    for (int book = 1; book < BIBLE_BOOK_COUNT; book++) {
        if (ChapterCount(book) == 0)
            continue;
        if (book == current.book)
            selected = goToVerseState.bookCount;
        goToVerseState.books[goToVerseState.bookCount++] = book;
        SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)HebrewBookName(book));
    }
    SendMessageW(list, LB_SETCURSEL, (WPARAM)selected, 0);
    if (known) {
        SetNumber(dialog, GOTO_CHAPTER, current.chapter);
        SetNumber(dialog, GOTO_VERSE, current.verse);
    }
    HWND chapter = GetDlgItem(dialog, GOTO_CHAPTER);
    // Limits both fields to FIELD_UNITS - 1 units, the most ReadField will read.
    SendMessageW(chapter, EM_LIMITTEXT, FIELD_UNITS - 1, 0);
    SendMessageW(GetDlgItem(dialog, GOTO_VERSE), EM_LIMITTEXT, FIELD_UNITS - 1, 0);
    SetFocus(chapter);
    SendMessageW(chapter, EM_SETSEL, 0, -1);
}

// A number refused, named with what the fields take.
void RefuseNumber(HWND dialog, int field, int code)
{
    Message m = {{0}, 0};
    Append(&m, field == GOTO_CHAPTER ? L"The chapter" : L"The verse");
    Append(&m, code == VERSE_NUMBER_TOO_LARGE ? L" is too large." : L" must be a number from 1 up.");
    Append(&m, L" Type digits (23) or Hebrew letters (\x05DB\x05D2, \x05DB\"\x05D2).");
    Complain(dialog, field, m);
}

// Finds the verse typed; true when *place holds it. Otherwise says why
// and leaves the dialog open.
bool FindTypedVerse(HWND dialog)
{
    const LRESULT entry = SendDlgItemMessageW(dialog, GOTO_BOOKS, LB_GETCURSEL, 0, 0);
    if (entry < 0 || entry >= goToVerseState.bookCount)
        return false;
    const int book = goToVerseState.books[entry];
    const int chapter = ReadField(dialog, GOTO_CHAPTER);
    // Zero and any code at or below it are refused for the chapter, with the code choosing the
    // message.
    if (chapter <= 0) {
        RefuseNumber(dialog, GOTO_CHAPTER, chapter);
        return false;
    }
    // No verse typed: the chapter's first.
    int verse = ReadField(dialog, GOTO_VERSE);
    // An empty verse field means verse 1.
    if (verse == VERSE_NUMBER_EMPTY)
        verse = 1;
    if (verse < 0) {
        RefuseNumber(dialog, GOTO_VERSE, verse);
        return false;
    }
    const VerseRef ref = {(uint8_t)book, (uint8_t)chapter, (uint8_t)verse};
    Message m = {{0}, 0};
    // m starts with the verse's name, so each refusal below appends its reason to it.
    AppendVerse(&m, ref);
    const int chapters = ChapterCount(book);
    if (chapter > chapters) {
        Append(&m, L" does not exist: ");
        Append(&m, HebrewBookName(book));
        Append(&m, L" has ");
        AppendNumber(&m, chapters);
        Append(&m, L" chapters.");
        Complain(dialog, GOTO_CHAPTER, m);
        return false;
    }
    const int verses = VerseCount(book, chapter);
    if (verse > verses) {
        Append(&m, L" does not exist: its chapter has ");
        AppendNumber(&m, verses);
        Append(&m, L" verses.");
        Complain(dialog, GOTO_VERSE, m);
        return false;
    }
    if (!LocateVerse(ref, goToVerseState.place)) {
        // A fresh message, because m already holds the verse's name and is wrapped rather than
        // extended.
        Message held = {{0}, 0};
        Append(&held, L"No section of the book holds ");
        Append(&held, m.text);
        Append(&held, L".");
        Complain(dialog, GOTO_CHAPTER, held);
        return false;
    }
    return true;
}

INT_PTR HandleGoToVerseCommand(HWND dialog, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    // EndDialog only on a verse found; on any refusal the dialog stays open for another try.
    case IDOK: if (FindTypedVerse(dialog)) EndDialog(dialog, IDOK); return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    default: return FALSE;
    }
}

INT_PTR CALLBACK GoToVerseProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Returning FALSE keeps the focus InitGoToVerse gave the chapter field instead of the default.
    case WM_INITDIALOG: InitGoToVerse(dialog, (VersePlace*)lParam); return FALSE;
    case WM_ACTIVATE: KeepTaskBarHidden(wParam); return FALSE;
    case WM_COMMAND: return HandleGoToVerseCommand(dialog, wParam);
    // The list font is deleted here, as the dialog is destroyed.
    case WM_DESTROY: ForgetListFont(); return TRUE;
    default: return FALSE;
    }
}

bool HoldsAnyBook()
{
    for (int book = 1; book < BIBLE_BOOK_COUNT; book++)
        if (ChapterCount(book) > 0)
            return true;
    return false;
}

}  // namespace

INT_PTR RunGoToVerse(HWND owner, VersePlace* place)
{
    *place = VersePlace{0, 0};
    if (!HoldsAnyBook()) {
        MessageBoxW(owner, L"This book names no verses of the Bible to go to.", CAPTION, MB_OK | MB_ICONINFORMATION);
        return -1;
    }
    const DLGTEMPLATE* dialogTemplate = FindDialogTemplate(appState.instance, IDD_GO_TO_VERSE);
    if (dialogTemplate == nullptr)
        return -1;
    // Returns IDOK only when FindTypedVerse has filled place; IDCANCEL on cancel.
    return DialogBoxIndirectParamW(appState.instance, dialogTemplate, owner, GoToVerseProc, (LPARAM)place);
}
