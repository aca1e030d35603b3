/*
 * Writes index entries. Each entry is a 16-bit key, low byte first, then the attribute, the level,
 * the mapped text in stored order, and a zero.
 */
#include "index_writer.h"

bool AppendIndexEntry(std::vector<uint8_t>* out, unsigned key, uint8_t attribute, uint8_t level,
                      const std::string& text, const SourcePlace& place, StreamStats* stats, std::string* error)
{
    std::vector<uint8_t> codes;
    if (!MapText(text, place, &codes, stats, error))
        return false;
    out->insert(out->end(), {(uint8_t)key, (uint8_t)(key >> 8), attribute, level});
    AppendStoredOrder(out, codes);
    out->push_back(0);
    return true;
}

bool CloseIndexStream(std::vector<uint8_t>* out, const SourcePlace& place, std::string* error)
{
    // After padding with the closing bytes, the limit is checked on the whole stream.
    out->insert(out->end(), INDEX_CLOSING_BYTES, 0);
    if (out->size() > INDEX_STREAM_LIMIT) {
        *error = Where(place) + "the index passes " + std::to_string((int)INDEX_STREAM_LIMIT) + " bytes";
        return false;
    }
    return true;
}
