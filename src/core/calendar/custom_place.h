#pragma once

// A place the learner gives by its coordinates when no city of the table is
// near: a `City` with the id "custom", stored as its own preference value.

#include "core/calendar/city.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace tirvanel {

inline constexpr QStringView kCustomCityId = u"custom";

// The ranges a place is taken in.
inline constexpr double kMinElevation = -500;  // below the Dead Sea shore
inline constexpr double kMaxElevation = 9000;  // above Everest
inline constexpr int kMaxCandleMinutes = 90;
inline constexpr qsizetype kMaxPlaceNameLength = 60;

// What a place's values may be wrong in, for the form's messages.
enum class PlaceField { name, latitude, longitude, timeZone, elevation, candleMinutes };

// The Land of Israel's calendar is the default only for its own zone.
bool defaultInIsrael(QStringView timeZone);

// 30 minutes before sunset in the Land of Israel, 18 elsewhere.
int defaultCandleMinutes(bool inIsrael);

bool isPlaceLatitude(double degrees);   // -90..90
bool isPlaceLongitude(double degrees);  // -180..180
bool isKnownTimeZone(const QString& zone);

// A plain decimal number of degrees or metres ("-74.006", "650"): no
// exponent, no "nan", no spaces, so what is typed is what is used.
std::optional<double> placeNumber(const QString& text);

// The field that is wrong first, or nullopt for a place the calendar can use.
std::optional<PlaceField> placeProblem(const City& place);

// The city `custom` at this place; the name is trimmed. The candle minutes are
// always its own, so a later change of the defaults does not move them.
City customPlace(const QString& name, double latitude, double longitude, const QString& timeZone,
                 double elevation, bool inIsrael, int candleMinutes);

// The stored form: {"name", "latitude", "longitude", "timeZone", "elevation",
// "inIsrael", "candleMinutes"}.
QString placeToJson(const City& place);

// The place of a stored value; nullopt for anything that is not a whole,
// valid place (so the store keeps it aside and the default city holds).
std::optional<City> placeFromJson(const QString& text);

}  // namespace tirvanel
