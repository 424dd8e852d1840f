/*
 * Passes links to the desktop's browser, or only signals them when launching is off, and lends QML
 * the one opener held by the application context.
 */
#include "app/settings/url_opener.h"

#include "app/app_context.h"

#include <QDesktopServices>

namespace tirvanel {

// The variable is read only here; any non-empty value turns launching off at the start.
LinkOpener::LinkOpener(bool launches, QObject* parent)
    : QObject(parent), launches_(launches && qEnvironmentVariableIsEmpty(kNoBrowserVariable)) {}

LinkOpener* LinkOpener::create(QQmlEngine* engine, QJSEngine*) {
    LinkOpener* opener = AppContext::of(engine)->linkOpener();
    // Without this the QML engine would take ownership of the singleton and delete it.
    QJSEngine::setObjectOwnership(opener, QJSEngine::CppOwnership);
    return opener;
}

void LinkOpener::setLaunches(bool launches) {
    if (launches_ == launches) {
        return;
    }
    launches_ = launches;
    emit launchesChanged();
}

void LinkOpener::open(const QUrl& url) {
    if (!url.isValid() || url.isEmpty()) {
        return;
    }
    // A platform with no browser answers false: nothing else to do then.
    if (launches_ && !QDesktopServices::openUrl(url)) {
        qWarning("could not open %s", qPrintable(url.toString()));
    }
    emit opened(url);
}

}  // namespace tirvanel
