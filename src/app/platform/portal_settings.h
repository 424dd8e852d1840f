#pragma once

#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QString>
#include <utility>

namespace tirvanel {

// Reads settings from the desktop's settings portal
// (org.freedesktop.portal.Settings on the session bus) and follows their
// changes. Each wanted (namespace, key) is announced once read, then on every
// change. Without a session bus or a portal nothing is announced, silently.
class PortalSettings : public QObject {
    Q_OBJECT

public:
    PortalSettings(const QList<std::pair<QString, QString>>& wanted, QObject* parent);

signals:
    void settingChanged(const QString& nameSpace, const QString& key, const QVariant& value);

private slots:
    void portalSettingChanged(const QString& nameSpace, const QString& key,
                              const QDBusVariant& value);

private:
    void read(const QString& nameSpace, const QString& key);

    QList<std::pair<QString, QString>> wanted_;
};

}  // namespace tirvanel
