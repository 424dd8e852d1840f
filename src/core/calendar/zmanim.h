#pragma once

#include "core/calendar/city.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tirvanel {

// The fixed parameters every day's zmanim are computed with; no screen
// changes them.
struct ZmanimSettings {
    double alosDepression = 16.1;      // degrees below the horizon at dawn
    double tzeisDepression = 8.5;      // at nightfall
    double tefillinIsrael = 11.5;      // earliest tefillin in the Land of Israel
    double tefillinDiaspora = 10.2;    // and outside it
    double halachicHoursInDay = 12.0;  // hours of a halachic day
    double hoursInDay = 24.0;
};

inline constexpr ZmanimSettings kZmanimSettings{};

// Zmanim were asked for before the time-zone database was loaded.
class ZmanimStateError : public std::logic_error {
public:
    ZmanimStateError();
};

// Loads the time-zone database once; later calls do nothing. Start-up calls
// it before any zmanim are computed.
void initializeZmanim();

// The zone of `city`. Throws ZmanimStateError before initializeZmanim().
QTimeZone zoneOf(const City& city);

// Gives the zone of a zone id; an invalid zone when the database has none.
using ZoneLookup = std::function<QTimeZone(const QByteArray& id)>;

// The zone ids of `table` that `lookup` cannot give, each once, in table
// order. Without them every time of those cities would silently be UTC's.
QStringList missingZones(const std::vector<City>& table, const ZoneLookup& lookup);

// The zone's offset from UTC in hours in force at local noon of `day`: the
// offset that holds through the afternoon and evening, so a clock change in
// the small hours (Israel's on a Friday at 02:00) does not shift that day's
// candle lighting.
double dayOffsetHours(const QTimeZone& zone, QDate day);

// The zmanim of one civil day in one city, computed when built. Times are
// hours after local midnight; absent when the sun does not reach the depth
// needed that day.
class Zmanim {
public:
    // Throws ZmanimStateError before initializeZmanim().
    Zmanim(const City& city, QDate day);

    const City& city() const { return city_; }
    QDate day() const { return day_; }
    static constexpr const ZmanimSettings& settings() { return kZmanimSettings; }

    double utcOffsetHours() const { return utcOffsetHours_; }
    std::optional<double> alos() const;
    std::optional<double> tefillin() const;
    std::optional<double> sunrise() const;
    std::optional<double> sunset() const;
    std::optional<double> shaah() const;  // one halachic hour, in hours
    std::optional<double> tzeis() const;
    std::optional<double> shkiahElevated() const;
    std::optional<double> chatzosLayla() const;
    std::optional<double> candleLighting() const;
    QDate shabbosEnterDate() const { return shabbosEnterDate_; }
    QDate shabbosExitDate() const { return shabbosEnterDate_.addDays(1); }
    std::optional<double> shabbosEnter() const;
    std::optional<double> shabbosExit() const;

    // "H:MM:SS" of a time of day, rounded up to the whole second; absent for
    // an absent input.
    static std::optional<QString> hms(std::optional<double> hours);

private:
    City city_;
    QDate day_;
    double utcOffsetHours_;
    double alos_;
    double tefillin_;
    double sunrise_;
    double sunset_;
    double tzeis_;
    double shkiahElevated_;
    double chatzosLayla_;
    QDate shabbosEnterDate_;
    double shabbosEnter_;
    double shabbosExit_;
};

// Nightfall and candle lighting of one day, computed alone: what the rest
// status needs, without the rest of a Zmanim. Equal to Zmanim's values.
double tzeisOn(const City& city, QDate day, double offsetHours);
double candleLightingOn(const City& city, QDate day, double offsetHours);

}  // namespace tirvanel
