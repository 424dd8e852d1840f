/*
 * Holds the fixed table of cities and the lookups over it. The table is built on first use and
 * never changes afterwards, so the pointers and references handed out stay valid while the program
 * runs. Two small builders fill in what the cities of each group share, and the lookups all go
 * through cities().
 */
#include "core/calendar/city.h"

#include <algorithm>

namespace tirvanel {

namespace {

// Fixes the time zone and the calendar for the whole group; leaving out candleMinutes selects the
// default of 30.
City israeli(QString id, QString name, QString hebrewName, double latitude, double longitude,
             double elevation, std::optional<int> candleMinutes = std::nullopt) {
    // The values are matched to City's fields by position. Latitude and longitude have the same
    // type, so swapping them would still compile.
    return City{std::move(id), std::move(name), std::move(hebrewName),
                latitude,      longitude,       u"Asia/Jerusalem"_qs,
                true,          elevation,       candleMinutes};
}

// The elevation stays 0, a plain horizon, and there are no candle minutes of its own, so the
// default of 18 applies.
City abroad(QString id, QString name, QString hebrewName, double latitude, double longitude,
            QString timeZone) {
    return City{std::move(id),
                std::move(name),
                std::move(hebrewName),
                latitude,
                longitude,
                std::move(timeZone),
                false,
                0,
                std::nullopt};
}

std::vector<City> buildCities() {
    // The first text of each row is the id kept in the settings: changing one makes a stored
    // choice fall back to Brooklyn, while the display names can change freely. Western longitudes
    // and southern latitudes are negative, as for New York (-74.006) and Melbourne (-37.8136).
    return {
        israeli(u"jerusalem"_qs, u"Jerusalem"_qs, u"ירושלים"_qs, 31.7683, 35.2137, 650, 40),
        israeli(u"telAviv"_qs, u"Tel Aviv"_qs, u"תל אביב"_qs, 32.0853, 34.7818, 0),
        israeli(u"haifa"_qs, u"Haifa"_qs, u"חיפה"_qs, 32.794, 34.9896, 0),
        israeli(u"safed"_qs, u"Safed"_qs, u"צפת"_qs, 32.9646, 35.496, 570),
        israeli(u"beitShemesh"_qs, u"Beit Shemesh"_qs, u"בית שמש"_qs, 31.7514, 34.9886, 205),
        israeli(u"modiin"_qs, u"Modiin"_qs, u"מודיעין"_qs, 31.8978, 35.0104, 300),
        israeli(u"maalehAdumim"_qs, u"Maaleh Adumim"_qs, u"מעלה אדומים"_qs, 31.7771, 35.3088, 430),
        israeli(u"beerSheva"_qs, u"Beer Sheva"_qs, u"באר שבע"_qs, 31.2518, 34.7913, 0),
        israeli(u"eilat"_qs, u"Eilat"_qs, u"אילת"_qs, 29.5577, 34.9519, 0),
        israeli(u"kiryatMalachi"_qs, u"Kiryat Malachi"_qs, u"קריית מלאכי"_qs, 31.7326, 34.7449, 0),
        abroad(u"newYork"_qs, u"New York"_qs, u"ניו יורק"_qs, 40.7128, -74.006,
               u"America/New_York"_qs),
        abroad(u"brooklyn"_qs, u"Brooklyn"_qs, u"ברוקלין"_qs, 40.6782, -73.9442,
               u"America/New_York"_qs),
        abroad(u"miami"_qs, u"Miami"_qs, u"מיאמי"_qs, 25.7617, -80.1918, u"America/New_York"_qs),
        abroad(u"paris"_qs, u"Paris"_qs, u"פריז"_qs, 48.8566, 2.3522, u"Europe/Paris"_qs),
        abroad(u"sarcelles"_qs, u"Sarcelles"_qs, u"סרסל"_qs, 48.9955, 2.3808, u"Europe/Paris"_qs),
        abroad(u"london"_qs, u"London"_qs, u"לונדון"_qs, 51.5074, -0.1278, u"Europe/London"_qs),
        abroad(u"melbourne"_qs, u"Melbourne"_qs, u"מלבורן"_qs, -37.8136, 144.9631,
               u"Australia/Melbourne"_qs),
    };
}

}  // namespace

int City::candleMinutesOrDefault() const {
    // Jerusalem gives its own 40, Haifa 30 and Paris 18.
    return candleMinutes.value_or(inIsrael ? 30 : 18);
}

const std::vector<City>& cities() {
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const std::vector<City> table = buildCities();
    return table;
}

const City* findCity(QStringView id) {
    const auto& table = cities();
    // The comparison is exact and case-sensitive: "Brooklyn" does not find "brooklyn".
    const auto found =
        std::find_if(table.begin(), table.end(), [id](const City& city) { return city.id == id; });
    return found == table.end() ? nullptr : &*found;
}

const City& cityOrBrooklyn(QStringView id) {
    if (const City* city = findCity(id)) {
        return *city;
    }
    // Dereferenced without a test, so the table must keep its "brooklyn" row.
    return *findCity(u"brooklyn");
}

QString cityName(const City& city, AppLang lang) {
    if (lang == AppLang::he && !city.hebrewName.isEmpty()) {
        return city.hebrewName;
    }
    return city.name;
}

}  // namespace tirvanel
