// The calendar commands of tirvanel-cli at any place (--place, --israel,
// --candle-minutes): the same answers as a table city at that city's spot,
// the defaults by calendar, and the usage errors.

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

// Pairs a table city with the options that describe the same spot by hand. name becomes the suffix
// of the generated test's name, so it must be unique within the suite and hold only letters,
// digits and underscores.
struct SameSpotCase {
    const char* name;
    const char* city;
    // Spliced in right after the command, where the other run has --city and the city. It may hold
    // several options.
    QStringList place;  // the --place options standing for it
};

// What each calendar command is asked, after its city or place options: a
// Sukkos and a June week, a Friday evening, a Shabbos afternoon and a Saturday
// night, a Chol HaMoed morning.
const QList<QStringList>& questions() {
    // Built once, on the first call. Element 0 of each entry must be the command and the rest its
    // options, because the test inserts the city or place options between the two.
    static const QList<QStringList> asked{
        {u"calendar"_qs, u"--from"_qs, u"2025-10-05"_qs, u"--to"_qs, u"2025-10-16"_qs},
        {u"calendar"_qs, u"--from"_qs, u"2025-06-09"_qs, u"--to"_qs, u"2025-06-15"_qs},
        {u"rest"_qs, u"--at"_qs, u"2025-06-13T19:30:00"_qs},
        {u"rest"_qs, u"--at"_qs, u"2025-06-13T20:15:00"_qs},
        {u"rest"_qs, u"--at"_qs, u"2025-10-08T21:00:00"_qs},
        {u"streak"_qs, u"--at"_qs, u"2025-06-14T22:30:00"_qs, u"--days"_qs,
         u"2025-06-11,2025-06-12,2025-06-13"_qs},
        {u"streak"_qs, u"--at"_qs, u"2025-10-09T10:00:00"_qs, u"--days"_qs,
         u"2025-10-05,2025-10-06"_qs},
        {u"reminders"_qs, u"--at"_qs, u"2025-10-05T08:00:00"_qs, u"--minutes"_qs, u"1170"_qs,
         u"--days"_qs, u"2025-10-05"_qs},
    };
    return asked;
}

class CliSameSpot : public ::testing::TestWithParam<SameSpotCase> {};

// Runs each question twice, once with --city and once with the place options, and takes the city's
// answer as the reference. No expected output is written down here, so this checks that the two
// forms agree, not that the times themselves are right.
TEST_P(CliSameSpot, GivesTheCitysAnswers) {
    const SameSpotCase& c = GetParam();
    for (const QStringList& question : questions()) {
        SCOPED_TRACE(question.join(u' ').toStdString());
        // Drops the command so that the options can follow the place: {rest, --at, T} becomes
        // "rest --city brooklyn --at T" in one run and "rest --place ... --at T" in the other.
        const QStringList rest = question.mid(1);
        const CliRun ofCity =
            runCli(QStringList{question[0], u"--city"_qs, QString::fromLatin1(c.city)} + rest);
        const CliRun ofPlace = runCli(QStringList{question[0]} + c.place + rest);
        // The reference run has to succeed before a comparison means anything, so a failure here
        // ends the test for this city. The checks on the place run only record their failure and
        // let the remaining questions run.
        ASSERT_EQ(ofCity.exitCode, 0) << ofCity.err.toStdString();
        EXPECT_EQ(ofPlace.exitCode, 0) << ofPlace.err.toStdString();
        EXPECT_TRUE(ofPlace.err.isEmpty()) << ofPlace.err.toStdString();
        // Two empty outputs would compare equal, so the reference must have printed something.
        EXPECT_FALSE(ofCity.out.isEmpty());
        // The whole text must match byte for byte, so nothing in the output may depend on which
        // form named the place.
        EXPECT_EQ(ofPlace.out.toStdString(), ofCity.out.toStdString());
    }
}

