#pragma once

#include "app/update/update_check.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <optional>

namespace tirvanel {

class Clock;
class PreferenceStore;

// Whether the site has a newer build than this copy: loading, data (an
// update or none) or error. It first checks when something first reads it,
// unless it found this build current less than 20 hours before; checkNow()
// asks again whatever the time.
class UpdateNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // False where this copy never checks (a store package).
    Q_PROPERTY(bool available READ available CONSTANT FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY changed FINAL)
    Q_PROPERTY(QString build READ build NOTIFY changed FINAL)
    Q_PROPERTY(QString version READ version NOTIFY changed FINAL)

public:
    enum class State { unread, loading, data, error };

    // An empty `check` means no update check on this platform.
    UpdateNotifier(PreferenceStore* store, const Clock* clock, CheckFunction check,
                   QObject* parent = nullptr);

    static UpdateNotifier* create(QQmlEngine* engine, QJSEngine*);

    // The first read: runs the check that the 20-hour rule allows, once.
    void start();
    // Loading, then the outcome of a check whatever the time, error included.
    Q_INVOKABLE void checkNow();

    State state() const { return state_; }
    const std::optional<AppUpdate>& update() const { return update_; }

    bool available() const { return static_cast<bool>(check_); }
    bool loading() const { return state_ == State::loading; }
    bool failed() const { return state_ == State::error; }
    const QString& error() const { return error_; }
    bool hasUpdate() const { return update_.has_value(); }
    QString build() const { return update_ ? update_->build : QString(); }
    QString version() const { return update_ ? update_->version : QString(); }

signals:
    void changed();

private:
    void check(bool force);
    std::optional<QDateTime> lastChecked() const;
    void settle(State state, std::optional<AppUpdate> update, QString error);

    PreferenceStore* store_;
    const Clock* clock_;
    CheckFunction check_;
    State state_ = State::unread;
    std::optional<AppUpdate> update_;
    QString error_;
    // Only the latest check may settle the state.
    quint64 generation_ = 0;
};

// The build whose banner the learner closed, stored under "updateDismissed".
class UpdateDismissedNotifier : public QObject {
    Q_OBJECT

public:
    // A stored value that cannot be read as text is kept aside and counts as none.
    explicit UpdateDismissedNotifier(PreferenceStore* store, QObject* parent = nullptr);

    const std::optional<QString>& dismissed() const { return dismissed_; }
    void dismiss(const AppUpdate& update);
    // Reads the stored value again after the whole store was replaced (a
    // restored backup), and tells every watcher.
    void reload();

signals:
    void changed();

private:
    PreferenceStore* store_;
    std::optional<QString> dismissed_;
};

}  // namespace tirvanel
