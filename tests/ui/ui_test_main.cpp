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
        context_ = std::make_unique<tirvanel::AppContext>(std::move(fixed));
        context_->theme()->setReduceMotion(true);
        tirvanel::loadShippedFonts(context_->theme());
        context_->attachTo(engine);
        clock_->attach(context_.get());
        engine->addImportPath(u"qrc:/"_qs);
    }

private:
    // The context reads the clock, so the clock outlives it.
    std::unique_ptr<TestClock> clock_;
    std::unique_ptr<tirvanel::AppContext> context_;
};

QUICK_TEST_MAIN_WITH_SETUP(tirvanel_ui, Setup)

#include "ui_test_main.moc"
