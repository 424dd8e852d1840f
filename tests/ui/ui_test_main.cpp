// Runs the QML screen tests against the real application objects: a bundle
// (TIRVANEL_TEST_BUNDLE), an in-memory store, a fixed clock, the shipped
// fonts and, where TIRVANEL_TEST_SEED is given, rounds drawn from that seed.
// Both screen test binaries are built from this file. Tests move the clock
// through the `TestClock` singleton of the `Tirvanel.Test` module.

#include "app/app_context.h"
#include "app/prefs/memory_preference_store.h"
#include "app/state/clock.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "core/calendar/zmanim.h"
#include "core/content/bundle_reader.h"
#include "ui/ui_plugins.h"

#include <QtQuickTest/quicktest.h>
#include <QFile>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>

#ifdef TIRVANEL_TEST_REMINDERS
#include "app/reminders/reminder_scheduler.h"

#include <QGuiApplication>
#endif

// Moves the application's clock from a test and ticks "now" at once, so
// what watches it follows before the next check.
class TestClock : public QObject {
    Q_OBJECT

public:
    static QDateTime start() { return QDateTime(QDate(2025, 6, 13), QTime(12, 0)); }

    TestClock() : clock_(tirvanel::Clock([] { return start(); })) {}

    const tirvanel::Clock& clock() const { return clock_.clock(); }
    void attach(tirvanel::AppContext* context) { context_ = context; }

    // A local date and time, "2025-06-17T12:00:00".
    Q_INVOKABLE void setIso(const QString& local) {
        const QDateTime at = QDateTime::fromString(local, Qt::ISODate);
        if (!at.isValid()) {
            qFatal("TestClock.setIso: not a date and time: %s", qPrintable(local));
        }
        clock_.setNow(at);
        if (context_ != nullptr) {
            context_->now()->tick();
        }
    }
    Q_INVOKABLE void reset() { setIso(start().toString(Qt::ISODate)); }
    // Back to the start for the next file's application, before it reads the clock.
    void restart() {
        clock_.setNow(start());
        context_ = nullptr;
    }

private:
    tirvanel::SettableClock clock_;
    tirvanel::AppContext* context_ = nullptr;
};

#ifdef TIRVANEL_TEST_REMINDERS
// The notification service of the reminder screen tests: it can schedule,
// and the tests set its answers and read how often it was asked, through
// the `TestReminders` singleton. Every test file starts from its defaults.
class TestReminders : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool permission MEMBER permission NOTIFY changed)
    Q_PROPERTY(bool settingsOpen MEMBER settingsOpen NOTIFY changed)
    Q_PROPERTY(int permissionAsks MEMBER permissionAsks NOTIFY changed)
    Q_PROPERTY(int tests MEMBER tests NOTIFY changed)
    Q_PROPERTY(int settingsOpens MEMBER settingsOpens NOTIFY changed)

public:
    // The next test reminder's report; an absent field is left out. Pending
    // below 0 and an empty error are absent.
    Q_INVOKABLE void setCheck(bool allowed, int pending, const QString& error, bool followUp) {
        check = {.allowed = allowed,
                 .pending = pending >= 0 ? std::optional<int>(pending) : std::nullopt,
                 .error = error.isEmpty() ? std::nullopt : std::optional<QString>(error),
                 .followUp = followUp};
    }
    // The application comes back to the foreground, as from the platform's settings.
    Q_INVOKABLE void comeBack() {
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    }
    // As on a fresh installation, the invitation has not been shown yet.
    Q_INVOKABLE void forgetInvitation() {
        if (context_ != nullptr) {
            context_->prefs()->remove(u"reminderAsked"_qs);
        }
    }
    void reset(tirvanel::AppContext* context) {
        context_ = context;
        permission = true;
        settingsOpen = true;
        permissionAsks = 0;
        tests = 0;
        settingsOpens = 0;
        check = {.allowed = true, .pending = {}, .error = {}, .followUp = {}};
        emit changed();
    }

    bool permission = true;
    bool settingsOpen = true;
    int permissionAsks = 0;
    int tests = 0;
    int settingsOpens = 0;
    tirvanel::ReminderCheck check{.allowed = true, .pending = {}, .error = {}, .followUp = {}};

