/*
 * Asks the desktop's settings portal over D-Bus for the wanted settings and passes their values
 * on. The constructor subscribes to changes and then requests each current value without blocking;
 * answers and later changes both end in settingChanged(), after the same unwrapping.
 */
#include "app/platform/portal_settings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tirvanel {

namespace {

const QString kService = u"org.freedesktop.portal.Desktop"_qs;
const QString kPath = u"/org/freedesktop/portal/desktop"_qs;
const QString kInterface = u"org.freedesktop.portal.Settings"_qs;

// Read answers a variant holding the value in a further variant.
QVariant unwrapped(QVariant value) {
    // Peels off however many layers are left, so a value that is already plain passes through
    // unchanged and both callers can share this.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

}  // namespace

PortalSettings::PortalSettings(const QList<std::pair<QString, QString>>& wanted, QObject* parent)
    : QObject(parent), wanted_(wanted) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // Subscribed before the first read, so that a change made while the answers are under way is
    // not missed. SLOT() matches by text at run time: the slot's name and parameter types must
    // stay as written here.
    bus.connect(kService, kPath, kInterface, u"SettingChanged"_qs, this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    for (const auto& [nameSpace, key] : wanted_) {
        read(nameSpace, key);
    }
}

void PortalSettings::read(const QString& nameSpace, const QString& key) {
    // Read (rather than the newer ReadOne) is answered by every portal version.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"Read"_qs);
    call << nameSpace << key;
    // As a child of this object the watcher goes with it, and a late answer is then dropped.
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, nameSpace, key](QDBusPendingCallWatcher* finished) {
                // Deleted later, not at once, because the watcher is still emitting this signal.
                finished->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                // No portal, or a portal without this setting: nothing said.
                if (reply.isError()) {
                    return;
                }
                emit settingChanged(nameSpace, key, unwrapped(reply.value().variant()));
            });
}

void PortalSettings::portalSettingChanged(const QString& nameSpace, const QString& key,
                                          const QDBusVariant& value) {
    // The subscription names no setting, so changes to unwanted ones arrive too and are dropped
    // here.
    if (wanted_.contains(std::pair{nameSpace, key})) {
        emit settingChanged(nameSpace, key, unwrapped(value.variant()));
    }
}

}  // namespace tirvanel
