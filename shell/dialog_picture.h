// A dialog's picture (its SS_BITMAP static) as drawn for the display's DPI,
// so that it grows with the dialog around it and stays sharp.
#pragma once

#include "../platform/platform.h"

struct DialogPicture {
    HBITMAP bitmap;  // loaded here, deleted by the caller when the dialog ends; or null
    int percent;     // the size it is drawn at: 100 (the template's picture), 150 or 200
};

// From 144 DPI the picture id150 and from 192 id200 replace the one the
// template names; below, or when the picture cannot be had, the template's
// stays (percent 100, no bitmap).
DialogPicture ShowPictureForDpi(HWND dialog, int id150, int id200);
