// The calendar commands of tirvanel-cli: days with their Hebrew dates, holidays
// and sun times, rest status and streaks, and their usage errors.

#include "cli_run.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <string>

namespace {

using tirvanel::test::CliRun;
using tirvanel::test::expectFailure;
using tirvanel::test::runCli;

// Brooklyn's candle lighting and nightfall on 13 June 2025 are 20:09:58 and
// 21:18:20; the Saturday is Shabbos and no learning day.
const std::string kFridayAndShabbos =
    R"({"date":"2025-06-13","hebrew":{"day":17,"month":"Sivan","year":5785},"hebrewText":"י״ז סיון התשפ״ה","shabbat":false,"erevShabbat":true,"yomTov":false,"erevYomTov":false,"cholHaMoed":false,"chanukah":false,"purim":false,"fast":null,"learningDay":true,"lightDay":true,"sunrise":"5:24:08","sunset":"20:27:58","candleLighting":"20:09:58","tzeis":"21:18:20"})"
    "\n"
    R"({"date":"2025-06-14","hebrew":{"day":18,"month":"Sivan","year":5785},"hebrewText":"י״ח סיון התשפ״ה","shabbat":true,"erevShabbat":false,"yomTov":false,"erevYomTov":false,"cholHaMoed":false,"chanukah":false,"purim":false,"fast":null,"learningDay":false,"lightDay":false,"sunrise":"5:24:07","sunset":"20:28:23","candleLighting":"20:10:23","tzeis":"21:18:48"})"
    "\n";

// Asks for both ends of the range and gets one line for each, so --to is inclusive. The output is
// compared as text, not as parsed JSON: a renamed, added or reordered member fails here, as does a
// missing newline after the last day.
TEST(CliCalendar, BrooklynFridayAndShabbos) {
    const CliRun run = runCli({u"calendar"_qs, u"--city"_qs, u"brooklyn"_qs, u"--from"_qs,
                               u"2025-06-13"_qs, u"--to"_qs, u"2025-06-14"_qs});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), kFridayAndShabbos);
}

// One member of one day's document. The pointers must refer to string literals, since nothing is
// copied. As json is compared with serialized text, a string value carries its own quotes, as
// "19:09:53" does, while true and false stand bare.
struct DayMemberCase {
    const char* name;
    const char* city;
    const char* date;
    const char* member;
    const char* json;  // the member's value, serialized
};

class CliCalendarDay : public ::testing::TestWithParam<DayMemberCase> {};

// Uses the same date for --from and --to, which yields a single line. The newline count guards the
// parse: Boost.JSON accepts trailing whitespace but throws on a second document after the first.
TEST_P(CliCalendarDay, MemberHasTheValue) {
    const DayMemberCase& c = GetParam();
    const QString date = QString::fromLatin1(c.date);
    const CliRun run = runCli({u"calendar"_qs, u"--city"_qs, QString::fromLatin1(c.city),
                               u"--from"_qs, date, u"--to"_qs, date});
    // A fatal check, because parsing the empty output of a failed run would throw and hide the
    // error text.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(run.out.count('\n'), 1);
    const boost::json::value day = boost::json::parse(run.out.toStdString());
    // if_contains gives a null pointer for a missing key, so the next check can fail with the
    // member's name instead of an exception.
    const boost::json::value* member = day.as_object().if_contains(c.member);
    ASSERT_NE(member, nullptr) << c.member;
    // Serializing writes no spaces and keeps the order in which members were read, so the expected
    // "hebrew" and "fast" objects pin their inner key order too.
    EXPECT_EQ(boost::json::serialize(*member), c.json);
}

