/*
 * Converts civil and Hebrew dates into each other by way of a Julian day number, in which midnight
 * ends in .5. Each calendar has one function to that number and one back, and the QDate functions
 * at the end join them. A Hebrew year's start is computed from the mean length of the months; the
 * distance between two starts gives the year's length, and that gives the lengths of its variable
 * months. Hebrew months are numbered from Nisan = 1 although the year begins with month 7, so
 * months 1 to 6 come last.
 */
#include "core/calendar/hebrew_formulas.h"

#include <cmath>

namespace tirvanel::formulas {
namespace {

long long floorDiv(long long a, long long b) {
    const long long q = a / b;
    // C++ division rounds towards zero, so a quotient with mixed signs is lowered by one: -7 / 2
    // gives -4, not -3.
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

long long floorMod(long long a, long long b) {
    // For a positive b the result lies in 0 to b - 1, also for a negative a: floorMod(-1, 19) is
    // 18.
    return a - b * floorDiv(a, b);
}

bool gregorianLeap(int year) {
    return year % 4 == 0 && !(year % 100 == 0 && year % 400 != 0);
}

// Years this far out cannot come from a civil date the app handles; clamping
// the estimate keeps the double-to-int conversion defined.
int clampedYear(double year) {
    constexpr double kLimit = 100'000'000.0;
    return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, year)));
}

}  // namespace

double gregorianToJd(int year, int month, int day) {
    const double y = year - 1.0;
    // The month term counts February as 30 days, so later months give back 1 day in a leap year
    // and 2 otherwise: 1 March of a common year gives floor(61.58 - 2 + 1) = 60, its 60th day.
    const double c = month <= 2 ? 0 : (gregorianLeap(year) ? -1 : -2);
    return 1721424.5 + 365 * y + std::floor(y / 4) - std::floor(y / 100) + std::floor(y / 400) +
           std::floor((367.0 * month - 362) / 12 + c + day);
}

Ymd jdToGregorian(double jd) {
    // Moves any time of day back to its midnight: noon, 2451545.0, becomes 2451544.5, which is 1
    // January 2000.
    const double w = std::floor(jd - 0.5) + 0.5;
    const double e = w - 1721425.5;
    // Takes off whole cycles of 400, 100 and 4 years and then single years, each from the
    // remainder of the last.
    const double q = std::floor(e / 146097);
    const double r1 = e - 146097 * q;
    const double c = std::floor(r1 / 36524);
    const double r2 = r1 - 36524 * c;
    const double f = std::floor(r2 / 1461);
    const double r3 = r2 - 1461 * f;
    const double k = std::floor(r3 / 365);
    double yearValue = 400 * q + 100 * c + 4 * f + k;
    // A count of 4 occurs only on the last day of a leap year that ends a cycle, such as 31
    // December 2000; that year is already counted, so nothing is added.
    if (c != 4 && k != 4) {
        yearValue += 1;
    }
    const int year = clampedYear(yearValue);
    const double yearDay = w - gregorianToJd(year, 1, 1);
    // The reverse of the February correction in gregorianToJd(). For 1 March of a common year
    // yearDay is 59 and adj 2, so the month is floor(1105 / 367) = 3.
    const int adj = w < gregorianToJd(year, 3, 1) ? 0 : (gregorianLeap(year) ? 1 : 2);
    const int month = static_cast<int>(std::floor(((yearDay + adj) * 12 + 373) / 367));
    const int day = static_cast<int>(std::round(w - gregorianToJd(year, month, 1) + 1));
    return {year, month, day};
}

bool hebrewLeap(int year) {
    // True for 7 years in each 19: 5784 leaves 0 and is a leap year, 5785 leaves 7 and is not.
    return floorMod(7LL * year + 1, 19) < 7;
}

int hebrewYearMonths(int year) {
    return hebrewLeap(year) ? 13 : 12;
}

long long yearStartDelay(int year) {
    // Counts the months before the year, then adds up 29 days and 13753 of 25920 parts for each.
    // For 5785 that is 71539 months and day 2112589.
    const long long months = floorDiv(235LL * year - 234, 19);
    const long long parts = 12084 + 13753 * months;
    const long long day = 29 * months + floorDiv(parts, 25920);
    // Moves the start on by a day when it would fall on a Sunday, Wednesday or Friday.
    return floorMod(3 * (day + 1), 7) < 3 ? day + 1 : day;
}

