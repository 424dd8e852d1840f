/*
 * Builds the application's graph of state nodes around one set of fixed inputs (the preference
 * store, the clock, the content bundle and the platform services) and wires them together.
 * Notifiers that read the store feed derived nodes through pointers, callbacks and signals, so a
 * change of setting or progress reaches the theme, the streak, the reminders and the home text.
 * The context owns the nodes, and a QML engine only borrows them: attachTo must run on an engine
 * before AppContext::of is asked for its context. After the store's contents are replaced,
 * reloadStores makes the nodes read it again. Pending writes are flushed both when the application
 * quits and when the context is destroyed.
 */
#include "app/app_context.h"

#include "app/backup/progress_backup.h"
#include "app/feedback/feedback.h"
#include "app/lang/qt_translations.h"
#include "app/platform/haptics.h"
#include "app/prefs/preference_store.h"
#include "app/reminders/reminder_plan_provider.h"
#include "app/reminders/reminder_sync.h"
#include "app/router/router.h"
#include "app/settings/app_version.h"
#include "app/settings/url_opener.h"
#include "app/sound/sound_player.h"
#include "app/state/activity_notifier.h"
#include "app/state/calendar_node.h"
#include "app/state/coverage_notifier.h"
#include "app/state/home_text_doc.h"
#include "app/state/home_text_notifier.h"
#include "app/state/known_texts_notifier.h"
#include "app/state/new_texts_provider.h"
#include "app/state/passage_views.h"
#include "app/state/progress_notifier.h"
#include "app/state/reading_progress_notifier.h"
#include "app/state/review_notifier.h"
#include "app/state/settings_notifier.h"
#include "app/state/streak_node.h"
#include "app/state/strings_provider.h"
#include "app/state/texts_provider.h"
#include "app/state/total_points.h"
#include "app/telemetry/telemetry.h"
#include "app/theme/theme.h"
#include "app/update/update_banner_provider.h"
#include "app/update/update_notifier.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QLocale>
#include <QQmlEngine>
#include <atomic>
#include <cstdint>
#include <random>

#ifndef TIRVANEL_CONTACT_URL
// Used by contactUrl when the run-time inputs give no address. A build that defines it must give a
// quoted string literal, since QStringLiteral needs one.
#define TIRVANEL_CONTACT_URL ""
#endif
#ifndef TIRVANEL_CREDIT_NAME
#define TIRVANEL_CREDIT_NAME ""
#endif

namespace tirvanel {

namespace {
// Name of the dynamic property that holds the context on an engine; attachTo writes it and
// AppContext::of reads it, so both must use this constant.
constexpr const char* kContextProperty = "tirvanelAppContext";

// The site's address with `page` under it ("/privacy/").
QString sitePage(QString site, const QString& page) {
    // All trailing slashes go, not just one, because `page` brings its own: "site//" with
    // "/privacy/" gives "site/privacy/". An empty site leaves the bare page path.
    while (site.endsWith(u'/')) {
        site.chop(1);
    }
    return site + page;
}

// The update check of this copy, or none where it never checks.
CheckFunction updateCheckOf(const AppContext::Fixed& fixed, QObject* parent) {
    // The empty function is what tells UpdateNotifier that there is no check to run.
    if (!fixed.checkForUpdates) {
        return {};
    }
    SiteCheckSettings settings;
    settings.siteUrl = fixed.siteUrl;
    settings.installedBuild = installedBuildNumber();
    // The parent owns the checker and the returned function holds only a bare pointer to it, so
    // the function must not be called once the parent is gone.
    auto* site = new SiteCheck(std::move(settings), parent);
    return [site](CheckCallback done) { site->run(std::move(done)); };
}
}  // namespace

// Every call of the returned factory draws four fresh values from the system's random device, so
// no two generators share a seed by design.
RandomFactory systemRandomFactory() {
    return [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return Random(seed);
    };
}

// Gives a repeatable series of different generators: with seed 7 the first is seeded from {7, 0,
// 0}, the second from {7, 0, 1}. Repeating a run therefore needs the same seed and the same order
// of calls. The counter is shared, so copies of the factory continue one series instead of each
// starting again at 0.
RandomFactory seededRandomFactory(quint64 seed) {
    auto created = std::make_shared<std::atomic<std::uint32_t>>(0);
    return [seed, created] {
        // A seed sequence keeps only 32 bits of each element, so the 64-bit seed goes in as its
        // low and high halves.
        std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                               static_cast<std::uint32_t>(seed >> 32U), created->fetch_add(1)};
        return Random(sequence);
    };
}

