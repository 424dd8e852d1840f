#pragma once

#include "core/strings/app_lang.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace tirvanel {

// A city the learner can choose: where the sun times are computed and which
// calendar (the Land of Israel's or the diaspora's) applies.
struct City {
    QString id;  // stored as the setting "cityId"
    QString name;
    QString hebrewName;
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
    QString timeZone;      // zone name of the time-zone database
    bool inIsrael = false;
    double elevation = 0;  // metres; 0 means a plain horizon
    // Minutes before the elevated sunset at which Shabbos candles are lit.
    std::optional<int> candleMinutes;

    // 30 in the Land of Israel, 18 elsewhere, unless the city sets its own.
    int candleMinutesOrDefault() const;

    bool operator==(const City&) const = default;
};

// The fixed table of cities, in the order the city picker shows them.
const std::vector<City>& cities();

// The city with this id, or nullptr when the table has none.
const City* findCity(QStringView id);

// The city with this id; Brooklyn for an id the table does not know (a stored
// id from an older or newer build).
const City& cityOrBrooklyn(QStringView id);

// The Hebrew name for Hebrew (the English name when there is none), else the
// English name.
QString cityName(const City& city, AppLang lang);

}  // namespace tirvanel
