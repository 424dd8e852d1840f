// The learner's own place: its defaults, its limits, its stored form, and a
// calendar that follows it exactly as it follows a city of the table.

#include "core/calendar/custom_place.h"
#include "core/calendar/learning_calendar.h"
#include "core/calendar/rest_status.h"
#include "core/calendar/zmanim.h"
#include "core/settings/settings.h"

#include "city_by_id.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <limits>
#include <string>

namespace tirvanel {
namespace {

// The suite's setup runs once, before the first test, so the zmanim are initialized before a test
// computes a time. A new test that needs sun times belongs under TEST_F with this fixture.
class CustomPlace : public ::testing::Test {
protected:
    static void SetUpTestSuite() { initializeZmanim(); }
};

// The same coordinates, zone, elevation, calendar and candle minutes as a row
// of the table, under the id "custom" and a name of the learner's.
City placeAt(const City& row) {
    // The row's minutes are resolved here, so the place carries a plain number even where the row
    // relies on its default.
    return customPlace(u"My "_qs + row.name, row.latitude, row.longitude, row.timeZone,
                       row.elevation, row.inIsrael, row.candleMinutesOrDefault());
}

// Turns hours after the start of the local day into an instant: 20.5 becomes 73800 seconds, which
// is 20:30 on an ordinary day. The seconds are elapsed time, so on a day when the clocks change
// the wall clock can read differently from the hours passed in. Rounding is to the nearest second.
QDateTime localTime(const City& place, QDate day, double hours) {
    const QTimeZone zone(place.timeZone.toUtf8());
    return day.startOfDay(zone).addSecs(static_cast<qint64>(std::lround(hours * 3600)));
}

TEST_F(CustomPlace, AtATableCitysSpotGivesThatCitysCalendar) {
    for (const char* id : {"jerusalem", "brooklyn", "melbourne", "safed"}) {
        SCOPED_TRACE(id);
        const City& row = city(id);
        const City place = placeAt(row);
        // A place that is refused would make the comparisons below meaningless, so the test stops
        // here.
        ASSERT_EQ(placeProblem(place), std::nullopt);
        ASSERT_NE(place, row);  // not the row itself: another id and name
        const LearningCalendar ofRow(row);
        const LearningCalendar ofPlace(place);
        EXPECT_EQ(ofPlace.diaspora(), ofRow.diaspora());
        // A year from Rosh Hashanah 5786, through both Pesach and Sukkos.
        for (QDate day(2025, 9, 20); day < QDate(2026, 9, 20); day = day.addDays(1)) {
            // Both are built for the same day and compared in the form hms gives, not as raw
            // doubles. ASSERT ends the test at the first day that differs, instead of repeating
            // one fault for a whole year.
            const Zmanim a(row, day);
            const Zmanim b(place, day);
            ASSERT_EQ(Zmanim::hms(a.candleLighting()), Zmanim::hms(b.candleLighting()))
                << day.toString(Qt::ISODate).toStdString();
            ASSERT_EQ(Zmanim::hms(a.tzeis()), Zmanim::hms(b.tzeis()));
            ASSERT_EQ(Zmanim::hms(a.sunrise()), Zmanim::hms(b.sunrise()));
            ASSERT_EQ(ofRow.isLearningDay(day), ofPlace.isLearningDay(day));
            ASSERT_EQ(ofRow.isLightDay(day), ofPlace.isLightDay(day));
            // Noon lies well inside the day, while the evening hours lie around nightfall, which
            // moves with the season: 19:00 in Brooklyn is dark in December and still light in
            // June. So the rest status and the credited day are compared on both sides of the
            // change.
            for (const double hour : {12.0, 19.0, 20.5, 22.0}) {
                // One instant serves both, since the place has the row's zone.
                const QDateTime at = localTime(row, day, hour);
                ASSERT_EQ(restStatusAt(row, at), restStatusAt(place, at));
                ASSERT_EQ(ofRow.creditDay(at), ofPlace.creditDay(at));
            }
        }
    }
}

TEST_F(CustomPlace, IsraelAndCandleMinutesDefaultFromTheZone) {
    struct Case {
        const char* zone;
        bool inIsrael;
        int candleMinutes;
    };
    // Only the exact name Asia/Jerusalem counts as Israel. A neighboring zone and an empty one
    // both give false, and with it 18 minutes.
    for (const Case& c : {Case{"Asia/Jerusalem", true, 30}, Case{"America/New_York", false, 18},
                          Case{"Asia/Tel_Aviv", false, 18},  // an alias, not the zone itself
                          Case{"Asia/Amman", false, 18}, Case{"", false, 18}}) {
        SCOPED_TRACE(c.zone);
        const bool inIsrael = defaultInIsrael(QString::fromLatin1(c.zone));
        EXPECT_EQ(inIsrael, c.inIsrael);
        // The default minutes depend on the flag alone. The zone of Jerusalem therefore gives 30,
        // although the table's row for that city has 40 of its own.
        EXPECT_EQ(defaultCandleMinutes(inIsrael), c.candleMinutes);
    }
    // The defaults are those the table's cities without minutes of their own use.
    EXPECT_EQ(defaultCandleMinutes(true), city("haifa").candleMinutesOrDefault());
    EXPECT_EQ(defaultCandleMinutes(false), city("london").candleMinutesOrDefault());
}

// Sun times against published almanac times (to within three minutes: the
// almanacs round and refract differently) where the zone's offset has half
// hours or the place lies south of the equator.
TEST_F(CustomPlace, HalfHourZonesAndTheSouthernHemisphere) {
    // The offset, sunrise and sunset are in hours, so 6 + 2 / 60.0 is 6:02. The divisor must stay
    // a floating one: 2 / 60 in integers is 0.
    struct Case {
        const char* label;
        City place;
        QDate day;
        double offset;
        double sunrise;
        double sunset;
    };
    const City mumbai =
        customPlace(u"Mumbai"_qs, 19.076, 72.8777, u"Asia/Kolkata"_qs, 0, false, 18);
    // Adelaide appears below in both seasons, with 9.5 in June and 10.5 in December, so the offset
    // has to come from the zone on that very date and not from a fixed number.
    const City adelaide =
        customPlace(u"Adelaide"_qs, -34.9285, 138.6007, u"Australia/Adelaide"_qs, 0, false, 18);
    const City johannesburg =
        customPlace(u"Johannesburg"_qs, -26.2041, 28.0473, u"Africa/Johannesburg"_qs, 0, false, 18);
    for (const Case& c : {
             Case{"mumbaiJune", mumbai, QDate(2025, 6, 21), 5.5, 6 + 2 / 60.0, 19 + 18 / 60.0},
             Case{"adelaideWinter", adelaide, QDate(2025, 6, 21), 9.5, 7 + 22 / 60.0,
                  17 + 13 / 60.0},
             Case{"adelaideSummerTime", adelaide, QDate(2025, 12, 21), 10.5, 5 + 58 / 60.0,
                  20 + 28 / 60.0},
             Case{"johannesburgWinter", johannesburg, QDate(2025, 6, 21), 2, 6 + 54 / 60.0,
                  17 + 26 / 60.0},
             Case{"johannesburgSummer", johannesburg, QDate(2025, 12, 21), 2, 5 + 12 / 60.0,
                  19 + 1 / 60.0},
         }) {
        SCOPED_TRACE(c.label);
        const Zmanim zmanim(c.place, c.day);
        EXPECT_DOUBLE_EQ(zmanim.utcOffsetHours(), c.offset);
        // Both times are optional, and reading an empty one is undefined, so their presence is
        // settled before they are dereferenced.
        ASSERT_TRUE(zmanim.sunrise() && zmanim.sunset());
        EXPECT_NEAR(*zmanim.sunrise(), c.sunrise, 3 / 60.0);
        EXPECT_NEAR(*zmanim.sunset(), c.sunset, 3 / 60.0);
        // Candle lighting is counted back from shkiahElevated, not from sunset(). The 18 minutes
        // are 0.3 of an hour, and the tolerance of 1e-9 leaves room for floating-point rounding
        // only.
        EXPECT_NEAR(*zmanim.candleLighting(), *zmanim.shkiahElevated() - 18 / 60.0, 1e-9);
    }
}

// Shabbos comes in at the place's own candle lighting, on its own clock: a
// half-hour zone read as a whole-hour one would be half an hour off.
TEST_F(CustomPlace, ShabbosBeginsAtItsCandleLightingInAHalfHourZone) {
    const City mumbai =
        customPlace(u"Mumbai"_qs, 19.076, 72.8777, u"Asia/Kolkata"_qs, 0, false, 18);
    const City adelaide =
        customPlace(u"Adelaide"_qs, -34.9285, 138.6007, u"Australia/Adelaide"_qs, 0, false, 18);
    for (const City& place : {mumbai, adelaide}) {
        SCOPED_TRACE(place.name.toStdString());
        // One Friday in June and one in December, so that Adelaide is tried under both of its
        // offsets.
        for (const QDate friday : {QDate(2025, 6, 13), QDate(2025, 12, 19)}) {
            const double candles = *Zmanim(place, friday).candleLighting();
            // One minute on each side of candle lighting: the status must change between the two.
            // A minute is far more than the rounding in localTime, while a clock half an hour off
            // would break one of the two checks.
            EXPECT_FALSE(restStatusAt(place, localTime(place, friday, candles - 1 / 60.0)).shabbat);
            EXPECT_TRUE(restStatusAt(place, localTime(place, friday, candles + 1 / 60.0)).shabbat);
        }
    }
}

TEST_F(CustomPlace, OnlyAPlaceTheCalendarCanUseIsTaken) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* label;
        City place;
        // Empty means that the place is usable; otherwise it names the field that is refused.
        std::optional<PlaceField> problem;
    };
    // The Israel flag is fixed at false, since none of these cases turns on it.
    const auto at = [](QString name, double lat, double lon, QString zone, double elevation,
                       int minutes) {
        return customPlace(name, lat, lon, zone, elevation, false, minutes);
    };
    const QString ny = u"America/New_York"_qs;
    // The limits themselves are allowed: latitude -90, longitude 180 and -180, and 0 or 90 candle
    // minutes pass, while 90.0001, -180.5, -1 and 91 do not. Each refused case spoils a single
    // field, so the answer does not depend on the order of the checks. NaN has cases of its own
    // because every ordered comparison with it is false: a test of the form "below the minimum or
    // above the maximum" would let it through.
    for (const Case& c : {
             Case{"usable", at(u"Home"_qs, 40, -74, ny, 0, 18), std::nullopt},
             Case{"poles", at(u"Pole"_qs, -90, 180, ny, 0, 18), std::nullopt},
             Case{"antimeridian", at(u"Fiji"_qs, -18, -180, u"Pacific/Fiji"_qs, 0, 0),
                  std::nullopt},
             Case{"deadSeaToEverest", at(u"Low"_qs, 31.5, 35.5, ny, -430, 90), std::nullopt},
             Case{"blankName", at(u"   "_qs, 40, -74, ny, 0, 18), PlaceField::name},
             Case{"longName", at(QString(61, u'x'), 40, -74, ny, 0, 18), PlaceField::name},
             Case{"latitudeOver", at(u"x"_qs, 90.0001, 0, ny, 0, 18), PlaceField::latitude},
             Case{"latitudeNaN", at(u"x"_qs, nan, 0, ny, 0, 18), PlaceField::latitude},
             Case{"longitudeUnder", at(u"x"_qs, 0, -180.5, ny, 0, 18), PlaceField::longitude},
             Case{"longitudeInf", at(u"x"_qs, 0, inf, ny, 0, 18), PlaceField::longitude},
             Case{"unknownZone", at(u"x"_qs, 0, 0, u"Mars/Olympus"_qs, 0, 18),
                  PlaceField::timeZone},
             Case{"noZone", at(u"x"_qs, 0, 0, QString(), 0, 18), PlaceField::timeZone},
             Case{"elevationHigh", at(u"x"_qs, 0, 0, ny, 9001, 18), PlaceField::elevation},
             Case{"elevationNaN", at(u"x"_qs, 0, 0, ny, nan, 18), PlaceField::elevation},
             Case{"minutesNegative", at(u"x"_qs, 0, 0, ny, 0, -1), PlaceField::candleMinutes},
             Case{"minutesLong", at(u"x"_qs, 0, 0, ny, 0, 91), PlaceField::candleMinutes},
         }) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(placeProblem(c.place), c.problem);
    }
}

