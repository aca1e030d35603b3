#include "special_sabbath.h"

#include "hebrew_calendar.h"

enum { KEDOSHIM = 30, PINCHAS = 41, MATOT = 42, MASEI = 43, KI_TEITZEI = 49, VAYEILECH = 52, HAAZINU = 53 };

int FestivalOnSabbath(long day, PortionSchedule schedule, int* variant)
{
    *variant = 0;
    const bool diaspora = schedule == SCHEDULE_DIASPORA;
    const HebrewDate date = HebrewDateOf(day);
    if (date.year == 0)
        return SPECIAL_NONE;
    if (date.month == TISHREI) {
        switch (date.day) {
        case 1:
            return SPECIAL_ROSH_HASHANA_1;
        case 10:
            return SPECIAL_YOM_KIPPUR;
        case 15:
            return SPECIAL_SUKKOT_1;
        case 22:
            // Israel keeps the rejoicing of the Torah on the eighth day itself.
            return diaspora ? SPECIAL_SHMINI_ATZERET : SPECIAL_SIMCHAT_TORAH;
        case 23:
            return diaspora ? SPECIAL_SIMCHAT_TORAH : SPECIAL_NONE;
        default:
            break;
        }
        // The middle days; the maftir names the day's offerings, abroad
        // those of the day before too.
        const int first = diaspora ? 17 : 16;
        if (date.day >= first && date.day <= 21) {
            *variant = date.day - first;
            return SPECIAL_SUKKOT_CHOL_HAMOED;
        }
        return SPECIAL_NONE;
    }
    if (date.month == NISAN) {
        if (date.day == 15)
            return SPECIAL_PESACH_1;
        if (date.day >= (diaspora ? 17 : 16) && date.day <= 20)
            return SPECIAL_PESACH_CHOL_HAMOED;
        if (date.day == 21)
            return SPECIAL_PESACH_7;
        if (date.day == 22 && diaspora)
            return SPECIAL_PESACH_8;
        return SPECIAL_NONE;
    }
    if (date.month == SIVAN && date.day == 7 && diaspora)
        return SPECIAL_SHAVUOT_2;
    return SPECIAL_NONE;
}

// The special Sabbaths of the calendar, each named by its days.
static int SpecialSabbathOf(const HebrewDate& date, SabbathReading reading)
{
    const int m = date.month, d = date.day;
    // Shuva: between the new year and Yom Kippur.
    if (m == TISHREI && d >= 3 && d <= 9 && reading.second == 0) {
        if (reading.first == VAYEILECH)
            return SPECIAL_SHUVA_VAYEILECH;
        if (reading.first == HAAZINU)
            return SPECIAL_SHUVA_HAAZINU;
    }
    // Chanukah: from 25 Kislev, eight days; its sixth day is always a new moon.
    if ((m == KISLEV && d >= 25) || (m == TEVET && d <= 3)) {
        const int kislevDays = HebrewMonthLength(date.year, KISLEV);
        const int chanukahDay = m == KISLEV ? d - 24 : kislevDays - 24 + d;
        if (chanukahDay <= 8) {
            if (d == 30 || d == 1)
                return SPECIAL_CHANUKAH_ROSH_CHODESH;
            return chanukahDay == 7 ? SPECIAL_CHANUKAH_7
                   : chanukahDay == 8 ? SPECIAL_CHANUKAH_8
                                      : SPECIAL_CHANUKAH_1 + chanukahDay - 1;
        }
    }
    // The four before Pesach, counted in (the second) Adar: Shekalim on or
    // before its first day, Zachor before Purim, HaChodesh on or before 1
    // Nisan, Parah the week before it; then HaGadol before Pesach.
    const int adarLast = HebrewMonthLength(date.year, ADAR);
    const int beforeAdar = IsHebrewLeapYear(date.year) ? ADAR_I : SHEVAT;
    if ((m == beforeAdar && d >= 25) || (m == ADAR && d == 1))
        return SPECIAL_SHEKALIM;
    if (m == ADAR && d >= 8 && d <= 13)
        return SPECIAL_ZACHOR;
    if ((m == ADAR && d >= adarLast - 5) || (m == NISAN && d == 1))
        return SPECIAL_HACHODESH;
    if (m == ADAR && d >= adarLast - 12)
        return SPECIAL_PARAH;
    if (m == NISAN && d >= 8 && d <= 14)
        return SPECIAL_HAGADOL;
    return SPECIAL_NONE;
}

int SpecialOnSabbath(long day, SabbathReading reading, int* roshChodesh)
{
    *roshChodesh = 0;
    if (reading.first < 1 || reading.first > PORTION_COUNT)
        return SPECIAL_NONE;
    const HebrewDate date = HebrewDateOf(day);
    if (date.year == 0)
        return SPECIAL_NONE;
    *roshChodesh = date.day == 30 || (date.day == 1 && date.month != TISHREI) ? 1 : 0;
    const int special = SpecialSabbathOf(date, reading);
    if (special != SPECIAL_NONE)
        return special;
    const bool alone = reading.second == 0;
    const int d = date.day;
    if (reading.first == PINCHAS && alone && d > 17)
        return SPECIAL_PINCHAS_AFTER_TAMMUZ_17;
    if (*roshChodesh) {
        const bool masei = (reading.first == MASEI && alone) || (reading.first == MATOT && reading.second == MASEI);
        return masei ? SPECIAL_MASEI_ROSH_CHODESH : SPECIAL_ROSH_CHODESH;
    }
    // Re'eh on the new moon of Elul put off its haftarah to Ki Teitzei's week.
    if (reading.first == KI_TEITZEI && alone && d == 14)
        return SPECIAL_KI_TEITZEI_WITH_REEH;
    // Achrei Mot read another haftarah the week before.
    if (reading.first == KEDOSHIM && alone && (d == 26 || d == 28 || d == 6))
        return SPECIAL_KEDOSHIM_AFTER_SPECIAL;
    // The eve of a new moon; in Av the consolation wins.
    if (date.month != AV && d == 29)
        return SPECIAL_MACHAR_CHODESH;
    return SPECIAL_NONE;
}
