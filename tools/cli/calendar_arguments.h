#pragma once

// The options that the calendar commands share: a city id or a place, civil
// dates and a wall-clock time in the city's zone. Anything malformed is a
// usage error.

#include "command.h"

#include "core/calendar/city.h"
#include "core/calendar/learning_days.h"

#include <QDate>
#include <QDateTime>

namespace tirvanel::cli {

// The city named by --city (an unknown id is a mistake here, not Brooklyn),
// or the place of --place LAT,LON,ZONE[,ELEVATION] with --israel (the Land of
// Israel's calendar; otherwise the diaspora's) and --candle-minutes M (30 in
// Israel, 18 elsewhere by default). Exactly one of --city and --place.
City cityOption(const Invocation& invocation, std::string_view command);

// A required "YYYY-MM-DD" option.
QDate dateOption(const Invocation& invocation, const QString& name, std::string_view command);

// A required "YYYY-MM-DDTHH:MM:SS" option, read as the wall-clock time in the
// city's zone; a time that the zone skips (a clock change) is refused, and one
// that it shows twice is the first of the two, as in the reminder plan.
QDateTime instantOption(const Invocation& invocation, const QString& name, const City& city,
                        std::string_view command);

// An optional comma-separated list of "YYYY-MM-DD" days; empty when absent.
LearningDays daysOption(const Invocation& invocation, const QString& name,
                        std::string_view command);

// "YYYY-MM-DD" of a day.
QString dayText(QDate day);

}  // namespace tirvanel::cli