// Members are initialised in the order the class declares them, whatever the order here, so a node
// must be declared after those whose pointers it takes. Initialisers read `fixed_`, as the
// parameter has been moved from. Callbacks capture `this` and look up the current value when
// called, such as the language for telemetry. Without a profile folder the backup gets an empty
// undo path; with "p" it gets "p/before-restore.json". QObject deletes the child nodes after this
// class's own members, so a node's destructor must not rely on `fixed_`.
AppContext::AppContext(Fixed fixed, QObject* parent)
    : QObject(parent),
      fixed_(std::move(fixed)),
      settings_(new SettingsNotifier(fixed_.prefs.get(), this)),
      readingProgress_(new ReadingProgressNotifier(fixed_.prefs.get(), this)),
      progress_(new ProgressNotifier(fixed_.prefs.get(), this)),
      coverage_(new CoverageNotifier(fixed_.prefs.get(), this)),
      review_(new ReviewNotifier(fixed_.prefs.get(), this)),
      strings_(new StringsProvider(settings_, this)),
      texts_(new TextsProvider(fixed_.bundle, this)),
      knownTexts_(new KnownTextsNotifier(fixed_.prefs.get(), texts_, this)),
      newTexts_(new NewTextsProvider(texts_, knownTexts_, this)),
      unannouncedTexts_(new UnannouncedTextsProvider(knownTexts_, newTexts_, this)),
      homeText_(new HomeTextNotifier(fixed_.prefs.get(), this)),
      totalPoints_(new TotalPoints(progress_, readingProgress_, this)),
      homeTextDoc_(new HomeTextDoc(
          texts_, homeText_, [this](const QString& id) { return progress_->starsOf(id); }, this)),
      theme_(new Theme(this)),
      router_(new Router(this)),
      now_(new NowNotifier(&fixed_.clock, this)),
      calendar_(new CalendarNode(settings_, this)),
      activity_(new ActivityNotifier(fixed_.prefs.get(), calendar_, this)),
      streak_(new StreakNode(calendar_, activity_, now_, this)),
      reminderPlan_(new ReminderPlan(
          settings_, &fixed_.clock, [this] { return calendar_->calendar(); },
          [this] { return activity_->days(); }, this)),
      reminderSync_(new ReminderSync(
          fixed_.reminders.get(), strings_, reminderPlan_, [this] { return newTexts_->texts(); },
          this)),
      feedback_(new Feedback({.settings = settings_,
                              .player = fixed_.soundPlayer.get(),
                              .calendar = calendar_,
                              .clock = &fixed_.clock,
                              .theme = theme_,
                              .now = now_},
                             this)),
      haptics_(new Haptics(this)),
      qtTranslations_(new QtTranslations(this)),
      telemetry_(new Telemetry(fixed_.prefs.get(), fixed_.clock, fixed_.tester,
                               {.content = fixed_.bundle ? fixed_.bundle->version : QString(),
                                .lang = [this] { return settings_->settings().lang; },
                                .platform = {}},
                               this)),
      updates_(
          new UpdateNotifier(fixed_.prefs.get(), &fixed_.clock, updateCheckOf(fixed_, this), this)),
      updateDismissed_(new UpdateDismissedNotifier(fixed_.prefs.get(), this)),
      updateBanner_(new UpdateBannerProvider(updates_, updateDismissed_, this)),
      appVersion_(new AppVersion(installedBuildNumber(), this)),
      linkOpener_(new LinkOpener(fixed_.openLinks, this)),
      backups_(
          new ProgressBackup({.store = fixed_.prefs.get(),
                              .clock = &fixed_.clock,
                              .strings = strings_,
                              .appVersion = [this] { return appVersion_->text(); },
                              .reload = [this] { reloadStores(); },
                              .undoFile = fixed_.profileDir.isEmpty()
                                              ? QString()
                                              : fixed_.profileDir + u"/before-restore.json"_qs},
                             this)),
      passageViews_(std::make_unique<PassageViews>(fixed_.bundle)) {
    // Signals report only later changes, so the stored theme and reading size are applied by hand
    // here as well as connected.
    theme_->setMode(settings_->settings().theme);
    theme_->finishChange();
    connect(settings_, &SettingsNotifier::themeChanged, theme_,
            [this] { theme_->setMode(settings_->settings().theme); });
    theme_->setReadingSize(settings_->settings().readingSize);
    connect(settings_, &SettingsNotifier::readingSizeChanged, theme_,
            [this] { theme_->setReadingSize(settings_->settings().readingSize); });
    connect(settings_, &SettingsNotifier::langChanged, this, &AppContext::applyLanguage);
    // The first call sets the starting language; it needs the settings and translations nodes,
    // which exist by now.
    applyLanguage();
    // The reminder plan follows the calendar and the learnt days; the shell
    // hears of new texts through the sync.
    connect(calendar_, &CalendarNode::calendarChanged, reminderPlan_, &ReminderPlan::inputsChanged);
    connect(activity_, &ActivityNotifier::changed, reminderPlan_, &ReminderPlan::inputsChanged);
    connect(newTexts_, &NewTextsProvider::changed, reminderSync_, &ReminderSync::newTextsChanged);
    // HomeTextDoc gets the stars through a callback, which cannot announce changes, so this signal
    // tells it when to ask again.
    connect(progress_, &ProgressNotifier::changed, homeTextDoc_, &HomeTextDoc::progressChanged);
    // Whatever is still pending reaches the disk before the process ends.
    if (QCoreApplication::instance() != nullptr) {
        // Without an application object only the destructor flushes. With `this` as the receiver,
        // the connection ends if the context dies before the application quits.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [this] { fixed_.prefs->flush(); });
    }
}

