#include "city_by_id.h"

#include "core/calendar/learning_calendar.h"
#include "core/calendar/learning_day_rules.h"
#include "core/calendar/zmanim.h"

#include <gtest/gtest.h>
#include <QTimeZone>

namespace tirvanel {
namespace {

// A row with learning false also has light false: a day of rest is not reported as light. The name
// becomes part of the test's name, so it must be unique in its table and hold no spaces.
struct DayCase {
    const char* name;
    const char* cityId;
    QDate day;
    bool learning;
    bool light;
};

class DayFlags : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayFlags, FollowTheHebrewDate) {
    const DayCase& c = GetParam();
    const LearningCalendar calendar(city(c.cityId));
    EXPECT_EQ(calendar.isLearningDay(c.day), c.learning);
    EXPECT_EQ(calendar.isLightDay(c.day), c.light);
}

INSTANTIATE_TEST_SUITE_P(
    Days, DayFlags,
    ::testing::Values(
        DayCase{"ordinaryWednesday", "brooklyn", QDate(2025, 6, 11), true, false},
        DayCase{"friday", "brooklyn", QDate(2025, 6, 13), true, true},
        DayCase{"shabbos", "brooklyn", QDate(2025, 6, 14), false, false},
        DayCase{"sunday", "brooklyn", QDate(2025, 6, 15), true, false},
        DayCase{"sixteenTishriIsrael", "jerusalem", QDate(2025, 10, 8), true, true},
        DayCase{"sixteenTishriOutside", "brooklyn", QDate(2025, 10, 8), false, false},
        DayCase{"isruChagOutside", "brooklyn", QDate(2025, 10, 9), true, true},
        DayCase{"sheminiAtzeresIsrael", "jerusalem", QDate(2025, 10, 14), false, false},
        DayCase{"twentyThreeTishriIsrael", "jerusalem", QDate(2025, 10, 15), true, true},
        DayCase{"twentyThreeTishriOutside", "london", QDate(2025, 10, 15), false, false},
        DayCase{"erevSukkos", "brooklyn", QDate(2025, 10, 6), true, true},
        DayCase{"nineAvOnShabbos", "brooklyn", QDate(2022, 8, 6), false, false},
        DayCase{"tenAvAfterShabbos", "brooklyn", QDate(2022, 8, 7), true, true},
        DayCase{"elevenAvAfterThePostponedFast", "brooklyn", QDate(2022, 8, 8), true, false},
        DayCase{"nineAvOnTuesday", "brooklyn", QDate(2024, 8, 13), true, true},
        DayCase{"tenAvOnWednesday", "brooklyn", QDate(2024, 8, 14), true, false},
        DayCase{"roshChodesh", "brooklyn", QDate(2025, 6, 26), true, true},
        DayCase{"tuBiShvat", "brooklyn", QDate(2025, 2, 13), true, true},
        DayCase{"dayBeforeTuBiShvat", "brooklyn", QDate(2025, 2, 12), true, false},
        DayCase{"lagBaOmer", "brooklyn", QDate(2024, 5, 26), true, true},
        DayCase{"yudTesKislev", "brooklyn", QDate(2025, 12, 9), true, true},
        DayCase{"chanukah", "brooklyn", QDate(2025, 12, 16), true, true},
        DayCase{"purimInAdarII", "brooklyn", QDate(2024, 3, 24), true, true},
        DayCase{"thirteenAdarI", "brooklyn", QDate(2024, 2, 22), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
    const char* name;
    const char* cityId;
    CalendarMode mode;
    bool diaspora;
    int candleMinutes;
};

class EffectiveCity : public ::testing::TestWithParam<ModeCase> {};

// A forced region changes which holidays apply, never the candle-lighting
// minutes of the city's own region.
TEST_P(EffectiveCity, FollowsTheModeAndKeepsTheCandleMinutes) {
    const ModeCase& c = GetParam();
    const City& own = city(c.cityId);
    const LearningCalendar calendar(own, c.mode);
    EXPECT_EQ(calendar.diaspora(), c.diaspora);
    const City effective = calendar.effectiveCity();
    EXPECT_EQ(effective.inIsrael, !c.diaspora);
    EXPECT_EQ(effective.candleMinutesOrDefault(), c.candleMinutes);
    EXPECT_EQ(effective.id, own.id);
    EXPECT_EQ(effective.timeZone, own.timeZone);
    // True when the mode agrees with the city's own region, and then nothing about the city may
    // change. For brooklyn with diasporaAlways, inIsrael false differs from diaspora true, so
    // whole cities are compared; with israelAlways both are false and the check is skipped, since
    // inIsrael has to differ.
    if (own.inIsrael != c.diaspora) {
        EXPECT_EQ(effective, own);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EffectiveCity,
    ::testing::Values(
        ModeCase{"brooklynFromCity", "brooklyn", CalendarMode::fromCity, true, 18},
        ModeCase{"brooklynInIsrael", "brooklyn", CalendarMode::israelAlways, false, 18},
        ModeCase{"brooklynOutside", "brooklyn", CalendarMode::diasporaAlways, true, 18},
        ModeCase{"jerusalemFromCity", "jerusalem", CalendarMode::fromCity, false, 40},
        ModeCase{"jerusalemOutside", "jerusalem", CalendarMode::diasporaAlways, true, 40},
        ModeCase{"telAvivOutside", "telAviv", CalendarMode::diasporaAlways, true, 30},
        ModeCase{"telAvivInIsrael", "telAviv", CalendarMode::israelAlways, false, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LearningCalendar, ForcedRegionDecidesTheSecondDayOfYomTov) {
    const QDate sixteenTishri(2025, 10, 8);
    EXPECT_TRUE(LearningCalendar(city("brooklyn"), CalendarMode::israelAlways)
                    .isLearningDay(sixteenTishri));
    EXPECT_FALSE(LearningCalendar(city("jerusalem"), CalendarMode::diasporaAlways)
                     .isLearningDay(sixteenTishri));
}

// Both searches are strict: the starting date is not an answer even when it is a learning day, so
// Wednesday 11 June gives Thursday the 12th. Friday the 13th and Sunday the 15th lead to each
// other across Shabbos.
TEST(LearningCalendar, NextAndPreviousSkipShabbosAndYomTov) {
    const LearningCalendar brooklyn(city("brooklyn"));
    EXPECT_EQ(brooklyn.nextLearningDay(QDate(2025, 6, 13)), QDate(2025, 6, 15));
    EXPECT_EQ(brooklyn.previousLearningDay(QDate(2025, 6, 15)), QDate(2025, 6, 13));
    EXPECT_EQ(brooklyn.nextLearningDay(QDate(2025, 6, 11)), QDate(2025, 6, 12));
    // Sukkos outside the Land of Israel: Tuesday and Wednesday are Yom Tov.
    EXPECT_EQ(brooklyn.nextLearningDay(QDate(2025, 10, 6)), QDate(2025, 10, 9));
    EXPECT_EQ(brooklyn.previousLearningDay(QDate(2025, 10, 9)), QDate(2025, 10, 6));
    const LearningCalendar jerusalem(city("jerusalem"));
    EXPECT_EQ(jerusalem.nextLearningDay(QDate(2025, 10, 6)), QDate(2025, 10, 8));
    // Rosh Hashanah 5786 (Tuesday, Wednesday) across a year boundary of the memo.
    EXPECT_EQ(brooklyn.previousLearningDay(QDate(2025, 9, 25)), QDate(2025, 9, 22));
    EXPECT_EQ(brooklyn.nextLearningDay(QDate(2024, 12, 31)), QDate(2025, 1, 1));
}

// The memoised flags against the rules applied day by day, for two centuries
// in both regions: the memo walks Hebrew dates instead of converting each day.
TEST(LearningCalendar, MemoisedFlagsEqualTheRulesFrom1900To2100) {
    for (const bool diaspora : {false, true}) {
        // The mode overrides the city's region, so brooklyn can stand for both. One calendar
        // serves a region's whole sweep, so its memo is used across all the years.
        const LearningCalendar calendar(
            city("brooklyn"), diaspora ? CalendarMode::diasporaAlways : CalendarMode::israelAlways);
        int mismatches = 0;
        for (QDate day(1900, 1, 1); day <= QDate(2100, 12, 31); day = day.addDays(1)) {
            const bool learning = learningDayByRule(day, diaspora);
            // On a day of rest the calendar has to answer false for light, whatever the light rule
            // alone would say.
            const bool light = learning && lightDayByRule(day, diaspora);
            if (calendar.isLearningDay(day) != learning || calendar.isLightDay(day) != light) {
                ADD_FAILURE() << day.toString(Qt::ISODate).toStdString() << " diaspora "
                              << diaspora;
                // One wrong rule could fail thousands of the 73,414 days, so the tenth mismatch
                // ends the whole test, including a region still to come.
                if (++mismatches == 10) {
                    return;
                }
            }
        }
    }
}

class RestAndCredit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { initializeZmanim(); }
};

struct CreditCase {
    const char* name;
    const char* cityId;
    QDateTime instant;
    // Empty means that the instant lies in a time of rest, when study earns no day.
    std::optional<QDate> credited;
};

class CreditDay : public RestAndCredit, public ::testing::WithParamInterface<CreditCase> {};

QDateTime newYork(QDate day, QTime time) {
    return QDateTime(day, time, QTimeZone("America/New_York"));
}

TEST_P(CreditDay, IsNoneDuringRestAndTheNextLearningDayAfterIt) {
    const CreditCase& c = GetParam();
    const LearningCalendar calendar(city(c.cityId));
    EXPECT_EQ(calendar.creditDay(c.instant), c.credited);
    EXPECT_EQ(calendar.isRestTime(c.instant), !c.credited.has_value());
}

// The first two rows lie on either side of candle lighting, just before 20:10. Once rest ends,
// credit goes to the next learning day: Saturday at 22:00 counts for Sunday. An ordinary evening
// does not move on like this, as 22:00 on Wednesday 11 June still counts for the 11th. On 7
// October Brooklyn at 22:00 is in its second day of Yom Tov, while Jerusalem at 20:00 already
// earns the 8th.
INSTANTIATE_TEST_SUITE_P(
    Instants, CreditDay,
    ::testing::Values(
        CreditCase{"fridayBeforeCandles", "brooklyn", newYork({2025, 6, 13}, {20, 9, 0}),
                   QDate(2025, 6, 13)},
        CreditCase{"fridayAfterCandles", "brooklyn", newYork({2025, 6, 13}, {20, 10}),
                   std::nullopt},
        CreditCase{"shabbosAfternoon", "brooklyn", newYork({2025, 6, 14}, {15, 0}), std::nullopt},
        CreditCase{"saturdayNight", "brooklyn", newYork({2025, 6, 14}, {22, 0}),
                   QDate(2025, 6, 15)},
        // The city's wall clock decides the day, not UTC: 02:00 UTC is 22:00 in
        // New York the evening before.
        CreditCase{"lateEveningInUtc", "brooklyn",
                   QDateTime(QDate(2025, 6, 12), QTime(2, 0), QTimeZone::utc()),
                   QDate(2025, 6, 11)},
        CreditCase{"firstNightOfSukkosOutside", "brooklyn", newYork({2025, 10, 7}, {22, 0}),
                   std::nullopt},
        CreditCase{"afterSukkosOutside", "brooklyn", newYork({2025, 10, 8}, {22, 0}),
                   QDate(2025, 10, 9)},
        // In Jerusalem Yom Tov is over at nightfall; the day itself was Yom Tov,
        // so the study counts for the next day.
        CreditCase{"afterSukkosInJerusalem", "jerusalem",
                   QDateTime(QDate(2025, 10, 7), QTime(20, 0), QTimeZone("Asia/Jerusalem")),
                   QDate(2025, 10, 8)}),
    [](const auto& info) { return std::string(info.param.name); });

// An instant that is none (a broken clock, a failed parse) earns no day, is
// no rest time, and the streak around it counts nothing.
TEST_F(RestAndCredit, AnInvalidInstantCreditsNothing) {
    const LearningCalendar calendar(city("brooklyn"));
    const LearningDays days{QDate(2025, 6, 12), QDate(2025, 6, 13)};
    for (const QDateTime& instant :
         {QDateTime(), QDateTime(QDate(2025, 2, 30), QTime(12, 0), QTimeZone::utc()),
          QDateTime::fromString(u"2025-06-13T12:00:00"_qs, Qt::RFC2822Date)}) {
        SCOPED_TRACE(instant.toString(Qt::ISODate).toStdString());
        ASSERT_FALSE(instant.isValid());
        EXPECT_EQ(calendar.creditDay(instant), std::nullopt);
        EXPECT_EQ(streakAt(calendar, days, instant), Streak{});
    }
    EXPECT_EQ(currentStreak(calendar, days, QDate()), 0);
    EXPECT_EQ(currentStreak(calendar, days, QDate(2025, 6, 13)), 2);
}

TEST_F(RestAndCredit, StreakDateIsTheCityWallClockDate) {
    const LearningCalendar melbourne(city("melbourne"));
    // This is 06:00 on the 14th in Melbourne and 16:00 on the 13th in New York. The 14th is
    // Shabbos, and streakDate still returns it instead of moving to a learning day.
    const QDateTime instant(QDate(2025, 6, 13), QTime(20, 0), QTimeZone::utc());
    EXPECT_EQ(melbourne.streakDate(instant), QDate(2025, 6, 14));
    EXPECT_EQ(LearningCalendar(city("brooklyn")).streakDate(instant), QDate(2025, 6, 13));
}

}  // namespace
}  // namespace tirvanel
