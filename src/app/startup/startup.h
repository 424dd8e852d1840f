#pragma once

#include "app/app_context.h"
#include "app/startup/startup_options.h"
#include "core/calendar/zmanim.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <variant>

namespace tirvanel {

struct StartupFailure {
    QString message;
};

// The shipped bundle, as a Qt resource.
inline constexpr QStringView kBundleAsset = u":/assets/content/bundle.json";

// Loads the zone database once; later calls do nothing.
void initializeTimeZones();

// Why start-up cannot go on when `lookup` cannot give the zone of every city
// of the table (the system's zone data is missing or incomplete); none when
// it gives them all.
std::optional<StartupFailure> cityZonesFailure(const ZoneLookup& lookup);

// The start-up values, in order: the time zones (every zone of the city
// table, or a failure naming those missing), the bundle (the shipped one
// or `options.bundleFile`), the preference store, the sound player, the
// clock, the random factory (seeded when `options.seed` is set). A bundle
// that cannot be read stops before the store is opened, so a failed start
// writes nothing to the learner's preferences.
std::variant<AppContext::Fixed, StartupFailure> prepareStartup(const StartupOptions& options);

// Where the preferences live without --profile.
QString defaultProfileDir();

}  // namespace tirvanel
