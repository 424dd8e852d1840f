/*
 * Checks the Hebrew month pages of a streak calendar, first the page itself and then the day cells
 * on it. The page tests give streakMonthPage a kept day, today and the learnt days, and compare
 * its limits, title and blanks. The paging tests feed a page's previousStart or nextStart back in
 * as the next kept day. The cell tests pass a page and a city's LearningCalendar to
 * streakMonthDays, after their fixture has run initializeZmanim.
 */
#include "../strings/qstring_printer.h"
#include "city_by_id.h"
#include "hebrew_test_support.h"

#include "core/calendar/streak_month_grid.h"
#include "core/calendar/zmanim.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <optional>

namespace tirvanel {
namespace {

// Hebrew months around the fixed "today", Friday 13 June 2025 (17 Sivan 5785):
// 1 Nisan 5785 = 30 March, 1 Iyyar = 29 April (29 days), 1 Sivan = 28 May
// (30 days). In the leap year 5784, 1 Adar I = 10 February 2024 (30 days),
// 1 Adar II = 11 March 2024 (29 days), 1 Nisan = 9 April 2024.
const QDate kToday(2025, 6, 13);

// One row of input and expected page. An absent or invalid kept day gives today's month, and a
// kept day outside the allowed months is moved to the nearest end of that range.
struct PageCase {
    const char* name;
    std::optional<QDate> kept;
    QDate today;
    LearningDays days;
    QDate start;
    int length;
    bool canPrev;
    bool canNext;
    const char* titleHe;
    const char* titleEn;
    // Blank cells before the 1st, in weeks that start on Sunday. 28 May 2025 is a Wednesday, so
    // Sivan has 3, and 3 + 30 + 2 fills 35 cells.
    int leading;
    int trailing;
};

class StreakMonthPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(StreakMonthPages, ShowTheMonthAndHowFarTheLearnerMayPage) {
    const PageCase& c = GetParam();
    const StreakMonthPage page = streakMonthPage(c.kept, c.today, c.days);
    EXPECT_EQ(page.start, c.start);
    EXPECT_EQ(page.length, c.length);
    EXPECT_EQ(page.canPrev(), c.canPrev);
    EXPECT_EQ(page.canNext(), c.canNext);
    // The expected titles are narrow literals holding Hebrew, so they must be decoded as UTF-8
    // before the comparison.
    EXPECT_EQ(streakMonthTitle(page, AppLang::he), QString::fromUtf8(c.titleHe));
    EXPECT_EQ(streakMonthTitle(page, AppLang::en), QString::fromUtf8(c.titleEn));
    EXPECT_EQ(page.leadingBlanks(), c.leading);
    EXPECT_EQ(page.trailingBlanks(), c.trailing);
    EXPECT_EQ((c.leading + c.length + c.trailing) % 7, 0);
}

// The earliest day, 10 April, is 12 Nisan, which makes Nisan the first month that can be opened.
// With today in Sivan this leaves exactly three pages.
const LearningDays kFromNisan{QDate(2025, 4, 10), QDate(2025, 6, 12)};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores. The kept day 10 May is 12 Iyyar and therefore opens the page starting 29
// April, while a learnt day in September, after today, opens no button in either direction.
INSTANTIATE_TEST_SUITE_P(
    Pages, StreakMonthPages,
    ::testing::Values(
        PageCase{"noDaysShowsTodaysMonthOnly",
                 std::nullopt,
                 kToday,
                 {},
                 QDate(2025, 5, 28),
                 30,
                 false,
                 false,
                 "סיון תשפ״ה",
                 "Sivan 5785",
                 3,
                 2},
        PageCase{"daysFromNisanOpenThePreviousButton", std::nullopt, kToday, kFromNisan,
                 QDate(2025, 5, 28), 30, true, false, "סיון תשפ״ה", "Sivan 5785", 3, 2},
        PageCase{"oneBackIsIyyarOf29Days", QDate(2025, 4, 29), kToday, kFromNisan,
                 QDate(2025, 4, 29), 29, true, true, "אייר תשפ״ה", "Iyyar 5785", 2, 4},
        PageCase{"twoBackIsTheFirstMonth", QDate(2025, 3, 30), kToday, kFromNisan,
                 QDate(2025, 3, 30), 30, false, true, "ניסן תשפ״ה", "Nisan 5785", 0, 5},
        PageCase{"aKeptMidMonthDayStandsForItsMonth", QDate(2025, 5, 10), kToday, kFromNisan,
                 QDate(2025, 4, 29), 29, true, true, "אייר תשפ״ה", "Iyyar 5785", 2, 4},
        PageCase{"beforeTheFirstMonthIsBroughtBack", QDate(2024, 1, 1), kToday, kFromNisan,
                 QDate(2025, 3, 30), 30, false, true, "ניסן תשפ״ה", "Nisan 5785", 0, 5},
        PageCase{"afterTodaysMonthIsBroughtBack", QDate(2026, 1, 1), kToday, kFromNisan,
                 QDate(2025, 5, 28), 30, true, false, "סיון תשפ״ה", "Sivan 5785", 3, 2},
        PageCase{"anInvalidKeptDayIsTodaysMonth", QDate(), kToday, kFromNisan, QDate(2025, 5, 28),
                 30, true, false, "סיון תשפ״ה", "Sivan 5785", 3, 2},
        PageCase{"aLearningDayAfterTodayOpensNothingAhead",
                 std::nullopt,
                 kToday,
                 {QDate(2025, 9, 1)},
                 QDate(2025, 5, 28),
                 30,
                 false,
                 false,
                 "סיון תשפ״ה",
                 "Sivan 5785",
                 3,
                 2},
        PageCase{"adarII",
                 std::nullopt,
                 QDate(2024, 3, 20),
                 {QDate(2024, 2, 12)},
                 QDate(2024, 3, 11),
                 29,
                 true,
                 false,
                 "אדר ב תשפ״ד",
                 "AdarII 5784",
                 1,
                 5},
        PageCase{"adarIIsItsOwnPage",
                 QDate(2024, 3, 10),
                 QDate(2024, 3, 20),
                 {QDate(2024, 2, 12)},
                 QDate(2024, 2, 10),
                 30,
                 false,
                 true,
                 "אדר א תשפ״ד",
                 "AdarI 5784",
                 6,
                 6}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows the buttons as a learner would, so the limits are worked out afresh for each page. Both
// loops end only when the page itself reports that there is nothing further.
TEST(StreakMonthPaging, StepsBackTwiceFromTodaysMonthToTheFirstAndForwardAgain) {
    StreakMonthPage page = streakMonthPage(std::nullopt, kToday, kFromNisan);
    std::vector<QDate> starts{page.start};
    while (page.canPrev()) {
        // The same today and days must be passed at each step, because they set the two ends of
        // the range.
        page = streakMonthPage(page.previousStart(), kToday, kFromNisan);
        starts.push_back(page.start);
    }
    EXPECT_EQ(starts, (std::vector{QDate(2025, 5, 28), QDate(2025, 4, 29), QDate(2025, 3, 30)}));
    while (page.canNext()) {
        page = streakMonthPage(page.nextStart(), kToday, kFromNisan);
    }
    EXPECT_EQ(page.start, QDate(2025, 5, 28));
}

// In a leap year the two Adars must be separate pages, with neither skipped nor merged when
// stepping back from Nisan.
TEST(StreakMonthPaging, AdarIAndAdarIIAreNeighbouringPages) {
    const QDate today(2024, 4, 20);  // 12 Nisan 5784
    const LearningDays days{QDate(2024, 2, 12)};
    const StreakMonthPage nisan = streakMonthPage(std::nullopt, today, days);
    const StreakMonthPage adarII = streakMonthPage(nisan.previousStart(), today, days);
    const StreakMonthPage adarI = streakMonthPage(adarII.previousStart(), today, days);
    EXPECT_EQ(adarII.month, JewishMonth::adarII);
    EXPECT_EQ(adarII.start, QDate(2024, 3, 11));
    EXPECT_EQ(adarI.month, JewishMonth::adarI);
    EXPECT_EQ(adarI.start, QDate(2024, 2, 10));
    EXPECT_EQ(adarI.nextStart(), adarII.start);
    EXPECT_FALSE(adarI.canPrev());
}

class StreakMonthDays : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The zmanim code throws until this call has
    // been made, and repeating the call in another suite changes nothing.
    static void SetUpTestSuite() { initializeZmanim(); }
};

// 28 April is the last day of Nisan and 28 May is 1 Sivan, so of the four learnt days only 1 May
// and 27 May belong to this page.
TEST_F(StreakMonthDays, Iyyar29DaysCountsOnlyItsOwnLearntDays) {
    // The 29th of Iyyar and the 1st of Sivan on either side of the month's end.
    const LearningDays days{QDate(2025, 4, 28), QDate(2025, 5, 1), QDate(2025, 5, 27),
                            QDate(2025, 5, 28)};
    const StreakMonthPage page = streakMonthPage(QDate(2025, 4, 29), kToday, days);
    const std::vector<StreakDay> cells =
        streakMonthDays(page, LearningCalendar(city("brooklyn")), days, kToday);
    ASSERT_EQ(cells.size(), 29U);
    EXPECT_EQ(cells.front().day, QDate(2025, 4, 29));
    EXPECT_EQ(cells.back().day, QDate(2025, 5, 27));
    EXPECT_EQ(cells.back().hebrewDay, 29);
    // The count is checked two ways, from the set of days and from the cells' flags, so that the
    // two cannot drift apart.
    EXPECT_EQ(learntInMonth(page, days), 2);
    EXPECT_EQ(
        std::count_if(cells.begin(), cells.end(), [](const StreakDay& d) { return d.learnt; }), 2);
    // The whole month lies before 13 June, so no cell may be marked as today or as still to come.
    EXPECT_TRUE(std::none_of(cells.begin(), cells.end(),
                             [](const StreakDay& d) { return d.isToday || d.future; }));
}

TEST_F(StreakMonthDays, SivanStraddlesMayAndJuneAndMarksTodayAndTheDaysAhead) {
    const StreakMonthPage page = streakMonthPage(std::nullopt, kToday, {});
    const std::vector<StreakDay> cells =
        streakMonthDays(page, LearningCalendar(city("brooklyn")), {}, kToday);
    // The fixed indexes below reach cell 17, so a wrong size must stop the test here.
    ASSERT_EQ(cells.size(), 30U);
    // 28 May is 1 Sivan: the Gregorian figures restart at 1 on the fifth cell.
    std::vector<int> gregorian;
    for (int i = 0; i < 6; ++i) {
        gregorian.push_back(cells[i].day.day());
    }
    EXPECT_EQ(gregorian, (std::vector{28, 29, 30, 31, 1, 2}));
    EXPECT_EQ(cells[4].hebrewDay, 5);
    // Cell i holds day i + 1 of the Hebrew month. Today itself does not count as future; the first
    // future cell is the one after it.
    EXPECT_TRUE(cells[16].isToday);  // 17 Sivan
    EXPECT_FALSE(cells[16].future);
    EXPECT_FALSE(cells[15].future);
    EXPECT_TRUE(cells[17].future);
    EXPECT_EQ(
        std::count_if(cells.begin(), cells.end(), [](const StreakDay& d) { return d.isToday; }), 1);
}

// One month seen from one city. The start must be the first day of a Hebrew month, since the test
// requires the page to begin exactly there.
struct RestCase {
    const char* name;
    const char* cityId;
    QDate start;
    std::vector<QDate> rest;
    std::vector<QDate> light;
};

// Takes the set-up from StreakMonthDays and only the parameter from WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class StreakMonthRest : public StreakMonthDays, public ::testing::WithParamInterface<RestCase> {};

// The same month differs by city: 3 June is a rest day in Brooklyn but a light day in Jerusalem.
TEST_P(StreakMonthRest, MarksShabbosAndYomTovOfTheCitysCalendarAndTheLightDays) {
    const RestCase& c = GetParam();
    const QDate today(2025, 12, 1);
    // The learnt day in January 2024 and the late today put Sivan 5785 inside the range. Without
    // an early learnt day the page would be brought back to today's month, and the assertion below
    // would stop the test.
    const StreakMonthPage page = streakMonthPage(c.start, today, {QDate(2024, 1, 1)});
    ASSERT_EQ(page.start, c.start);
    std::vector<QDate> rest;
    std::vector<QDate> light;
    for (const StreakDay& d : streakMonthDays(page, LearningCalendar(city(c.cityId)), {}, today)) {
        if (d.rest) {
            rest.push_back(d.day);
        }
        if (d.light) {
            light.push_back(d.day);
        }
        // A day is at most one of the two: a Friday that is also Yom Tov would have to be marked
        // as rest alone.
        EXPECT_FALSE(d.rest && d.light) << d.day.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(rest, c.rest);
    EXPECT_EQ(light, c.light);
}

// Sivan 5785: Shavuos 6 Sivan (Monday 2 June), and 7 Sivan outside the Land
// of Israel. Light days: Fridays, Rosh Chodesh (1 and 30 Sivan), the eve of
// Shavuos and the day after it.
INSTANTIATE_TEST_SUITE_P(
    Sivan5785, StreakMonthRest,
    ::testing::Values(
        RestCase{"brooklynKeepsTwoDays",
                 "brooklyn",
                 QDate(2025, 5, 28),
                 {QDate(2025, 5, 31), QDate(2025, 6, 2), QDate(2025, 6, 3), QDate(2025, 6, 7),
                  QDate(2025, 6, 14), QDate(2025, 6, 21)},
                 {QDate(2025, 5, 28), QDate(2025, 5, 30), QDate(2025, 6, 1), QDate(2025, 6, 4),
                  QDate(2025, 6, 6), QDate(2025, 6, 13), QDate(2025, 6, 20), QDate(2025, 6, 26)}},
        RestCase{"jerusalemKeepsOne",
                 "jerusalem",
                 QDate(2025, 5, 28),
                 {QDate(2025, 5, 31), QDate(2025, 6, 2), QDate(2025, 6, 7), QDate(2025, 6, 14),
                  QDate(2025, 6, 21)},
                 {QDate(2025, 5, 28), QDate(2025, 5, 30), QDate(2025, 6, 1), QDate(2025, 6, 3),
                  QDate(2025, 6, 6), QDate(2025, 6, 13), QDate(2025, 6, 20), QDate(2025, 6, 26)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvanel
