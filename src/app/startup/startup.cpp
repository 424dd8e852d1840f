/*
 * Gathers the values the application starts with, and gives up at the first one it cannot do
 * without by returning a StartupFailure whose message names the cause. The zones are loaded and
 * checked first, then the bundle is parsed, and only then is the preference store opened. The
 * bundle and store steps signal trouble with a null result and an error text, which prepareStartup
 * turns into the failure. A missing audio output is no failure: the sound player is then left as
 * it was.
 */
#include "app/startup/startup.h"

#include "app/prefs/ini_preference_store.h"
#include "app/sound/audio_sound_player.h"
#include "app/update/update_check.h"
#include "core/calendar/city.h"
#include "core/calendar/zmanim.h"
#include "core/content/bundle_reader.h"
#include "core/content/content_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTimeZone>

namespace tirvanel {

namespace {

// Returns null on failure and only then writes `error`.
std::shared_ptr<const ContentBundle> loadBundle(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"cannot read the content bundle %1: %2"_qs.arg(path, file.errorString());
        return nullptr;
    }
    // Mapped rather than read into a copy: the pages leave the process's
    // memory as the read moves past them.
    const qint64 size = file.size();
    // An empty file has nothing to map, and map() gives null when it fails; both cases fall back
    // to readAll().
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray copy = mapped == nullptr ? file.readAll() : QByteArray();
    // The view owns nothing: it points into the mapping, which ends with `file`, or into `copy`,
    // so both must outlive the parsing.
    const QByteArrayView json = mapped != nullptr ? QByteArrayView(mapped, size) : copy;
    try {
        return std::make_shared<const ContentBundle>(mapped != nullptr ? readMappedBundle(json)
                                                                       : readBundle(json));
    } catch (const ContentError& failure) {
        *error = u"the content bundle %1 cannot be read: %2"_qs.arg(
            path, QString::fromUtf8(failure.what()));
        return nullptr;
    }
}

}  // namespace

void initializeTimeZones() {
    // Touching the database once loads it; calendar code then finds every
    // zone. A database that is missing is reported by cityZonesFailure().
    static const bool loaded = !QTimeZone::availableTimeZoneIds().isEmpty();
    // The static is there for its initialiser, which runs on the first call only; the value itself
    // is not needed.
    Q_UNUSED(loaded);
}

std::optional<StartupFailure> cityZonesFailure(const ZoneLookup& lookup) {
    const QStringList missing = missingZones(cities(), lookup);
    if (missing.isEmpty()) {
        return std::nullopt;
    }
    return StartupFailure{
        u"the system's time-zone data has no zone %1 (the cities' sun times and days depend on "
        "it): install the time-zone data (tzdata) and start again"_qs.arg(missing.join(u", "))};
}

QString defaultProfileDir() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

std::variant<AppContext::Fixed, StartupFailure> prepareStartup(const StartupOptions& options) {
    initializeTimeZones();
    initializeZmanim();
    // Before anything else: a failed start writes nothing.
    if (auto failure = cityZonesFailure([](const QByteArray& id) {
            // A City with nothing but its zone set is enough to ask zoneOf(), so the check uses
            // the same lookup as a real city.
            City city;
            city.timeZone = QString::fromUtf8(id);
            return zoneOf(city);
        })) {
        return std::move(*failure);
    }

    AppContext::Fixed fixed;
    QString error;
    const QString bundlePath =
        options.bundleFile.isEmpty() ? kBundleAsset.toString() : options.bundleFile;
    fixed.bundle = loadBundle(bundlePath, &error);
    if (!fixed.bundle) {
        return StartupFailure{error};
    }

    const QString profile = options.profileDir.isEmpty() ? defaultProfileDir() : options.profileDir;
    // `error` is still empty here, since a failed bundle load has already returned.
    fixed.prefs = IniPreferenceStore::open(profile + u"/tirvanel.ini"_qs, &error);
    if (!fixed.prefs) {
        return StartupFailure{u"the preferences cannot be opened: "_qs + error};
    }
    fixed.profileDir = profile;

    // A machine with nowhere to play to stays quiet rather than have every
    // clip fail with warnings.
    if (AudioSoundPlayer::outputAvailable()) {
        fixed.soundPlayer = std::make_unique<AudioSoundPlayer>();
    }
    fixed.tester = TIRVANEL_TESTER;
    fixed.siteUrl = options.site.isEmpty() ? QStringLiteral(TIRVANEL_SITE_URL) : options.site;
    fixed.checkForUpdates = !isStorePackage(QCoreApplication::applicationFilePath());
    // The given time moves on: started at 10:00:00, the clock reads 10:05:00 five minutes later.
    fixed.clock = options.now ? Clock::startingAt(*options.now) : Clock();
    if (options.seed) {
        fixed.newRandom = seededRandomFactory(*options.seed);
    }
    return fixed;
}

}  // namespace tirvanel
