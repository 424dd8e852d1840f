/*
 * Holds the text typed into a form for a custom place and turns it into a City only when asked.
 * The setters store raw text or apply defaults, and the error texts and the finished place are
 * worked out afresh from those fields on each read. A time zone feeds the Israel choice, which
 * feeds the candle minutes, until either is set by hand. Attaching to the application context
 * reloads the form from the stored settings, and saving hands the finished place back to them.
 */
#include "app/settings/place_form.h"

#include "app/app_context.h"
#include "app/state/settings_notifier.h"
#include "app/state/strings_provider.h"
#include "core/strings/strings.h"

#include <QLocale>
#include <QQmlEngine>
#include <QTimeZone>
#include <algorithm>

namespace tirvanel {

namespace {

// The system's zones by their names, without the bare abbreviations and
// offsets ("EST", "UTC+05:00") that name no place.
const QStringList& systemZones() {
    // Built on the first call and kept for the life of the process, so the database is filtered
    // and sorted only once.
    static const QStringList zones = [] {
        QStringList ids;
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
            const QString name = QString::fromUtf8(id);
            // The slash alone is not enough: "Etc/GMT+5" has one and still names an offset, hence
            // the prefix tests.
            if (name.contains(u'/') && !name.startsWith(u"Etc/") && !name.startsWith(u"UTC")) {
                ids.append(name);
            }
        }
        // machineZone falls back to UTC, so the list has to offer it even though the filter above
        // drops it.
        if (!ids.contains(u"UTC")) {
            ids.append(u"UTC"_qs);
        }
        ids.sort();
        return ids;
    }();
    return zones;
}

// The machine's own zone when it names one the list has, else UTC.
QString machineZone() {
    const QString own = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    return isKnownTimeZone(own) ? own : u"UTC"_qs;
}

QString numberText(double value) {
    // As short as reads back the same, so reopening the form moves nothing.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

// Words match in any order and anywhere in the id: "york new" finds "America/New_York", while
// "york paris" finds nothing. An empty or blank search yields no words, and all_of over none is
// true, so each zone is kept.
QStringList matchingZones(const QStringList& zones, const QString& search) {
    const QStringList words = search.simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList found;
    for (const QString& zone : zones) {
        QString spaced = zone;
        spaced.replace(u'_', u' ');
        const bool all = std::all_of(words.begin(), words.end(), [&](const QString& word) {
            return spaced.contains(word, Qt::CaseInsensitive) ||
                   zone.contains(word, Qt::CaseInsensitive);
        });
        if (all) {
            found.append(zone);
        }
    }
    found.sort();
    return found;
}

// With no context yet, reset gives an empty form in the machine's zone, so the properties have
// usable values before attach.
PlaceForm::PlaceForm(QObject* parent) : QObject(parent) {
    reset();
}

void PlaceForm::componentComplete() {
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(AppContext::of(engine));
    }
}

void PlaceForm::attach(AppContext* context) {
    // Only the first context is taken; a second call would connect the signal twice and discard
    // what was typed.
    if (context_ != nullptr || context == nullptr) {
        return;
    }
    context_ = context;
    // The messages are in the interface language.
    connect(context->strings(), &StringsProvider::changed, this, &PlaceForm::changed);
    // Has to follow the assignment of context_, through which reset reads the stored place. Values
    // set before attaching are overwritten here.
    reset();
}

// Hebrew serves until a context is attached.
S PlaceForm::strings() const {
    return S(context_ != nullptr ? context_->settings()->settings().lang : AppLang::he);
}

QString PlaceForm::latitudeError() const {
    const std::optional<double> value = placeNumber(latitude_.trimmed());
    if (latitude_.trimmed().isEmpty() || (value && isPlaceLatitude(*value))) {
        return {};
    }
    return strings().placeLatitudeError();
}

QString PlaceForm::longitudeError() const {
    const std::optional<double> value = placeNumber(longitude_.trimmed());
    if (longitude_.trimmed().isEmpty() || (value && isPlaceLongitude(*value))) {
        return {};
    }
    return strings().placeLongitudeError();
}

// Both limits are themselves accepted. Empty text gives no error, and place() reads it as 0.
QString PlaceForm::elevationError() const {
    const std::optional<double> value = placeNumber(elevation_.trimmed());
    if (elevation_.trimmed().isEmpty() ||
        (value && *value >= kMinElevation && *value <= kMaxElevation)) {
        return {};
    }
    return strings().placeElevationError();
}

QString PlaceForm::nameError() const {
    if (name_.trimmed().size() <= kMaxPlaceNameLength) {
        return {};
    }
    return strings().placeNameError();
}

// Text that does not parse ends the attempt before a City is built; placeProblem then judges the
// whole. canSave and save both go through here, so they cannot disagree about the same fields.
std::optional<City> PlaceForm::place() const {
    const std::optional<double> latitude = placeNumber(latitude_.trimmed());
    const std::optional<double> longitude = placeNumber(longitude_.trimmed());
    const QString elevationText = elevation_.trimmed();
    const std::optional<double> elevation =
        elevationText.isEmpty() ? std::optional<double>(0) : placeNumber(elevationText);
    if (!latitude || !longitude || !elevation) {
        return std::nullopt;
    }
    City city =
        customPlace(name_, *latitude, *longitude, timeZone_, *elevation, inIsrael_, candleMinutes_);
    if (placeProblem(city)) {
        return std::nullopt;
    }
    return city;
}

void PlaceForm::setName(const QString& name) {
    if (name_ != name) {
        name_ = name;
        emit changed();
    }
}

void PlaceForm::setLatitude(const QString& text) {
    if (latitude_ != text) {
        latitude_ = text;
        emit changed();
    }
}

void PlaceForm::setLongitude(const QString& text) {
    if (longitude_ != text) {
        longitude_ = text;
        emit changed();
    }
}

void PlaceForm::setElevation(const QString& text) {
    if (elevation_ != text) {
        elevation_ = text;
        emit changed();
    }
}

void PlaceForm::setTimeZone(const QString& zone) {
    // An unknown zone is dropped without a signal, leaving the earlier zone and its defaults in
    // place.
    if (zone == timeZone_ || !isKnownTimeZone(zone)) {
        return;
    }
    timeZone_ = zone;
    // The order matters: the candle default is taken from inIsrael_, so that has to be settled for
    // the new zone first. If the Israel choice was set by hand, it stays and the minutes are
    // computed from it.
    if (!israelSet_) {
        inIsrael_ = defaultInIsrael(zone);
    }
    if (!candlesSet_) {
        candleMinutes_ = defaultCandleMinutes(inIsrael_);
    }
    emit changed();
}

void PlaceForm::setZoneSearch(const QString& search) {
    if (zoneSearch_ == search) {
        return;
    }
    // Narrows only the list on offer; the chosen timeZone_ stays even when the search no longer
    // matches it.
    zoneSearch_ = search;
    zones_ = matchingZones(systemZones(), search);
    emit zonesChanged();
}

void PlaceForm::setInIsrael(bool on) {
    // Marked before the comparison, so confirming the value already shown also stops it from
    // following later zone changes.
    israelSet_ = true;
    if (inIsrael_ == on) {
        return;
    }
    inIsrael_ = on;
    if (!candlesSet_) {
        candleMinutes_ = defaultCandleMinutes(on);
    }
    emit changed();
}

void PlaceForm::setCandleMinutes(int minutes) {
    candlesSet_ = true;
    // Out-of-range input is pulled to the nearest limit, so -5 becomes 0. If the result equals the
    // current value no signal is sent, yet the choice still counts as made by hand.
    minutes = std::clamp(minutes, 0, kMaxCandleMinutes);
    if (candleMinutes_ != minutes) {
        candleMinutes_ = minutes;
        emit changed();
    }
}

void PlaceForm::reset() {
    const Settings* settings = context_ ? &context_->settings()->settings() : nullptr;
    if (settings != nullptr && settings->place) {
        const City& stored = *settings->place;
        name_ = stored.name;
        latitude_ = numberText(stored.latitude);
        longitude_ = numberText(stored.longitude);
        elevation_ = numberText(stored.elevation);
        timeZone_ = stored.timeZone;
        inIsrael_ = stored.inIsrael;
        candleMinutes_ = stored.candleMinutesOrDefault();
        // A choice saved against its default stays as saved.
        israelSet_ = inIsrael_ != defaultInIsrael(timeZone_);
        // Whether a value was set by hand is not stored but inferred: one that equals its default
        // follows the zone again after a reload, one that differs stays fixed.
        candlesSet_ = candleMinutes_ != defaultCandleMinutes(inIsrael_);
    } else {
        name_.clear();
        latitude_.clear();
        longitude_.clear();
        elevation_.clear();  // sea level until one is typed
        timeZone_ = machineZone();
        inIsrael_ = defaultInIsrael(timeZone_);
        candleMinutes_ = defaultCandleMinutes(inIsrael_);
        israelSet_ = false;
        candlesSet_ = false;
    }
    zoneSearch_.clear();
    // The full list is what an empty search matches, so it agrees with the search text just
    // cleared.
    zones_ = systemZones();
    emit changed();
    emit zonesChanged();
}

// Returns false without touching the settings when the fields make no valid place or no context is
// attached; otherwise the settings' own answer is passed on. The form keeps its contents either
// way.
bool PlaceForm::save() {
    const std::optional<City> city = place();
    if (!city || context_ == nullptr) {
        return false;
    }
    return context_->settings()->setPlace(*city);
}

}  // namespace tirvanel
