// Taps in the running Choose Section dialog, as a user's stylus or mouse.
#pragma once

#include <vector>

#include "index/index_list.h"

// The open dialog's list.
const IndexList* List();
// Where a listed line is drawn in the dialog (-1 when it is not), from topLine.
int LineTop(int line);
// Taps the first listed line with this key, on its text.
void TapKey(HWND dialog, uint16_t key);
// The keys of the listed entries, top to bottom.
std::vector<uint16_t> Keys(const IndexList* list);
