#pragma once

#include "core/settings/settings.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <variant>

namespace tirvanel {

// Options for checking the application from outside and for content authors.
// Without them the learner sees the application as it is.
struct StartupOptions {
    QString bundleFile;  // empty: the shipped bundle
    QString profileDir;  // empty: the platform's place for preferences
    std::optional<QDateTime> now;
    std::optional<AppLang> lang;
    std::optional<ThemeMode> theme;
    bool reduceMotion = false;
    QString route;  // empty: home
    std::optional<QSize> size;
    QString screenshot;           // empty: run normally
    bool drive = false;           // take commands on standard input (drive/drive_session.h)
    std::optional<quint64> seed;  // every generator seeded from it: repeatable runs
    QString site;                 // empty: the project site the build names
};

struct UsageError {
    QString message;
};

// A local time written as YYYY-MM-DDTHH:MM:SS; nullopt for any other form
// or a date that does not exist.
std::optional<QDateTime> localTimeFromText(const QString& text);

// Reads the command line (the program name first). Help and version requests
// come back as a UsageError too, with the text to print.
std::variant<StartupOptions, UsageError> parseStartupOptions(const QStringList& arguments);

}  // namespace tirvanel
