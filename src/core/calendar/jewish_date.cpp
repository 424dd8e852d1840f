/*
 * Converts between civil and Hebrew dates and names the Hebrew months. A civil date becomes a
 * Julian Day, then a Hebrew year, month number and day, and finally a JewishMonth with its
 * position in the year; the way back runs through the same steps in reverse. Hebrew year starts
 * and month lengths come from the year table when it covers the year and from the formulas
 * otherwise, so callers see no limit at the table's edges. Month numbers count from Nisan although
 * the year begins at Tishri, and many of the steps below follow from that.
 */
#include "core/calendar/jewish_date.h"

#include "core/calendar/hebrew_formulas.h"
#include "core/calendar/hebrew_year_table.h"

#include <array>
#include <cmath>

namespace tirvanel {
namespace {

struct MonthNames {
    const char16_t* latin;
    const char16_t* hebrew;
};

// In declaration order of JewishMonth.
constexpr std::array<MonthNames, 15> kMonthNames{{
    {u"None", u"ללא"},
    {u"Tishri", u"תשרי"},
    {u"Cheshvan", u"חשון"},
    {u"Kislev", u"כסלו"},
    {u"Tevet", u"טבת"},
    {u"Shevat", u"שבט"},
    {u"Adar", u"אדר"},
    {u"Nisan", u"ניסן"},
    {u"Iyyar", u"אייר"},
    {u"Sivan", u"סיון"},
    {u"Tammuz", u"תמוז"},
    {u"Av", u"אב"},
    {u"Elul", u"אלול"},
    {u"AdarI", u"אדר א"},
    {u"AdarII", u"אדר ב"},
}};

// The enum value is the index, so the table must keep the enum's order; a value beyond it reads as
// None.
const MonthNames& namesOf(JewishMonth month) {
    const auto position = static_cast<size_t>(month);
    return kMonthNames[position < kMonthNames.size() ? position : 0];
}

// By month number, Nisan = 1.
constexpr std::array<JewishMonth, 14> kMonthByNumber{
    JewishMonth::none,     JewishMonth::nisan,  JewishMonth::iyyar, JewishMonth::sivan,
    JewishMonth::tammuz,   JewishMonth::av,     JewishMonth::elul,  JewishMonth::tishri,
    JewishMonth::cheshvan, JewishMonth::kislev, JewishMonth::tevet, JewishMonth::shevat,
    JewishMonth::adar,     JewishMonth::adarII};

// Position in getJewishMonthsInOrder without building the list.
int monthIndexOf(JewishMonth month, int year) {
    const bool leap = isLeapYear(year);
    // An Adar the year does not have gives -1, as a failed list search would. Nisan has the enum
    // value 7, which is its position in a common year; in a leap year the second Adar pushes it to
    // 8.
    switch (month) {
        case JewishMonth::none:
            return 0;
        case JewishMonth::tishri:
        case JewishMonth::cheshvan:
        case JewishMonth::kislev:
        case JewishMonth::tevet:
        case JewishMonth::shevat:
            return static_cast<int>(month);
        case JewishMonth::adar:
            return leap ? -1 : 6;
        case JewishMonth::adarI:
            return leap ? 6 : -1;
        case JewishMonth::adarII:
            return leap ? 7 : -1;
        default:  // nisan .. elul
            return static_cast<int>(month) + (leap ? 1 : 0);
    }
}

}  // namespace

QString npmName(JewishMonth month) {
    return QString::fromUtf16(namesOf(month).latin);
}

QString jewishMonthInHebrew(JewishMonth month) {
    return QString::fromUtf16(namesOf(month).hebrew);
}

JewishMonth jewishMonthFromNpmName(QStringView name) {
    // `none` has a Latin name of its own but is never found by it.
    for (size_t i = 1; i < kMonthNames.size(); ++i) {
        if (name == QStringView(kMonthNames[i].latin)) {
            return static_cast<JewishMonth>(i);
        }
    }
    return JewishMonth::none;
}

QString BasicJewishDate::toString() const {
    return QStringLiteral("%1 %2 %3").arg(day).arg(npmName(month)).arg(year);
}

size_t qHash(const BasicJewishDate& date, size_t seed) noexcept {
    return qHashMulti(seed, date.day, static_cast<int>(date.month), date.year);
}

// Equality of two JewishDates includes monthIndex, so the hash does too. A JewishDate and a plain
// BasicJewishDate can therefore compare equal yet hash differently, and should not be mixed as
// keys.
size_t qHash(const JewishDate& date, size_t seed) noexcept {
    return qHashMulti(seed, qHash(static_cast<const BasicJewishDate&>(date)), date.monthIndex);
}

double gregorianToJd(int year, int month, int day) {
    return formulas::gregorianToJd(year, month, day);
}

Ymd jdToGregorian(double jd) {
    return formulas::jdToGregorian(jd);
}

double hebrewToJd(int year, int month, int day) {
    const detail::HebrewYearInfo* info = detail::cachedHebrewYear(year);
    // The month is checked before it indexes the 14-entry arrays. Month 0, which `none` maps to,
    // goes to the formulas along with years outside the table.
    if (info == nullptr || month < 1 || month > 13) {
        return formulas::hebrewToJd(year, month, day);
    }
    return info->tishri1 + info->monthOffset[month] + (static_cast<double>(day) - 1);
}

int hebrewMonthDays(int year, int month) {
    const detail::HebrewYearInfo* info = detail::cachedHebrewYear(year);
    if (info == nullptr || month < 1 || month > 13) {
        return formulas::hebrewMonthDays(year, month);
    }
    return info->monthDays[month];
}

Ymd jdToHebrew(double jd) {
    // The plain algorithm, over the cached year starts and month lengths.
    const double j = std::floor(jd) + 0.5;
    // Dividing the days by the mean year length of 35975351/98496, about 365.247 days, and taking
    // one off gives a year that is deliberately low, since the loop below can only move forward.
    const double estimate = std::floor((j - 347995.5) * 98496 / 35975351) - 1;
    // Written as a negation so that NaN also takes this branch; it keeps the cast to int in range.
    if (!(std::fabs(estimate) < 1e8)) {
        return formulas::jdToHebrew(jd);
    }
    int year = static_cast<int>(estimate);
    while (j >= hebrewToJd(year + 1, 7, 1)) {
        ++year;
    }
    // Months 1 to 6 form the later part of the year, so the search starts at Nisan once 1 Nisan is
    // reached and at Tishri before that. Counting up from 7 then ends by month 12, or 13 in a leap
    // year, without having to wrap round to 1.
    int month = j >= hebrewToJd(year, 1, 1) ? 1 : 7;
    while (j > hebrewToJd(year, month, hebrewMonthDays(year, month))) {
        ++month;
    }
    const int day = static_cast<int>(std::round(j - hebrewToJd(year, month, 1) + 1));
    return {year, month, day};
}

bool hebrewLeap(int year) {
    return formulas::hebrewLeap(year);
}

int hebrewYearMonths(int year) {
    return formulas::hebrewYearMonths(year);
}

int hebrewYearDays(int year) {
    const detail::HebrewYearInfo* info = detail::cachedHebrewYear(year);
    return info != nullptr ? info->days : formulas::hebrewYearDays(year);
}

long long calculateHebrewYearStartDelay(int year) {
    return formulas::yearStartDelay(year);
}

int calculateHebrewYearAdjacentDelay(int year) {
    return formulas::yearAdjacentDelay(year);
}

bool isLeapYear(int year) {
    // The remainder of a negative year is negative in C++, so 19 is added and the remainder taken
    // again: -2 becomes 17, a leap year. 5784 gives 8, also leap, and 5785 gives 9, a common year.
    switch ((year % 19 + 19) % 19) {
        case 0:
        case 3:
        case 6:
        case 8:
        case 11:
        case 14:
        case 17:
            return true;
        default:
            return false;
    }
}

JewishMonth getJewishMonthByIndex(int monthNumber, int year) {
    if (monthNumber < 0 || monthNumber > 13) {
        return JewishMonth::none;
    }
    const JewishMonth month = kMonthByNumber[static_cast<size_t>(monthNumber)];
    return month == JewishMonth::adar && isLeapYear(year) ? JewishMonth::adarI : month;
}

// The year is not known here, so `adar` and `adarI` both become 12, and `adar` paired with a leap
// year is treated as Adar I. They are handled before the search because `adarI` is not in
// kMonthByNumber.
int getIndexByJewishMonth(JewishMonth month) {
    switch (month) {
        case JewishMonth::adar:
        case JewishMonth::adarI:
            return 12;
        case JewishMonth::adarII:
            return 13;
        default:
            for (size_t n = 0; n < kMonthByNumber.size(); ++n) {
                if (kMonthByNumber[n] == month) {
                    return static_cast<int>(n);
                }
            }
            return 0;
    }
}

// The leading `none` makes list positions equal to monthIndex, with Tishri at 1.
QList<JewishMonth> getJewishMonthsInOrder(int year) {
    using M = JewishMonth;
    if (isLeapYear(year)) {
        return {M::none,   M::tishri, M::cheshvan, M::kislev, M::tevet,  M::shevat, M::adarI,
                M::adarII, M::nisan,  M::iyyar,    M::sivan,  M::tammuz, M::av,     M::elul};
    }
    return {M::none,  M::tishri, M::cheshvan, M::kislev, M::tevet, M::shevat, M::adar,
            M::nisan, M::iyyar,  M::sivan,    M::tammuz, M::av,    M::elul};
}

JewishDate toJewishDate(QDate civil) {
    if (!civil.isValid()) {
        return {};
    }
    const Ymd hebrew =
        jdToHebrew(gregorianToJd(formulas::astronomicalYear(civil), civil.month(), civil.day()));
    JewishDate date;
    date.day = hebrew.day;
    // The year is needed to name the month: number 12 is `adarI` with monthIndex 6 in a leap year,
    // but `adar`, also at 6, in a common one.
    date.month = getJewishMonthByIndex(hebrew.month, hebrew.year);
    date.year = hebrew.year;
    date.monthIndex = monthIndexOf(date.month, hebrew.year);
    return date;
}

QDate toGregorianDate(const BasicJewishDate& date) {
    return formulas::civilDate(
        jdToGregorian(hebrewToJd(date.year, getIndexByJewishMonth(date.month), date.day)));
}

// In leap year 5784 both `adar` and `adarI` give 30 and `adarII` gives 29; in a common year `adar`
// gives 29.
int calcDaysInMonth(int year, JewishMonth month) {
    return hebrewMonthDays(year, getIndexByJewishMonth(month));
}

}  // namespace tirvanel
