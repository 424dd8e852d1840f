/*
 * Keeps the version text current by composing it from the application's version and a fixed build
 * number, once at construction and again whenever the application reports a new version.
 */
#include "app/settings/app_version.h"

#include "app/app_context.h"

#include <QCoreApplication>

namespace tirvanel {

AppVersion::AppVersion(QString build, QObject* parent)
    : QObject(parent), build_(std::move(build).trimmed()) {
    if (auto* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::applicationVersionChanged, this, &AppVersion::read);
    }
    read();
}

AppVersion* AppVersion::create(QQmlEngine* engine, QJSEngine*) {
    AppVersion* version = AppContext::of(engine)->appVersion();
    // The context hands out its own object, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(version, QJSEngine::CppOwnership);
    return version;
}

QString AppVersion::textOf(const QString& version, const QString& build) {
    const QString shown = version.trimmed();
    if (shown.isEmpty()) {
        return {};
    }
    return build.isEmpty() ? shown : shown + u" ("_qs + build + u')';
}

void AppVersion::read() {
    const QString text = textOf(QCoreApplication::applicationVersion(), build_);
    // Signals only a real difference, for example not when just surrounding spaces changed.
    if (text != text_) {
        text_ = text;
        emit textChanged();
    }
}

}  // namespace tirvanel
