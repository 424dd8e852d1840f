#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <functional>

namespace tirvanel {

// The Hebrew months in declaration order. `adar` is the single Adar of a
// common year; `adarI` and `adarII` are the two Adars of a leap year.
enum class JewishMonth {
    none,
    tishri,
    cheshvan,
    kislev,
    tevet,
    shevat,
    adar,
    nisan,
    iyyar,
    sivan,
    tammuz,
    av,
    elul,
    adarI,
    adarII
};

// The Latin name shown to English readers ("Tishri", "AdarII"); `none` gives "None".
QString npmName(JewishMonth month);
// The Hebrew name ("תשרי", "אדר ב"); `none` gives "ללא".
QString jewishMonthInHebrew(JewishMonth month);
// The member whose Latin name equals `name` exactly (case-sensitive); `none` otherwise.
JewishMonth jewishMonthFromNpmName(QStringView name);

// A Hebrew date: day 1 to 30, month and year (anno mundi).
struct BasicJewishDate {
    int day = 0;
    JewishMonth month = JewishMonth::none;
    int year = 0;

    bool operator==(const BasicJewishDate&) const = default;
    // "15 Shevat 5785"
    QString toString() const;
};

// A Hebrew date that also knows its month's position in the year's months in
// Tishri order (`getJewishMonthsInOrder`). Comparing two JewishDates compares all
// four fields; comparing with a plain BasicJewishDate compares day, month and year.
struct JewishDate : BasicJewishDate {
    int monthIndex = 0;

    bool operator==(const JewishDate& other) const {
        return BasicJewishDate::operator==(other) && monthIndex == other.monthIndex;
    }
};

size_t qHash(const BasicJewishDate& date, size_t seed = 0) noexcept;
size_t qHash(const JewishDate& date, size_t seed = 0) noexcept;

// Civil and Hebrew (year, month, day). Hebrew months are numbered from Nisan = 1
// to Adar II = 13, Tishri being 7.
struct Ymd {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const Ymd&) const = default;
};

// Julian Day numbers are doubles whose fraction is .5 at civil midnight.
double gregorianToJd(int year, int month, int day);
Ymd jdToGregorian(double jd);
// A day beyond the month's length runs on into the following days.
double hebrewToJd(int year, int month, int day);
Ymd jdToHebrew(double jd);
int hebrewMonthDays(int year, int month);

bool hebrewLeap(int year);
int hebrewYearMonths(int year);  // 12 or 13
int hebrewYearDays(int year);    // 353..355 or 383..385
long long calculateHebrewYearStartDelay(int year);
int calculateHebrewYearAdjacentDelay(int year);

// The same years as `hebrewLeap`, by the 19-year cycle.
bool isLeapYear(int year);
// 1 = Nisan ... 12 = Adar (Adar I in a leap year), 13 = Adar II; `none` outside 0..13.
JewishMonth getJewishMonthByIndex(int monthNumber, int year);
int getIndexByJewishMonth(JewishMonth month);
// The months of `year` in Tishri order, headed by `none`.
QList<JewishMonth> getJewishMonthsInOrder(int year);

JewishDate toJewishDate(QDate civil);
QDate toGregorianDate(const BasicJewishDate& date);
int calcDaysInMonth(int year, JewishMonth month);

}  // namespace tirvanel

template <>
struct std::hash<tirvanel::BasicJewishDate> {
    size_t operator()(const tirvanel::BasicJewishDate& date) const noexcept {
        return tirvanel::qHash(date);
    }
};

template <>
struct std::hash<tirvanel::JewishDate> {
    size_t operator()(const tirvanel::JewishDate& date) const noexcept {
        return tirvanel::qHash(date);
    }
};
