/*
 * Builds a complete settings record from whatever values were stored. It starts from the record's
 * defaults and replaces a field only when a stored value is present, so one missing value does not
 * affect the others. The city id is copied without a check and resolved on each call to city().
 */
#include "core/settings/settings.h"

#include "core/calendar/custom_place.h"

namespace tirvanel {

QString themeModeName(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::light:
            return u"light"_qs;
        case ThemeMode::dark:
            return u"dark"_qs;
        case ThemeMode::system:
            break;
    }
    return u"system"_qs;
}

ThemeMode themeModeFromName(const QString& name) {
    if (name == u"light") {
        return ThemeMode::light;
    }
    if (name == u"dark") {
        return ThemeMode::dark;
    }
    return ThemeMode::system;
}

bool isAppLangName(const QString& name) {
    return name == u"he" || name == u"en";
}

bool isThemeModeName(const QString& name) {
    return name == u"system" || name == u"light" || name == u"dark";
}

// The upper end is exclusive: 1439 is 23:59, and 1440 is refused.
bool isReminderTime(qint64 minutes) {
    return minutes >= 0 && minutes < 24 * 60;
}

// The reference may point into this record's own place, so it must not outlive the record or a
// change of place.
const City& Settings::city() const {
    if (cityId == kCustomCityId && place) {
        return *place;
    }
    return cityOrBrooklyn(cityId);
}

Settings settingsFrom(const StoredSettings& stored) {
    Settings settings;
    if (stored.lang) {
        settings.lang = appLangFromName(*stored.lang);
    }
    if (stored.cityId) {
        settings.cityId = *stored.cityId;
    }
    settings.sound = stored.sound.value_or(settings.sound);
    settings.celebrations = stored.celebrations.value_or(settings.celebrations);
    settings.reminder = stored.reminder.value_or(settings.reminder);
    // A time of day outside one day cannot be planned; keep the default then.
    if (stored.reminderMinutes && isReminderTime(*stored.reminderMinutes)) {
        // The range test has passed, so narrowing to int loses nothing.
        settings.reminderMinutes = static_cast<int>(*stored.reminderMinutes);
    }
    if (stored.theme) {
        settings.theme = themeModeFromName(*stored.theme);
    }
    if (stored.place) {
        settings.place = placeFromJson(*stored.place);
    }
    if (stored.readingSize) {
        settings.readingSize = readingSizeFromName(*stored.readingSize);
    }
    return settings;
}

}  // namespace tirvanel
