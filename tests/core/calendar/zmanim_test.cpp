/*
 * Checks the clock times computed for one city on one civil day, and the search for time zones
 * that a system lacks. Times come as optional hours on the city's own clock and are absent when
 * the sun does not reach the needed depth, so tests compare them as numbers or, through hms(), as
 * text. A Zmanim can be built only after initializeZmanim(), which the fixture calls once before
 * its first test. The clock-change tests set a day beside its neighbour, or a weekday beside the
 * Friday and Saturday it points to, so that a wrong offset shows as a jump of an hour. The zone
 * search at the end takes its lookup as an argument and so runs without the fixture.
 */
#include "core/calendar/zmanim.h"
#include "core/calendar/city.h"

#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <set>
#include <vector>

namespace tirvanel {
namespace {

class ZmanimTest : public testing::Test {
protected:
    static void SetUpTestSuite() { initializeZmanim(); }

    // The reference is to the entry that findCity() points at, so a test that alters a city copies
    // it into its own City first.
    static const City& city(const char16_t* id) {
        const City* found = findCity(QStringView(id));
        EXPECT_NE(found, nullptr) << QString::fromUtf16(id).toStdString();
        return *found;
    }
};

// An absent time becomes a word that no clock text can equal, so the comparison fails with a
// readable value instead of reading an empty optional.
std::string text(std::optional<QString> value) {
    return value ? value->toStdString() : "(absent)";
}

TEST_F(ZmanimTest, BrooklynFriday) {
    const Zmanim zmanim(city(u"brooklyn"), QDate(2025, 6, 13));
    EXPECT_EQ(zmanim.utcOffsetHours(), -4);
    EXPECT_EQ(text(Zmanim::hms(zmanim.candleLighting())), "20:09:58");
    EXPECT_EQ(text(Zmanim::hms(zmanim.tzeis())), "21:18:20");
    // Diaspora default: 18 minutes before the (plain) sunset.
    EXPECT_NEAR(*zmanim.shkiahElevated() - *zmanim.candleLighting(), 18 / 60.0, 1e-12);
}

TEST_F(ZmanimTest, JerusalemUsesItsHeightAndFortyMinutes) {
    const Zmanim zmanim(city(u"jerusalem"), QDate(2025, 6, 13));
    EXPECT_EQ(zmanim.utcOffsetHours(), 3);
    EXPECT_EQ(text(Zmanim::hms(zmanim.shkiahElevated())), "19:49:53");
    // Here candles come 40 minutes before the elevated sunset, not 18: 19:49:53 less 0:40:00 is
    // 19:09:53.
    EXPECT_EQ(text(Zmanim::hms(zmanim.candleLighting())), "19:09:53");
    // Seen from 650 m the sun sets later over the lower horizon than the
    // sunset at the thinner refraction.
    EXPECT_GT(*zmanim.shkiahElevated(), *zmanim.sunset());
}

TEST_F(ZmanimTest, TimesOfOneDayComeInOrder) {
    for (const City& place : cities()) {
        SCOPED_TRACE(place.id.toStdString());
        // Early March is far enough from midsummer for every depth to be reached in every city; on
        // 21 June London would have no alos.
        const Zmanim zmanim(place, QDate(2025, 3, 3));
        const std::vector<std::optional<double>> ordered = {
            zmanim.alos(),   zmanim.tefillin(), zmanim.sunrise(),
            zmanim.sunset(), zmanim.tzeis(),    zmanim.shkiahElevated()};
        for (const auto& value : ordered) {
            // The comparisons below dereference these values, which is undefined for an empty
            // optional, so an absent one must end the test here.
            ASSERT_TRUE(value.has_value());
        }
        EXPECT_LT(*zmanim.alos(), *zmanim.tefillin());
        EXPECT_LT(*zmanim.tefillin(), *zmanim.sunrise());
        EXPECT_LT(*zmanim.sunrise(), 12);
        EXPECT_GT(*zmanim.sunset(), 12);
        // Equality is allowed because a city at sea level has the same horizon for both sunsets;
        // only height separates them.
        EXPECT_LE(*zmanim.sunset(), *zmanim.shkiahElevated());
        EXPECT_LT(*zmanim.shkiahElevated(), *zmanim.tzeis());
        // A shaah is a twelfth of the day from plain sunrise to plain sunset: a day of 11.4 hours
        // gives 0.95, or 57 minutes.
        EXPECT_NEAR(*zmanim.shaah(), (*zmanim.sunset() - *zmanim.sunrise()) / 12, 1e-12);
        // Midnight falls in the dark hours, around half a day after midday.
        const double chatzos = *zmanim.chatzosLayla();
        // The hour may fall on either side of 0:00, so one range cannot hold it: 23.9 and 0.2 both
        // pass, 12 does not.
        EXPECT_TRUE(chatzos >= 22 || chatzos < 2) << chatzos;
    }
}

TEST_F(ZmanimTest, TefillinDepthDependsOnTheLand) {
    // Same place, two calendars: the deeper Israeli depth comes earlier.
    City here = city(u"telAviv");
    City abroad = here;
    // Only this flag differs between the two cities, so a change in tefillin can come from nothing
    // else; the equal sunrise below confirms that place and clock stayed the same.
    abroad.inIsrael = false;
    const Zmanim israel(here, QDate(2025, 6, 13));
    const Zmanim diaspora(abroad, QDate(2025, 6, 13));
    EXPECT_LT(*israel.tefillin(), *diaspora.tefillin());
    EXPECT_EQ(israel.sunrise(), diaspora.sunrise());
}

TEST_F(ZmanimTest, LondonMidsummerHasNoDawn) {
    const Zmanim zmanim(city(u"london"), QDate(2025, 6, 21));
    // At the solstice the sun sinks at most about 90 - 51.5 - 23.4 = 15 degrees below London's
    // horizon, so a dawn defined by a greater depth has no time that night.
    EXPECT_FALSE(zmanim.alos().has_value());
    EXPECT_FALSE(Zmanim::hms(zmanim.alos()).has_value());
    // The shallower depths are still reached.
    EXPECT_TRUE(zmanim.tefillin().has_value());
    EXPECT_TRUE(zmanim.tzeis().has_value());
    EXPECT_TRUE(zmanim.candleLighting().has_value());
}

TEST_F(ZmanimTest, FarNorthSummerHasNoNightfallOrCandles) {
    City north = city(u"london");
    // At this latitude the midsummer sun still stands about 23.4 - (90 - 69.65) = 3 degrees above
    // the horizon at midnight, so it never sets. The zone is changed along with the position to
    // keep the clock in step with the longitude.
    north.latitude = 69.65;
    north.longitude = 18.96;
    north.timeZone = u"Europe/Oslo"_qs;
    const Zmanim zmanim(north, QDate(2025, 6, 20));
    EXPECT_FALSE(zmanim.sunset().has_value());
    EXPECT_FALSE(zmanim.tzeis().has_value());
    EXPECT_FALSE(zmanim.candleLighting().has_value());
    EXPECT_FALSE(zmanim.shaah().has_value());
    // 20 June 2025 is itself a Friday, so the coming Shabbos enters on this same day and has no
    // candle time either.
    EXPECT_FALSE(zmanim.shabbosEnter().has_value());
}

TEST_F(ZmanimTest, ShabbosDatesAreTheComingFridayAndSaturday) {
    struct Case {
        QDate day;
        QDate friday;
    };
    // The wait for Friday runs from 0 days, on Friday itself, to 6, on Saturday. A Saturday
    // therefore points past the Shabbos in progress, and its exit date lies a full week ahead.
    const std::vector<Case> cases = {
        {QDate(2025, 6, 9), QDate(2025, 6, 13)},   // Monday
        {QDate(2025, 6, 12), QDate(2025, 6, 13)},  // Thursday
        {QDate(2025, 6, 13), QDate(2025, 6, 13)},  // Friday itself
        {QDate(2025, 6, 14), QDate(2025, 6, 20)},  // Saturday: the next one
        {QDate(2025, 6, 15), QDate(2025, 6, 20)},  // Sunday
        {QDate(2025, 12, 29), QDate(2026, 1, 2)},  // across the civil year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        const Zmanim zmanim(city(u"brooklyn"), c.day);
        EXPECT_EQ(zmanim.shabbosEnterDate(), c.friday);
        EXPECT_EQ(zmanim.shabbosExitDate(), c.friday.addDays(1));
    }
}

TEST_F(ZmanimTest, HmsRoundsUpToTheSecond) {
    struct Case {
        std::optional<double> hours;
        std::optional<QString> expected;
    };
    // Hours carry no leading zero, minutes and seconds do. No double holds 9:05:07 exactly, yet a
    // whole second must print as itself, while 23:59:59.5 carries through minute and hour. NaN
    // sits in a filled optional but must still count as absent.
    const std::vector<Case> cases = {
        {19.5, u"19:30:00"_qs},
        {0.0, u"0:00:00"_qs},
        {9 + 5 / 60.0 + 7 / 3600.0, u"9:05:07"_qs},
        {20 + 9 / 60.0 + 57.3 / 3600, u"20:09:58"_qs},   // a part second rounds up
        {23 + 59 / 60.0 + 59.5 / 3600, u"24:00:00"_qs},  // hours are not wrapped
        {std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours ? *c.hours : -1);
        EXPECT_EQ(Zmanim::hms(c.hours), c.expected);
    }
}

// Israel moves its clocks on a Friday at 02:00. That day's candle lighting
// must be read on the summer clock that holds in the evening.
TEST_F(ZmanimTest, SpringForwardFridayInIsrael) {
    const Zmanim changeDay(city(u"jerusalem"), QDate(2025, 3, 28));
    EXPECT_EQ(changeDay.utcOffsetHours(), 3);
    EXPECT_EQ(text(Zmanim::hms(changeDay.candleLighting())), "18:19:57");
    // A week earlier the same Friday's candles were read from the coming
    // Friday's own clock.
    const Zmanim monday(city(u"jerusalem"), QDate(2025, 3, 24));
    EXPECT_EQ(monday.utcOffsetHours(), 2);
    // Monday is still on +2, yet its value must equal Friday's, read on +3. With Monday's own
    // offset the candles would come out an hour early, at 17:19:57.
    EXPECT_EQ(monday.shabbosEnter(), changeDay.candleLighting());
}

// The offset is in hours east of UTC and must hold both on the change day and on the day after it.
struct ChangeDay {
    const char16_t* cityId;
    QDate day;
    double offsetAfter;
};

// Zones change their clocks in the small hours; each day is read on the clock
// of its afternoon, so sunset runs on smoothly into the next day.
TEST_F(ZmanimTest, ClockChangeDaysUseTheAfternoonOffset) {
    const std::vector<ChangeDay> cases = {
        {u"jerusalem", QDate(2024, 3, 29), 3}, {u"jerusalem", QDate(2025, 3, 28), 3},
        {u"jerusalem", QDate(2026, 3, 27), 3}, {u"jerusalem", QDate(2025, 10, 26), 2},
        {u"brooklyn", QDate(2025, 3, 9), -4},  {u"brooklyn", QDate(2025, 11, 2), -5},
        {u"newYork", QDate(2026, 3, 8), -4},   {u"newYork", QDate(2026, 11, 1), -5},
        {u"paris", QDate(2025, 3, 30), 2},     {u"paris", QDate(2025, 10, 26), 1},
        {u"london", QDate(2025, 3, 30), 1},    {u"london", QDate(2025, 10, 26), 0},
        {u"melbourne", QDate(2025, 4, 6), 10}, {u"melbourne", QDate(2025, 10, 5), 11},
    };
    for (const ChangeDay& c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.cityId).toStdString() << " "
                                        << c.day.toString(Qt::ISODate).toStdString());
        const Zmanim changed(city(c.cityId), c.day);
        const Zmanim next(city(c.cityId), c.day.addDays(1));
        EXPECT_EQ(changed.utcOffsetHours(), c.offsetAfter);
        EXPECT_EQ(next.utcOffsetHours(), c.offsetAfter);
        // Sunset drifts by no more than about three minutes from one day to the next, whereas a
        // day read on the wrong offset would be out by about 60.
        EXPECT_NEAR(*changed.sunset(), *next.sunset(), 3 / 60.0);
        EXPECT_NEAR(*changed.candleLighting(), *next.candleLighting(), 3 / 60.0);
        EXPECT_NEAR(*changed.tzeis(), *next.tzeis(), 3 / 60.0);
    }
}

