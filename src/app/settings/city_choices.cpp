/*
 * Groups the known cities by region and marks the chosen one. CityChoices recomputes this whenever
 * the city or the strings change, and publishes it as nested variant maps that QML can read. A
 * choice is only written to the settings; the lists follow through their signal.
 */
#include "app/settings/city_choices.h"

#include "app/app_context.h"
#include "app/state/settings_notifier.h"
#include "app/state/strings_provider.h"
#include "core/calendar/custom_place.h"

#include <QQmlEngine>
#include <QVariantMap>
#include <algorithm>

namespace tirvanel {

// The inIsrael flag is tested first and wins over the time zone. Any zone not matched by the
// prefixes falls to the last group, so a city from elsewhere would need its own test before it.
QString cityRegionOf(const City& city) {
    if (city.inIsrael) {
        return u"israel"_qs;
    }
    if (city.timeZone.startsWith(u"America/")) {
        return u"usa"_qs;
    }
    if (city.timeZone.startsWith(u"Europe/")) {
        return u"europe"_qs;
    }
    return u"australia"_qs;
}

QList<CityRegionView> cityRegions(const QString& chosenId, AppLang lang) {
    const S s(lang);
    QList<CityRegionView> regions;
    // Regions appear in the order in which cities() first mentions them, and the cities keep their
    // order within each.
    for (const City& city : cities()) {
        const QString region = cityRegionOf(city);
        auto found = std::find_if(regions.begin(), regions.end(), [&](const CityRegionView& view) {
            return view.region == region;
        });
        if (found == regions.end()) {
            regions.append(CityRegionView{region, s.cityRegion(region), {}});
            // append() may move the list's storage, so the iterator is taken anew.
            found = regions.end() - 1;
        }
        found->cities.append(CityChoiceView{city.id, cityName(city, lang), city.id == chosenId});
    }
    return regions;
}

CityChoices::CityChoices(QObject* parent) : QObject(parent) {}

void CityChoices::componentComplete() {
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(AppContext::of(engine));
    }
}

void CityChoices::attach(AppContext* context) {
    // Also prevents a second set of connections, which would run recompute() twice for each
    // change.
    if (context_ != nullptr || context == nullptr) {
        return;
    }
    context_ = context;
    connect(context->settings(), &SettingsNotifier::cityChanged, this, &CityChoices::recompute);
    connect(context->strings(), &StringsProvider::changed, this, &CityChoices::recompute);
    recompute();
}

void CityChoices::choose(const QString& id) {
    if (context_ != nullptr) {
        context_->settings()->setCity(id);
    }
}

void CityChoices::recompute() {
    const Settings& settings = context_->settings()->settings();
    views_ = cityRegions(settings.cityId, settings.lang);
    chosenName_ = cityName(settings.city(), settings.lang);
    placeName_ = settings.place ? settings.place->name : QString();
    // A saved place keeps its name on show even while a listed city is chosen; it counts as chosen
    // only when cityId is the custom one.
    placeChosen_ = settings.place && settings.cityId == kCustomCityId;
    // Filled from scratch on each run, or the regions would pile up.
    regions_.clear();
    for (const CityRegionView& view : views_) {
        QVariantList pills;
        for (const CityChoiceView& city : view.cities) {
            pills.append(QVariantMap{
                {u"id"_qs, city.id}, {u"name"_qs, city.name}, {u"chosen"_qs, city.chosen}});
        }
        regions_.append(QVariantMap{
            {u"region"_qs, view.region}, {u"heading"_qs, view.heading}, {u"cities"_qs, pills}});
    }
    emit changed();
}

}  // namespace tirvanel
