#pragma once

#include "core/settings/settings.h"

#include <QObject>
#include <QQmlEngine>

namespace tirvanel {

class PreferenceStore;

// The learner's settings: holds the record, writes each change to its key at
// once and tells every watcher. QML reads it as the `SettingsNotifier`
// singleton.
class SettingsNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString lang READ langName NOTIFY langChanged FINAL)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY langChanged FINAL)
    Q_PROPERTY(QString theme READ themeName NOTIFY themeChanged FINAL)
    Q_PROPERTY(QString cityId READ cityId NOTIFY cityChanged FINAL)
    Q_PROPERTY(bool sound READ sound NOTIFY soundChanged FINAL)
    Q_PROPERTY(bool celebrations READ celebrations NOTIFY celebrationsChanged FINAL)
    Q_PROPERTY(bool reminder READ reminder NOTIFY reminderChanged FINAL)
    Q_PROPERTY(int reminderMinutes READ reminderMinutes NOTIFY reminderChanged FINAL)
    Q_PROPERTY(bool reminderAsked READ reminderAsked NOTIFY reminderAskedChanged FINAL)
    // "default", "large", "larger" or "largest".
    Q_PROPERTY(QString readingSize READ readingSizeName NOTIFY readingSizeChanged FINAL)

public:
    // Reads the settings from the store; values that cannot be read (or that
    // the reader does not take as they stand) get their defaults and are kept
    // aside in the store first.
    explicit SettingsNotifier(PreferenceStore* store, QObject* parent = nullptr);

    static SettingsNotifier* create(QQmlEngine* engine, QJSEngine*);

    const Settings& settings() const { return settings_; }

    QString langName() const { return appLangName(settings_.lang); }
    bool rightToLeft() const { return settings_.lang == AppLang::he; }
    QString themeName() const { return themeModeName(settings_.theme); }
    QString cityId() const { return settings_.cityId; }
    bool sound() const { return settings_.sound; }
    bool celebrations() const { return settings_.celebrations; }
    bool reminder() const { return settings_.reminder; }
    int reminderMinutes() const { return settings_.reminderMinutes; }
    bool reminderAsked() const;
    QString readingSizeName() const { return tirvanel::readingSizeName(settings_.readingSize); }

    // The setters that take a name or a number refuse (answer false, change
    // and write nothing) what the next start would not read back as given:
    // an unknown language, theme or reading size name, a reminder time outside
    // 0..1439 minutes. A city id is read back as stored, known to the table or
    // not; "custom" means the own place while one is stored.
    void setLang(AppLang lang);
    void setTheme(ThemeMode mode);
    Q_INVOKABLE bool setLang(const QString& name);
    Q_INVOKABLE bool setTheme(const QString& name);
    Q_INVOKABLE void setSound(bool on);
    Q_INVOKABLE void setCelebrations(bool on);
    Q_INVOKABLE void setCity(const QString& id);
    // Stores the learner's own place and chooses it (the city "custom"); a
    // place the calendar cannot use is refused.
    bool setPlace(const City& place);
    Q_INVOKABLE void setReminder(bool on);
    Q_INVOKABLE bool setReminderMinutes(int minutes);
    Q_INVOKABLE void markReminderAsked();
    void setReadingSize(ReadingSize size);
    Q_INVOKABLE bool setReadingSize(const QString& name);

    // For checking the app from outside (--lang, --theme): changes what this
    // run shows without touching what the learner has stored. It holds over a
    // restored backup too, until the learner chooses that setting.
    void overrideForSession(std::optional<AppLang> lang, std::optional<ThemeMode> theme);

    // Reads the stored value again after the whole store was replaced (a
    // restored backup), and tells every watcher.
    void reload();

signals:
    void langChanged();
    void themeChanged();
    void cityChanged();
    void soundChanged();
    void celebrationsChanged();
    void reminderChanged();
    void reminderAskedChanged();
    void readingSizeChanged();

private:
    void load();

    PreferenceStore* store_;
    Settings settings_;
    std::optional<AppLang> sessionLang_;
    std::optional<ThemeMode> sessionTheme_;
};

}  // namespace tirvanel
