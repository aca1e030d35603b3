// How the runs of the program are drawn through DrawTextW.
#pragma once

// DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX: one line centred in
// its box, ampersands drawn as they are.
enum { RUN_TEXT_FORMAT = 0x825 };
