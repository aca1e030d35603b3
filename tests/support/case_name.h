// A GoogleTest parameter name from a case's description: letters and
// digits kept, everything else an underscore.
#pragma once

#include <ctype.h>

#include <string>

inline std::string CaseName(const char* description)
{
    std::string name = description;
    for (char& ch : name)
        if (!isalnum((unsigned char)ch))
            ch = '_';
    return name;
}
