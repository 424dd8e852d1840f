#include "core/calendar/zmanim.h"

#include "core/calendar/sun.h"

#include <QByteArray>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

namespace tirvanel {

namespace {

// The zones of the city table, built once by initializeZmanim() and only read
// afterwards: building a QTimeZone parses its rules, which is far too slow to
// repeat on every tick.
struct ZoneCache {
    std::vector<std::pair<QString, QTimeZone>> zones;
};

ZoneCache& zoneCache() {
    static ZoneCache cache;
    return cache;
}

std::atomic<bool> zmanimReady{false};

std::optional<double> present(double hours) {
    if (std::isnan(hours)) {
        return std::nullopt;
    }
    return hours;
}

// Rise and set of `day` at `zenith`, with the offset of the given day. An
// offset of 13 hours or more is taken as its equivalent west of Greenwich.
sun::SunTimes sunTimes(const City& city, double zenith, QDate day, double offsetHours) {
    if (offsetHours >= 13) {
        offsetHours -= 24;
    }
    return sun::calcSunTimes(day.year(), day.month(), day.day(), city.latitude, city.longitude,
                             offsetHours, zenith);
}

double zenithBelowHorizon(double depression) {
    return 90.0 + depression;
}

// The coming Friday: the day itself on a Friday, from a Saturday six days on.
QDate comingFriday(QDate day) {
    const int weekday = day.dayOfWeek();  // Monday 1 ... Sunday 7
    return day.addDays((12 - weekday % 7) % 7);
}

}  // namespace

ZmanimStateError::ZmanimStateError()
    : std::logic_error("Call initializeZmanim() before computing zmanim.") {}

void initializeZmanim() {
    if (zmanimReady.load()) {
        return;
    }
    ZoneCache& cache = zoneCache();
    for (const City& city : cities()) {
        const bool known =
            std::any_of(cache.zones.begin(), cache.zones.end(),
                        [&city](const auto& entry) { return entry.first == city.timeZone; });
        if (!known) {
            cache.zones.emplace_back(city.timeZone, QTimeZone(city.timeZone.toUtf8()));
        }
    }
    zmanimReady.store(true);
}

QTimeZone zoneOf(const City& city) {
    if (!zmanimReady.load()) {
        throw ZmanimStateError();
    }
    for (const auto& [name, zone] : zoneCache().zones) {
        if (name == city.timeZone) {
            return zone;
        }
    }
    // A city built outside the table: its zone is looked up each time.
    return QTimeZone(city.timeZone.toUtf8());
}

QStringList missingZones(const std::vector<City>& table, const ZoneLookup& lookup) {
    QStringList missing;
    QStringList checked;
    for (const City& city : table) {
        if (checked.contains(city.timeZone)) {
            continue;
        }
        checked.append(city.timeZone);
        if (!lookup(city.timeZone.toUtf8()).isValid()) {
            missing.append(city.timeZone);
        }
    }
    return missing;
}

double dayOffsetHours(const QTimeZone& zone, QDate day) {
    return zone.offsetFromUtc(QDateTime(day, QTime(12, 0), zone)) / 3600.0;
}

double tzeisOn(const City& city, QDate day, double offsetHours) {
    return sunTimes(city, zenithBelowHorizon(kZmanimSettings.tzeisDepression), day, offsetHours)
        .set;
}

double candleLightingOn(const City& city, QDate day, double offsetHours) {
    const double elevatedSunset =
        sunTimes(city, sun::elevatedZenith(city.elevation), day, offsetHours).set;
    return elevatedSunset - city.candleMinutesOrDefault() / 60.0;
}

Zmanim::Zmanim(const City& city, QDate day) : city_(city), day_(day) {
    const QTimeZone zone = zoneOf(city);
    const ZmanimSettings& settings = kZmanimSettings;
    utcOffsetHours_ = dayOffsetHours(zone, day);

    alos_ = sunTimes(city, zenithBelowHorizon(settings.alosDepression), day, utcOffsetHours_).rise;
    const double tefillinDepression =
        city.inIsrael ? settings.tefillinIsrael : settings.tefillinDiaspora;
    tefillin_ = sunTimes(city, zenithBelowHorizon(tefillinDepression), day, utcOffsetHours_).rise;
    const double riseZenith = sun::sunriseZenith(city.elevation);
    const sun::SunTimes plain = sunTimes(city, riseZenith, day, utcOffsetHours_);
    sunrise_ = plain.rise;
    sunset_ = plain.set;
    tzeis_ = tzeisOn(city, day, utcOffsetHours_);
    shkiahElevated_ = sunTimes(city, sun::elevatedZenith(city.elevation), day, utcOffsetHours_).set;

    // Midnight halfway between this sunset and the next sunrise, both on this
    // day's clock.
    const double nextRise = sunTimes(city, riseZenith, day.addDays(1), utcOffsetHours_).rise;
    chatzosLayla_ = sunset_ + (settings.hoursInDay - sunset_ + nextRise) / 2;
    if (chatzosLayla_ >= settings.hoursInDay) {
        chatzosLayla_ -= settings.hoursInDay;
    }

    // Each Shabbos day on its own offset, so a clock change during the week
    // is respected.
    shabbosEnterDate_ = comingFriday(day);
    shabbosEnter_ =
        candleLightingOn(city, shabbosEnterDate_, dayOffsetHours(zone, shabbosEnterDate_));
    const QDate exitDate = shabbosExitDate();
    shabbosExit_ = tzeisOn(city, exitDate, dayOffsetHours(zone, exitDate));
}

std::optional<double> Zmanim::alos() const {
    return present(alos_);
}

std::optional<double> Zmanim::tefillin() const {
    return present(tefillin_);
}

std::optional<double> Zmanim::sunrise() const {
    return present(sunrise_);
}

std::optional<double> Zmanim::sunset() const {
    return present(sunset_);
}

std::optional<double> Zmanim::shaah() const {
    return present((sunset_ - sunrise_) / kZmanimSettings.halachicHoursInDay);
}

std::optional<double> Zmanim::tzeis() const {
    return present(tzeis_);
}

std::optional<double> Zmanim::shkiahElevated() const {
    return present(shkiahElevated_);
}

std::optional<double> Zmanim::chatzosLayla() const {
    return present(chatzosLayla_);
}

std::optional<double> Zmanim::candleLighting() const {
    return present(shkiahElevated_ - city_.candleMinutesOrDefault() / 60.0);
}

std::optional<double> Zmanim::shabbosEnter() const {
    return present(shabbosEnter_);
}

std::optional<double> Zmanim::shabbosExit() const {
    return present(shabbosExit_);
}

std::optional<QString> Zmanim::hms(std::optional<double> hours) {
    if (!hours || !std::isfinite(*hours)) {
        return std::nullopt;
    }
    const auto seconds = static_cast<qint64>(std::ceil(*hours * 3600));
    // Minutes and seconds as non-negative remainders, so even a time before
    // midnight reads as a clock time.
    const auto floorMod = [](qint64 value, qint64 divisor) {
        const qint64 r = value % divisor;
        return r < 0 ? r + divisor : r;
    };
    return u"%1:%2:%3"_qs.arg(seconds / 3600)
        .arg(floorMod(seconds, 3600) / 60, 2, 10, QChar(u'0'))
        .arg(floorMod(seconds, 60), 2, 10, QChar(u'0'));
}

}  // namespace tirvanel
