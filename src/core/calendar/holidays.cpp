/*
 * Answers which festivals, eves and fasts fall on a Hebrew date by comparing its day and month
 * with fixed tables. Most questions are a linear search through one or two of those tables and
 * ignore the year. The year matters in three places: Chanukah depends on the length of Kislev,
 * Shabbos and its eve need the civil weekday, and a fast may move off Shabbos. The fixed tables
 * are handed out by reference, while the lists made for a year, a region or a date are new vectors
 * owned by the caller.
 */
#include "core/calendar/holidays.h"

#include <algorithm>

namespace tirvanel {
namespace {

using M = JewishMonth;

Holiday row(int day, JewishMonth month, const char16_t* name, const char16_t* hebrewName) {
    return Holiday{day, month, QString::fromUtf16(name), QString::fromUtf16(hebrewName)};
}

Tzom fast(int day, JewishMonth month, const char16_t* name, const char16_t* hebrewName,
          std::optional<TzomShift> shift) {
    Tzom tzom;
    // Only the Holiday part is assigned here, through the base reference; the shift is a member of
    // Tzom and is set separately.
    static_cast<Holiday&>(tzom) = row(day, month, name, hebrewName);
    tzom.shift = shift;
    return tzom;
}

std::vector<Holiday> cholHaMoed(std::initializer_list<int> tishriDays,
                                std::initializer_list<int> nisanDays) {
    std::vector<Holiday> rows;
    for (int day : tishriDays) {
        rows.push_back(row(day, M::tishri, u"Chol HaMoed", u"חול המועד"));
    }
    for (int day : nisanDays) {
        rows.push_back(row(day, M::nisan, u"Chol HaMoed", u"חול המועד"));
    }
    return rows;
}

bool matches(const BasicJewishDate& date, const Holiday& holiday) {
    return holiday.day == date.day && holiday.month == date.month;
}

}  // namespace

// The tables are built once, on first use, and only read afterwards.

const std::vector<Holiday>& yomTovRows() {
    static const std::vector<Holiday> rows{
        row(1, M::tishri, u"Rosh Hashanah", u"ראש השנה"),
        row(2, M::tishri, u"Rosh Hashanah", u"ראש השנה"),
        row(10, M::tishri, u"Yom Kippur", u"יום הכיפורים"),
        row(15, M::tishri, u"Sukkot", u"סוכות"),
        row(22, M::tishri, u"Simchat Torah", u"שמחת תורה"),
        row(15, M::nisan, u"Pesach", u"פסח"),
        row(21, M::nisan, u"Shevii Shel Pesach", u"שביעי של פסח"),
        row(6, M::sivan, u"Shavuot", u"שבועות"),
    };
    return rows;
}

const std::vector<Holiday>& diasporaYomTovRows() {
    static const std::vector<Holiday> rows{
        row(16, M::tishri, u"Sukkot", u"סוכות"),
        row(23, M::tishri, u"Simchat Torah", u"שמחת תורה"),
        row(16, M::nisan, u"Pesach", u"פסח"),
        row(22, M::nisan, u"Acharon Shel Pesach", u"אחרון של פסח"),
        row(7, M::sivan, u"Shavuot", u"שבועות"),
    };
    return rows;
}

// 29 Elul can stand for the eve of Rosh Hashanah in every year because Elul has 29 days in all of
// them.
const std::vector<Holiday>& erevYomTovRows() {
    static const std::vector<Holiday> rows{
        row(29, M::elul, u"Erev Rosh Hashanah", u"ערב ראש השנה"),
        row(9, M::tishri, u"Erev Yom Kippur", u"ערב יום הכיפורים"),
        row(14, M::tishri, u"Erev Sukkot", u"ערב סוכות"),
        row(21, M::tishri, u"Erev Simchat Torah", u"ערב שמחת תורה"),
        row(14, M::nisan, u"Erev Pesach", u"ערב פסח"),
        row(20, M::nisan, u"Erev Shvi'i Shel Pesach", u"ערב שביעי של פסח"),
        row(5, M::sivan, u"Erev Shavuot", u"ערב שבועות"),
    };
    return rows;
}

// The diaspora lists start a day later, at 17, because 16 Tishri and 16 Nisan are Yom Tov there
// and stand in diasporaYomTovRows instead. 21 Tishri is in both lists and is also an eve in
// erevYomTovRows, so the two answers can be true together.
const std::vector<Holiday>& cholHaMoedRows(bool diaspora) {
    static const std::vector<Holiday> israel =
        cholHaMoed({16, 17, 18, 19, 20, 21}, {16, 17, 18, 19, 20});
    static const std::vector<Holiday> outside = cholHaMoed({17, 18, 19, 20, 21}, {17, 18, 19, 20});
    return diaspora ? outside : israel;
}

const std::vector<Holiday>& purimRows() {
    static const std::vector<Holiday> rows{
        row(14, M::adar, u"Purim", u"פורים"),
        row(15, M::adar, u"Shushan Purim", u"שושן פורים"),
        row(14, M::adarII, u"Purim", u"פורים"),
        row(15, M::adarII, u"Shushan Purim", u"שושן פורים"),
    };
    return rows;
}

// A row with no shift is observed on its own date whatever the weekday, so Yom Kippur stays on
// Shabbos. The English names are more than display text: learning_calendar.cpp recognises Tisha
// BeAv by comparing the name, so the two must change together.
const std::vector<Tzom>& tzomRows() {
    using S = TzomShift;
    static const std::vector<Tzom> rows{
        fast(3, M::tishri, u"Tzom Gdalia", u"צום גדליה", S::postponed),
        fast(10, M::tishri, u"Yom Kippur", u"יום הכיפורים", std::nullopt),
        fast(10, M::tevet, u"Asara BeTevet", u"עשרה בטבת", std::nullopt),
        fast(13, M::adar, u"Taanit Esther", u"תענית אסתר", S::advanced),
        fast(13, M::adarII, u"Taanit Esther", u"תענית אסתר", S::advanced),
        fast(14, M::nisan, u"Taanit Bechorot", u"תענית בכורות", S::advanced),
        fast(17, M::tammuz, u"Shiva Asar BeTamuz", u"שבעה עשר בתמוז", S::postponed),
        fast(9, M::av, u"Tisha BeAv", u"תשעה באב", S::postponed),
    };
    return rows;
}

// Eight days are real in either case: six in Kislev and two in Tevet, or five and three when
// Kislev has 29 days. The row for 30 Kislev is kept in a short year as well, which makes nine
// rows, but no converted date of that year matches it.
std::vector<Holiday> chanukahRows(int year) {
    std::vector<Holiday> rows;
    const auto add = [&](int day, JewishMonth month) {
        rows.push_back(row(day, month, u"Chanukah", u"חנוכה"));
    };
    for (int day = 25; day <= 30; ++day) {
        add(day, M::kislev);
    }
    add(1, M::tevet);
    add(2, M::tevet);
    if (calcDaysInMonth(year, M::kislev) == 29) {
        add(3, M::tevet);
    }
    return rows;
}

// The diaspora rows follow all the common ones, so the combined list is not in calendar order: 16
// Tishri comes after 6 Sivan.
std::vector<Holiday> getYomTovList(bool diaspora) {
    std::vector<Holiday> list = yomTovRows();
    if (diaspora) {
        const auto& extra = diasporaYomTovRows();
        list.insert(list.end(), extra.begin(), extra.end());
    }
    return list;
}

std::vector<Holiday> getHolidaysForDate(const BasicJewishDate& date,
                                        const std::vector<Holiday>& list) {
    std::vector<Holiday> found;
    std::copy_if(list.begin(), list.end(), std::back_inserter(found),
                 [&](const Holiday& holiday) { return matches(date, holiday); });
    return found;
}

bool isDateInHolidayList(const BasicJewishDate& date, const std::vector<Holiday>& list) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Holiday& holiday) { return matches(date, holiday); });
}

