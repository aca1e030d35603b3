// Runs the real reader in the test process: StartReader makes the main
// window exactly as the program does, the tests send it what a user's keys,
// taps, scroll bars and menu would, and Exit ends the run through the real
// message loop. The registry starts and ends without the program's keys.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "pane/text_pane.h"
#include "program/app_state.h"
#include "shell/split_view.h"

// Handles whatever is queued, for at most milliseconds.
void PumpMessages(int milliseconds = 200);
// Deletes the product's and the maker's keys.
void ClearReaderKeys();
// Stores a face so that the first-start font dialog does not open.
void StoreFace(const WCHAR* face);
void StoreDword(const WCHAR* keyPath, const WCHAR* name, DWORD value);
// A start without a stored "Lesson" opens this week's portion: the tests'
// clock stands on the Sabbath of Bereshit 5786 (no special reading, so no
// notice), so that such a start opens section 1 whatever the day they run. Reader::SetUp sets it.
void UseTestClock();
// The reader's main window, started from the registry as it stands.
HWND StartTestReader();
// The same, closing the Choose Font dialog with Cancel should the start open
// it; *dialogOpened (when given) tells whether it did.
HWND StartTestReaderCancellingFontDialog(bool* dialogOpened = nullptr);
// Sends Exit and runs the message loop to its end; returns its exit code.
int ExitTestReader();
// The line record the pane's top line unit falls in.
const LineRecord* TopRecord(const TextPane* pane);
// Whether the pane shows the given section: its title and range are that section's.
bool PaneShows(const TextPane* pane, int section);
// The range and position a scroll bar holds: a scroll bar control, or with
// SB_VERT or SB_HORZ the window's own bar.
SCROLLINFO ScrollBarValues(HWND window, int bar = SB_CTL);
// The largest position the thumb can take: the range's end less its page.
int LastThumbPosition(const SCROLLINFO& values);
// What a window shows in a rectangle of its client area, read back from its
// DC as 32-bit pixels, row by row; empty for an empty rectangle.
std::vector<uint32_t> WindowPixels(HWND window, const RECT& r);
// A shortcut through the reader's accelerator table, as its message loop
// translates it, with Ctrl held (and Shift with shift).
void PressCtrl(HWND window, UINT key, bool shift = false);
// The state of a menu item of the popup opened by popupCommand.
bool MenuItemChecked(UINT popupCommand, UINT item);

// A Hebrew face with vowel points that the tests read in.
extern const WCHAR TEST_FACE[];

class Reader : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND window = nullptr;
};
