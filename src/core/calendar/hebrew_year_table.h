#pragma once

#include <array>

// Year starts and month lengths of the Hebrew years the app meets, computed
// once: the plain formulas recompute several year starts for every month
// length, and the streak converts thousands of dates on every tick.
namespace tirvanel::detail {

struct HebrewYearInfo {
    double tishri1 = 0;                 // Julian Day of 1 Tishri
    int days = 0;                       // length of the year
    std::array<int, 14> monthDays{};    // by month number 1..13, as the formula gives it
    std::array<int, 14> monthOffset{};  // days from 1 Tishri to the 1st of each month
};

// Years 3000 to 7000 (civil 761 BC to AD 3240); nullptr outside them.
const HebrewYearInfo* cachedHebrewYear(int year);

}  // namespace tirvanel::detail
