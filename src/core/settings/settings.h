#pragma once

#include "core/calendar/city.h"
#include "core/settings/reading_size.h"
#include "core/strings/app_lang.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace tirvanel {

enum class ThemeMode { system, light, dark };

QString themeModeName(ThemeMode mode);
// "light" and "dark" name those modes; any other text means the device's.
ThemeMode themeModeFromName(const QString& name);

// The stored texts and numbers the settings reader takes as they stand; any
// other value is read as the default (and kept aside by the store), so the
// setters refuse it too.
bool isAppLangName(const QString& name);    // "he" or "en"
bool isThemeModeName(const QString& name);  // "system", "light" or "dark"
bool isReminderTime(qint64 minutes);        // 0 to 1439 minutes after local midnight

// The learner's settings, as stored: one immutable record replaced whole on
// every change.
struct Settings {
    AppLang lang = AppLang::he;
    QString cityId = u"brooklyn"_qs;
    bool sound = true;
    bool celebrations = true;
    bool reminder = false;
    int reminderMinutes = 20 * 60;
    ThemeMode theme = ThemeMode::system;
    // The learner's own place, chosen as the city "custom"; kept while
    // another city is chosen so that choosing it again needs no new form.
    std::optional<City> place;
    ReadingSize readingSize = ReadingSize::standard;

    // The chosen city: the own place for "custom" when there is one; Brooklyn
    // when the table no longer has `cityId` (or "custom" has no place), which
    // is kept as stored.
    const City& city() const;

    bool operator==(const Settings&) const = default;
};

// The stored values as the preference store gives them back; nullopt for a
// key that is missing or cannot be read, which takes the default.
struct StoredSettings {
    std::optional<QString> lang;
    std::optional<QString> cityId;
    std::optional<bool> sound;
    std::optional<bool> celebrations;
    std::optional<bool> reminder;
    std::optional<qint64> reminderMinutes;
    std::optional<QString> theme;
    std::optional<QString> place;  // the stored JSON of the own place
    std::optional<QString> readingSize;
};

Settings settingsFrom(const StoredSettings& stored);

}  // namespace tirvanel
