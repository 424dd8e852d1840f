#include "hebrew_test_support.h"

#include "core/calendar/hebrew_formulas.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// The public calendar functions answer from cached year starts and month
// lengths; they must give exactly what the plain formulas give.
namespace tirvanel {
namespace {

TEST(HebrewCache, EveryCivilDayMatchesThePlainFormulas) {
    for (QDate day = hebrew_test::kFirstDay; day <= hebrew_test::kLastDay; day = day.addDays(1)) {
        const JewishDate fast = toJewishDate(day);
        ASSERT_EQ(fast, formulas::toJewishDate(day)) << day.toString().toStdString();
        ASSERT_EQ(toGregorianDate(fast), formulas::toGregorianDate(fast));
    }
}

TEST(HebrewCache, YearAndMonthLengthsMatchThePlainFormulas) {
    // The years of the civil range, and both edges of the cached years.
    std::vector<int> years;
    for (int year = 5659; year <= 5862; ++year) {
        years.push_back(year);
    }
    for (int year : {2998, 2999, 3000, 3001, 6999, 7000, 7001, 7002, 100, 9000}) {
        years.push_back(year);
    }
    for (int year : years) {
        SCOPED_TRACE(year);
        ASSERT_EQ(hebrewYearDays(year), formulas::hebrewYearDays(year));
        // Month numbers outside 1..13 and days outside the month follow the formulas too.
        for (int month = -1; month <= 15; ++month) {
            ASSERT_EQ(hebrewMonthDays(year, month), formulas::hebrewMonthDays(year, month))
                << "month " << month;
            for (int day : {-40, 0, 1, 29, 30, 31, 400}) {
                ASSERT_EQ(hebrewToJd(year, month, day), formulas::hebrewToJd(year, month, day))
                    << "month " << month << " day " << day;
            }
        }
    }
}

TEST(HebrewCache, DaysAtTheEdgesOfTheCachedYearsMatch) {
    // Around 1 Tishri 3000, 3001, 7000 and 7001, where the lookup hands over to the formulas.
    for (int year : {3000, 3001, 7000, 7001}) {
        const double start = formulas::hebrewToJd(year, 7, 1);
        for (double jd = start - 400; jd <= start + 400; jd += 1) {
            ASSERT_EQ(jdToHebrew(jd), formulas::jdToHebrew(jd)) << jd;
            ASSERT_EQ(jdToHebrew(jd + 0.25), formulas::jdToHebrew(jd + 0.25)) << jd;
        }
    }
    for (QDate day : {QDate(-761, 9, 1), QDate(3240, 9, 1), QDate(1, 1, 1), QDate(-1, 12, 31)}) {
        for (int step = 0; step < 200; ++step, day = day.addDays(1)) {
            ASSERT_EQ(toJewishDate(day), formulas::toJewishDate(day))
                << day.toString().toStdString();
        }
    }
}

TEST(HebrewCache, FirstUseFromSeveralThreadsAgrees) {
    // Whichever thread builds the table, every thread reads the same answers.
    std::vector<std::vector<JewishDate>> seen(4);
    std::vector<std::thread> threads;
    for (auto& dates : seen) {
        threads.emplace_back([&dates] {
            for (QDate day(2020, 1, 1); day < QDate(2021, 1, 1); day = day.addDays(1)) {
                dates.push_back(toJewishDate(day));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto& dates : seen) {
        EXPECT_EQ(dates, seen.front());
    }
    EXPECT_EQ(seen.front().front(), formulas::toJewishDate(QDate(2020, 1, 1)));
}

}  // namespace
}  // namespace tirvanel
