/*
 * Decides whether a day of rest is in force by comparing the city's wall-clock hour with nightfall
 * and candle lighting of the same local date. Both entry points turn the instant into a local date
 * and hour, then hand decide two yes-or-no questions about the sun. restStatusAt works out an
 * answer when decide asks for it, while restStatusFromFullZmanim has both ready beforehand. The
 * zone comes from zoneOf, so initializeZmanim must have run first.
 */
#include "core/calendar/rest_status.h"

#include "core/calendar/holidays.h"
#include "core/calendar/jewish_date.h"
#include "core/calendar/zmanim.h"

#include <QTimeZone>
#include <cmath>
#include <optional>

namespace tirvanel {

namespace {

struct LocalMoment {
    QDate date;
    double hours;  // wall-clock hours after local midnight, to the second
};

LocalMoment localMoment(const QTimeZone& zone, const QDateTime& instant) {
    const QDateTime local = instant.toTimeZone(zone);
    const QTime time = local.time();
    // Milliseconds are dropped: 18:30:36.900 becomes 18.51.
    return {local.date(), time.hour() + time.minute() / 60.0 + time.second() / 3600.0};
}

// The rule itself, over the two questions about the sun it may need; each is
// asked only when the calendar makes it matter.
template <class BeforeNightfall, class AfterCandles>
RestStatus decide(const City& city, QDate date, BeforeNightfall beforeNightfall,
                  AfterCandles afterCandles) {
    const bool diaspora = !city.inIsrael;
    const JewishDate today = toJewishDate(date);
    RestStatus status;
    status.shabbat =
        (isShabbat(today) && beforeNightfall()) || (isErevShabbat(today) && afterCandles());
    // When tomorrow is Yom Tov as well, nightfall is not asked about, so the first day runs into
    // the second without a gap.
    if (isYomTov(today, diaspora) &&
        (isYomTov(toJewishDate(date.addDays(1)), diaspora) || beforeNightfall())) {
        status.yomTov = true;
    } else {
        status.yomTov = isErevYomTov(today) && afterCandles();
    }
    return status;
}

// Without nightfall the day of rest lasts to local midnight; without candle
// lighting it begins at noon.
constexpr double kNoNightfall = 24.0;
constexpr double kNoCandleLighting = 12.0;

}  // namespace

QString RestStatus::toString() const {
    const auto text = [](bool value) { return value ? u"true"_qs : u"false"_qs; };
    return u"RestStatus(shabbat: %1, yomTov: %2)"_qs.arg(text(shabbat), text(yomTov));
}

RestStatus restStatusAt(const City& city, const QDateTime& instant) {
    const QTimeZone zone = zoneOf(city);
    const LocalMoment now = localMoment(zone, instant);
    std::optional<double> offset;
    const auto dayOffset = [&] {
        // Both lambdas share one offset for the date. It is looked up at the first question, and
        // not at all on a plain weekday, when decide asks neither.
        if (!offset) {
            offset = dayOffsetHours(zone, now.date);
        }
        return *offset;
    };
    const auto beforeNightfall = [&] {
        const double tzeis = tzeisOn(city, now.date, dayOffset());
        // Any comparison with NaN is false, which would end the day of rest at once; 24.0 lies
        // above every wall-clock hour, so the answer stays yes until the date changes.
        return now.hours < (std::isnan(tzeis) ? kNoNightfall : tzeis);
    };
    const auto afterCandles = [&] {
        const double candles = candleLightingOn(city, now.date, dayOffset());
        return now.hours >= (std::isnan(candles) ? kNoCandleLighting : candles);
    };
    return decide(city, now.date, beforeNightfall, afterCandles);
}

RestStatus restStatusFromFullZmanim(const City& city, const QDateTime& instant) {
    const LocalMoment now = localMoment(zoneOf(city), instant);
    const Zmanim zmanim(city, now.date);
    const bool beforeNightfall = now.hours < zmanim.tzeis().value_or(kNoNightfall);
    const bool afterCandles = now.hours >= zmanim.candleLighting().value_or(kNoCandleLighting);
    return decide(
        city, now.date, [&] { return beforeNightfall; }, [&] { return afterCandles; });
}

}  // namespace tirvanel
