/*
 * Checks how a streak is counted back from a given day through a set of learnt days. Learnt
 * learning days add one, rest days add nothing, a missed light day is passed over, and a missed
 * ordinary day ends the count. Table cases and multi-year sets exercise currentStreak with a date,
 * while the StreakAt tests give streakAt an instant and also check whether the day being credited
 * is already learnt.
 */
#include "city_by_id.h"

#include "core/calendar/learning_calendar.h"
#include "core/calendar/learning_day_rules.h"
#include "core/calendar/zmanim.h"

#include <gtest/gtest.h>
#include <QTimeZone>

namespace tirvanel {
namespace {

// The city matters because it decides which days are rest days, so the same learnt days can give
// different streaks.
struct StreakCase {
    const char* name;
    const char* cityId;
    LearningDays days;
    QDate day;
    int expected;
};

class CurrentStreak : public ::testing::TestWithParam<StreakCase> {};

// In missedThursdayBreaks the count starts on Friday the 13th with 1, finds Thursday the 12th
// missing, and stops before it reaches the learnt 11th.
TEST_P(CurrentStreak, CountsLearntDaysBackToAMissedOrdinaryDay) {
    const StreakCase& c = GetParam();
    EXPECT_EQ(currentStreak(LearningCalendar(city(c.cityId)), c.days, c.day), c.expected);
}

// June 2025: Wednesday 11th to Sunday 15th is an ordinary week; Friday the
// 13th is a light day (the eve of Shabbos).
INSTANTIATE_TEST_SUITE_P(
    Streaks, CurrentStreak,
    ::testing::Values(StreakCase{"empty", "brooklyn", {}, QDate(2025, 6, 15), 0},
                      StreakCase{"missedFridayDoesNotBreak",
                                 "brooklyn",
                                 {QDate(2025, 6, 12), QDate(2025, 6, 15)},
                                 QDate(2025, 6, 15),
                                 2},
                      StreakCase{"missedThursdayBreaks",
                                 "brooklyn",
                                 {QDate(2025, 6, 11), QDate(2025, 6, 13)},
                                 QDate(2025, 6, 13),
                                 1},
                      StreakCase{"todayNotYetLearnt",
                                 "brooklyn",
                                 {QDate(2025, 6, 11), QDate(2025, 6, 12)},
                                 QDate(2025, 6, 13),
                                 2},
                      StreakCase{"yesterdayMissed",
                                 "brooklyn",
                                 {QDate(2025, 6, 10), QDate(2025, 6, 11)},
                                 QDate(2025, 6, 13),
                                 0},
                      // 10 Av 5782 (Sunday) is the postponed fast: missing it breaks nothing.
                      StreakCase{"postponedNineAv",
                                 "brooklyn",
                                 {QDate(2022, 8, 4), QDate(2022, 8, 5), QDate(2022, 8, 8)},
                                 QDate(2022, 8, 8),
                                 3},
                      // Had it been on its own day, the missed Sunday would have ended it.
                      StreakCase{"ordinarySundayAfterShabbos",
                                 "brooklyn",
                                 {QDate(2022, 7, 28), QDate(2022, 7, 29), QDate(2022, 8, 1)},
                                 QDate(2022, 8, 1),
                                 1},
                      // 16 Tishri: a learnt light day in Jerusalem, Yom Tov never visited in
                      // Brooklyn.
                      StreakCase{"sixteenTishriIsrael",
                                 "jerusalem",
                                 {QDate(2025, 10, 6), QDate(2025, 10, 8), QDate(2025, 10, 9)},
                                 QDate(2025, 10, 9),
                                 3},
                      StreakCase{"sixteenTishriOutside",
                                 "brooklyn",
                                 {QDate(2025, 10, 6), QDate(2025, 10, 8), QDate(2025, 10, 9)},
                                 QDate(2025, 10, 9),
                                 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ends are included, and a start after the end gives an empty set. Rest days are put in as
// well.
LearningDays everyDay(QDate from, QDate to) {
    LearningDays days;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        // Days arrive in ascending order, so hinting at the end spares a search for each
        // insertion.
        days.insert(days.end(), day);
    }
    return days;
}

// The set holds 11,323 consecutive days, far more than enough learning days to pass 4000, so the
// result comes from the limit and not from running out of days.
TEST(CurrentStreak, StopsAfterFourThousandSteps) {
    const LearningCalendar calendar(city("brooklyn"));
    const LearningDays thirtyYears = everyDay(QDate(2000, 1, 1), QDate(2030, 12, 31));
    EXPECT_EQ(currentStreak(calendar, thirtyYears, QDate(2030, 12, 31)), 4000);
}

// A streak of years that one ordinary missed day ends: every learning day
// after it counts, by the rules applied day by day.
TEST(CurrentStreak, LongStreakEndsAtTheOneMissedOrdinaryDay) {
    for (const char* id : {"brooklyn", "jerusalem"}) {
        SCOPED_TRACE(id);
        const LearningCalendar calendar(city(id));
        const QDate missed(2016, 3, 1);  // 21 Adar I 5776, a Tuesday
        // The missed day must be a learning day and not a light one in both cities, or leaving it
        // out would not end the streak.
        ASSERT_TRUE(calendar.isLearningDay(missed));
        ASSERT_FALSE(calendar.isLightDay(missed));
        LearningDays days = everyDay(QDate(2010, 1, 1), QDate(2025, 6, 15));
        days.erase(missed);
        int expected = 0;
        for (QDate day = missed.addDays(1); day <= QDate(2025, 6, 15); day = day.addDays(1)) {
            // The set also contains rest days, so the expected figure counts only learning days.
            // The diaspora flag makes the two cities' totals follow their own Yom Tov days.
            expected += learningDayByRule(day, calendar.diaspora()) ? 1 : 0;
        }
        // Guards against a trivially short run. Only 3,393 calendar days follow the missed one, so
        // the limit of 4000 steps cannot be what ends the count.
        EXPECT_GT(expected, 2500);
        EXPECT_EQ(currentStreak(calendar, days, QDate(2025, 6, 15)), expected);
    }
}

class StreakAt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { initializeZmanim(); }

    // The time is read on New York's clock, so the tests do not depend on the zone of the machine.
    static QDateTime newYork(QDate day, QTime time) {
        return QDateTime(day, time, QTimeZone("America/New_York"));
    }

    // Built anew with each test's fixture object, which happens after SetUpTestSuite has run.
    const LearningCalendar brooklyn{city("brooklyn")};
};

TEST_F(StreakAt, EmptySetGivesNothing) {
    EXPECT_EQ(streakAt(brooklyn, {}, newYork({2025, 6, 11}, {12, 0})), (Streak{0, false}));
}

// On Shabbos afternoon the day in question is already Sunday the 15th. Thursday and Friday give 2
// with nothing done yet, and adding Sunday raises the count to 3 and sets the flag.
TEST_F(StreakAt, ShabbosAfternoonLooksAtTheComingSunday) {
    const QDateTime afternoon = newYork({2025, 6, 14}, {15, 0});
    const LearningDays week{QDate(2025, 6, 12), QDate(2025, 6, 13)};
    EXPECT_EQ(streakAt(brooklyn, week, afternoon), (Streak{2, false}));
    LearningDays withSunday = week;
    withSunday.insert(QDate(2025, 6, 15));
    EXPECT_EQ(streakAt(brooklyn, withSunday, afternoon), (Streak{3, true}));
}

// At 23:00 on the 12th, well after nightfall, the 12th is still the credited day. By 08:00 the
// next morning the flag has dropped, but the count stays at 2 because the new day is not yet
// missed.
TEST_F(StreakAt, DoneTodayFollowsTheCreditDay) {
    const LearningDays days{QDate(2025, 6, 11), QDate(2025, 6, 12)};
    EXPECT_EQ(streakAt(brooklyn, days, newYork({2025, 6, 12}, {23, 0})), (Streak{2, true}));
    EXPECT_EQ(streakAt(brooklyn, days, newYork({2025, 6, 13}, {8, 0})), (Streak{2, false}));
}

}  // namespace
}  // namespace tirvanel
