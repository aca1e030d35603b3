// The book's text as the tests compare it, in code points: a stored
// paragraph converted back through the program's own conversion, and the
// source's UTF-8 as the book means to keep it. Both put each letter's
// marks in canonical order, so that the order a text lists them in does not
// count where Unicode says it does not.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

std::vector<char32_t> DecodeUtf8(const std::string& s);
// The tab-separated fields of a file's lines, comments (#) and empty lines
// left out, each row made columns wide; empty when it cannot be read.
std::vector<std::vector<std::string>> ReadTsvRows(const std::string& path, size_t columns);
// Holam haser as holam, and without a dagesh on a letter that has no form
// with one.
std::u32string SourceText(const std::string& utf8);
// A stored (reversed) paragraph in reading order, brackets as the source
// has them, pair codes put letter first and presentation forms decomposed.
std::u32string ParagraphText(const BYTE* text, int length);
// Copied text (presentation forms already decomposed) in the same order.
std::u32string CanonicalText(const std::u16string& units);
// Hebrew numeral letters, 15 and 16 as tet-vav and tet-zayin.
std::u32string Numeral(int n);