// Brooklyn gives only latitude, longitude and zone, which leaves height and candle minutes to
// their defaults. Melbourne spells out 0 metres and 18 minutes, and its value begins with a minus
// sign, so it also shows that such an argument is read as the value of --place and not as another
// option.
INSTANTIATE_TEST_SUITE_P(
    Cities, CliSameSpot,
    ::testing::Values(
        SameSpotCase{
            "brooklyn", "brooklyn", {u"--place"_qs, u"40.6782,-73.9442,America/New_York"_qs}},
        // Its own 40 minutes and 650 metres.
        SameSpotCase{"jerusalem",
                     "jerusalem",
                     {u"--place"_qs, u"31.7683,35.2137,Asia/Jerusalem,650"_qs, u"--israel"_qs,
                      u"--candle-minutes"_qs, u"40"_qs}},
        // Israel's default 30 minutes; the options in another order.
        SameSpotCase{"safed",
                     "safed",
                     {u"--israel"_qs, u"--place"_qs, u"32.9646,35.496,Asia/Jerusalem,570"_qs}},
        SameSpotCase{"melbourne",
                     "melbourne",
                     {u"--place"_qs, u"-37.8136,144.9631,Australia/Melbourne,0"_qs,
                      u"--candle-minutes"_qs, u"18"_qs}}),
    [](const auto& info) { return std::string(info.param.name); });

// One member of one day's calendar output. json is the member's serialised JSON text, so an
// expected string carries its own quotes ("19:19:53" with them) while a boolean is the bare word
// true or false.
struct PlaceDayCase {
    const char* name;
    QStringList place;
    const char* date;
    const char* member;
    const char* json;
};

class CliPlaceDay : public ::testing::TestWithParam<PlaceDayCase> {};

// Asks for a range whose first and last day are the same, so stdout holds a single JSON object
// that can be parsed whole. With more days there would be further text after the first object, and
// the parse would throw.
TEST_P(CliPlaceDay, MemberHasTheValue) {
    const PlaceDayCase& c = GetParam();
    const QString date = QString::fromLatin1(c.date);
    const CliRun run = runCli(QStringList{u"calendar"_qs} + c.place +
                              QStringList{u"--from"_qs, date, u"--to"_qs, date});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const boost::json::value day = boost::json::parse(run.out.toStdString());
    // Points into day, or is null when the key is absent; the ASSERT below must therefore come
    // before the dereference.
    const boost::json::value* member = day.as_object().if_contains(c.member);
    ASSERT_NE(member, nullptr) << c.member;
    // Comparing serialised text checks the type along with the value: a string "true" would keep
    // its quotes and differ from the boolean.
    EXPECT_EQ(boost::json::serialize(*member), c.json);
}

// Jerusalem's elevated sunset on 13 June 2025 is 19:49:53; at its spot without
// --israel the diaspora's calendar and 18 minutes hold, with it Israel's and 30.
const QString kJerusalemSpot = u"31.7683,35.2137,Asia/Jerusalem,650"_qs;

