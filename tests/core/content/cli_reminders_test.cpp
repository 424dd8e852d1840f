// The reminders command of tirvanel-cli: the planned times as wall-clock
// times in the city's zone, and its usage errors.

#include "cli_run.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QStringList>
#include <string>

namespace {

using tirvanel::test::CliRun;
using tirvanel::test::expectFailure;
using tirvanel::test::runCli;

// Runs the reminders command as a child process and compares its JSON lines with dates worked out
// here. Expected lines come from atLine, which joins a date and a ready-made clock time without
// any zone arithmetic, so a daylight-saving shift has to be written into the case by hand. One
// test compares a whole plan; the parameterized plan cases compare the first line and the number
// of lines. The usage cases append arguments to the command name and expect exit code 64.
QByteArray atLine(QDate day, const char* time) {
    return "{\"at\":\"" + day.toString(Qt::ISODate).toLatin1() + 'T' + time + "\"}\n";
}

// Monday 12 January 2026 in Brooklyn, learnt already: Tuesday to Monday
// 2 February at 20:00, less the Fridays (Shabbos has begun by then); the
// Saturday nights stay, they count toward Sunday.
TEST(CliReminders, BrooklynWinterWeeks) {
    // 1200 minutes after midnight is 20:00, still an hour ahead of --at, so it is the --days entry
    // for the 12th that moves the first reminder to the 13th.
    const CliRun run = runCli({u"reminders"_qs, u"--city"_qs, u"brooklyn"_qs, u"--at"_qs,
                               u"2026-01-12T19:00:00"_qs, u"--minutes"_qs, u"1200"_qs, u"--days"_qs,
                               u"2026-01-12"_qs});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    QByteArray expected;
    // 13 January to 2 February is 21 days; without the Fridays 16, 23 and 30 January, 18 lines
    // remain.
    for (QDate day(2026, 1, 13); day <= QDate(2026, 2, 2); day = day.addDays(1)) {
        if (day.dayOfWeek() != Qt::Friday) {
            expected += atLine(day, "20:00:00");
        }
    }
    EXPECT_EQ(run.out.toStdString(), expected.toStdString());
}

struct PlanCase {
    const char* name;
    const char* city;
    const char* at;
    // Minutes after midnight, kept as command-line text: "150" means 02:30.
    const char* minutes;
    QByteArray firstLine;
    qsizetype lines;
};

class CliReminderPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(CliReminderPlan, StartsAndCounts) {
    const PlanCase& c = GetParam();
    const CliRun run =
        runCli({u"reminders"_qs, u"--city"_qs, QString::fromLatin1(c.city), u"--at"_qs,
                QString::fromLatin1(c.at), u"--minutes"_qs, QString::fromLatin1(c.minutes)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Without a newline indexOf gives -1, so left(0) is empty and the comparison fails cleanly.
    EXPECT_EQ(run.out.left(run.out.indexOf('\n') + 1).toStdString(), c.firstLine.toStdString());
    EXPECT_EQ(run.out.count('\n'), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cities, CliReminderPlan,
                         ::testing::Values(
                             // Friday 16 January 2026: winter in Brooklyn, summer in Melbourne
                             // (candles there at about 20:25).
                             PlanCase{"brooklynFriday", "brooklyn", "2026-01-16T09:00:00", "1200",
                                      atLine(QDate(2026, 1, 17), "20:00:00"), 18},
                             PlanCase{"melbourneFriday", "melbourne", "2026-01-16T09:00:00", "1200",
                                      atLine(QDate(2026, 1, 16), "20:00:00"), 19},
                             // New York skips 02:00-03:00 on Sunday 8 March 2026.
                             PlanCase{"clockSkips", "newYork", "2026-03-07T22:00:00", "150",
                                      atLine(QDate(2026, 3, 8), "03:30:00"), 18},
                             // New York shows 01:00-02:00 twice on Sunday 2 November 2025:
                             // --at 01:30 is the first, in summer time, as the plan reads its
                             // own times, so 01:45 summer time is still to come. (Read as the
                             // second 01:30 it would be past, and the plan would begin on the
                             // Monday.)
                             PlanCase{"clockRepeats", "newYork", "2025-11-02T01:30:00", "105",
                                      atLine(QDate(2025, 11, 2), "01:45:00"), 19},
                             PlanCase{"midnight", "london", "2026-01-12T00:00:00", "0",
                                      atLine(QDate(2026, 1, 13), "00:00:00"), 18}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UsageCase {
    const char* name;
    QStringList arguments;
};

class CliRemindersUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliRemindersUsage, IsRefused) {
    expectFailure(runCli(QStringList{u"reminders"_qs} + GetParam().arguments), 64);
}

const QStringList kCity = {u"--city"_qs, u"brooklyn"_qs};
const QStringList kAt = {u"--at"_qs, u"2026-01-12T19:00:00"_qs};
const QStringList kMinutes = {u"--minutes"_qs, u"1200"_qs};

// These cases leave out or spoil one argument of an otherwise good command line, or add an unknown
// one. 1440 is 24 * 60, the first value past the last minute of a day, 1439. In badDay one good
// date does not save the list.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliRemindersUsage,
    ::testing::Values(
        UsageCase{"unknownCity", QStringList{u"--city"_qs, u"atlantis"_qs} + kAt + kMinutes},
        UsageCase{"noCity", kAt + kMinutes},
        UsageCase{"dateOnly", kCity + QStringList{u"--at"_qs, u"2026-01-12"_qs} + kMinutes},
        UsageCase{"noSuchDay",
                  kCity + QStringList{u"--at"_qs, u"2026-02-30T19:00:00"_qs} + kMinutes},
        UsageCase{"noMinutes", kCity + kAt},
        UsageCase{"minutesPastTheDay", kCity + kAt + QStringList{u"--minutes"_qs, u"1440"_qs}},
        UsageCase{"negativeMinutes", kCity + kAt + QStringList{u"--minutes"_qs, u"-5"_qs}},
        UsageCase{"minutesNotANumber", kCity + kAt + QStringList{u"--minutes"_qs, u"8pm"_qs}},
        UsageCase{"badDay",
                  kCity + kAt + kMinutes + QStringList{u"--days"_qs, u"2026-01-12,yesterday"_qs}},
        UsageCase{"unknownOption", kCity + kAt + kMinutes + QStringList{u"--hour"_qs, u"8"_qs}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
