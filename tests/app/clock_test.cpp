/*
 * Checks when the held time follows the clock, and how clocks that start at or are set to a given
 * time run on. Most tests wrap a local wall variable in a Clock, so time moves only when the test
 * assigns to it, and count the notifier's signals to see whether a step was taken.
 */
#include "app/state/clock.h"
#include "app/state/shell_clock.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QSignalSpy>
#include <string>

namespace tirvanel {
namespace {

struct TickCase {
    const char* name;
    QTime held;
    QTime next;
    bool changes;
};

class NowTick : public ::testing::TestWithParam<TickCase> {};

// Less than 30 whole seconds and the same minute of the hour: no change;
// anything else is taken at once.
TEST_P(NowTick, TakesTheNewInstantOnlyPastTheRule) {
    const TickCase& c = GetParam();
    QDateTime wall(QDate(2026, 3, 27), c.held);
    const Clock clock([&wall] { return wall; });
    // Holds the wall time of this moment, which is why the wall moves only afterwards.
    NowNotifier now(&clock);
    QSignalSpy changed(&now, &NowNotifier::nowChanged);

    wall = QDateTime(QDate(2026, 3, 27), c.next);
    now.tick();
    EXPECT_EQ(changed.count(), c.changes ? 1 : 0);
    EXPECT_EQ(now.now().time(), c.changes ? c.next : c.held);
}

// The cases sit on both sides of the rule: 29.9 seconds count as 29 whole ones and are ignored, 30
// are taken. Fifteen seconds suffice when the minute goes from 59 to 0, and steps backwards follow
// the same limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, NowTick,
    ::testing::Values(
        TickCase{"sameMinuteShortStep", QTime(17, 59, 10), QTime(17, 59, 25), false},
        TickCase{"justUnderThirtySeconds", QTime(17, 59, 10), QTime(17, 59, 39, 900), false},
        TickCase{"thirtySecondsSameMinute", QTime(17, 59, 10), QTime(17, 59, 40), true},
        TickCase{"fortySecondsSameMinute", QTime(17, 59, 10), QTime(17, 59, 50), true},
        TickCase{"nextMinute", QTime(17, 59, 50), QTime(18, 0, 5), true},
        TickCase{"backwardsSameMinute", QTime(17, 59, 40), QTime(17, 59, 20), false},
        TickCase{"backwardsFortySeconds", QTime(17, 59, 50), QTime(17, 59, 10), true},
        TickCase{"anHourLaterSameMinute", QTime(16, 59, 10), QTime(17, 59, 10), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Clock, StartingAtAGivenTimeRunsOn) {
    const QDateTime start(QDate(2025, 6, 13), QTime(12, 0));
    const Clock clock = Clock::startingAt(start);
    const qint64 drift = start.msecsTo(clock.now());
    EXPECT_GE(drift, 0);
    // The clock runs in real time here, so the bound leaves a slow machine five seconds.
    EXPECT_LT(drift, 5000);
}

TEST(ShellClock, TicksWhenTheApplicationReturns) {
    QDateTime wall(QDate(2026, 1, 1), QTime(9, 0));
    const Clock clock([&wall] { return wall; });
    NowNotifier now(&clock);
    ShellClock shell;
    shell.start(&now);
    QSignalSpy changed(&now, &NowNotifier::nowChanged);

    wall = wall.addSecs(3600);
    // Emitted by hand to stand for the user coming back; the hour's step is far past the 30 second
    // limit, so one tick must signal.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(changed.count(), 1);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(changed.count(), 1);
}

// A driven run sets the time; the clock runs on from there with the one
// it wraps, and every copy of it follows.
TEST(SettableClock, RunsOnFromTheTimeSet) {
    QDateTime wall(QDate(2026, 3, 27), QTime(9, 0));
    SettableClock settable(Clock([&wall] { return wall; }));
    // Taken before the time is set, to prove that copies share the setting instead of freezing it.
    const Clock copy = settable.clock();
    EXPECT_EQ(copy.now(), wall);

    const QDateTime evening(QDate(2026, 3, 27), QTime(18, 30));
    settable.setNow(evening);
    EXPECT_EQ(copy.now(), evening);
    wall = wall.addSecs(90);
    // The 90 seconds the wrapped clock moved are added to the time set: 18:31:30.
    EXPECT_EQ(settable.clock().now(), evening.addSecs(90));

    settable.setNow(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    EXPECT_EQ(copy.now(), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
}

}  // namespace
}  // namespace tirvanel