// Only the change days differ from the offset at local midnight.
TEST_F(ZmanimTest, OtherDaysKeepTheMidnightOffset) {
    struct Zone {
        const char16_t* cityId;
        std::set<QDate> changeDays;
    };
    const std::vector<Zone> zones = {
        {u"jerusalem", {QDate(2025, 3, 28), QDate(2025, 10, 26)}},
        {u"brooklyn", {QDate(2025, 3, 9), QDate(2025, 11, 2)}},
        {u"paris", {QDate(2025, 3, 30), QDate(2025, 10, 26)}},
        {u"london", {QDate(2025, 3, 30), QDate(2025, 10, 26)}},
        {u"melbourne", {QDate(2025, 4, 6), QDate(2025, 10, 5)}},
    };
    for (const Zone& zone : zones) {
        SCOPED_TRACE(QString::fromUtf16(zone.cityId).toStdString());
        const City& place = city(zone.cityId);
        const QTimeZone tz(place.timeZone.toUtf8());
        std::set<QDate> differing;
        for (QDate day(2025, 1, 1); day.year() == 2025; day = day.addDays(1)) {
            // This is the offset at the first instant of the day. On 9 March New York starts at -5
            // and has -4 by the afternoon, so that day enters the set.
            const double midnight = tz.offsetFromUtc(day.startOfDay(tz)) / 3600.0;
            if (Zmanim(place, day).utcOffsetHours() != midnight) {
                differing.insert(day);
            }
        }
        // Comparing whole sets over the full year catches both a change day that was missed and an
        // ordinary day that got a wrong offset.
        EXPECT_EQ(differing, zone.changeDays);
    }
}

