/*
 * Builds, checks and stores the one place that is not in the city table. Typed numbers pass
 * through placeNumber(), customPlace() makes the City, and placeProblem() names the first field
 * out of range. placeToJson() checks nothing, so call placeProblem() before storing:
 * placeFromJson() applies the same limits and gives nullopt for a place that breaks them. The id
 * is not stored, as customPlace() sets it again on every read.
 */
#include "core/calendar/custom_place.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>

namespace tirvanel {

namespace {

boost::json::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Whole numbers count too, so a latitude stored as 40 reads as 40.0. A missing member and one of
// another type both give nullopt.
std::optional<double> number(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr || !value->is_number()) {
        return std::nullopt;
    }
    return value->to_number<double>();
}

// The text is copied, so the result outlives the parsed document.
std::optional<QString> text(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    const boost::json::string& s = value->get_string();
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// Compares the exact id, so another name for the same zone, such as "Israel", gives false.
bool defaultInIsrael(QStringView timeZone) {
    return timeZone == u"Asia/Jerusalem";
}

int defaultCandleMinutes(bool inIsrael) {
    return inIsrael ? 30 : 18;
}

// Written as ranges that a NaN fails too.
bool isPlaceLatitude(double degrees) {
    return degrees >= -90 && degrees <= 90;
}

bool isPlaceLongitude(double degrees) {
    return degrees >= -180 && degrees <= 180;
}

// The answer comes from the zone data Qt finds on the device, so a zone known on one device may be
// unknown on another.
bool isKnownTimeZone(const QString& zone) {
    return !zone.isEmpty() && QTimeZone::isTimeZoneIdAvailable(zone.toUtf8());
}

std::optional<double> placeNumber(const QString& text) {
    static const QRegularExpression form(u"^[-+]?[0-9]{1,6}(\\.[0-9]{1,12})?$"_qs);
    if (!form.match(text).hasMatch()) {
        return std::nullopt;
    }
    return text.toDouble();
}

// The order of the tests decides which field is reported when several are wrong.
std::optional<PlaceField> placeProblem(const City& place) {
    const QString name = place.name.trimmed();
    // The length is taken after trimming and counts UTF-16 units, so a character outside the basic
    // plane uses two of the 60.
    if (name.isEmpty() || name.size() > kMaxPlaceNameLength) {
        return PlaceField::name;
    }
    if (!isPlaceLatitude(place.latitude)) {
        return PlaceField::latitude;
    }
    if (!isPlaceLongitude(place.longitude)) {
        return PlaceField::longitude;
    }
    if (!isKnownTimeZone(place.timeZone)) {
        return PlaceField::timeZone;
    }
    // Negated as a whole so that NaN is refused: it fails both comparisons, whereas testing for
    // "too low or too high" would let it through.
    if (!(place.elevation >= kMinElevation && place.elevation <= kMaxElevation)) {
        return PlaceField::elevation;
    }
    const int minutes = place.candleMinutesOrDefault();
    if (minutes < 0 || minutes > kMaxCandleMinutes) {
        return PlaceField::candleMinutes;
    }
    return std::nullopt;
}

// Checks nothing but trims the name. The values follow the order of City's fields, and swapping
// latitude and longitude would still compile.
City customPlace(const QString& name, double latitude, double longitude, const QString& timeZone,
                 double elevation, bool inIsrael, int candleMinutes) {
    return City{kCustomCityId.toString(),
                name.trimmed(),
                QString(),
                latitude,
                longitude,
                timeZone,
                inIsrael,
                elevation,
                candleMinutes};
}

QString placeToJson(const City& place) {
    // Both byte arrays need names because view() only points into them; they must live until the
    // object has copied the text.
    const QByteArray name = place.name.toUtf8();
    const QByteArray zone = place.timeZone.toUtf8();
    const boost::json::object object{
        {"name", view(name)},
        {"latitude", place.latitude},
        {"longitude", place.longitude},
        {"timeZone", view(zone)},
        {"elevation", place.elevation},
        {"inIsrael", place.inIsrael},
        {"candleMinutes", place.candleMinutesOrDefault()},
    };
    return QString::fromStdString(boost::json::serialize(object));
}

// All or nothing: one member that is missing, mistyped or out of range refuses the whole place,
// and no default is filled in. Members with other names are ignored.
std::optional<City> placeFromJson(const QString& stored) {
    boost::system::error_code error;
    const QByteArray bytes = stored.toUtf8();
    const boost::json::value value = boost::json::parse(view(bytes), error);
    if (error || !value.is_object()) {
        return std::nullopt;
    }
    const boost::json::object& object = value.get_object();
    const std::optional<QString> name = text(object, "name");
    const std::optional<double> latitude = number(object, "latitude");
    const std::optional<double> longitude = number(object, "longitude");
    const std::optional<QString> zone = text(object, "timeZone");
    const std::optional<double> elevation = number(object, "elevation");
    const boost::json::value* inIsrael = object.if_contains("inIsrael");
    const boost::json::value* minutes = object.if_contains("candleMinutes");
    // The candle minutes must be written as a whole number: 18 is taken and 18.0 is not, unlike
    // the coordinates, which accept either form.
    if (!name || !latitude || !longitude || !zone || !elevation || inIsrael == nullptr ||
        !inIsrael->is_bool() || minutes == nullptr || !minutes->is_int64()) {
        return std::nullopt;
    }
    const std::int64_t candleMinutes = minutes->get_int64();
    // Tested while still 64 bits wide. Narrowed first, 4294967314 would typically become 18 and
    // pass as a valid time.
    if (candleMinutes < 0 || candleMinutes > kMaxCandleMinutes) {
        return std::nullopt;
    }
    City place = customPlace(*name, *latitude, *longitude, *zone, *elevation, inIsrael->get_bool(),
                             static_cast<int>(candleMinutes));
    // Covers what the member types cannot: the ranges, an empty or overlong name and an unknown
    // zone.
    if (placeProblem(place)) {
        return std::nullopt;
    }
    return place;
}

}  // namespace tirvanel