bool isShabbat(const BasicJewishDate& date) {
    return toGregorianDate(date).dayOfWeek() == Qt::Saturday;
}

bool isErevShabbat(const BasicJewishDate& date) {
    return toGregorianDate(date).dayOfWeek() == Qt::Friday;
}

bool isYomTov(const BasicJewishDate& date, bool diaspora) {
    // The same answer as searching getYomTovList(diaspora), without building it.
    return isDateInHolidayList(date, yomTovRows()) ||
           (diaspora && isDateInHolidayList(date, diasporaYomTovRows()));
}

bool isErevYomTov(const BasicJewishDate& date) {
    return isDateInHolidayList(date, erevYomTovRows());
}

bool isCholHaMoed(const BasicJewishDate& date, bool diaspora) {
    return isDateInHolidayList(date, cholHaMoedRows(diaspora));
}

bool isChanukah(const BasicJewishDate& date) {
    // The rows of chanukahRows(date.year), checked without building them.
    if (date.month == M::kislev) {
        // Day 30 is accepted without looking at the month's length, which keeps the answer equal
        // to a search of the rows.
        return date.day >= 25 && date.day <= 30;
    }
    if (date.month == M::tevet) {
        return date.day == 1 || date.day == 2 ||
               (date.day == 3 && calcDaysInMonth(date.year, M::kislev) == 29);
    }
    return false;
}

bool isPurim(const BasicJewishDate& date) {
    return isDateInHolidayList(date, purimRows());
}

// The weekday is worked out only for fasts that can move. When 9 Av is Shabbos the result is 10;
// when 13 Adar is Shabbos it is 11, the Thursday before. With the days in tzomRows the result
// never leaves the fast's own month, and getTzomInfo relies on that when it compares months first.
int observedDay(const Tzom& tzom, int year) {
    if (!tzom.shift || !isShabbat(BasicJewishDate{tzom.day, tzom.month, year})) {
        return tzom.day;
    }
    return *tzom.shift == TzomShift::postponed ? tzom.day + 1 : tzom.day - 2;
}

std::optional<TzomInfo> getTzomInfo(const BasicJewishDate& date) {
    for (const Tzom& tzom : tzomRows()) {
        if (tzom.month != date.month) {
            continue;
        }
        const int observed = observedDay(tzom, date.year);
        // The observed day is compared, not the nominal one. With 9 Av on Shabbos, 9 Av gives none
        // and 10 Av gives Tisha BeAv marked postponed. A failed comparison moves on to the next
        // row because Tishri holds two fasts.
        if (observed == date.day) {
            return TzomInfo{tzom.name, observed == tzom.day ? std::nullopt : tzom.shift};
        }
    }
    return std::nullopt;
}

}  // namespace tirvanel
