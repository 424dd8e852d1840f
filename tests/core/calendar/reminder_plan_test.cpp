// The reminder plan over the real calendar of Brooklyn (New York's zone):
// what each candidate time keeps or drops, and in which kind of time it comes.

#include "core/calendar/reminder_plan.h"

#include "core/calendar/city.h"
#include "core/calendar/learning_calendar.h"
#include "core/calendar/zmanim.h"

#include <gtest/gtest.h>
#include <QTimeZone>
#include <ostream>

// Readable failures: the instant with its offset (found by lookup in the
// namespace of QDateTime).
inline void PrintTo(const QDateTime& t, std::ostream* os) {
    *os << t.toString(Qt::ISODateWithMs).toStdString();
}

namespace tirvanel {
namespace {

const QTimeZone kNewYork("America/New_York");
constexpr int k2000 = 20 * 60;

class ReminderPlanTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { initializeZmanim(); }

    static QDateTime inNewYork(QDate day, QTime time) { return QDateTime(day, time, kNewYork); }

    // Every day from `first` for `count` days at `time` in New York, except
    // the days of the week in `skipped` (1 Monday .. 7 Sunday).
    static QList<QDateTime> daily(QDate first, int count, QTime time, QList<int> skipped = {}) {
        QList<QDateTime> times;
        for (int i = 0; i < count; ++i) {
            const QDate day = first.addDays(i);
            if (!skipped.contains(day.dayOfWeek())) {
                times.append(inNewYork(day, time));
            }
        }
        return times;
    }

    LearningCalendar brooklyn{cityOrBrooklyn(u"brooklyn")};
};

// January 2026 has no festival: in winter every Friday at 20:00 is Shabbos
// (candles at about 16:30) and every Saturday at 20:00 is after nightfall.
struct StartCase {
    const char* name;
    QTime now;       // on Monday 12 January 2026
    QDate firstDay;  // of the plan
};

class PlanStart : public ReminderPlanTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PlanStart, BeginsWithTheFirstTimeStrictlyAfterNow) {
    const StartCase& c = GetParam();
    const QDate monday(2026, 1, 12);
    const QList<QDateTime> plan = reminderTimes(brooklyn, {}, k2000, inNewYork(monday, c.now));
    // 22 candidates from Monday; the plan runs to Monday 2 February.
    const QDate last(2026, 2, 2);
    EXPECT_EQ(plan, daily(c.firstDay, static_cast<int>(c.firstDay.daysTo(last)) + 1, QTime(20, 0),
                          {Qt::Friday}));
}