AppContext::~AppContext() {
    // Covers a context destroyed without the application quitting, and writes made after the quit
    // signal. The store is still there because members are destroyed only after this body.
    fixed_.prefs->flush();
}

void AppContext::attachTo(QQmlEngine* engine) {
    // The engine keeps a plain pointer and does not own the context, so the context must be alive
    // whenever AppContext::of is used.
    engine->setProperty(kContextProperty, QVariant::fromValue(this));
    qtTranslations_->addEngine(engine);
    // The nodes belong to the context, never to the engine's garbage collector.
    for (QObject* node :
         std::initializer_list<QObject*>{settings_, strings_, texts_, theme_, router_, now_}) {
        // Ownership is recorded on the object, not on the engine, so attaching a second engine
        // repeats this harmlessly.
        QJSEngine::setObjectOwnership(node, QJSEngine::CppOwnership);
    }
    for (QObject* node :
         std::initializer_list<QObject*>{calendar_, activity_, streak_, feedback_, haptics_}) {
        QJSEngine::setObjectOwnership(node, QJSEngine::CppOwnership);
    }
    QJSEngine::setObjectOwnership(readingProgress_, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(progress_, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(coverage_, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(review_, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(totalPoints_, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(updates_, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(updateBanner_, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(backups_, QJSEngine::CppOwnership);
    for (QObject* node : std::initializer_list<QObject*>{knownTexts_, newTexts_, unannouncedTexts_,
                                                         homeText_, homeTextDoc_}) {
        QJSEngine::setObjectOwnership(node, QJSEngine::CppOwnership);
    }
}

// ProgressBackup calls this through its `reload` callback.
void AppContext::reloadStores() {
    // Settings first: the calendar, and with it the learning days' credits,
    // follow the city.
    settings_->reload();
    progress_->reload();
    readingProgress_->reload();
    coverage_->reload();
    review_->reload();
    knownTexts_->reload();
    homeText_->reload();
    activity_->reload();
    updateDismissed_->reload();
    telemetry_->reload();
}

QString AppContext::privacyUrl() const {
    return sitePage(fixed_.siteUrl, u"/privacy/"_qs);
}

// The first address that is not empty wins: the run-time one, then the one built in, then the
// contact page of the site.
QString AppContext::contactUrl() const {
    if (!fixed_.contactUrl.isEmpty()) {
        return fixed_.contactUrl;
    }
    const QString built = QStringLiteral(TIRVANEL_CONTACT_URL);
    return built.isEmpty() ? sitePage(fixed_.siteUrl, u"/contact/"_qs) : built;
}

// The run-time name wins over the built-in one. There is no third choice as in contactUrl, so
// callers must cope with an empty name.
QString AppContext::creditName() const {
    return fixed_.creditName.isEmpty() ? QStringLiteral(TIRVANEL_CREDIT_NAME) : fixed_.creditName;
}

AppContext* AppContext::of(QQmlEngine* engine) {
    auto* context = engine->property(kContextProperty).value<AppContext*>();
    // The check vanishes in builds without Qt's assertions, where an engine that was never
    // attached yields null.
    Q_ASSERT_X(context != nullptr, "AppContext::of", "the engine has no application context");
    return context;
}

void AppContext::applyLanguage() {
    // Any language other than Hebrew takes the English locale and left-to-right layout, so a
    // further language needs its own case here.
    const bool hebrew = settings_->settings().lang == AppLang::he;
    // The default reaches only QLocale objects created afterwards; existing ones keep their
    // locale.
    QLocale::setDefault(QLocale(hebrew ? QLocale::Hebrew : QLocale::English,
                                hebrew ? QLocale::Israel : QLocale::UnitedStates));
    // Layout direction belongs to a GUI application; the cast also gives null when there is no
    // application at all, so the context works without either.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setLayoutDirection(hebrew ? Qt::RightToLeft : Qt::LeftToRight);
    }
    qtTranslations_->apply(settings_->settings().lang);
}

}  // namespace tirvanel
