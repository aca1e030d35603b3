// The marks never change what a search finds: each pattern finds the same
// hits in the shipped book as in the same book with its marks taken out.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/char_tables.h"
#include "content/paragraph_stream.h"
#include "content/section_loader.h"
#include "program/app_state.h"
#include "search/search_engine.h"
#include "search/typed_search.h"
#include "support/case_name.h"

namespace {

// One paragraph's text as the book had it before it carried marks:
// cantillation, rafe and a paseq's space left out, maqaf and sof pasuq as
// '-' and ':'; kept[i] is the marked text's index of unmarked byte i.
struct Unmarked {
    std::vector<BYTE> text;
    std::vector<int> kept;
};

Unmarked TakeOutMarks(const BYTE* text, int length)
{
    Unmarked u;
    for (int i = 0; i < length; i++) {
        const BYTE c = text[i];
        if (IsCantillationCode(c) || c == RAFE_CODE || (c == SPACE_CODE && i > 0 && text[i - 1] == PASEQ_CODE))
            continue;
        u.text.push_back(c == MAQAF_CODE ? (BYTE)HYPHEN_CODE : c == SOF_PASUQ_CODE ? (BYTE)COLON_CODE : c);
        u.kept.push_back(i);
    }
    u.text.push_back(0);
    return u;
}

// Every hit of pattern in one paragraph, highest first, as [lowest, highest]
// byte indices.
std::vector<std::pair<int, int>> Hits(const BYTE* begin, int length, const BYTE* pattern)
{
    std::vector<std::pair<int, int>> hits;
    const BYTE* from = begin + length - 1;
    while (length > 0 && from >= begin) {
        int matched = 0;
        const BYTE* hit = MatchBackward(begin, pattern, from, &matched);
        if (hit == nullptr)
            break;
        hits.push_back({(int)(hit - begin) - matched + 1, (int)(hit - begin)});
        from = hit - matched;
    }
    return hits;
}

struct PatternCase {
    const char* name;
    const char16_t* typed;  // as typed or pasted, in reading order
    bool found;             // in the book at all
};

const PatternCase patternCases[] = {
    {"a plain word", u"\u05D0\u05DC\u05D4\u05D9\u05DD", true},
    {"a word pasted with its points and accent", u"\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u0591\u05D9\u05DD", true},
    {"a typed hyphen for the maqaf", u"\u05D5\u05D9\u05D4\u05D9-\u05D0\u05D5\u05E8", true},
    {"words pasted with their maqaf and meteg",
     u"\u05D5\u05B7\u05BD\u05D9\u05B0\u05D4\u05B4\u05D9\u05BE\u05D0\u05BD\u05D5\u05B9\u05E8", true},
    {"a typed colon for the sof pasuq", u"\u05D4\u05D0\u05E8\u05E5:", true},
    {"two words either side of a paseq", u"\u05D0\u05DC\u05D4\u05D9\u05DD \u05DC\u05D0\u05D5\u05E8", true},
    {"the paseq pasted with its words",
     u"\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u05A4\u05D9\u05DD \u05C0 \u05DC\u05B8\u05D0\u05D5\u05B9\u05E8\u0599", true},
    {"? never stands for the paseq", u"\u05D0\u05DC\u05D4\u05D9\u05DD ? \u05DC\u05D0\u05D5\u05E8", false},
    {"? for a letter among marks", u"\u05D0?\u05D4\u05D9\u05DD", true},
    {"? before a space", u"\u05D9? \u05DC", true},
    {"* across words", u"\u05D1\u05E8\u05D0*\u05D0\u05DC\u05D4\u05D9\u05DD", true},
    {"a word's end and the next word's start", u"\u05D9\u05DD \u05D5", true},
    {"a single letter", u"\u05E9", true},
};

class MarkedSearch : public testing::TestWithParam<PatternCase> {};

TEST_P(MarkedSearch, FindsWhatTheUnmarkedBookFinds)
{
    const PatternCase& c = GetParam();
    std::vector<WCHAR> typed;
    for (const char16_t* p = c.typed; *p != 0; p++)
        typed.push_back((WCHAR)*p);
    typed.push_back(0);
    BYTE pattern[SEARCH_STRING_BYTES];
    StoreTypedSearch(pattern, typed.data(), CHAR_BASE_UNICODE, true);

    long hits = 0;
    for (int section = 1; section <= BookSectionCount(); section++) {
        BYTE* stream = LoadSection(section, nullptr);
        ASSERT_NE(stream, nullptr) << section;
        ParagraphWalk walk = StartParagraphWalk(stream);
        Paragraph p;
        while (NextParagraph(&walk, &p)) {
            const BYTE* marked = stream + p.textOffset;
            const Unmarked plain = TakeOutMarks(marked, p.textLength);
            const auto markedHits = Hits(marked, p.textLength, pattern);
            const auto plainHits = Hits(plain.text.data(), (int)plain.text.size() - 1, pattern);
            ASSERT_EQ(markedHits.size(), plainHits.size()) << "section " << section << " at " << p.offset;
            for (size_t h = 0; h < markedHits.size(); h++) {
                // The same letters, and with them every mark of the lowest.
                const int low = markedHits[h].first, high = markedHits[h].second;
                EXPECT_EQ(high, plain.kept[(size_t)plainHits[h].second]) << section;
                EXPECT_EQ(*std::lower_bound(plain.kept.begin(), plain.kept.end(), low),
                          plain.kept[(size_t)plainHits[h].first])
                    << section;
                EXPECT_TRUE(low == 0 || FoldCode(marked[low - 1]) != 0) << "a mark left out of the hit";
            }
            hits += (long)markedHits.size();
        }
        free(stream);
    }
    EXPECT_EQ(hits > 0, c.found);
}

INSTANTIATE_TEST_SUITE_P(Patterns, MarkedSearch, testing::ValuesIn(patternCases),
                         [](const testing::TestParamInfo<PatternCase>& info) { return CaseName(info.param.name); });

}  // namespace
