/*
 * Holds the settings in memory and passes each choice on in the same order: check it where it can
 * be wrong, write its key, then update the record and signal only if the value differs. load()
 * collects the raw stored values, lets settingsFrom() turn them into a full record and lays the
 * session's language and theme over it. Those two overrides live beside the record and are not
 * written to the store.
 */
#include "app/state/settings_notifier.h"

#include "app/app_context.h"
#include "app/prefs/preference_store.h"
#include "core/calendar/custom_place.h"

#include <utility>

namespace tirvanel {

namespace {

const QString kLang = u"lang"_qs;
const QString kCityId = u"cityId"_qs;
const QString kSound = u"sound"_qs;
const QString kCelebrations = u"celebrations"_qs;
const QString kReminder = u"reminder"_qs;
const QString kReminderMinutes = u"reminderMinutes"_qs;
const QString kTheme = u"theme"_qs;
const QString kReminderAsked = u"reminderAsked"_qs;
const QString kCustomPlace = u"customPlace"_qs;
const QString kReadingSize = u"readingSize"_qs;

bool isStoredPlace(const QString& text) {
    return placeFromJson(text).has_value();
}

// A value that is there but cannot be read, or that the reader would not take
// as it stands, is saved aside before the default takes its place, so a later
// write never destroys it.
template <typename Value, typename Accepted>
Value readable(PreferenceStore* store, const QString& key, Value value, Accepted accepted) {
    // With a value, `accepted` decides; without one, a key that still exists holds something of
    // another kind. Reminder minutes stored as 1500 are thus kept aside, while a missing key is
    // simply a setting never made.
    if (value ? !accepted(*value) : store->contains(key)) {
        store->keepAside(key);
    }
    // A rejected value is still handed back as it was read; choosing the default is left to
    // settingsFrom().
    return value;
}

// For settings where any value of the right type will do, such as the switches and the city id.
template <typename Value>
Value readable(PreferenceStore* store, const QString& key, Value value) {
    return readable(store, key, std::move(value), [](const auto&) { return true; });
}

// Always answers false, so a setter can log and refuse in one return statement.
bool refused(const char* what, const QString& value) {
    qWarning("settings: refused %s %s", what, qUtf8Printable(value));
    return false;
}

}  // namespace

SettingsNotifier::SettingsNotifier(PreferenceStore* store, QObject* parent)
    : QObject(parent), store_(store) {
    load();
}

void SettingsNotifier::reload() {
    // Everything is loaded before the first signal, so a watcher that reads several settings never
    // sees old and new ones mixed. The signals go out without comparing values.
    load();
    emit langChanged();
    emit themeChanged();
    emit cityChanged();
    emit soundChanged();
    emit celebrationsChanged();
    emit reminderChanged();
    emit reminderAskedChanged();
    emit readingSizeChanged();
}

void SettingsNotifier::load() {
    PreferenceStore* store = store_;
    StoredSettings stored;
    stored.lang = readable(store, kLang, store->string(kLang), isAppLangName);
    stored.cityId = readable(store, kCityId, store->string(kCityId));
    stored.sound = readable(store, kSound, store->boolean(kSound));
    stored.celebrations = readable(store, kCelebrations, store->boolean(kCelebrations));
    stored.reminder = readable(store, kReminder, store->boolean(kReminder));
    stored.reminderMinutes =
        readable(store, kReminderMinutes, store->integer(kReminderMinutes), isReminderTime);
    stored.theme = readable(store, kTheme, store->string(kTheme), isThemeModeName);
    stored.place = readable(store, kCustomPlace, store->string(kCustomPlace), isStoredPlace);
    stored.readingSize =
        readable(store, kReadingSize, store->string(kReadingSize), isReadingSizeName);
    settings_ = settingsFrom(stored);
    // The overrides come last so that a reload cannot undo them; an empty one leaves the stored
    // choice in place.
    settings_.lang = sessionLang_.value_or(settings_.lang);
    settings_.theme = sessionTheme_.value_or(settings_.theme);
}

SettingsNotifier* SettingsNotifier::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::of(engine)->settings();
}

bool SettingsNotifier::reminderAsked() const {
    // Asked of the store each time instead of held in settings_, which is why load() has no line
    // for it.
    return store_->boolean(kReminderAsked).value_or(false);
}

void SettingsNotifier::setLang(AppLang lang) {
    // A choice by the learner ends the override, otherwise the next load() would bring it back.
    // The write comes before the comparison because settings_ may show an override: if this run
    // shows `he` by override and the learner picks `he`, nothing changes on screen, yet the choice
    // must be stored.
    sessionLang_.reset();
    store_->setString(kLang, appLangName(lang));
    if (settings_.lang != lang) {
        settings_.lang = lang;
        emit langChanged();
    }
}

