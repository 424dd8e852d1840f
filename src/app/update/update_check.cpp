/*
 * Turns the site's version document into one of three answers: an update, none, or a failure.
 * SiteCheck derives the document's and the installer's addresses from one base address, fetches
 * the document and compares build numbers as integers. An update carries its own action for
 * opening the installer, so whoever receives it needs to know nothing about the site.
 */
#include "app/update/update_check.h"

#include "app/prefs/preference_text.h"

#include <QDesktopServices>

#ifndef TIRVANEL_BUILD_NUMBER
#define TIRVANEL_BUILD_NUMBER ""
#endif

namespace tirvanel {

namespace {

QString withoutTrailingSlashes(QString base) {
    // Removes repeated slashes too, because the paths appended to the base begin with their own.
    while (base.endsWith(u'/')) {
        base.chop(1);
    }
    return base;
}

}  // namespace

UrlOpener desktopUrlOpener() {
    return [](const QUrl& address) { return QDesktopServices::openUrl(address); };
}

bool isStorePackage(const QString& executablePath) {
    // Lowercased because Windows paths ignore case; the backslashes on both sides make it match a
    // whole folder name only.
    return executablePath.toLower().contains(u"\\windowsapps\\");
}

QString installedBuildNumber() {
    return QStringLiteral(TIRVANEL_BUILD_NUMBER);
}

SiteCheck::SiteCheck(SiteCheckSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {}

QUrl SiteCheck::versionAddress() const {
    return QUrl(withoutTrailingSlashes(settings_.siteUrl) + u"/app/version.json"_qs);
}

QUrl SiteCheck::installerAddress() const {
    return QUrl(withoutTrailingSlashes(settings_.siteUrl) + u"/download/tirvanel-setup.exe"_qs);
}

void SiteCheck::run(CheckCallback done) {
    // Passing this as the owner abandons the request when SiteCheck is destroyed, which keeps the
    // captured this valid.
    fetchSiteVersion(
        &network_, versionAddress(), settings_.limits, this,
        [this, done = std::move(done)](const SiteVersionResult& result) {
            if (const auto* error = std::get_if<FetchError>(&result)) {
                done(*error);
                return;
            }
            const auto& site = std::get<SiteVersion>(result);
            const std::optional<qint64> installed = integerFromText(settings_.installedBuild);
            // With build 120 installed, a site build of 120 or 119 answers none and 121 an update;
            // an installed text that is no integer also answers none, not an error.
            if (!installed || *installed >= site.build) {
                done(std::optional<AppUpdate>());
                return;
            }
            // The action copies the opener and the address, so it still works after this SiteCheck
            // is gone.
            done(std::optional<AppUpdate>(AppUpdate{
                QString::number(site.build), site.version,
                [opener = settings_.openUrl, address = installerAddress()] { opener(address); }}));
        });
}

}  // namespace tirvanel