TEST_F(CustomPlace, NumbersAreTakenOnlyAsTyped) {
    struct Case {
        const char16_t* text;
        std::optional<double> value;
    };
    // The accepted texts have an optional sign, digits, and a point only with digits on both
    // sides. Exponents, spaces, a decimal comma and digits outside ASCII are refused, as is the
    // seven-digit number.
    for (const Case& c :
         {Case{u"31.5", 31.5}, Case{u"-74.006", -74.006}, Case{u"+2", 2}, Case{u"650", 650},
          Case{u"-0", 0}, Case{u"1e3", std::nullopt}, Case{u"nan", std::nullopt},
          Case{u"inf", std::nullopt}, Case{u" 1", std::nullopt}, Case{u"1.", std::nullopt},
          Case{u".5", std::nullopt}, Case{u"1,5", std::nullopt}, Case{u"", std::nullopt},
          Case{u"\u0663", std::nullopt}, Case{u"1234567", std::nullopt}}) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        // Optionals are compared, so a refused text must give an empty result and not 0. "-0"
        // matches 0 because the two zeros compare equal.
        EXPECT_EQ(placeNumber(QString::fromUtf16(c.text)), c.value);
    }
}

TEST_F(CustomPlace, StoredFormReadsBackWhole) {
    // The spaces around the name are there to be trimmed. The 22 minutes differ from the default
    // of 30 for Israel and the elevation has a fraction, so a reader that put in defaults or whole
    // numbers would be caught below.
    const City place =
        customPlace(u"  קרית גת "_qs, 31.61, 34.7642, u"Asia/Jerusalem"_qs, 68.5, true, 22);
    EXPECT_EQ(place.name, u"קרית גת");
    EXPECT_EQ(place.id, u"custom");
    const std::optional<City> back = placeFromJson(placeToJson(place));
    ASSERT_TRUE(back);
    // The whole city is compared, including the id, so the stored form has to bring back more than
    // the coordinates.
    EXPECT_EQ(*back, place);
    // Whole numbers are numbers too.
    EXPECT_EQ(placeFromJson(uR"({"name":"A","latitude":10,"longitude":20,"timeZone":"Asia/Kolkata",
        "elevation":0,"inIsrael":false,"candleMinutes":18})"_qs)
                  ->latitude,
              10);
}