// The candle cases subtract from the same 19:49:53 sunset: 30 minutes give 19:19:53, 18 give
// 19:31:53 and 0 leaves it unchanged. The 0 case also shows that an explicit zero is not taken for
// a missing option. 8 October 2025 is 16 Tishrei, the second day of Sukkos, which is yom tov in
// the diaspora and Chol HaMoed in Israel.
INSTANTIATE_TEST_SUITE_P(
    Defaults, CliPlaceDay,
    ::testing::Values(
        PlaceDayCase{"israelThirtyMinutes",
                     {u"--place"_qs, kJerusalemSpot, u"--israel"_qs},
                     "2025-06-13",
                     "candleLighting",
                     R"("19:19:53")"},
        PlaceDayCase{"diasporaEighteenMinutes",
                     {u"--place"_qs, kJerusalemSpot},
                     "2025-06-13",
                     "candleLighting",
                     R"("19:31:53")"},
        PlaceDayCase{"ownMinutes",
                     {u"--place"_qs, kJerusalemSpot, u"--candle-minutes"_qs, u"0"_qs},
                     "2025-06-13",
                     "candleLighting",
                     R"("19:49:53")"},
        PlaceDayCase{
            "diasporaSecondDay", {u"--place"_qs, kJerusalemSpot}, "2025-10-08", "yomTov", "true"},
        PlaceDayCase{"israelCholHaMoed",
                     {u"--place"_qs, kJerusalemSpot, u"--israel"_qs},
                     "2025-10-08",
                     "yomTov",
                     "false"}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the complete argument list, command included. The suite has no name generator,
// so its cases are numbered by position, and inserting one in the middle renumbers those after it.
class CliPlaceUsage : public ::testing::TestWithParam<QStringList> {};

TEST_P(CliPlaceUsage, IsRefusedWithExit64) {
    const CliRun run = runCli(GetParam());
    expectFailure(run, 64);
    // Usage errors open with the program's name, which tells them from the "error: " lines that
    // report a bad input file.
    EXPECT_TRUE(run.err.startsWith("tirvanel-cli ")) << run.err.toStdString();
}

// Wraps the given options in a rest command whose --at is well formed, so that only the place
// options can be the cause of a refusal.
QStringList restAt(const QStringList& place) {
    return QStringList{u"rest"_qs} + place + QStringList{u"--at"_qs, u"2025-06-13T20:00:00"_qs};
}

// Some values are refused for their form although the number would fit: 1e2 is 100, a possible
// longitude, and " 0" differs from a valid 0 only by its space. Zone names must match in case too.
// In the last case Paris goes from 02:00 straight to 03:00 on 30 March 2025, so 02:30 does not
// exist there, though it does in zones that change on another date.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliPlaceUsage,
    ::testing::Values(
        // Both forms, or the place's options without a place.
        restAt({u"--city"_qs, u"brooklyn"_qs, u"--place"_qs, u"40.7,-74,America/New_York"_qs}),
        restAt({u"--city"_qs, u"jerusalem"_qs, u"--israel"_qs}),
        restAt({u"--city"_qs, u"brooklyn"_qs, u"--candle-minutes"_qs, u"20"_qs}),
        restAt({u"--israel"_qs}),
        // Each value out of its range or not a number.
        restAt({u"--place"_qs, u"90.5,0,Europe/London"_qs}),
        restAt({u"--place"_qs, u"-91,0,Europe/London"_qs}),
        restAt({u"--place"_qs, u"51,180.01,Europe/London"_qs}),
        restAt({u"--place"_qs, u"nan,0,Europe/London"_qs}),
        restAt({u"--place"_qs, u"51,1e2,Europe/London"_qs}),
        restAt({u"--place"_qs, u"51, 0,Europe/London"_qs}),
        restAt({u"--place"_qs, u"51,0,Europe/Atlantis"_qs}),
        restAt({u"--place"_qs, u"51,0,europe/london"_qs}),
        restAt({u"--place"_qs, u"51,0,Europe/London,high"_qs}),
        restAt({u"--place"_qs, u"51,0,Europe/London,9500"_qs}),
        // Too few or too many values.
        restAt({u"--place"_qs, u"51,0"_qs}), restAt({u"--place"_qs, u"51,0,Europe/London,0,1"_qs}),
        restAt({u"--place"_qs, u""_qs}),
        restAt({u"--place"_qs, u"51,0,Europe/London"_qs, u"--candle-minutes"_qs, u"-1"_qs}),
        restAt({u"--place"_qs, u"51,0,Europe/London"_qs, u"--candle-minutes"_qs, u"91"_qs}),
        restAt({u"--place"_qs, u"51,0,Europe/London"_qs, u"--candle-minutes"_qs, u"18.5"_qs}),
        // Every calendar command takes the same options.
        QStringList{u"calendar"_qs, u"--city"_qs, u"paris"_qs, u"--place"_qs,
                    u"48.8566,2.3522,Europe/Paris"_qs, u"--from"_qs, u"2025-06-13"_qs, u"--to"_qs,
                    u"2025-06-13"_qs},
        QStringList{u"calendar"_qs, u"--from"_qs, u"2025-06-13"_qs, u"--to"_qs, u"2025-06-13"_qs},
        QStringList{u"streak"_qs, u"--place"_qs, u"48.8566,2.3522"_qs, u"--at"_qs,
                    u"2025-06-13T12:00:00"_qs},
        QStringList{u"reminders"_qs, u"--place"_qs, u"48.8566,2.3522,Europe/Paris"_qs,
                    u"--candle-minutes"_qs, u"x"_qs, u"--at"_qs, u"2025-06-13T12:00:00"_qs,
                    u"--minutes"_qs, u"1200"_qs},
        // A wall-clock time the place's zone skips is checked in that zone.
        QStringList{u"rest"_qs, u"--place"_qs, u"48.8566,2.3522,Europe/Paris"_qs, u"--at"_qs,
                    u"2025-03-30T02:30:00"_qs}));

}  // namespace