// 8 October 2025 is 16 Tishri, still yom tov in Brooklyn but already chol hamoed in Jerusalem, so
// the same date must answer differently by city. In 2022 the ninth of Av fell on a Saturday, which
// moves the fast to Sunday 7 August. The names become test names, so they must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Days, CliCalendarDay,
    ::testing::Values(
        DayMemberCase{"sixteenTishriOutside", "brooklyn", "2025-10-08", "yomTov", "true"},
        DayMemberCase{"sixteenTishriIsrael", "jerusalem", "2025-10-08", "yomTov", "false"},
        DayMemberCase{"cholHaMoedIsrael", "jerusalem", "2025-10-08", "cholHaMoed", "true"},
        DayMemberCase{"lightDayIsrael", "jerusalem", "2025-10-08", "lightDay", "true"},
        DayMemberCase{"noLearningOnYomTov", "brooklyn", "2025-10-08", "learningDay", "false"},
        DayMemberCase{"postponedFast", "brooklyn", "2022-08-07", "fast",
                      R"({"name":"Tisha BeAv","shift":"postponed"})"},
        DayMemberCase{"fastOnItsDay", "brooklyn", "2025-10-02", "fast",
                      R"({"name":"Yom Kippur","shift":null})"},
        DayMemberCase{"jerusalemCandles", "jerusalem", "2025-06-13", "candleLighting",
                      R"("19:09:53")"},
        DayMemberCase{"adarII", "brooklyn", "2024-03-24", "hebrew",
                      R"({"day":14,"month":"AdarII","year":5784})"},
        DayMemberCase{"purim", "brooklyn", "2024-03-24", "purim", "true"},
        DayMemberCase{"chanukah", "london", "2025-12-16", "chanukah", "true"}),
    [](const auto& info) { return std::string(info.param.name); });

// A local time in the city, with seconds, and the printed object without its newline, which the
// loop adds.
struct RestCase {
    const char* at;
    const char* json;
};

// Brooklyn, Friday 13 June 2025: candles at 20:09:58, Shabbos out on Saturday
// at nightfall.
TEST(CliRest, AcrossFridayEvening) {
    // The first two times lie 58 seconds before and 2 seconds after candle lighting, so a rule
    // rounded to the minute or based on sunset would fail. Saturday 23:00 is past nightfall at
    // 21:18:48. The last time falls on the night that begins 16 Tishri, when yom tov is still on
    // in Brooklyn.
    for (const RestCase& c :
         {RestCase{"2025-06-13T20:09:00", R"({"shabbat":false,"yomTov":false})"},
          RestCase{"2025-06-13T20:10:00", R"({"shabbat":true,"yomTov":false})"},
          RestCase{"2025-06-14T12:00:00", R"({"shabbat":true,"yomTov":false})"},
          RestCase{"2025-06-14T23:00:00", R"({"shabbat":false,"yomTov":false})"},
          RestCase{"2025-10-07T23:00:00", R"({"shabbat":false,"yomTov":true})"}}) {
        SCOPED_TRACE(c.at);
        const CliRun run = runCli(
            {u"rest"_qs, u"--city"_qs, u"brooklyn"_qs, u"--at"_qs, QString::fromLatin1(c.at)});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), std::string(c.json) + "\n");
    }
}

// days is a comma-separated list of dates learned; an empty string means that the option is left
// out.
struct StreakCase {
    const char* at;
    const char* days;
    const char* json;
};

// In the first case neither 13 nor 14 June is listed, yet the streak is 2: Friday is a light day
// and Shabbos no learning day, so neither breaks it. The next two differ in time alone: at 15:00
// on Shabbos no day can be credited, and at 22:00, after nightfall, credit already goes to Sunday.
TEST(CliStreak, AtTimesAroundShabbos) {
    const char* week = "2025-06-12,2025-06-13";
    for (const StreakCase& c :
         {StreakCase{"2025-06-15T10:00:00", "2025-06-12,2025-06-15",
                     R"({"days":2,"doneToday":true,"creditDay":"2025-06-15"})"},
          StreakCase{"2025-06-14T15:00:00", week,
                     R"({"days":2,"doneToday":false,"creditDay":null})"},
          StreakCase{"2025-06-14T22:00:00", week,
                     R"({"days":2,"doneToday":false,"creditDay":"2025-06-15"})"},
          StreakCase{"2025-06-13T12:00:00", "",
                     R"({"days":0,"doneToday":false,"creditDay":"2025-06-13"})"}}) {
        SCOPED_TRACE(c.at);
        QStringList arguments{u"streak"_qs, u"--city"_qs, u"brooklyn"_qs, u"--at"_qs,
                              QString::fromLatin1(c.at)};
        // Leaves out --days altogether rather than passing an empty value, so the last case covers
        // a missing option: a streak of 0 with Friday still open for credit.
        if (*c.days != '\0') {
            arguments << u"--days"_qs << QString::fromLatin1(c.days);
        }
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), std::string(c.json) + "\n");
    }
}

