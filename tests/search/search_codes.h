// Paragraph texts and patterns for the search tests, written in stored
// order: 'a'..'z' are the codes 97..122 (alef..shin), '{' tav, ' ' a space,
// '*' and '?' the wildcards, '^' a qamats and '_' a sheva (vowel points),
// 'B' bet with dagesh (69), 'S' shin with its dot (65), 'K' qamats with
// final kaf (16), 'T' tipeha and 'M' meteg (marks), 'P' paseq, 'Q' maqaf,
// 'F' sof pasuq.
#pragma once

#include <stdint.h>
#include <stdlib.h>

#include <vector>

#include "platform/platform.h"

inline std::vector<BYTE> SearchCodes(const char* s)
{
    std::vector<BYTE> codes;
    for (; *s != 0; s++) {
        switch (*s) {
        case '^': codes.push_back(22); break;
        case '_': codes.push_back(27); break;
        case 'B': codes.push_back(69); break;
        case 'S': codes.push_back(65); break;
        case 'K': codes.push_back(16); break;
        case 'T': codes.push_back(10); break;
        case 'M': codes.push_back(11); break;
        case 'P': codes.push_back(8); break;
        case 'Q': codes.push_back(9); break;
        case 'F': codes.push_back(124); break;
        default: codes.push_back((BYTE)*s); break;
        }
    }
    return codes;
}

// A zero-terminated pattern.
inline std::vector<BYTE> Pattern(const char* s)
{
    std::vector<BYTE> codes = SearchCodes(s);
    codes.push_back(0);
    return codes;
}

// A stream of plain reversed paragraphs (attribute 0x31) with the given
// texts, the end marker and the guard zeros, in a malloc'd block.
inline BYTE* MakeStream(const std::vector<const char*>& texts, BYTE firstAttribute = 0x31)
{
    std::vector<BYTE> bytes;
    for (size_t i = 0; i < texts.size(); i++) {
        bytes.push_back(i == 0 ? firstAttribute : 0x31);
        bytes.push_back(0);
        for (BYTE c : SearchCodes(texts[i]))
            bytes.push_back(c);
        bytes.push_back(0);
    }
    bytes.push_back(0);
    for (int i = 0; i < 4; i++)
        bytes.push_back(0);
    BYTE* block = (BYTE*)malloc(bytes.size());
    if (block != nullptr)
        for (size_t i = 0; i < bytes.size(); i++)
            block[i] = bytes[i];
    return block;
}
