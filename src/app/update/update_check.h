#pragma once

#include "app/update/site_version.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <variant>

namespace tirvanel {

// Opens an address in the platform's browser; false when nothing could.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener desktopUrlOpener();

// A newer build on the project site.
struct AppUpdate {
    QString build;  // the site's build number, in decimal
    QString version;
    // Opens the download of the new installer.
    std::function<void()> install;
};

// A check answers an update, none (this copy is current), or why it failed.
using CheckOutcome = std::variant<std::optional<AppUpdate>, FetchError>;
using CheckCallback = std::function<void(const CheckOutcome&)>;
// One check of the site; it answers through the callback on a later turn of
// the event loop.
using CheckFunction = std::function<void(CheckCallback)>;

// A copy installed from the platform's store, which updates it itself.
bool isStorePackage(const QString& executablePath);

// This copy's build number, as the build gave it.
QString installedBuildNumber();

struct SiteCheckSettings {
    QString siteUrl;         // the project site's base address
    QString installedBuild;  // never an update unless it is an integer
    FetchLimits limits;
    UrlOpener openUrl = desktopUrlOpener();
};

// Asks the site for its version document and compares its build with ours.
class SiteCheck : public QObject {
public:
    explicit SiteCheck(SiteCheckSettings settings, QObject* parent = nullptr);

    void run(CheckCallback done);

    QUrl versionAddress() const;
    QUrl installerAddress() const;

private:
    SiteCheckSettings settings_;
    QNetworkAccessManager network_;
};

}  // namespace tirvanel