// The parameter is the whole command line, subcommand included, so one test serves calendar, rest
// and streak.
class CliCalendarUsage : public ::testing::TestWithParam<QStringList> {};

// 64 is the conventional EX_USAGE code.
TEST_P(CliCalendarUsage, IsRefusedWithExit64) {
    expectFailure(runCli(GetParam()), 64);
}

// Dates need two-digit months and must exist, so 2025-6-13 and 2025-02-30 both fail. Times need
// the T, the seconds and an hour below 24. City names are case-sensitive, and a trailing comma in
// --days counts as a bad entry. With no name generator the tests are numbered by position, so a
// row added in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliCalendarUsage,
    ::testing::Values(
        QStringList{u"calendar"_qs, u"--city"_qs, u"atlantis"_qs, u"--from"_qs, u"2025-06-13"_qs,
                    u"--to"_qs, u"2025-06-13"_qs},
        QStringList{u"calendar"_qs, u"--from"_qs, u"2025-06-13"_qs, u"--to"_qs, u"2025-06-13"_qs},
        QStringList{u"calendar"_qs, u"--city"_qs, u"brooklyn"_qs, u"--from"_qs, u"2025-6-13"_qs,
                    u"--to"_qs, u"2025-06-13"_qs},
        QStringList{u"calendar"_qs, u"--city"_qs, u"brooklyn"_qs, u"--from"_qs, u"2025-02-30"_qs,
                    u"--to"_qs, u"2025-03-01"_qs},
        QStringList{u"calendar"_qs, u"--city"_qs, u"brooklyn"_qs, u"--from"_qs, u"2025-06-14"_qs,
                    u"--to"_qs, u"2025-06-13"_qs},
        QStringList{u"calendar"_qs, u"--city"_qs, u"brooklyn"_qs, u"--from"_qs, u"2025-06-13"_qs},
        QStringList{u"rest"_qs, u"--city"_qs, u"brooklyn"_qs},
        QStringList{u"rest"_qs, u"--city"_qs, u"brooklyn"_qs, u"--at"_qs,
                    u"2025-06-13 20:00:00"_qs},
        QStringList{u"rest"_qs, u"--city"_qs, u"brooklyn"_qs, u"--at"_qs,
                    u"2025-06-13T24:00:00"_qs},
        QStringList{u"rest"_qs, u"--city"_qs, u"brooklyn"_qs, u"--at"_qs, u"2025-06-13T20:00"_qs},
        // 02:30 does not exist in New York on the morning the clocks go forward.
        QStringList{u"rest"_qs, u"--city"_qs, u"brooklyn"_qs, u"--at"_qs,
                    u"2025-03-09T02:30:00"_qs},
        QStringList{u"rest"_qs, u"--city"_qs, u"Brooklyn"_qs, u"--at"_qs,
                    u"2025-06-13T20:00:00"_qs},
        QStringList{u"streak"_qs, u"--city"_qs, u"brooklyn"_qs, u"--at"_qs,
                    u"2025-06-13T12:00:00"_qs, u"--days"_qs, u"2025-06-12,yesterday"_qs},
        QStringList{u"streak"_qs, u"--city"_qs, u"brooklyn"_qs, u"--at"_qs,
                    u"2025-06-13T12:00:00"_qs, u"--days"_qs, u"2025-06-12,"_qs},
        QStringList{u"streak"_qs, u"--city"_qs, u"brooklyn"_qs, u"--at"_qs,
                    u"2025-06-13T12:00:00"_qs, u"--weeks"_qs, u"2"_qs}));

}  // namespace