TEST_F(CustomPlace, AStoredValueThatDoesNotReadIsNoPlace) {
    // These are the fields without braces and without candle minutes, so that several cases below
    // can add an ending of their own.
    const char* whole =
        R"("name":"A","latitude":10,"longitude":20,"timeZone":"Asia/Kolkata","elevation":0,"inIsrael":false)";
    // The texts fail at different stages: some are not JSON or not an object, some lack a field or
    // hold the wrong type, and some read well but break a limit, such as latitude 91 or an unknown
    // zone. Reading therefore has to check the values as well as the shape. 9999999999999 does not
    // fit a 32-bit integer, and 1e999 is beyond the range of a double.
    for (
        const std::string& text : {
            std::string(""),
            std::string("not json"),
            std::string("[]"),
            std::string("{") + whole + "}",                          // no candle minutes
            std::string("{") + whole + R"(,"candleMinutes":18.5})",  // not whole minutes
            std::string("{") + whole + R"(,"candleMinutes":"18"})",  // a text
            std::string("{") + whole + R"(,"candleMinutes":9999999999999})",
            std::string(
                R"({"name":"A","latitude":91,"longitude":20,"timeZone":"Asia/Kolkata","elevation":0,"inIsrael":false,"candleMinutes":18})"),
            std::string(
                R"({"name":"A","latitude":10,"longitude":20,"timeZone":"Nowhere/City","elevation":0,"inIsrael":false,"candleMinutes":18})"),
            std::string(
                R"({"name":"A","latitude":10,"longitude":20,"timeZone":"Asia/Kolkata","elevation":0,"inIsrael":"no","candleMinutes":18})"),
            std::string(
                R"({"name":"A","latitude":"10","longitude":20,"timeZone":"Asia/Kolkata","elevation":0,"inIsrael":false,"candleMinutes":18})"),
            std::string(
                R"({"name":"A","latitude":10,"longitude":20,"timeZone":"Asia/Kolkata","elevation":1e999,"inIsrael":false,"candleMinutes":18})"),
        }) {
        SCOPED_TRACE(text);
        // Each of them must give an empty result as a whole; a place is never filled in partly.
        EXPECT_FALSE(placeFromJson(QString::fromStdString(text)));
    }
}

TEST_F(CustomPlace, SettingsChooseThePlaceOnlyWhileOneIsStored) {
    const City place = placeAt(city("melbourne"));
    StoredSettings stored;
    // Two things must hold for the place to be used: the stored id is the custom one, and the
    // stored text reads as a place.
    stored.cityId = kCustomCityId.toString();
    stored.place = placeToJson(place);
    EXPECT_EQ(settingsFrom(stored).city(), place);

    stored.place = u"{broken"_qs;  // the default city, the id kept as stored
    const Settings broken = settingsFrom(stored);
    EXPECT_EQ(broken.city().id, u"brooklyn");
    EXPECT_EQ(broken.cityId, u"custom");

    stored.place = placeToJson(place);  // kept while another city is chosen
    stored.cityId = u"paris"_qs;
    // The place is read whatever city is chosen, so picking Paris does not throw it away and the
    // learner can go back to it.
    const Settings elsewhere = settingsFrom(stored);
    EXPECT_EQ(elsewhere.city().id, u"paris");
    EXPECT_EQ(elsewhere.place, place);
}

}  // namespace
}  // namespace tirvanel
