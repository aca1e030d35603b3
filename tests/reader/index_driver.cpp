// Taps in the running Choose Section dialog, as a user's stylus or mouse.
#include "index_driver.h"

#include <gtest/gtest.h>

#include "index/index_dialog.h"

const IndexList* List()
{
    return IndexDialog()->list;
}

// Where a listed line is drawn in the dialog (-1 when it is not), from topLine.
int LineTop(int line)
{
    const IndexList* list = List();
    int y = list->y;
    int passed = 0;
    for (int k = 0; k < list->lineCount; k++) {
        if ((list->lines[k].flags & INDEX_VISIBLE) == 0)
            continue;
        if (passed++ < list->topLine)
            continue;
        if (k == line)
            return y;
        y += list->lines[k].height;
    }
    return -1;
}

// Taps the first listed line with this key, on its text.
void TapKey(HWND dialog, uint16_t key)
{
    const IndexList* list = List();
    for (int k = 0; k < list->lineCount; k++) {
        if (list->lines[k].key == key && (list->lines[k].flags & INDEX_VISIBLE) != 0 && LineTop(k) >= 0) {
            const IndexLine& line = list->lines[k];
            SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(line.x + line.width / 2, LineTop(k) + 2));
            return;
        }
    }
    ADD_FAILURE() << "no listed line of key " << key;
}

std::vector<uint16_t> Keys(const IndexList* list)
{
    std::vector<uint16_t> keys;
    for (int k = 0; k < list->lineCount; k++)
        if ((list->lines[k].flags & INDEX_VISIBLE) != 0 && (keys.empty() || keys.back() != list->lines[k].key))
            keys.push_back(list->lines[k].key);
    return keys;
}

