// The version the program's version resource names, as the About box shows it.
#pragma once

#include "../platform/platform.h"

#if defined(_WIN32)
enum {
    ABOUT_VERSION = 1026,  // the static text that shows the version
    VERSION_TEXT_UNITS = 64,
};

// Writes "Version " and the ProductVersion string of module's version
// resource into out (capacity units with the terminator). False, with out
// untouched, when the resource is missing, damaged or its text does not fit.
bool ReadVersionText(HMODULE module, WCHAR* out, int capacity);
#endif
