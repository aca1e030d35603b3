// Where the reader stands, as the settings keep it: the current section and
// the top line of each pane that is there.
#pragma once

#include <stdint.h>

struct StoredPlace {
    uint16_t section;  // 0: none yet
    bool top;
    uint16_t topLine;
    bool bottom;
    uint16_t bottomLine;
};
