#pragma once

#include "app/prefs/preference_store.h"
#include "app/reminders/reminder_scheduler.h"
#include "app/sound/sound_player.h"
#include "app/state/clock.h"
#include "core/content/content_bundle.h"
#include "core/random.h"

#include <QObject>
#include <functional>
#include <memory>

class QQmlEngine;

namespace tirvanel {

class ActivityNotifier;
class AppVersion;
class ProgressBackup;
class CalendarNode;
class CoverageNotifier;
class Feedback;
class Haptics;
class HomeTextDoc;
class HomeTextNotifier;
class KnownTextsNotifier;
class LinkOpener;
class NewTextsProvider;
class NowNotifier;
class PassageViews;
class ProgressNotifier;
class QtTranslations;
class ReadingProgressNotifier;
class ReminderPlan;
class ReviewNotifier;
class ReminderSync;
class Router;
class SettingsNotifier;
class StreakNode;
class StringsProvider;
class TextsProvider;
class UnannouncedTextsProvider;
class Telemetry;
class Theme;
class TotalPoints;
class UpdateBannerProvider;
class UpdateDismissedNotifier;
class UpdateNotifier;

// Makes a fresh generator for each game or effect that needs chance.
using RandomFactory = std::function<Random()>;
RandomFactory systemRandomFactory();
// Generators seeded from `seed` and their order of creation, so that a run
// given the same seed draws the same numbers. Copies share the count.
RandomFactory seededRandomFactory(quint64 seed);

// The composition root: holds the values fixed at start-up and every node of
// the state graph, and hands them to QML. Nodes live as long as the context.
class AppContext : public QObject {
    Q_OBJECT

public:
    struct Fixed {
        std::shared_ptr<const ContentBundle> bundle;
        std::unique_ptr<PreferenceStore> prefs;
        std::unique_ptr<SoundPlayer> soundPlayer = std::make_unique<SilentPlayer>();
        Clock clock;
        RandomFactory newRandom = systemRandomFactory();
        std::unique_ptr<ReminderScheduler> reminders = std::make_unique<NoReminders>();
        // Tester mode: the event log records (a build setting for the app).
        bool tester = false;
        // The project's site, named in shared texts.
        QString siteUrl = QStringLiteral("https://tirvanel.app");
        // The about screen's contact form; empty: the build's setting, or the
        // site's /contact/ page when the build names none.
        QString contactUrl;
        // The name the about screen credits; empty: the build's setting.
        QString creditName;
        // Links open in the platform's browser: the app does, test
        // applications and driven runs only say they would.
        bool openLinks = false;
        // Ask the site for newer builds: the shipped app outside a store
        // package does; test applications do not.
        bool checkForUpdates = false;
        // The profile's folder: the progress saved aside before a restore
        // goes there. Empty: nowhere, and a restore is refused.
        QString profileDir;
    };

    explicit AppContext(Fixed fixed, QObject* parent = nullptr);
    ~AppContext() override;

    // QML singletons find their node through the engine they are made for.
    void attachTo(QQmlEngine* engine);
    static AppContext* of(QQmlEngine* engine);

    const std::shared_ptr<const ContentBundle>& bundle() const { return fixed_.bundle; }
    PreferenceStore* prefs() const { return fixed_.prefs.get(); }
    SoundPlayer* soundPlayer() const { return fixed_.soundPlayer.get(); }
    const Clock& clock() const { return fixed_.clock; }
    Random newRandom() const { return fixed_.newRandom(); }
    ReminderScheduler* reminders() const { return fixed_.reminders.get(); }
    const QString& siteUrl() const { return fixed_.siteUrl; }
    // The site's privacy page and the contact form.
    QString privacyUrl() const;
    QString contactUrl() const;
    QString creditName() const;

    SettingsNotifier* settings() const { return settings_; }
    ReadingProgressNotifier* readingProgress() const { return readingProgress_; }
    ProgressNotifier* progress() const { return progress_; }
    CoverageNotifier* coverage() const { return coverage_; }
    ReviewNotifier* review() const { return review_; }
    StringsProvider* strings() const { return strings_; }
    TextsProvider* texts() const { return texts_; }
    KnownTextsNotifier* knownTexts() const { return knownTexts_; }
    NewTextsProvider* newTexts() const { return newTexts_; }
    UnannouncedTextsProvider* unannouncedTexts() const { return unannouncedTexts_; }
    HomeTextNotifier* homeText() const { return homeText_; }
    HomeTextDoc* homeTextDoc() const { return homeTextDoc_; }
    TotalPoints* totalPoints() const { return totalPoints_; }
    Theme* theme() const { return theme_; }
    Router* router() const { return router_; }
    NowNotifier* now() const { return now_; }
    CalendarNode* calendar() const { return calendar_; }
    ActivityNotifier* activity() const { return activity_; }
    StreakNode* streak() const { return streak_; }
    ReminderPlan* reminderPlan() const { return reminderPlan_; }
    ReminderSync* reminderSync() const { return reminderSync_; }
    Feedback* feedback() const { return feedback_; }
    Haptics* haptics() const { return haptics_; }
    QtTranslations* qtTranslations() const { return qtTranslations_; }
    Telemetry* telemetry() const { return telemetry_; }
    UpdateNotifier* updates() const { return updates_; }
    UpdateDismissedNotifier* updateDismissed() const { return updateDismissed_; }
    UpdateBannerProvider* updateBanner() const { return updateBanner_; }
    AppVersion* appVersion() const { return appVersion_; }
    LinkOpener* linkOpener() const { return linkOpener_; }
    ProgressBackup* backups() const { return backups_; }
    // The lexicon, the passages' views and the gloss pool, built on first use.
    PassageViews& passageViews() const { return *passageViews_; }

    // Every store reads its value again, after the preference store was
    // replaced whole by a restored backup; their watchers follow.
    void reloadStores();

private:
    void applyLanguage();

    Fixed fixed_;
    SettingsNotifier* settings_;
    ReadingProgressNotifier* readingProgress_;
    ProgressNotifier* progress_;
    CoverageNotifier* coverage_;
    ReviewNotifier* review_;
    StringsProvider* strings_;
    TextsProvider* texts_;
    KnownTextsNotifier* knownTexts_;
    NewTextsProvider* newTexts_;
    UnannouncedTextsProvider* unannouncedTexts_;
    HomeTextNotifier* homeText_;
    TotalPoints* totalPoints_;
    HomeTextDoc* homeTextDoc_;
    Theme* theme_;
    Router* router_;
    NowNotifier* now_;
    CalendarNode* calendar_;
    ActivityNotifier* activity_;
    StreakNode* streak_;
    ReminderPlan* reminderPlan_;
    ReminderSync* reminderSync_;
    Feedback* feedback_;
    Haptics* haptics_;
    QtTranslations* qtTranslations_;
    Telemetry* telemetry_;
    UpdateNotifier* updates_;
    UpdateDismissedNotifier* updateDismissed_;
    UpdateBannerProvider* updateBanner_;
    AppVersion* appVersion_;
    LinkOpener* linkOpener_;
    ProgressBackup* backups_;
    std::unique_ptr<PassageViews> passageViews_;
};

}  // namespace tirvanel
