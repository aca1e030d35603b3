// The readings that replace a Sabbath's haftarah, or on a festival its whole
// reading: one for each data row of resources/book/special.tsv, in its
// order (a test holds the two together). The calendar decides which one a
// Sabbath reads; the book holds what each one reads.
#pragma once

enum SpecialReading {
    SPECIAL_NONE = 0,
    SPECIAL_ROSH_CHODESH,
    SPECIAL_MACHAR_CHODESH,
    SPECIAL_SHEKALIM,
    SPECIAL_ZACHOR,
    SPECIAL_PARAH,
    SPECIAL_HACHODESH,
    SPECIAL_HAGADOL,
    SPECIAL_SHUVA_VAYEILECH,
    SPECIAL_SHUVA_HAAZINU,
    SPECIAL_CHANUKAH_1,
    SPECIAL_CHANUKAH_2,
    SPECIAL_CHANUKAH_3,
    SPECIAL_CHANUKAH_4,
    SPECIAL_CHANUKAH_5,
    SPECIAL_CHANUKAH_ROSH_CHODESH,
    SPECIAL_CHANUKAH_7,
    SPECIAL_CHANUKAH_8,
    SPECIAL_PINCHAS_AFTER_TAMMUZ_17,
    SPECIAL_MASEI_ROSH_CHODESH,
    SPECIAL_KI_TEITZEI_WITH_REEH,
    SPECIAL_KEDOSHIM_AFTER_SPECIAL,
    // Festivals on a Sabbath: their reading replaces the portion.
    SPECIAL_PESACH_1,
    SPECIAL_PESACH_CHOL_HAMOED,
    SPECIAL_PESACH_7,
    SPECIAL_PESACH_8,
    SPECIAL_SHAVUOT_2,
    SPECIAL_ROSH_HASHANA_1,
    SPECIAL_YOM_KIPPUR,
    SPECIAL_SUKKOT_1,
    SPECIAL_SUKKOT_CHOL_HAMOED,
    SPECIAL_SHMINI_ATZERET,
    SPECIAL_SIMCHAT_TORAH,
    SPECIAL_COUNT
};
