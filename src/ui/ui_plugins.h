#pragma once

// The interface's QML modules are static: a program that loads them imports
// each plugin once, from its main translation unit.

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tirvanel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tirvanel_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tirvanel_HomePlugin)
Q_IMPORT_QML_PLUGIN(Tirvanel_StudyPlugin)
Q_IMPORT_QML_PLUGIN(Tirvanel_GamePlugin)
Q_IMPORT_QML_PLUGIN(Tirvanel_ReadingPlugin)
Q_IMPORT_QML_PLUGIN(Tirvanel_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tirvanel_ShellPlugin)
