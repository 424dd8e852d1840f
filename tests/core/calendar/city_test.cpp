/*
 * Checks the table of cities as a whole and the ways into it: the order of its rows, their zones,
 * candle minutes and coordinates, and the lookup by id. An unknown id gives a null pointer from
 * findCity and Brooklyn from cityOrBrooklyn, and Settings::city() must fall back to Brooklyn too.
 * The tests share no state of their own; each reads the table afresh.
 */
#include "core/calendar/city.h"
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTimeZone>

namespace tirvanel {
namespace {

TEST(Cities, TableInPickerOrder) {
    QStringList ids;
    for (const City& city : cities()) {
        ids << city.id;
    }
    // Whole lists are compared, so adding, removing or moving a row fails here until this list
    // follows.
    EXPECT_EQ(ids, (QStringList{u"jerusalem"_qs, u"telAviv"_qs, u"haifa"_qs, u"safed"_qs,
                                u"beitShemesh"_qs, u"modiin"_qs, u"maalehAdumim"_qs,
                                u"beerSheva"_qs, u"eilat"_qs, u"kiryatMalachi"_qs, u"newYork"_qs,
                                u"brooklyn"_qs, u"miami"_qs, u"paris"_qs, u"sarcelles"_qs,
                                u"london"_qs, u"melbourne"_qs}));
}

TEST(Cities, EveryZoneIsKnownAndIsraelMatchesItsZone) {
    for (const City& city : cities()) {
        SCOPED_TRACE(city.id.toStdString());
        EXPECT_TRUE(QTimeZone(city.timeZone.toUtf8()).isValid());
        // This holds both ways: a row in Israel under an alias of the zone fails, and so does a
        // row outside Israel in Asia/Jerusalem.
        EXPECT_EQ(city.inIsrael, city.timeZone == u"Asia/Jerusalem");
        EXPECT_FALSE(city.hebrewName.isEmpty());
        EXPECT_GE(city.latitude, -90);
        EXPECT_LE(city.latitude, 90);
    }
}

TEST(Cities, CandleMinutes) {
    struct Case {
        const char16_t* id;
        int minutes;
    };
    for (const Case& c : {Case{u"jerusalem", 40}, Case{u"haifa", 30}, Case{u"safed", 30},
                          Case{u"brooklyn", 18}, Case{u"melbourne", 18}}) {
        SCOPED_TRACE(QString::fromUtf16(c.id).toStdString());
        EXPECT_EQ(findCity(QStringView(c.id))->candleMinutesOrDefault(), c.minutes);
    }
    // A copy, so the table's own row stays as it is. Zero must count as minutes that were set: 0
    // stays 0 and does not turn into Brooklyn's 18.
    City own = *findCity(u"brooklyn");
    own.candleMinutes = 0;  // a city may light at sunset itself
    EXPECT_EQ(own.candleMinutesOrDefault(), 0);
}

TEST(Cities, RowsCarryTheirValues) {
    const City* jerusalem = findCity(u"jerusalem");
    // ASSERT rather than EXPECT, because the next lines read through the pointer.
    ASSERT_NE(jerusalem, nullptr);
    EXPECT_EQ(jerusalem->name, u"Jerusalem");
    EXPECT_DOUBLE_EQ(jerusalem->latitude, 31.7683);
    EXPECT_DOUBLE_EQ(jerusalem->longitude, 35.2137);
    EXPECT_DOUBLE_EQ(jerusalem->elevation, 650);
    const City* melbourne = findCity(u"melbourne");
    ASSERT_NE(melbourne, nullptr);
    EXPECT_DOUBLE_EQ(melbourne->latitude, -37.8136);
    EXPECT_EQ(melbourne->timeZone, u"Australia/Melbourne");
    EXPECT_DOUBLE_EQ(findCity(u"london")->longitude, -0.1278);
}

TEST(Cities, LookupByIdIsExact) {
    EXPECT_EQ(findCity(u"telAviv")->name, u"Tel Aviv");
    // Near misses on purpose: the empty id, wrong case and a trailing space must all miss, without
    // trimming or case folding.
    for (const char16_t* unknown : {u"", u"telaviv", u"Brooklyn", u"brooklyn ", u"tokyo"}) {
        SCOPED_TRACE(QString::fromUtf16(unknown).toStdString());
        EXPECT_EQ(findCity(QStringView(unknown)), nullptr);
        EXPECT_EQ(cityOrBrooklyn(QStringView(unknown)).id, u"brooklyn");
    }
    EXPECT_EQ(cityOrBrooklyn(u"paris").id, u"paris");
}

TEST(Cities, NameInTheInterfaceLanguage) {
    const City& safed = *findCity(u"safed");
    EXPECT_EQ(cityName(safed, AppLang::he), u"צפת");
    EXPECT_EQ(cityName(safed, AppLang::en), u"Safed");
    // With the Hebrew name cleared on a copy, the Hebrew interface must show the Latin name
    // instead of an empty one.
    City unnamed = safed;
    unnamed.hebrewName.clear();
    EXPECT_EQ(cityName(unnamed, AppLang::he), u"Safed");
}

TEST(Cities, SettingsResolveTheirCityButKeepTheStoredId) {
    Settings settings;
    EXPECT_EQ(settings.city().id, u"brooklyn");
    settings.cityId = u"melbourne"_qs;
    EXPECT_EQ(settings.city().id, u"melbourne");
    // The fallback happens on reading only; writing "brooklyn" back into cityId would lose what
    // was stored.
    settings.cityId = u"atlantis"_qs;
    EXPECT_EQ(settings.city().id, u"brooklyn");
    EXPECT_EQ(settings.cityId, u"atlantis");
}

}  // namespace
}  // namespace tirvanel
