#pragma once

#include "core/calendar/jewish_date.h"

#include <QString>
#include <optional>
#include <vector>

namespace tirvanel {

// A row of a holiday table. Rows carry no year: a row matches every year.
struct Holiday {
    int day = 0;
    JewishMonth month = JewishMonth::none;
    QString name;        // English
    QString hebrewName;  // Hebrew

    bool operator==(const Holiday&) const = default;
};

// How a fast moves when its date falls on Shabbos: `postponed` to the next day,
// `advanced` two days earlier (to Thursday).
enum class TzomShift { postponed, advanced };

// A fast: a holiday row with the way it moves off Shabbos, if it does.
struct Tzom : Holiday {
    std::optional<TzomShift> shift;

    bool operator==(const Tzom&) const = default;
};

// The fast observed on a date: its English name and the shift applied this
// year (none when the fast is on its own date).
struct TzomInfo {
    QString name;
    std::optional<TzomShift> shift;

    bool operator==(const TzomInfo&) const = default;
};

// The tables. The Yom Tov rows of both regions, the diaspora's extra rows, the
// eves of Yom Tov (one list for both regions), Chol HaMoed of each region,
// Purim, and the fasts, each in its fixed order.
const std::vector<Holiday>& yomTovRows();
const std::vector<Holiday>& diasporaYomTovRows();
const std::vector<Holiday>& erevYomTovRows();
const std::vector<Holiday>& cholHaMoedRows(bool diaspora);
const std::vector<Holiday>& purimRows();
const std::vector<Tzom>& tzomRows();
// 25 Kislev to 2 Tevet, and 3 Tevet when Kislev of `year` has 29 days.
std::vector<Holiday> chanukahRows(int year);

// A new list: the Yom Tov rows, with the diaspora's rows appended when asked.
std::vector<Holiday> getYomTovList(bool diaspora);
// The rows of `list`, in list order, with the date's day and month (the year is ignored).
std::vector<Holiday> getHolidaysForDate(const BasicJewishDate& date,
                                        const std::vector<Holiday>& list);
bool isDateInHolidayList(const BasicJewishDate& date, const std::vector<Holiday>& list);

// Saturday and Friday of the civil date that `toGregorianDate` gives (so a
// 30th of a 29-day month answers for the 1st of the next month).
bool isShabbat(const BasicJewishDate& date);
bool isErevShabbat(const BasicJewishDate& date);

bool isYomTov(const BasicJewishDate& date, bool diaspora);
// No eve is known for the second days of the diaspora.
bool isErevYomTov(const BasicJewishDate& date);
bool isCholHaMoed(const BasicJewishDate& date, bool diaspora);
// Against the Chanukah rows of the date's own year.
bool isChanukah(const BasicJewishDate& date);
// Purim and Shushan Purim, in Adar of a common year and Adar II of a leap year.
bool isPurim(const BasicJewishDate& date);

// The day of the month on which `tzom` is observed in `year`.
int observedDay(const Tzom& tzom, int year);
// The fast observed on `date`, or none.
std::optional<TzomInfo> getTzomInfo(const BasicJewishDate& date);

}  // namespace tirvanel