signals:
    void changed();

private:
    tirvanel::AppContext* context_ = nullptr;
};

class ScriptedReminders final : public tirvanel::ReminderScheduler {
public:
    explicit ScriptedReminders(TestReminders* control) : control_(control) {}

    bool supportsReminders() const override { return true; }
    QFuture<void> schedule(const QList<QDateTime>&, const QString&, const QString&) override {
        return QtFuture::makeReadyFuture();
    }
    QFuture<bool> requestPermission() override {
        ++control_->permissionAsks;
        emit control_->changed();
        return QtFuture::makeReadyFuture(control_->permission);
    }
    QFuture<tirvanel::ReminderCheck> sendTest() override {
        ++control_->tests;
        emit control_->changed();
        return QtFuture::makeReadyFuture(control_->check);
    }
    QFuture<bool> openNotificationSettings() override {
        ++control_->settingsOpens;
        emit control_->changed();
        return QtFuture::makeReadyFuture(control_->settingsOpen);
    }

private:
    TestReminders* control_;
};
#endif

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        QStandardPaths::setTestModeEnabled(true);
        // The feedback gate asks whether a day of rest is in force before
        // every sound, and that needs the city table.
        tirvanel::initializeZmanim();
        QQuickStyle::setStyle(u"Material"_qs);
        clock_ = std::make_unique<TestClock>();
        qmlRegisterSingletonInstance("Tirvanel.Test", 1, 0, "TestClock", clock_.get());
#ifdef TIRVANEL_TEST_REMINDERS
        reminders_ = std::make_unique<TestReminders>();
        qmlRegisterSingletonInstance("Tirvanel.Test", 1, 0, "TestReminders", reminders_.get());
#endif
    }

    // Every test file gets its own engine, and with it a fresh application.
    void qmlEngineAvailable(QQmlEngine* engine) {
        QFile file(QStringLiteral(TIRVANEL_TEST_BUNDLE));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read the test bundle");
        }
        tirvanel::AppContext::Fixed fixed;
        fixed.bundle =
            std::make_shared<const tirvanel::ContentBundle>(tirvanel::readBundle(file.readAll()));
        fixed.prefs = std::make_unique<tirvanel::MemoryPreferenceStore>();
        clock_->restart();
        fixed.clock = clock_->clock();
#ifdef TIRVANEL_TEST_SEED
        fixed.newRandom = tirvanel::seededRandomFactory(TIRVANEL_TEST_SEED);
        // The screens' tester events are checked too.
        fixed.tester = true;
#endif
#ifdef TIRVANEL_TEST_REMINDERS
        fixed.reminders = std::make_unique<ScriptedReminders>(reminders_.get());
#endif
        context_ = std::make_unique<tirvanel::AppContext>(std::move(fixed));
        context_->theme()->setReduceMotion(true);
        tirvanel::loadShippedFonts(context_->theme());
        context_->attachTo(engine);
        clock_->attach(context_.get());
#ifdef TIRVANEL_TEST_REMINDERS
        reminders_->reset(context_.get());
#endif
        engine->addImportPath(u"qrc:/"_qs);
    }

private:
    // The context reads the clock, so the clock outlives it.
    std::unique_ptr<TestClock> clock_;
#ifdef TIRVANEL_TEST_REMINDERS
    std::unique_ptr<TestReminders> reminders_;
#endif
    std::unique_ptr<tirvanel::AppContext> context_;
};

QUICK_TEST_MAIN_WITH_SETUP(tirvanel_ui, Setup)

#include "ui_test_main.moc"
