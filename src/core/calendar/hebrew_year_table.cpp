/*
 * Precomputes the start, length and month layout of a fixed span of Hebrew years in one pass and
 * then answers lookups by indexing. The start delays are collected first, because a year's start
 * depends on the delays of its neighbours, and a year's length is the gap to the next start.
 * Outside the span the lookup gives null, and jewish_date.cpp then turns to the formulas.
 */
#include "core/calendar/hebrew_year_table.h"

#include "core/calendar/hebrew_formulas.h"

#include <vector>

namespace tirvanel::detail {
namespace {

constexpr int kFirstYear = 3000;
constexpr int kLastYear = 7000;

// The same rules as formulas::hebrewMonthDays, fed with a year length that is
// already known.
int monthDays(int month, bool leap, int yearDays) {
    switch (month) {
        case 2:
        case 4:
        case 6:
        case 10:
        case 13:
            return 29;
        case 12:
            return leap ? 30 : 29;
        // The last digit of the year length decides months 8 and 9: 355 or 385 days gives both 30,
        // 353 or 383 gives both 29, and 354 or 384 gives 29 and 30.
        case 8:
            return yearDays % 10 == 5 ? 30 : 29;
        case 9:
            return yearDays % 10 == 3 ? 29 : 30;
        default:
            return 30;
    }
}

std::vector<HebrewYearInfo> buildTable() {
    // Start delays of every year from kFirstYear - 1 to kLastYear + 2, each computed once.
    std::vector<long long> delay;
    // A start needs the delays on both sides of its year, and the last length needs the start of
    // kLastYear + 1, hence one extra year below and two above.
    for (int year = kFirstYear - 1; year <= kLastYear + 2; ++year) {
        delay.push_back(formulas::yearStartDelay(year));
    }
    const auto delayOf = [&](int year) { return delay[year - (kFirstYear - 1)]; };
    const auto tishri1 = [&](int year) {
        const long long last = delayOf(year - 1);
        const long long present = delayOf(year);
        const long long next = delayOf(year + 1);
        const int adjacent = next - present == 356 ? 2 : (present - last == 382 ? 1 : 0);
        return 347995.5 + static_cast<double>(present) + adjacent + 2;
    };

    std::vector<HebrewYearInfo> table;
    table.reserve(kLastYear - kFirstYear + 1);
    double start = tishri1(kFirstYear);
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const double nextStart = tishri1(year + 1);
        HebrewYearInfo info;
        info.tishri1 = start;
        info.days = static_cast<int>(nextStart - start);
        const bool leap = formulas::hebrewLeap(year);
        for (int month = 1; month <= 13; ++month) {
            info.monthDays[month] = monthDays(month, leap, info.days);
        }
        // Tishri onwards first, then Nisan onwards, in the formula's order.
        const int months = leap ? 13 : 12;
        int offset = 0;
        // Month 13 gets an entry in common years too but adds no days, so it shares its offset
        // with Nisan: in a 354-day year both lie 177 days after 1 Tishri.
        for (int month = 7; month <= 13; ++month) {
            info.monthOffset[month] = offset;
            if (month <= months) {
                offset += info.monthDays[month];
            }
        }
        for (int month = 1; month <= 6; ++month) {
            info.monthOffset[month] = offset;
            offset += info.monthDays[month];
        }
        table.push_back(info);
        start = nextStart;
    }
    return table;
}

}  // namespace

const HebrewYearInfo* cachedHebrewYear(int year) {
    // Built once, on first use; static initialisation makes it safe from any thread.
    static const std::vector<HebrewYearInfo> table = buildTable();
    if (year < kFirstYear || year > kLastYear) {
        return nullptr;
    }
    return &table[year - kFirstYear];
}

}  // namespace tirvanel::detail
