#include "app/state/clock.h"
#include "app/state/shell_clock.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QSignalSpy>

namespace tirvanel {
namespace {

TEST(NowNotifier, MovesOnlyWhenTheMinuteChanges) {
    QDateTime wall(QDate(2026, 3, 27), QTime(17, 59, 10));
    const Clock clock([&wall] { return wall; });
    NowNotifier now(&clock);
    QSignalSpy changed(&now, &NowNotifier::nowChanged);

    wall = wall.addSecs(40);  // 17:59:50, same minute
    now.tick();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(now.now().time(), QTime(17, 59, 10));

    wall = wall.addSecs(15);  // 18:00:05
    now.tick();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(now.now(), wall);
}

TEST(Clock, StartingAtAGivenTimeRunsOn) {
    const QDateTime start(QDate(2025, 6, 13), QTime(12, 0));
    const Clock clock = Clock::startingAt(start);
    const qint64 drift = start.msecsTo(clock.now());
    EXPECT_GE(drift, 0);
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
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(changed.count(), 1);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace
}  // namespace tirvanel
