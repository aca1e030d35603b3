// The calendar's special readings and the book's table of them stay in step.
#include <gtest/gtest.h>

#include <string>

#include "calendar/special_reading.h"
#include "support/book_text.h"

namespace {

TEST(SpecialReading, EnumFollowsTheTableRowByRow)
{
    // Indexed by the SPECIAL_ enum, with nullptr for SPECIAL_NONE, which has no row; the strings
    // must match the table's first column.
    const char* const keys[SPECIAL_COUNT] = {
        nullptr,
        "Shabbat Rosh Chodesh", "Shabbat Machar Chodesh", "Shabbat Shekalim", "Shabbat Zachor", "Shabbat Parah",
        "Shabbat HaChodesh", "Shabbat HaGadol", "Shabbat Shuva (with Vayeilech)", "Shabbat Shuva (with Ha'azinu)",
        "Chanukah Day 1 (on Shabbat)", "Chanukah Day 2 (on Shabbat)", "Chanukah Day 3 (on Shabbat)",
        "Chanukah Day 4 (on Shabbat)", "Chanukah Day 5 (on Shabbat)", "Shabbat Rosh Chodesh Chanukah",
        "Chanukah Day 7 (on Shabbat)", "Chanukah Day 8 (on Shabbat)", "Pinchas occurring after 17 Tammuz",
        "Masei on Shabbat Rosh Chodesh", "Ki Teitzei with 3rd Haftarah of Consolation",
        "Kedoshim following Special Shabbat", "Pesach I (on Shabbat)", "Pesach Shabbat Chol ha-Moed",
        "Pesach VII (on Shabbat)", "Pesach VIII (on Shabbat)", "Shavuot II (on Shabbat)",
        "Rosh Hashana I (on Shabbat)", "Yom Kippur (on Shabbat)", "Sukkot I (on Shabbat)",
        "Sukkot Shabbat Chol ha-Moed", "Shmini Atzeret (on Shabbat)", "Simchat Torah (on Shabbat)",
    };
    // Read from special.tsv in the source tree; column 0 is checked as the key and column 2 as the
    // kind.
    const auto rows = ReadTsvRows(std::string(QM_SOURCE_DIR) + "/resources/book/special.tsv", 3);
    // One row per enum value after SPECIAL_NONE, so row special - 1 belongs to value special.
    ASSERT_EQ(rows.size(), (size_t)SPECIAL_COUNT - 1);
    for (int special = SPECIAL_NONE + 1; special < SPECIAL_COUNT; ++special) {
        EXPECT_EQ(rows[special - 1][0], keys[special]) << "row " << special;
        // The first kinds replace a haftarah; from Pesach on, a festival's whole reading.
        EXPECT_EQ(rows[special - 1][2], special < SPECIAL_PESACH_1 ? "haftarah" : "festival") << keys[special];
    }
}

}  // namespace