int yearAdjacentDelay(int year) {
    const long long last = yearStartDelay(year - 1);
    const long long present = yearStartDelay(year);
    const long long next = yearStartDelay(year + 1);
    // A year of 356 days is too long, so its start moves by 2, leaving 354; a preceding year of
    // 382 is too short, so a move of 1 makes it 383.
    if (next - present == 356) {
        return 2;
    }
    return present - last == 382 ? 1 : 0;
}

double hebrewToJd(int year, int month, int day) {
    double jd =
        347995.5 + static_cast<double>(yearStartDelay(year)) + yearAdjacentDelay(year) + day + 1;
    // Months 1 to 6 follow month 7 through the last one of the same year, so all of those are
    // added first.
    if (month < 7) {
        const int months = hebrewYearMonths(year);
        for (int m = 7; m <= months; ++m) {
            jd += hebrewMonthDays(year, m);
        }
        for (int m = 1; m < month; ++m) {
            jd += hebrewMonthDays(year, m);
        }
    } else {
        for (int m = 7; m < month; ++m) {
            jd += hebrewMonthDays(year, m);
        }
    }
    return jd;
}

int hebrewYearDays(int year) {
    // Both calls ask for month 7, for which hebrewToJd() adds no month lengths. This ends the
    // recursion, since hebrewMonthDays() itself calls this function.
    return static_cast<int>(hebrewToJd(year + 1, 7, 1) - hebrewToJd(year, 7, 1));
}

int hebrewMonthDays(int year, int month) {
    switch (month) {
        case 2:
        case 4:
        case 6:
        case 10:
        case 13:
            return 29;
        case 12:
            return hebrewLeap(year) ? 30 : 29;
        case 8:
            // Only a year of 355 or 385 days lengthens month 8, and only one of 353 or 383
            // shortens month 9.
            return hebrewYearDays(year) % 10 == 5 ? 30 : 29;
        case 9:
            return hebrewYearDays(year) % 10 == 3 ? 29 : 30;
        default:
            return 30;
    }
}

Ymd jdToHebrew(double jd) {
    const double j = std::floor(jd) + 0.5;
    // The estimate from the mean year length is lowered by one, so the loop only has to step
    // forward.
    int year = clampedYear(std::floor((j - 347995.5) * 98496 / 35975351) - 1);
    while (j >= hebrewToJd(year + 1, 7, 1)) {
        ++year;
    }
    // Starting at 1 or 7 by the side of 1 Nisan means the month only counts up and never has to
    // wrap from the last month to 1.
    int month = j >= hebrewToJd(year, 1, 1) ? 1 : 7;
    while (j > hebrewToJd(year, month, hebrewMonthDays(year, month))) {
        ++month;
    }
    const int day = static_cast<int>(std::round(j - hebrewToJd(year, month, 1) + 1));
    return {year, month, day};
}

int astronomicalYear(QDate civil) {
    // QDate has no year 0, but the formulas do: -1 becomes 0 and -2 becomes -1. civilDate()
    // reverses this.
    return civil.year() < 0 ? civil.year() + 1 : civil.year();
}

QDate civilDate(const Ymd& astronomical) {
    const int year = astronomical.year <= 0 ? astronomical.year - 1 : astronomical.year;
    return QDate(year, astronomical.month, astronomical.day);
}

JewishDate toJewishDate(QDate civil) {
    if (!civil.isValid()) {
        return {};
    }
    const Ymd hebrew =
        jdToHebrew(gregorianToJd(astronomicalYear(civil), civil.month(), civil.day()));
    JewishDate date;
    date.day = hebrew.day;
    date.month = getJewishMonthByIndex(hebrew.month, hebrew.year);
    date.year = hebrew.year;
    // The position in the year's own order of months, unlike hebrew.month, which counts from
    // Nisan.
    date.monthIndex = static_cast<int>(getJewishMonthsInOrder(hebrew.year).indexOf(date.month));
    return date;
}

QDate toGregorianDate(const BasicJewishDate& date) {
    // 1 Tishrei 5785 is day 2460586.5, which comes back as 3 October 2024.
    return civilDate(
        jdToGregorian(hebrewToJd(date.year, getIndexByJewishMonth(date.month), date.day)));
}

}  // namespace tirvanel::formulas
