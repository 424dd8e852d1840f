// Runs the QML screen tests against the real application objects: a bundle
// (TIRVANEL_TEST_BUNDLE), an in-memory store, a fixed clock, the shipped
// fonts and, where TIRVANEL_TEST_SEED is given, rounds drawn from that seed.
// Both screen test binaries are built from this file.

#include "app/app_context.h"
#include "app/prefs/memory_preference_store.h"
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

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        QStandardPaths::setTestModeEnabled(true);
        // The feedback gate asks whether a day of rest is in force before
        // every sound, and that needs the city table.
        tirvanel::initializeZmanim();
        QQuickStyle::setStyle(u"Material"_qs);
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
        fixed.clock = tirvanel::Clock([] { return QDateTime(QDate(2025, 6, 13), QTime(12, 0)); });
#ifdef TIRVANEL_TEST_SEED
        fixed.newRandom = tirvanel::seededRandomFactory(TIRVANEL_TEST_SEED);
        // The screens' tester events are checked too.
        fixed.tester = true;
#endif
        context_ = std::make_unique<tirvanel::AppContext>(std::move(fixed));
        context_->theme()->setReduceMotion(true);
        tirvanel::loadShippedFonts(context_->theme());
        context_->attachTo(engine);
        engine->addImportPath(u"qrc:/"_qs);
    }

private:
    std::unique_ptr<tirvanel::AppContext> context_;
};

QUICK_TEST_MAIN_WITH_SETUP(tirvanel_ui, Setup)

#include "ui_test_main.moc"
