/*
 * Converts settings between their stored form and the record the program uses. Values that are
 * missing or not understood fall back to the defaults declared in Settings, so loading always
 * gives a usable record.
 */
#include "core/settings/settings.h"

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
    // Outside the switch, so every path returns a name.
    return u"system"_qs;
}

// The match is exact: "Dark" gives system.
ThemeMode themeModeFromName(const QString& name) {
    if (name == u"light") {
        return ThemeMode::light;
    }
    if (name == u"dark") {
        return ThemeMode::dark;
    }
    return ThemeMode::system;
}

const City& Settings::city() const {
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
    if (stored.reminderMinutes && *stored.reminderMinutes >= 0 &&
        *stored.reminderMinutes < 24 * 60) {
        // The last minute accepted is 1439, or 23:59. The range is tested on the 64-bit value, so
        // the cast cannot cut off a large number.
        settings.reminderMinutes = static_cast<int>(*stored.reminderMinutes);
    }
    if (stored.theme) {
        settings.theme = themeModeFromName(*stored.theme);
    }
    return settings;
}

}  // namespace tirvanel