// The coming Shabbos is read on its own days' clocks, whatever day asks.
TEST_F(ZmanimTest, ShabbosTimesEqualThoseOfTheShabbosDays) {
    for (const char16_t* id : {u"jerusalem", u"brooklyn", u"melbourne"}) {
        SCOPED_TRACE(QString::fromUtf16(id).toStdString());
        // The range takes in a clock change for each of the three cities: Brooklyn on 9 March,
        // Jerusalem on 28 March and Melbourne on 6 April.
        for (QDate day(2025, 3, 1); day < QDate(2025, 4, 15); day = day.addDays(1)) {
            SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
            const Zmanim zmanim(city(id), day);
            EXPECT_EQ(zmanim.shabbosEnter(),
                      Zmanim(city(id), zmanim.shabbosEnterDate()).candleLighting());
            // Exit is read on Saturday's clock: asked on Monday 24 March, Jerusalem must use the
            // +3 of 29 March, not Monday's +2.
            EXPECT_EQ(zmanim.shabbosExit(), Zmanim(city(id), zmanim.shabbosExitDate()).tzeis());
        }
    }
}

TEST_F(ZmanimTest, CandlesAlwaysPrecedeNightfall) {
    for (const City& place : cities()) {
        SCOPED_TRACE(place.id.toStdString());
        for (QDate day(2025, 1, 1); day.year() == 2025; day = day.addDays(1)) {
            const Zmanim zmanim(place, day);
            // A day that lacks either time has no order to check.
            if (zmanim.candleLighting() && zmanim.tzeis()) {
                // ASSERT stops at the first bad day, so one fault does not print a failure for
                // each day of the year.
                ASSERT_LT(*zmanim.candleLighting(), *zmanim.tzeis())
                    << day.toString(Qt::ISODate).toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace tirvanel

namespace tirvanel {
namespace {

// A lookup that answers only for the zones it is given, as a system whose
// zone data lacks the others would.
ZoneLookup onlyZones(const QByteArrayList& present) {
    // The list is captured by copy because the returned lookup outlives the reference parameter. A
    // default-built QTimeZone is invalid, which is how a lookup says that it lacks a zone.
    return [present](const QByteArray& id) {
        return present.contains(id) ? QTimeZone(id) : QTimeZone();
    };
}

// The missing zones are compared as a list, so a case fixes their order as well as their names.
struct MissingZonesCase {
    const char* name;
    QByteArrayList present;
    QStringList missing;
};

class MissingZones : public testing::TestWithParam<MissingZonesCase> {};

TEST_P(MissingZones, NamesEachZoneOfTheTableTheLookupLacksOnce) {
    EXPECT_EQ(missingZones(cities(), onlyZones(GetParam().present)), GetParam().missing);
}

// Each case splits the same five zones between present and missing: 5 and 0, 0 and 5, 4 and 1. The
// name becomes part of the test's name, so it must be unique and is kept to letters.
INSTANTIATE_TEST_SUITE_P(
    Lookups, MissingZones,
    testing::Values(MissingZonesCase{"All",
                                     {"Asia/Jerusalem", "America/New_York", "Europe/Paris",
                                      "Europe/London", "Australia/Melbourne"},
                                     {}},
                    MissingZonesCase{
                        "None",
                        {},
                        {u"Asia/Jerusalem"_qs, u"America/New_York"_qs, u"Europe/Paris"_qs,
                         u"Europe/London"_qs, u"Australia/Melbourne"_qs}},
                    MissingZonesCase{"OneOfFive",
                                     {"Asia/Jerusalem", "America/New_York", "Europe/Paris",
                                      "Australia/Melbourne"},
                                     {u"Europe/London"_qs}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MissingZonesLookup, AsksEachZoneOnceAndNothingOfAnEmptyTable) {
    int asked = 0;
    // Every zone is reported as lacking, so the result's size and the count of calls can be
    // checked against each other.
    const ZoneLookup counting = [&asked](const QByteArray&) {
        ++asked;
        return QTimeZone();
    };
    EXPECT_EQ(missingZones({}, counting), QStringList());
    EXPECT_EQ(asked, 0);
    // The table's five zones are asked for once each, however many cities share one.
    EXPECT_EQ(missingZones(cities(), counting).size(), 5);
    // The counter is not reset between the two searches; the total is 5 only because the empty
    // table added nothing.
    EXPECT_EQ(asked, 5);
}

}  // namespace
}  // namespace tirvanel
