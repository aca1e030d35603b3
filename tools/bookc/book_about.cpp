/*
 * Checks a book's own About line and builds the line for portion books, then turns the chosen line
 * into the UTF-16 bytes stored as the resource.
 */
#include "book_about.h"

#include "hebrew_mapping.h"

bool CheckAboutText(const std::string& text, const SourcePlace& place, std::string* error)
{
    std::vector<uint32_t> characters;
    if (!DecodeUtf8(text, &characters)) {
        *error = Where(place) + "a description is UTF-8";
        return false;
    }
    if (characters.empty()) {
        *error = Where(place) + "a description has text";
        return false;
    }
    for (size_t i = 0; i < characters.size(); i++) {
        const uint32_t c = characters[i];
        // Rejects C0 controls, DEL and the C1 block 0x7F-0x9F. It also rejects values no UTF-8
        // character may hold: surrogates and anything above 0x10FFFF.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) {
            *error = Where(place, i) + "a description holds no control characters";
            return false;
        }
    }
    // Length is checked after content, and the error points at character ABOUT_TEXT_CHARACTERS,
    // the first one past the limit.
    if (characters.size() > ABOUT_TEXT_CHARACTERS) {
        *error = Where(place, ABOUT_TEXT_CHARACTERS) + "a description has at most "
                 + std::to_string((int)ABOUT_TEXT_CHARACTERS) + " characters";
        return false;
    }
    return true;
}

std::string PortionBookAbout(size_t portions, bool megillot)
{
    const std::string rest = megillot ? ", the five Megillot, pointed" : ", pointed";
    if (portions == 1)
        return "A weekly portion of the Torah with its haftarah" + rest;
    return "The Torah's " + std::to_string(portions) + " weekly portions, each with its haftarah" + rest;
}

std::vector<uint8_t> AboutResource(const std::string& utf8)
{
    std::vector<uint32_t> characters;
    std::vector<uint8_t> out;
    if (!DecodeUtf8(utf8, &characters))
        return out;
    const auto unit = [&out](uint32_t u) {
        out.push_back((uint8_t)u);
        out.push_back((uint8_t)(u >> 8));
    };
    for (uint32_t c : characters) {
        // Past the BMP a character becomes a surrogate pair. For example, 0x1F600 less 0x10000 is
        // 0xF600, giving 0xD800 + 0x3D = 0xD83D, then 0xDC00 + 0x200 = 0xDE00.
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}
