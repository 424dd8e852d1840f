#include "core/calendar/zmanim.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QStandardPaths>

Q_IMPORT_QML_PLUGIN(Tirvanel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tirvanel_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tirvanel_GamePlugin)

int main(int argc, char** argv) {
    // Listing the tests at build time must work without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
        qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    }
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    // The feedback gate asks the calendar whether a day of rest is in force.
    tirvanel::initializeZmanim();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
