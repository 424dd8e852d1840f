/*
 * Turns the option texts of an Invocation into checked calendar values: a city, a day, an instant
 * or a set of days. Each reader either returns a usable value or throws UsageError through fail,
 * so a command needs no checks of its own on single options. Days in every option go through
 * parseDay and so follow one form. instantOption needs the City that cityOption returns, because a
 * wall-clock time means nothing without its zone.
 */
#include "calendar_arguments.h"

#include "core/calendar/custom_place.h"
#include "core/calendar/wall_clock.h"
#include "core/calendar/zmanim.h"

#include <QRegularExpression>

namespace tirvanel::cli {
namespace {

// Being noreturn, it lets callers read an optional right after the check that calls it.
[[noreturn]] void fail(std::string_view command, const QString& problem) {
    // The two-text arg call fills both places in one pass, so a "%1" typed by the user is printed
    // as it stands.
    throw UsageError(
        u"tirvanel-cli %1: %2"_qs.arg(QString::fromUtf8(command), problem).toStdString());
}

QString required(const Invocation& invocation, const QString& name, std::string_view command) {
    const std::optional<QString> value = invocation.option(name);
    if (!value) {
        fail(command, u"missing option %1"_qs.arg(name));
    }
    return *value;
}

// Exactly four, two and two ASCII digits: QDate's own parser is more lenient.
std::optional<QDate> parseDay(const QString& text) {
    static const QRegularExpression form(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}$"_qs);
    if (!form.match(text).hasMatch()) {
        return std::nullopt;
    }
    // The pattern lets 2023-02-30 through; QDate then gives an invalid day, which becomes no
    // value.
    const QDate day = QDate::fromString(text, Qt::ISODate);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

int candleMinutesOption(const Invocation& invocation, bool inIsrael, std::string_view command) {
    const std::optional<QString> text = invocation.option(u"--candle-minutes"_qs);
    if (!text) {
        return defaultCandleMinutes(inIsrael);
    }
    static const QRegularExpression digits(u"^[0-9]{1,3}$"_qs);
    // At most three digits reach toInt, so it cannot overflow. Anything else, such as "-5" or
    // "12.5", becomes -1 and fails the range check below.
    const int minutes = digits.match(*text).hasMatch() ? text->toInt() : -1;
    if (minutes < 0 || minutes > kMaxCandleMinutes) {
        fail(command, u"--candle-minutes needs whole minutes, 0 to %1, not \"%2\""_qs.arg(
                          QString::number(kMaxCandleMinutes), *text));
    }
    return minutes;
}

[[noreturn]] void badPlace(std::string_view command, const QString& text, const QString& why) {
    fail(command, u"--place needs LAT,LON,ZONE[,ELEVATION], not \"%1\": %2"_qs.arg(text, why));
}

City placeOption(const QString& text, const Invocation& invocation, std::string_view command) {
    // Empty parts are kept, so a trailing comma after the zone counts as a fourth value.
    const QStringList parts = text.split(u',');
    if (parts.size() != 3 && parts.size() != 4) {
        badPlace(command, text, u"three or four values"_qs);
    }
    const std::optional<double> latitude = placeNumber(parts[0]);
    if (!latitude || !isPlaceLatitude(*latitude)) {
        badPlace(command, text, u"a latitude is -90 to 90"_qs);
    }
    const std::optional<double> longitude = placeNumber(parts[1]);
    if (!longitude || !isPlaceLongitude(*longitude)) {
        badPlace(command, text, u"a longitude is -180 to 180"_qs);
    }
    if (!isKnownTimeZone(parts[2])) {
        badPlace(command, text, u"no time zone \"%1\""_qs.arg(parts[2]));
    }
    // A left-out elevation is 0 metres, but one that is given and unreadable has no value and is
    // refused, not taken as 0.
    const std::optional<double> elevation =
        parts.size() == 4 ? placeNumber(parts[3]) : std::optional<double>(0);
    if (!elevation || *elevation < kMinElevation || *elevation > kMaxElevation) {
        badPlace(command, text,
                 u"an elevation is %1 to %2 metres"_qs.arg(kMinElevation).arg(kMaxElevation));
    }
    const bool inIsrael = invocation.has(u"--israel"_qs);
    return customPlace(text, *latitude, *longitude, parts[2], *elevation, inIsrael,
                       candleMinutesOption(invocation, inIsrael, command));
}

}  // namespace

City cityOption(const Invocation& invocation, std::string_view command) {
    const std::optional<QString> id = invocation.option(u"--city"_qs);
    const std::optional<QString> place = invocation.option(u"--place"_qs);
    if (id && place) {
        fail(command, u"give --city or --place, not both"_qs);
    }
    // Checked before the missing-option case, so a lone --israel is told that it goes with
    // --place.
    if (!place) {
        for (const QString& option : {u"--israel"_qs, u"--candle-minutes"_qs}) {
            if (invocation.has(option)) {
                fail(command, u"%1 goes with --place"_qs.arg(option));
            }
        }
    }
    if (!id && !place) {
        fail(command, u"missing option --city or --place"_qs);
    }
    if (id) {
        const City* city = findCity(*id);
        if (city == nullptr) {
            fail(command, u"unknown city \"%1\""_qs.arg(*id));
        }
        return *city;
    }
    // The checks above leave only this case: --place is given and --city is not.
    return placeOption(*place, invocation, command);
}

QDate dateOption(const Invocation& invocation, const QString& name, std::string_view command) {
    const QString text = required(invocation, name, command);
    const std::optional<QDate> day = parseDay(text);
    if (!day) {
        fail(command, u"%1 needs a date YYYY-MM-DD, not \"%2\""_qs.arg(name, text));
    }
    return *day;
}

QDateTime instantOption(const Invocation& invocation, const QString& name, const City& city,
                        std::string_view command) {
    const QString text = required(invocation, name, command);
    const qsizetype t = text.indexOf(u'T');
    // In "2024-03-05T07:30:00" the T is at index 10, so the day is the first ten characters and
    // the time starts at index 11. In a shorter text the time part is empty and fails the clock
    // pattern.
    const std::optional<QDate> day = t == 10 ? parseDay(text.left(10)) : std::nullopt;
    static const QRegularExpression clock(u"^[0-9]{2}:[0-9]{2}:[0-9]{2}$"_qs);
    const QString timeText = text.mid(11);
    // Not Qt::ISODate, which takes 24:00:00 as the end of the day.
    const QTime time =
        clock.match(timeText).hasMatch() ? QTime::fromString(timeText, u"HH:mm:ss") : QTime();
    if (!day || !time.isValid()) {
        fail(command, u"%1 needs a time YYYY-MM-DDTHH:MM:SS, not \"%2\""_qs.arg(name, text));
    }
    // Resolved as the reminder plan resolves its times: a time shown twice
    // (the autumn change back) is the first of the two.
    const QDateTime instant = wallClockTime(zoneOf(city), *day, time);
    // Reading the result back catches a time that the zone skips: if 02:30 came back as 03:30, it
    // would differ from what was asked and be refused.
    if (!instant.isValid() || instant.date() != *day || instant.time() != time) {
        fail(command, u"%1: %2 does not exist in %3"_qs.arg(name, text, city.timeZone));
    }
    return instant;
}

LearningDays daysOption(const Invocation& invocation, const QString& name,
                        std::string_view command) {
    LearningDays days;
    const std::optional<QString> list = invocation.option(name);
    // An empty value, as in "--name=", means no days, just as leaving the option out does.
    if (!list || list->isEmpty()) {
        return days;
    }
    // Empty parts are kept here, so a doubled or trailing comma is refused as a malformed date.
    for (const QString& text : list->split(u',')) {
        const std::optional<QDate> day = parseDay(text);
        if (!day) {
            fail(command, u"%1 needs dates YYYY-MM-DD, not \"%2\""_qs.arg(name, text));
        }
        days.insert(*day);
    }
    return days;
}

QString dayText(QDate day) {
    return day.toString(Qt::ISODate);
}

}  // namespace tirvanel::cli