bool SettingsNotifier::setLang(const QString& name) {
    if (!isAppLangName(name)) {
        return refused("the language", name);
    }
    setLang(appLangFromName(name));
    return true;
}

bool SettingsNotifier::setTheme(const QString& name) {
    if (!isThemeModeName(name)) {
        return refused("the theme", name);
    }
    setTheme(themeModeFromName(name));
    return true;
}

void SettingsNotifier::setTheme(ThemeMode mode) {
    // Same order as in setLang(): drop the override, write, and only then compare.
    sessionTheme_.reset();
    store_->setString(kTheme, themeModeName(mode));
    if (settings_.theme != mode) {
        settings_.theme = mode;
        emit themeChanged();
    }
}

void SettingsNotifier::setSound(bool on) {
    store_->setBoolean(kSound, on);
    if (settings_.sound != on) {
        settings_.sound = on;
        emit soundChanged();
    }
}

void SettingsNotifier::setCelebrations(bool on) {
    store_->setBoolean(kCelebrations, on);
    if (settings_.celebrations != on) {
        settings_.celebrations = on;
        emit celebrationsChanged();
    }
}

void SettingsNotifier::setCity(const QString& id) {
    // Only the id changes here. The learner's own place stays in settings_ and under its key, so
    // it can be chosen again later.
    store_->setString(kCityId, id);
    if (settings_.cityId != id) {
        settings_.cityId = id;
        emit cityChanged();
    }
}

bool SettingsNotifier::setPlace(const City& place) {
    // The place must carry the custom id, since that id is what gets written as the chosen city
    // below.
    if (place.id != kCustomCityId || placeProblem(place)) {
        return refused("the place", place.name);
    }
    // The place is written before the id that refers to it, so the store does not name the custom
    // city ahead of its place.
    store_->setString(kCustomPlace, placeToJson(place));
    store_->setString(kCityId, place.id);
    // The id alone is not enough: going from one own place to another keeps the same id, and
    // watchers must still hear of it.
    if (settings_.cityId != place.id || settings_.place != place) {
        settings_.cityId = place.id;
        settings_.place = place;
        emit cityChanged();
    }
    return true;
}

void SettingsNotifier::setReminder(bool on) {
    store_->setBoolean(kReminder, on);
    if (settings_.reminder != on) {
        settings_.reminder = on;
        emit reminderChanged();
    }
}

bool SettingsNotifier::setReminderMinutes(int minutes) {
    // The last minute of the day, 1439 (23:59), passes; 1440 is refused before anything is
    // written.
    if (!isReminderTime(minutes)) {
        return refused("the reminder time", QString::number(minutes));
    }
    store_->setInteger(kReminderMinutes, minutes);
    if (settings_.reminderMinutes != minutes) {
        settings_.reminderMinutes = minutes;
        // The switch and the time share one signal, so a watcher of either is told when the other
        // changes.
        emit reminderChanged();
    }
    return true;
}

void SettingsNotifier::markReminderAsked() {
    // Makes repeated calls harmless: only the first one writes and signals.
    if (reminderAsked()) {
        return;
    }
    store_->setBoolean(kReminderAsked, true);
    store_->flush();
    // Must follow the write, because watchers that respond by calling reminderAsked() read the
    // store itself.
    emit reminderAskedChanged();
}

void SettingsNotifier::setReadingSize(ReadingSize size) {
    // Qualified because the member readingSizeName(), which takes no argument, hides the free
    // function of that name.
    store_->setString(kReadingSize, tirvanel::readingSizeName(size));
    if (settings_.readingSize != size) {
        settings_.readingSize = size;
        emit readingSizeChanged();
    }
}

bool SettingsNotifier::setReadingSize(const QString& name) {
    if (!isReadingSizeName(name)) {
        return refused("the reading size", name);
    }
    // The converted value is a ReadingSize, so this picks the other overload, which does the
    // writing and signalling.
    setReadingSize(readingSizeFromName(name));
    return true;
}

void SettingsNotifier::overrideForSession(std::optional<AppLang> lang,
                                          std::optional<ThemeMode> theme) {
    // Remembered for load(), which applies them again after a restored backup. Below, only
    // settings_ is changed, and an empty argument leaves the shown value alone.
    sessionLang_ = lang;
    sessionTheme_ = theme;
    if (lang && *lang != settings_.lang) {
        settings_.lang = *lang;
        emit langChanged();
    }
    if (theme && *theme != settings_.theme) {
        settings_.theme = *theme;
        emit themeChanged();
    }
}

}  // namespace tirvanel
