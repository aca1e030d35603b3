/*
 * Writes the readings table resource: a header of two counts, a fixed-size record of words for
 * each portion and each special reading, and then a pool of zero-ended texts mapped to codes,
 * which the records point into by 16-bit offset. AddText fills the pool while the records are
 * written. Its offsets start at pool.base, the byte size of everything before the pool, so the
 * pool can be appended last. The placements in placed match rows by index.
 */
#include "readings_table.h"

#include "content/book_readings.h"
#include "paragraph_writer.h"

namespace {

// The texts of the readings' table, each mapped to codes with its zero.
struct TextPool {
    std::vector<uint8_t> bytes;
    size_t base;  // the resource offset of bytes[0]
};

bool AddText(TextPool* pool, const std::string& text, const SourcePlace& place, uint16_t* offset,
             std::string* error)
{
    *offset = 0;
    // An empty text adds nothing and gets offset 0, which marks it as absent.
    if (text.empty())
        return true;
    std::vector<uint8_t> codes;
    if (!MapText(text, place, &codes, nullptr, error))
        return false;
    const size_t at = pool->base + pool->bytes.size();
    pool->bytes.insert(pool->bytes.end(), codes.begin(), codes.end());
    pool->bytes.push_back(0);
    // The size is checked after the append, so a text that crosses the limit is refused with an
    // error at its table place.
    if (pool->base + pool->bytes.size() > READINGS_MAX_BYTES) {
        *error = Where(place) + "the table of readings passes " + std::to_string((int)READINGS_MAX_BYTES) + " bytes";
        return false;
    }
    *offset = (uint16_t)at;
    return true;
}

void PutWord(std::vector<uint8_t>* out, unsigned value)
{
    out->push_back((uint8_t)(value >> 8));
    out->push_back((uint8_t)value);
}

}  // namespace

bool WriteReadingsTable(const std::vector<SpecialRow>& rows, const std::vector<ReadingPlacement>& placed,
                        const std::vector<Portion>& portions, const BookPlaces& places, std::vector<uint8_t>* out,
                        std::string* error)
{
    TextPool pool;
    // Two bytes per word across the header and every record, which gives where the pool will
    // start.
    pool.base = 2 * (READINGS_HEADER_WORDS + portions.size() * PORTION_RECORD_WORDS
                     + rows.size() * SPECIAL_RECORD_WORDS);
    if (pool.base > READINGS_MAX_BYTES) {
        *error = "the table of readings passes " + std::to_string((int)READINGS_MAX_BYTES) + " bytes";
        return false;
    }
    out->clear();
    PutWord(out, (unsigned)portions.size());
    PutWord(out, (unsigned)rows.size());
    for (size_t n = 0; n < portions.size(); n++) {
        const Portion& p = portions[n];
        uint16_t name = 0, source = 0, sephardi = 0;
        if (!AddText(&pool, p.hebrewName, p.hebrewNamePlace, &name, error)
            || !AddText(&pool, PartsText(p.haftarah), p.haftarahPlace, &source, error)
            || !AddText(&pool, PartsText(p.sephardi), p.haftarahPlace, &sephardi, error))
            return false;
        // Each portion gets four words: its name, its haftarah source, its Sephardi source and the
        // haftarah's first-verse offset from BookPlaces.
        for (unsigned word : {name, source, sephardi, places.haftarahLine[n]})
            PutWord(out, word);
    }
    for (size_t i = 0; i < rows.size(); i++) {
        const SpecialRow& row = rows[i];
        uint16_t name = 0, source = 0, sephardi = 0, maftir = 0, torah = 0, seventh = 0;
        if (!AddText(&pool, row.hebrewName, row.hebrewNamePlace, &name, error)
            || !AddText(&pool, PartsText(row.haftarah), row.haftarahPlace, &source, error)
            || !AddText(&pool, PartsText(row.sephardi), row.haftarahPlace, &sephardi, error)
            || !AddText(&pool, row.festival ? RangeText(row.torah) : "", row.line, &torah, error)
            || !AddText(&pool, PartsText(row.seventh), row.line, &seventh, error))
            return false;
        // Each maftir option is added to the pool in turn, right after the one before it, but only
        // the first one's offset is kept; the record stores the number of options beside it.
        for (size_t m = 0; m < row.maftir.size(); m++) {
            uint16_t at = 0;
            if (!AddText(&pool, PartsText(row.maftir[m]), row.maftir[m][0].first.place, &at, error))
                return false;
            if (m == 0)
                maftir = at;
        }
        // placed must have an entry for every row, matched by index.
        const ReadingPlacement& p = placed[i];
        const unsigned words[SPECIAL_RECORD_WORDS] = {
            (unsigned)(row.festival ? READING_KIND_FESTIVAL : READING_KIND_HAFTARAH),
            name, p.haftarahSection, p.haftarahLine, p.haftarahThen, source, sephardi, maftir,
            (unsigned)row.maftir.size(), p.torahSection, p.torahLine, torah, seventh,
        };
        for (unsigned word : words)
            PutWord(out, word);
    }
    out->insert(out->end(), pool.bytes.begin(), pool.bytes.end());
    return true;
}