INSTANTIATE_TEST_SUITE_P(Weekday, PlanStart,
                         ::testing::Values(StartCase{"before", QTime(19, 0), QDate(2026, 1, 12)},
                                           StartCase{"exactlyThen", QTime(20, 0),
                                                     QDate(2026, 1, 13)},
                                           StartCase{"after", QTime(20, 30), QDate(2026, 1, 13)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReminderPlanTest, TodayLearntDropsOnlyTodaysTime) {
    const QDate monday(2026, 1, 12);
    const QList<QDateTime> plan =
        reminderTimes(brooklyn, {monday}, k2000, inNewYork(monday, QTime(19, 0)));
    // Tuesday to Monday 2 February, 21 days, less three Fridays of Shabbos.
    EXPECT_EQ(plan, daily(QDate(2026, 1, 13), 21, QTime(20, 0), {Qt::Friday}));
    EXPECT_EQ(plan.size(), 18);
}

TEST_F(ReminderPlanTest, ASaturdayNightTimeCountsTowardSunday) {
    const QDate saturday(2026, 1, 17);
    const QDate sunday(2026, 1, 18);
    const QDateTime morning = inNewYork(saturday, QTime(10, 0));

    const QList<QDateTime> open = reminderTimes(brooklyn, {}, k2000, morning);
    ASSERT_FALSE(open.isEmpty());
    EXPECT_EQ(open.front(), inNewYork(saturday, QTime(20, 0)));

    // Sunday learnt: Saturday night's and Sunday's times both earn Sunday.
    const QList<QDateTime> learnt = reminderTimes(brooklyn, {sunday}, k2000, morning);
    ASSERT_FALSE(learnt.isEmpty());
    EXPECT_EQ(learnt.front(), inNewYork(QDate(2026, 1, 19), QTime(20, 0)));
    EXPECT_EQ(learnt.size(), open.size() - 2);
}

// Friday at 20:00 is before candle lighting only in summer (about 20:10 in
// late June); Saturday at 20:00 is then still Shabbos, until about 21:15.
struct SeasonCase {
    const char* name;
    QDate friday;
    QDate first;  // of the plan from Friday morning
    bool fridayKept;
    bool saturdayKept;
};

class FridayEvening : public ReminderPlanTest, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(FridayEvening, IsKeptOnlyBeforeCandleLighting) {
    const SeasonCase& c = GetParam();
    const QList<QDateTime> plan =
        reminderTimes(brooklyn, {}, k2000, inNewYork(c.friday, QTime(9, 0)));
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_EQ(plan.front(), inNewYork(c.first, QTime(20, 0)));
    EXPECT_EQ(plan.contains(inNewYork(c.friday, QTime(20, 0))), c.fridayKept);
    EXPECT_EQ(plan.contains(inNewYork(c.friday.addDays(1), QTime(20, 0))), c.saturdayKept);
}

INSTANTIATE_TEST_SUITE_P(
    Brooklyn, FridayEvening,
    ::testing::Values(SeasonCase{"winter", QDate(2026, 1, 16), QDate(2026, 1, 17), false, true},
                      SeasonCase{"summer", QDate(2026, 6, 19), QDate(2026, 6, 19), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The times come in the kind of time that `now` is given in; the calendar
// still judges them in the city's zone.
TEST_F(ReminderPlanTest, TimesComeInTheKindOfTimeOfNow) {
    const QDate monday(2026, 1, 12);
    // 20:00 UTC is 15:00 in New York: Friday afternoon is before Shabbos,
    // Saturday afternoon is within it.
    const QDateTime utcNow(monday, QTime(9, 0), Qt::UTC);
    const QList<QDateTime> utcPlan = reminderTimes(brooklyn, {}, k2000, utcNow);
    ASSERT_EQ(utcPlan.size(), 19);
    for (const QDateTime& t : utcPlan) {
        EXPECT_EQ(t.timeSpec(), Qt::UTC);
        EXPECT_EQ(t.time(), QTime(20, 0));
        EXPECT_NE(t.date().dayOfWeek(), Qt::Saturday) << t.toString(Qt::ISODate).toStdString();
    }

    const QDateTime offsetNow(monday, QTime(9, 0), Qt::OffsetFromUTC, -5 * 3600);
    const QList<QDateTime> offsetPlan = reminderTimes(brooklyn, {}, k2000, offsetNow);
    ASSERT_FALSE(offsetPlan.isEmpty());
    EXPECT_EQ(offsetPlan.front().timeSpec(), Qt::OffsetFromUTC);
    EXPECT_EQ(offsetPlan.front().offsetFromUtc(), -5 * 3600);
    EXPECT_EQ(offsetPlan, daily(monday, 22, QTime(20, 0), {Qt::Friday}));

    const QList<QDateTime> zonePlan = reminderTimes(brooklyn, {}, k2000, inNewYork(monday, {9, 0}));
    ASSERT_FALSE(zonePlan.isEmpty());
    EXPECT_EQ(zonePlan.front().timeSpec(), Qt::TimeZone);
    EXPECT_EQ(zonePlan.front().timeZone(), kNewYork);
}

// On the days New York's clocks change, a reminder time that the clock skips
// comes as far after the jump as it lay inside it; one shown twice comes the
// first time.
struct ClockChangeCase {
    const char* name;
    int minutes;
    QDateTime now;
    QDateTime first;
};

class ClockChange : public ReminderPlanTest,
                    public ::testing::WithParamInterface<ClockChangeCase> {};

TEST_P(ClockChange, StillRemindsThatDayOnce) {
    const ClockChangeCase& c = GetParam();
    const QList<QDateTime> plan = reminderTimes(brooklyn, {}, c.minutes, c.now);
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_EQ(plan.front().toUTC(), c.first);
    EXPECT_EQ(plan.front().timeZone(), kNewYork);
    // The next day's time is the plain wall-clock time again.
    ASSERT_GE(plan.size(), 2);
    EXPECT_EQ(plan[1].time(), QTime(c.minutes / 60, c.minutes % 60));
}

INSTANTIATE_TEST_SUITE_P(
    NewYork, ClockChange,
    ::testing::Values(
        // Sunday 8 March 2026 jumps from 02:00 to 03:00: 02:30 becomes 03:30 EDT.
        ClockChangeCase{"skipped", 150, QDateTime(QDate(2026, 3, 7), QTime(22, 0), kNewYork),
                        QDateTime(QDate(2026, 3, 8), QTime(7, 30), Qt::UTC)},
        // Sunday 1 November 2026 shows 01:00-02:00 twice: 01:30 EDT comes first.
        ClockChangeCase{"repeated", 90, QDateTime(QDate(2026, 10, 31), QTime(22, 0), kNewYork),
                        QDateTime(QDate(2026, 11, 1), QTime(5, 30), Qt::UTC)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvanel
